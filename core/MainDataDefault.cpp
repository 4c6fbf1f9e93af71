#include "core/MainData.h"

#include "core/BusinessInfo.h"
#include "core/data/modADO.h"
#include "core/data/modFunction.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

namespace {

// The main window's database steps on the shared connection CN.
class MainDataDefault final : public MainData {
public:
    void SetDbPath(const QString& path) override { ::DbPath = path; }
    QString DbPath() const override { return ::DbPath; }
    bool OpenMainConnection() override { return ::OpenMainConnection(); }
    void CloseMainConnection() override { ::CloseMainConnection(); }

    long CountRecords(const QString& table, const QString& condition) override {
        try {
            return ::CountRecords(table, condition, 0).toLong();
        } catch (const db::DbError&) {
            return 0;
        }
    }

    bool LoadBusinessInfo(BusinessInfoRecord& info) override {
        db::Recordset rs;
        try {
            rs.Open(QStringLiteral("SELECT * FROM TBL_BUSINESS_INFO"), CN);
            if (rs.IsEOF())
                return false;
        } catch (const db::DbError&) {
            return false;
        }
        auto text = [&rs](const char* column) { return rs.Fields(QString::fromLatin1(column)).Value().Text(); };
        // The first twelve come as one block: a failure ends the copy.
        try {
            info.CompanyName = text("CompanyName");
            info.Address = text("Address");
            info.Address1 = text("Address1");
            info.Address2 = text("Address2");
            info.PostCode = text("PostCode");
            info.ContactInfo = text("ContactInfo");
            info.FaxNo = text("FaxNo");
            info.WebAddress = text("WebAddress");
            info.EmailAddress = text("EmailAddress");
            info.VatTaxNo = text("VatTaxNo");
            info.VatTaxRate = text("VatTaxRate");
            info.AllCurrency = text("AllCurrency");
        } catch (const db::DbError&) {
            return false;
        }
        // The last three are each read on their own; one that fails keeps its old value.
        const std::pair<const char*, QString*> tolerant[] = {{"VeltoraMasterKeyCode1", &info.VeltoraMasterKeyCode1},
                                                             {"Ext1", &info.Ext1},
                                                             {"Ext2", &info.Ext2}};
        for (const auto& [column, target] : tolerant) {
            try {
                *target = text(column);
            } catch (const db::DbError&) {
            }
        }
        return true;
    }
};

} // namespace

std::unique_ptr<MainData> DefaultMainData() { return std::make_unique<MainDataDefault>(); }
