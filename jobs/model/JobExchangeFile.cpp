#include "jobs/model/JobExchangeFile.h"

#include "jobs/model/JobSummary.h"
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

// The most rows a refusal names one by one: the message must fit on the screen.
constexpr int kRowsNamed = 10;

// The refusal of the rows `refused` gives ("Row 2: ..."), of `count` rows in all.
QString rowsRefusal(const QStringList& refused, qsizetype count) {
    QString text = count == 1 ? QStringLiteral("A row of the file holds a figure that cannot be used; "
                                               "nothing has been imported.")
                              : QStringLiteral("%1 rows of the file hold a figure that cannot be used; "
                                               "nothing has been imported.")
                                    .arg(count);
    for (const QString& row : refused)
        text += QStringLiteral("\r\n") + row;
    if (count > refused.size())
        text += QStringLiteral("\r\n... and %1 more.").arg(count - refused.size());
    return text;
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
    QStringList refused;
    qsizetype refusedCount = 0;
    for (long long i = 1; i <= present; ++i) {
        QString row = table.Value(kEstimate, QStringLiteral("Row%1").arg(i));
        if (row.isEmpty())
            row = table.Value(kEstimate, QStringLiteral("String%1").arg(i));
        if (!row.endsWith(QLatin1Char('|'))) {
            ++out.skipped;
            continue;
        }
        // Read through the line type every typed line takes, checked as a typed line is.
        const JobItemLine item = JobItemLine::Of(joblines::Read(row, joblines::kItemFields).value(0));
        if (const QString refusal = item.Refusal(); !refusal.isEmpty()) {
            if (refused.size() < kRowsNamed)
                refused << QStringLiteral("Row %1: %2").arg(i).arg(refusal);
            ++refusedCount;
        }
        out.rows << row;
        // Kept as a typed line keeps its price ("7.00", "1250.50"), never as the file wrote it.
        out.items << item;
        out.items.last().price = jobsummary::PlainPrice(item.price);
    }
    if (count > present)
        out.skipped += int(std::min<long long>(count - present, INT_MAX - out.skipped));
    if (refusedCount > 0) {
        rt::Fail(&out.error, rowsRefusal(refused, refusedCount));
        out.rows.clear();
        out.items.clear();
    }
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
