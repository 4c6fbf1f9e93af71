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
        auto text = [&rs](const char* column) {
            return rs.Fields(QString::fromLatin1(column)).Value().Text();
        };
        using Member = QString BusinessInfoRecord::*;
        struct Column {
            const char* name;
            Member member;
        };
        // The first twelve come as one block: a failure ends the copy.
        static const Column block[] = {{"CompanyName", &BusinessInfoRecord::CompanyName},
                                       {"Address", &BusinessInfoRecord::Address},
                                       {"Address1", &BusinessInfoRecord::Address1},
                                       {"Address2", &BusinessInfoRecord::Address2},
                                       {"PostCode", &BusinessInfoRecord::PostCode},
                                       {"ContactInfo", &BusinessInfoRecord::ContactInfo},
                                       {"FaxNo", &BusinessInfoRecord::FaxNo},
                                       {"WebAddress", &BusinessInfoRecord::WebAddress},
                                       {"EmailAddress", &BusinessInfoRecord::EmailAddress},
                                       {"VatTaxNo", &BusinessInfoRecord::VatTaxNo},
                                       {"VatTaxRate", &BusinessInfoRecord::VatTaxRate},
                                       {"AllCurrency", &BusinessInfoRecord::AllCurrency}};
        try {
            for (const Column& c : block)
                info.*c.member = text(c.name);
        } catch (const db::DbError&) {
            return false;
        }
        // The last three are each read on their own; one that fails keeps its old value.
        static const Column tolerant[] = {
            {"VeltoraMasterKeyCode1", &BusinessInfoRecord::VeltoraMasterKeyCode1},
            {"Ext1", &BusinessInfoRecord::Ext1},
            {"Ext2", &BusinessInfoRecord::Ext2}};
        for (const Column& c : tolerant) {
            try {
                info.*c.member = text(c.name);
            } catch (const db::DbError&) {
            }
        }
        return true;
    }
};

} // namespace

std::unique_ptr<MainData> DefaultMainData() {
    return std::make_unique<MainDataDefault>();
}
