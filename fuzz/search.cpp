// The search conditions of the list windows: whatever is typed or picked, only an
// offered field reaches the condition, the condition with the list's statement runs,
// and a record holding the searched value is found by "is equal to" and "contains".

#include "core/data/SearchDialog.h"
#include "core/data/clsSQLSelectParser.h"
#include "fuzz/FuzzDatabase.h"
#include "fuzz/FuzzSupport.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/VbFormat.h"

namespace {

// The header text taken from the input is matched by SearchField against these headings.
const QStringList kHeaders = {QStringLiteral("Customer ID"),     QStringLiteral("Name"),
                              QStringLiteral("Post Code"),       QStringLiteral("Fitting Date"),
                              QStringLiteral("Completion Date"), QStringLiteral("Amount"),
                              QStringLiteral("Job/Ref [No]")};
// The fields behind the headers; the text ones are searched for a stored value.
const QStringList kTextFields = {QStringLiteral("CustomerID"), QStringLiteral("Name"),
                                 QStringLiteral("PostCode"),   QStringLiteral("JobRefNo"),
                                 QStringLiteral("Ext15"),      QStringLiteral("Ext16")};
// The date and amount fields only have to reach the condition and run; no stored record is
// searched for in them.
const QStringList kOtherFields = {QStringLiteral("FittingDate"), QStringLiteral("CompletionDate"),
                                  QStringLiteral("Amount")};

// A date as the dialog's date boxes give it, from three bytes.
QString dateText(const QByteArray& bytes, int at) {
    // Bytes past the end of the field read as 0, so a short or empty field still gives a date.
    auto byte = [&](int i) { return i < bytes.size() ? int(uchar(bytes[i])) : 0; };
    // Two bytes give 0..65535, and taking that modulo 8248 puts the year in 1752..9999. For
    // example, 0xFF 0xFF gives 65535 % 8248 = 7799, so the year is 9551.
    const int year = 1752 + (byte(at) * 256 + byte(at + 1)) % 8248;
    // The month is 1 + b % 12 and the day is 1 + (b / 12) % 28, so the day is never past 28 and
    // the date is valid in every month. For example, b = 255 gives month 4 and day 22.
    const QDate date(year, 1 + byte(at + 2) % 12, 1 + byte(at + 2) / 12 % 28);
    return rt::FormatDate(date, QStringLiteral("dd-mmm-yyyy"));
}

// Runs the parser's statement and returns its record count. A DbError is reported through
// fuzz::Fail, with the detail, the statement and the message.
long long count(const clsSQLSelectParser& parser, const QString& detail) {
    try {
        db::Recordset rs;
        rs.Open(parser.SQLStatement(), fuzz::Database());
        return rs.RecordCount();
    } catch (const db::DbError& e) {
        fuzz::Fail("a search condition runs", detail + QStringLiteral("\n") + parser.SQLStatement() +
                                                  QStringLiteral("\n") + e.description);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    db::Connection& cn = fuzz::Database();
    QStringList columns;
    // The text fields get COLLATE NOCASE, and the table is created once, for every input.
    for (const QString& f : kTextFields)
        columns << f + QStringLiteral(" TEXT COLLATE NOCASE");
    columns << QStringLiteral("FittingDate DATETIME") << QStringLiteral("CompletionDate DATETIME")
            << QStringLiteral("Amount DOUBLE");
    cn.Execute(QStringLiteral("CREATE TABLE t (%1)").arg(columns.join(QStringLiteral(", "))));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QList<QByteArray> f = fuzz::Fields(data, size, 3);
    const QString header = QString::fromUtf8(f[0]);
    // The operation is the first byte of field 1 taken modulo the number of operations, or 0 when
    // the field is empty. Bytes 1–3 and 4–6 of that same field give the two dates.
    const int operation = f[1].isEmpty() ? 0 : uchar(f[1][0]) % SearchOperations().size();
    const QString typed = QString::fromUtf8(f[2]);
    // A NUL typed into the box is dropped: the record holding the rest is found.
    const QString value = QString(typed).remove(QChar(0));

    const QString field = SearchField(header, kHeaders, JobDateSubstitutions());
    // An empty field means the header was not one that is offered, so there is nothing to search.
    if (field.isEmpty())
        return 0;
    fuzz::Check(kTextFields.contains(field) || kOtherFields.contains(field),
                "only an offered field is searched", header + QStringLiteral(" -> ") + field);

    // The condition gets the typed text with its NULs still in it. The stripped value is what gets
    // stored.
    const QString condition = SearchCondition(field, operation, typed, dateText(f[1], 1), dateText(f[1], 4));
    clsSQLSelectParser parser;
    parser.Fields = QStringLiteral("*");
    parser.Tables = QStringLiteral("t");
    parser.SortOrder = QLatin1Char('[') + field + QStringLiteral("] ASC");
    // The statement is saved before wCondition is set, so RestoreStatement later gives back the
    // plain sorted SELECT.
    parser.SaveStatement();
    parser.wCondition = condition;
    const QString detail =
        QStringLiteral("field '%1', operation %2, value '%3'").arg(header).arg(operation).arg(value);

    db::Connection& cn = fuzz::Database();
    // The table is emptied for each input. The first count only proves the condition runs, and
    // after one insert the count must be exactly 1.
    cn.Execute(QStringLiteral("DELETE FROM t"));
    count(parser, detail);
    if (kTextFields.contains(field) && (operation == kOpEqual || operation == kOpContains)) {
        // The value is bound as a parameter, so quotes in it never reach the SQL text. The field
        // name always comes from kTextFields.
        cn.Execute(QStringLiteral("INSERT INTO t (%1) VALUES (?)").arg(field), {db::Variant(value)});
        fuzz::Check(count(parser, detail) == 1, "the record holding the value is found", detail);
    }
    parser.RestoreStatement();
    // This is the statement the parser was given before SaveStatement, with no condition.
    const QString restored = QStringLiteral("SELECT * FROM t ORDER BY [") + field + QStringLiteral("] ASC");
    fuzz::Check(parser.wCondition.isEmpty() && parser.SQLStatement() == restored,
                "the saved statement comes back", parser.SQLStatement());
    return 0;
}
