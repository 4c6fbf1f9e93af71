/*
 * Runs single-record commands on the connection: deleting by key, reading a row by PK, removing a
 * row as it was read together with a follow-up step, updating one field, and moving a recordset to
 * a matching row. Each command runs its work inside db::Try, so a database error becomes false or
 * nothing, with the reason in `error`.
 */
#include "core/model/RecordCommands.h"

#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Quote.h"
#include "platform/db/Transaction.h"

namespace {

// Strips one pair of surrounding brackets, so "[tbl_X]" reaches Delete, Update or SELECT as tbl_X.
// keyField and fieldName are used exactly as given.
QString unbracketed(const QString& name) {
    const QString t = name.trimmed();
    return t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')) ? t.mid(1, t.size() - 2) : t;
}

} // namespace

bool DeleteRecord(const QString& table, const QString& keyField, const QString& keyText, int isNumeric,
                  int keyNumber, rt::ErrorInfo* error) {
    // Only -1 counts as numeric. Any other value, including 1, binds keyText.
    const db::Variant key = isNumeric == -1 ? db::Variant(keyNumber) : db::Variant(keyText);
    return db::Try(error, [&] {
        CN.Delete(unbracketed(table), QStringLiteral("WHERE ") + keyField + QStringLiteral(" = ?"), {key});
    });
}

std::optional<db::Recordset> ReadRecord(const QString& table, int key, rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        db::Recordset row;
        row.Open(QStringLiteral("SELECT * FROM ") + unbracketed(table) + QStringLiteral(" WHERE PK = ?"), CN,
                 {key});
        return row;
    });
}

bool RemoveAsRead(db::Recordset& row, const std::function<bool(rt::ErrorInfo*)>& after,
                  rt::ErrorInfo* error) {
    // A row at EOF was already gone when it was read, so the conflict is reported without touching
    // the database.
    if (row.IsEOF())
        return rt::Fail(error, QStringLiteral("The record has been removed since it was read."),
                        db::kUpdateConflict);
    // Rolled back, when not committed, as it goes out of scope.
    std::optional<db::Transaction> transaction;
    if (!db::Try(error, [&] {
            // The transaction begins inside Try, so a failure to begin is reported like a failed
            // delete. If `after` fails, the optional leaves scope uncommitted and the delete rolls
            // back.
            transaction.emplace(CN);
            row.Delete(); // only the row as read: kUpdateConflict when it has changed since
        }))
        return false;
    if (after && !after(error))
        return false;
    return db::Try(error, [&] { transaction->Commit(); });
}

bool UpdateField(db::Connection& connection, const QString& table, const QString& field, const QString& value,
                 int isNumeric, const QString& condition, rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        const db::Variant v =
            isNumeric == -1 ? db::Variant(db::NumberLiteral(value).toDouble()) : db::Variant(value);
        connection.Update(unbracketed(table), {{unbracketed(field), v}}, condition);
    });
}

bool FindRecord(db::Recordset& rs, int isNumeric, const QString& value, const QString& fieldName,
                rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        if (rs.RecordCount() == 0)
            return;
        rs.MoveFirst();
        rs.Find(fieldName + QStringLiteral(" = ") +
                (isNumeric == -1 ? db::NumberLiteral(value) : db::Quote(value)));
        if (rs.IsEOF())
            rs.MoveFirst();
    });
}
