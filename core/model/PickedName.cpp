/*
 * Names the lists a user may pick a record from, and checks that each picked name still names a
 * record before a save writes. PickedNameRefusal looks up each non-blank name by its key form and
 * stops at the first one missing. SaveCheckingPicked opens a write transaction, runs that check,
 * then runs the save, and commits only when the save reports Saved.
 */
#include "core/model/PickedName.h"

#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/NameCompare.h"
#include "platform/db/Quote.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

PickedName PickedName::Supplier(const QString& name) {
    return {QStringLiteral("supplier"), QStringLiteral("tbl_AP_Supplier"), QStringLiteral("Name"), name};
}

PickedName PickedName::Category(const QString& name) {
    return {QStringLiteral("category"), QStringLiteral("tbl_IC_Category"), QStringLiteral("CategoryName"),
            name};
}

PickedName PickedName::PatternBook(const QString& name) {
    return {QStringLiteral("pattern book"), QStringLiteral("tbl_IC_Book"), QStringLiteral("BookName"), name};
}

std::optional<rt::ErrorInfo> PickedNameRefusal(const QList<PickedName>& picked, rt::ErrorInfo* error) {
    const std::optional<std::optional<rt::ErrorInfo>> refusal =
        db::Try(error, [&]() -> std::optional<rt::ErrorInfo> {
            CN.KeyChangedNames();
            for (const PickedName& p : picked) {
                // A blank name is not a pick, so it is not checked.
                if (p.name.trimmed().isEmpty())
                    continue;
                db::Recordset rs;
                rs.Open(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                            .arg(db::QuoteName(p.table), db::QuoteName(db::KeyColumn(p.column))),
                        CN, {db::NameKey(p.name)});
                if (rs.IsEOF())
                    return db::DbError(kPickedNameGone,
                                       QStringLiteral("The %1 \"%2\" is no longer in the list; another user "
                                                      "may have renamed or deleted it. Choose it again.")
                                           .arg(p.noun, p.name.trimmed()))
                        .Info();
            }
            return std::nullopt;
        });
    // db::Try gives nothing when the lookup fails, and value_or turns that into no refusal, so
    // only the filled error tells a failed read from a pick that still stands.
    return refusal.value_or(std::nullopt);
}

SaveResult SaveCheckingPicked(const QList<PickedName>& picked, const std::function<SaveResult()>& save) {
    if (picked.isEmpty())
        return save();
    try {
        // The check and the save's writes share this one transaction, so a refusal or a failed
        // read returns before anything is written.
        db::Transaction tx(CN, db::Transaction::Immediate);
        rt::ErrorInfo unread;
        if (const std::optional<rt::ErrorInfo> gone = PickedNameRefusal(picked, &unread))
            return {SaveStatus::Failed, *gone};
        if (!unread.description.isEmpty())
            return {SaveStatus::Failed, unread};
        const SaveResult result = save();
        // Any result other than Saved returns without Commit, and tx then rolls back whatever save
        // wrote.
        if (result.status == SaveStatus::Saved)
            tx.Commit();
        return result;
    } catch (const db::DbError& e) {
        return {SaveStatus::Failed, e.Info()};
    }
}
