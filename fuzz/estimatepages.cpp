// The estimating-pages text on any input: reading never fails, what is written reads back
// as the lines it came from (cells sanitized), writing is stable, and the arithmetic
// over whatever was read keeps the lines and gives sums without separators.

#include "jobs/EstimatePages.h"
#include "fuzz/FuzzSupport.h"
#include "platform/runtime/Cp1252.h"

namespace {

// Builds the detail text that failed checks print: the cells joined by '|', then the height, or
// "none" when the line has no height.
QString describe(const estimate::Line& line) {
    QStringList cells(line.cell.begin(), line.cell.end());
    return cells.join(QLatin1Char('|')) + QStringLiteral(" h=") +
           (line.height ? QString::number(*line.height) : QStringLiteral("none"));
}

} // namespace

// Qt is started at the top of each input, since this file has no LLVMFuzzerInitialize.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartQt();
    // The input is split into three fields: field 0 is the VAT rate, field 1 the mark-up and field
    // 2 the page text. Each is decoded as Windows-1252, so every byte becomes a character.
    const QList<QByteArray> fields = fuzz::Fields(data, size, 3);
    const QString text = rt::FromCp1252(fields[2]);
    const QString vatRate = rt::FromCp1252(fields[0]);
    const QString markUp = rt::FromCp1252(fields[1]);

    const QList<estimate::Line> lines = estimate::Read(text);
    for (const estimate::Line& line : lines)
        if (line.height)
            fuzz::Check(*line.height >= 0 && *line.height <= 100000, "a height is a sane whole number",
                        describe(line));

    const QString written = estimate::Write(lines);
    // Write ends each line with CR LF, so the count matching the line count means no cell carried
    // a CR LF of its own into the text.
    fuzz::Check(written.count(QStringLiteral("\r\n")) == lines.size(), "one CR LF a line", written);
    const QList<estimate::Line> back = estimate::Read(written);
    fuzz::Check(back.size() == lines.size(), "the written text has as many lines", written);
    for (qsizetype i = 0; i < back.size(); ++i) {
        // Only the columns from kPageCmd up to kColumns are compared; each must equal the original
        // cell passed through Sanitize.
        for (int c = estimate::kPageCmd; c < estimate::kColumns; ++c)
            fuzz::Check(back[i].cell[size_t(c)] == estimate::Sanitize(lines[i].cell[size_t(c)]),
                        "a cell reads back sanitized", describe(lines[i]));
        fuzz::Check(back[i].height == lines[i].height, "a height reads back", describe(lines[i]));
    }
    // Once the cells are sanitized, a second write must give the same text.
    fuzz::Check(estimate::Write(back) == written, "writing what was written changes nothing", written);
    fuzz::Check(estimate::CountPages(lines) >= 1, "at least one page");

    // Calculate takes the lines by reference, so it works on a copy; only that copy's size is
    // checked afterwards.
    QList<estimate::Line> worked = lines;
    const estimate::Totals totals = estimate::Calculate(worked, 0, vatRate, markUp);
    for (const QString& sum : {totals.net, totals.vat, totals.total, totals.profit})
        fuzz::Check(!sum.contains(QLatin1Char(',')), "a sum has no thousands separator", sum);
    fuzz::Check(worked.size() == lines.size(), "the arithmetic keeps the lines");
    return 0;
}
