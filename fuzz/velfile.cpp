// The job exchange file on any text: every file gives only complete item lines, never
// more than it counts, never a price that is no figure nor one in another form than a typed
// line keeps, and a file written from item lines reads back the same lines, or is refused by
// the row whose price cannot be used.

#include "fuzz/FuzzSupport.h"
#include "jobs/model/JobExchangeFile.h"
#include "platform/runtime/TextFile.h"
#include "platform/runtime/VbFormat.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QList<QByteArray> f = fuzz::Fields(data, size, 2);
    const QStringList lines = rt::SplitLines(rt::DecodeTextFile(f[0]));
    const JobExchangeRows read = jobexchange::Rows(lines);
    for (const QString& row : read.rows)
        fuzz::Check(row.endsWith(QLatin1Char('|')), "every row read is a complete line", row);
    fuzz::Check(read.error.description.isEmpty() || read.rows.isEmpty(), "an unreadable file gives no rows",
                read.error.description);
    fuzz::Check(read.items.size() == read.rows.size(), "every row read is an item line");
    for (const JobItemLine& item : read.items) {
        fuzz::Check(item.Refusal().isEmpty() && !item.price.Unread(), "every item read has a usable price",
                    item.price.UnreadText());
        const QString price = joblines::LineFigureText(item.price);
        fuzz::Check(price == (item.price.Empty() ? QString()
                                                 : rt::Format(item.price.Counted(), QStringLiteral("0.00"))),
                    "every price read is in the form a typed line keeps", price);
    }

    // Item lines as the job editor holds them: one line each, ending in "|", without
    // surrounding blanks (a value is read trimmed).
    JobExchange job;
    job.orderID = QStringLiteral("OR-00001");
    for (const QString& piece : rt::SplitLines(rt::DecodeTextFile(f[1]))) {
        const QString row = piece.trimmed();
        if (!row.isEmpty())
            job.rows << (row.endsWith(QLatin1Char('|')) ? row : row + QLatin1Char('|'));
    }
    // Through the file's bytes, as Write and Read take them.
    QString fileText;
    for (const QString& line : jobexchange::Lines(job))
        fileText += line + QStringLiteral("\r\n");
    const JobExchangeRows back =
        jobexchange::Rows(rt::SplitLines(rt::DecodeTextFile(rt::EncodeTextFile(fileText))));
    // A line whose price is no figure refuses the file whole, naming its row.
    qsizetype refused = 0;
    for (const QString& row : job.rows)
        if (!JobItemLine::Of(joblines::Read(row, joblines::kItemFields).value(0)).Refusal().isEmpty())
            ++refused;
    if (refused > 0) {
        fuzz::Check(back.rows.isEmpty() && back.items.isEmpty() &&
                        back.error.description.contains(QStringLiteral("Row ")),
                    "a line with an unusable price refuses the file by its row", back.error.description);
        return 0;
    }
    fuzz::Check(back.error.description.isEmpty() && back.skipped == 0 && back.rows == job.rows,
                "written lines read back as written",
                job.rows.join(u'\n') + QStringLiteral("\n--\n") + back.rows.join(u'\n'));
    return 0;
}
