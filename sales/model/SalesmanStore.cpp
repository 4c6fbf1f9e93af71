/*
 * Reads the open salesperson row into a SalesmanRecord and writes one back, both driven by
 * kSalesmanColumns, so a column listed there is read and saved with no other code.
 */
#include "sales/model/SalesmanStore.h"

#include "core/model/UserStore.h"
#include "core/model/Values.h"
#include "platform/db/Transaction.h"

// Example, per the declared padding: SalesmanCode(42) gives "SM-00042".
QString SalesmanCode(int pk) {
    return FormatCode(QString::number(pk), QStringLiteral("SM-"), QStringLiteral("00000"));
}

std::optional<SalesmanRecord> SalesmanStore::Read() const {
    if (!hasRow())
        return std::nullopt;
    SalesmanRecord r;
    r.pk = key();
    for (const SalesmanColumn& c : kSalesmanColumns) {
        // Each column sets either `text` or `optional`. A Null wage column leaves memo1 unset
        // rather than empty.
        if (c.text)
            r.*c.text = text(c.name);
        else if (!value(c.name).IsNull())
            r.*c.optional = text(c.name);
    }
    return r;
}

SaveResult SalesmanStore::Save(const SalesmanRecord& record, bool isNew, int userPK) {
    try {
        // Only an administrator keeps the salespersons: the rights are read where the row is written.
        db::Transaction tx(CN, db::Transaction::Immediate);
        if (const std::optional<rt::ErrorInfo> lost = UserStore::LostRightsRefusal())
            return {SaveStatus::Failed, *lost};
        const SaveResult result = saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
            for (const SalesmanColumn& c : kSalesmanColumns) {
                // SalesmanID is marked `added`, so a change keeps the code first saved; each other
                // column is written by every save.
                if (c.added && !isNew)
                    continue;
                rs.Fields(QString::fromLatin1(c.name)) =
                    c.text ? record.*c.text : (record.*c.optional).value_or(QString());
            }
        });
        // Only a Saved result commits; any other status leaves the transaction uncommitted.
        if (result.status == SaveStatus::Saved)
            tx.Commit();
        return result;
    } catch (const db::DbError& e) {
        return {SaveStatus::Failed, e.Info()};
    }
}
