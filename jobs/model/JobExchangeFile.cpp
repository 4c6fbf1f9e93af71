#include "jobs/model/JobExchangeFile.h"

#include "platform/files/Ini.h"
#include "platform/runtime/TextFile.h"

#include <algorithm>
#include <climits>

namespace {

const QString kDetails = QStringLiteral("Details");
const QString kEstimate = QStringLiteral("Estimate");

QString entry(const QString& key, const QString& value) {
    return key + QLatin1Char('=') + rt::OneLine(value);
}

} // namespace

namespace jobexchange {

QStringList Lines(const JobExchange& job) {
    QStringList lines{QLatin1Char('[') + kDetails + QLatin1Char(']'),
                      entry(QStringLiteral("OrderID"), job.orderID),
                      entry(QStringLiteral("Address"), job.name),
                      entry(QStringLiteral("Contact"), job.contact),
                      entry(QStringLiteral("Tele No"), job.telephone),
                      entry(QStringLiteral("Fitting Date"), job.fittingDate),
                      QLatin1Char('[') + kEstimate + QLatin1Char(']'),
                      entry(QStringLiteral("Rowscount"), QString::number(job.rows.size()))};
    for (qsizetype i = 0; i < job.rows.size(); ++i)
        lines << entry(QStringLiteral("Row%1").arg(i + 1), job.rows[i]);
    return lines;
}

JobExchangeRows Rows(const QStringList& lines) {
    JobExchangeRows out;
    // Read once: a look-up per row over the whole file would take minutes on a long job.
    const IniTable table(lines);
    const QString countText = table.Value(kEstimate, QStringLiteral("Rowscount"));
    bool whole = false;
    const long long count = countText.trimmed().toLongLong(&whole);
    if (!whole) {
        rt::Fail(&out.error,
                 countText.isEmpty()
                     ? QStringLiteral("The file has no row count.")
                     : QStringLiteral("Type mismatch: the row count \"%1\" is not a whole number.")
                           .arg(countText.left(40)));
        return out;
    }
    // A line of the file holds one row at most: rows counted beyond them are missing.
    const long long present = std::min<long long>(count, lines.size());
    for (long long i = 1; i <= present; ++i) {
        QString row = table.Value(kEstimate, QStringLiteral("Row%1").arg(i));
        if (row.isEmpty())
            row = table.Value(kEstimate, QStringLiteral("String%1").arg(i));
        if (row.endsWith(QLatin1Char('|')))
            out.rows << row;
        else
            ++out.skipped;
    }
    if (count > present)
        out.skipped += int(std::min<long long>(count - present, INT_MAX - out.skipped));
    return out;
}

// The file holds the customer's name and telephone: readable by its owner alone.
bool Write(const QString& path, const JobExchange& job, rt::ErrorInfo* error) {
    QString text;
    for (const QString& line : Lines(job))
        text += line + QStringLiteral("\r\n");
    return rt::WriteOwnerOnlyFile(path, rt::EncodeTextFile(text), error);
}

JobExchangeRows Read(const QString& path) {
    QStringList lines;
    JobExchangeRows out;
    if (!rt::ReadTextLines(path, lines, &out.error))
        return out;
    return Rows(lines);
}

} // namespace jobexchange
