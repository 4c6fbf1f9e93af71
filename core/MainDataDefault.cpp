#include "core/MainData.h"

#include "core/data/DataPrompts.h"
#include "core/data/modFunction.h"
#include "core/model/BusinessInfo.h"
#include "core/model/BusinessInfoStore.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

namespace {

// The main window's database steps on the shared connection CN.
class MainDataDefault final : public MainData {
public:
    void SetDbPath(const QString& path) override { ::DbPath = path; }
    QString DbPath() const override { return ::DbPath; }
    bool OpenMainConnection() override { return ::OpenMainConnection(AskRetryOpen); }
    void CloseMainConnection() override { ::CloseMainConnection(); }

    long CountRecords(const QString& table, const QString& condition) override {
        return ::CountRecords(table, condition, 0).value_or(QString()).toLong();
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
        // The first twelve come as one block: a failure ends the copy. The last three are
        // each read on their own; one that fails keeps its old value.
        const auto& columns = BusinessInfoColumns();
        try {
            for (size_t i = 0; i < 12; ++i)
                SetColumnText(info, columns[i], text(columns[i].column));
        } catch (const db::DbError&) {
            return false;
        }
        for (size_t i = 12; i < columns.size(); ++i) {
            try {
                SetColumnText(info, columns[i], text(columns[i].column));
            } catch (const db::DbError&) {
            }
        }
        info.Ext2 = CurrencySymbol(info.Ext2);
        return true;
    }
};

} // namespace

std::unique_ptr<MainData> DefaultMainData() {
    return std::make_unique<MainDataDefault>();
}
