/*
 * Builds the modification history text of a recordset's current row and shows it in an information
 * box. dateOf formats a stored date and userOf turns a user key into tbl_SM_Users.CompleteName.
 * Both turn a Null, a missing user or a db::DbError into an empty string, so the text always
 * carries all four captions. The added lines and the modified lines are separated by a blank line.
 */
#include "core/data/ModificationHistory.h"

#include "core/data/modFunction.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/Prompts.h"

namespace {

// A Null gives an empty string rather than a formatted date. A DbError, such as reading with no
// current row, gives an empty string too.
QString dateOf(const db::Recordset& rs, const QString& field) {
    try {
        const db::Variant v = rs.Fields(field).Value();
        return v.IsNull() ? QString() : rt::FormatDate(v.ToDate(), QStringLiteral("dd-MMM-yyyy HH:MM AMPM"));
    } catch (const db::DbError&) {
        return QString();
    }
}

// A Null key returns empty before any lookup is made.
QString userOf(const db::Recordset& rs, const QString& field) {
    try {
        const db::Variant key = rs.Fields(field).Value();
        if (key.IsNull())
            return QString();
        // The key is bound to the one parameter. A key with no matching user comes back as nullopt
        // and becomes an empty string.
        return LookupValue(QStringLiteral("SELECT PK,CompleteName FROM tbl_SM_Users WHERE PK = ?"),
                           QStringLiteral("CompleteName"), {key})
            .value_or(QString());
    } catch (const db::DbError&) {
        return QString();
    }
}

} // namespace

QString ModificationHistoryText(const db::Recordset& rs) {
    const QString crlf = QStringLiteral("\r\n");
    // CRLF line ends, with the pair doubled between "Added By" and "Last Modified" to leave one
    // empty line.
    return QStringLiteral("Date Added: ") + dateOf(rs, QStringLiteral("DateAdded")) + crlf +
           QStringLiteral("Added By: ") + userOf(rs, QStringLiteral("AddedByFK")) + crlf + crlf +
           QStringLiteral("Last Modified: ") + dateOf(rs, QStringLiteral("DateModified")) + crlf +
           QStringLiteral("Modified By: ") + userOf(rs, QStringLiteral("LastUserFK"));
}

void ShowModificationHistory(const db::Recordset& rs) {
    // The text is shown in an information box titled "Modification History". Nothing here reports
    // a failure.
    MsgBox(ModificationHistoryText(rs), vb::vbInformation, QStringLiteral("Modification History"));
}
