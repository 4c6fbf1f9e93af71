/*
 * Draws the appointment list of one staff member's day on a clsMultiPgPreview and hands it to
 * RunReport for preview and printing. Each slot takes one line: its time at the left margin, then
 * either the booking's text or, for a blocked slot, its name in white on a black box.
 */
#include "schedule/DaySheet.h"

#include "platform/runtime/VbFormat.h"
#include "reports/RunReport.h"
#include "reports/clsMultiPgPreview.h"

namespace schedule {

namespace {
constexpr int kBlack = 0;
constexpr int kWhite = 0xFFFFFF;
constexpr double kMargin = 0.5;
constexpr double kTextLeft = 1.3; // after the slot time
// Used only in the document name, e.g. "Appointments <staff entry> 15-Mar-2024".
const QString kNameDate = QStringLiteral("dd-mmm-yyyy");
} // namespace

QString DaySheetText(const DaySheetLine& line) {
    // A slot with no name gives an empty text, so a free slot prints its time only.
    if (line.name.isEmpty())
        return QString();
    return line.name + QLatin1Char(' ') + line.address + QStringLiteral("    ") + line.telephone +
           QStringLiteral("    ") + line.reason;
}

void DrawDaySheet(clsMultiPgPreview& rp, const QString& staffEntry, const QDate& day,
                  const QList<DaySheetLine>& lines) {
    const QString footer = QStringLiteral("Schedule");
    rp.pHeader(QStringLiteral("Appointments for: ") + staffEntry,
               rt::FormatDate(day, QStringLiteral("dddd, mmmm dd, yyyy")));
    const double width = rp.GetPaperWidth() - 2 * kMargin;
    for (const DaySheetLine& line : lines) {
        // Checked before each line. On a page break the full page gets its footer, and the next
        // page gets an empty header before the line is printed.
        if (rp.pEndOfPage(0, true)) {
            rp.pFooter(footer);
            rp.pNewPage();
            rp.pHeader(QString());
        }
        if (line.blocked) {
            // The box is as tall as the time's text, so the shading covers one printed line; the
            // colour goes back to black after every line, blocked or not.
            rp.pBox(kMargin, rp.CurrentY(), width, rp.GetTextHeight(line.time), kBlack, kBlack, 0);
            rp.ForeColor(kWhite);
        }
        rp.pPrint(line.time, kMargin, true);
        // A blocked slot shows only its name, never address, telephone or reason.
        rp.pPrint(line.blocked ? line.name : DaySheetText(line), kTextLeft, false);
        rp.ForeColor(kBlack);
    }
    rp.pFooter(footer);
}

bool PrintDaySheet(const QString& staffEntry, const QDate& day, const QList<DaySheetLine>& lines,
                   rt::ErrorInfo* error) {
    reports::ReportOptions options;
    options.documentName =
        QStringLiteral("Appointments ") + staffEntry + QLatin1Char(' ') + rt::FormatDate(day, kNameDate);
    return reports::RunReport(
        options, [&](clsMultiPgPreview& rp) { DrawDaySheet(rp, staffEntry, day, lines); }, error);
}

} // namespace schedule
