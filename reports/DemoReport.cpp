/*
 * Draws a fixed three-page report through clsMultiPgPreview calls and hands it to RunReport with
 * default options. DrawDemoReport sets Arial 10 and then draws Page1, Page2 and Page3 in that
 * order; each page keeps the font, colours and position the page before left, so the order
 * matters. The first two pages end with a footer and a new page, the third with a footer only.
 * Every horizontal position is taken from the paper width read once at the start.
 */
#include "reports/DemoReport.h"

#include "platform/runtime/VbFormat.h"
#include "reports/RunReport.h"
#include "reports/clsMultiPgPreview.h"

#include <QPainter>

namespace reports {

namespace {

constexpr int kBlack = 0;
constexpr int kRed = 255;
constexpr int kGreen = 65280;
constexpr int kBlue = 16711680;
constexpr int kYellow = 65535;
constexpr int kSilver = 12632256;

const QString kFooter = QStringLiteral("Demo footer");

const QString kParagraph = QStringLiteral(
    "The report engine writes every line at a position given in inches from the top-left corner of the "
    "printable area. Long texts such as this one are wrapped between two margins, after the last space "
    "that fits, and the lines after the first start with the indent the report asks for.");

const QString kCentred = QStringLiteral(
    "Centred text is wrapped the same way,\r\nand a line break in the text always ends a line.");

void Page1(clsMultiPgPreview& rp, double width) {
    rp.pHeader(QStringLiteral("Demo Report"), QStringLiteral("Every verb of the report engine"));
    rp.pPrintedDate(true, 0, false);
    rp.pHalfSpace();
    rp.pPrint(QStringLiteral("Customer:"), 0.5, true);
    rp.FontBold(true);
    rp.pPrint(rp.GetFormalCase(QStringLiteral("jean-paul o'brien mcintyre")), 1.5, false);
    rp.FontBold(false);
    rp.pPrint(QStringLiteral("Reference:"), 0.5, true);
    rp.pPrint(rp.GetStripQuotes(QStringLiteral("\"REF-00042\"")), 1.5, true);
    rp.pRightTab(QStringLiteral("Estimate"), 0.5, false);
    rp.p15Space();
    rp.pMultiline(kParagraph, 0.5, width - 0.5, QStringLiteral("   "), false, true);
    rp.pQuarterSpace();
    rp.pCenterMultiline(kCentred, 1.0, width - 1.0, false, false);
    rp.pHalfSpace();
    rp.pBullet(0.5);
    rp.pPrint(QStringLiteral("Every position is in inches."), -1, false);
    rp.pBullet(0.5);
    rp.pPrint(QStringLiteral("Preview and printer break lines alike."), -1, false);
    rp.pHalfSpace();
    rp.pPrint(QStringLiteral("Making"), 0.5, true);
    // The amount is right-justified at width - 0.5, the margin the paragraph above ends at; 1234.5
    // formatted "#,##0.00" reads "1,234.50".
    rp.pDots(width - 1.6, 1.3);
    rp.pRightJust(rt::Format(1234.5, QStringLiteral("#,##0.00")), width - 0.5, false);
    rp.pPrint(QStringLiteral("Fitting"), 0.5, true);
    rp.pSpaces(width - 1.6, 1.3, true);
    // 120 formatted the same way reads "120.00".
    rp.pRightJust(rt::Format(120, QStringLiteral("#,##0.00")), width - 0.5, false);
    rp.pLine(-1, -1, 1, true);
    rp.pFontName(QStringLiteral("Courier New"));
    rp.pCenter(QStringLiteral("Centred in Courier New"), false, -1, 0);
    rp.FontName(QStringLiteral("Arial"));
    rp.pDoubleLine(0.5, width - 0.5, 2, true);
    rp.pFooter(kFooter);
    rp.pNewPage();
}

void Page2(clsMultiPgPreview& rp, double width) {
    rp.pHeader(QString());
    // Read once, so the boxes, circles, picture and the later positions on this page are all
    // measured from where the header left the current line.
    const double top = rp.CurrentY();
    rp.pBox(0.5, top, 3.0, 1.0, kBlack, kSilver, 0);
    // Starting at width - 3.5 with a width of 3.0, this box ends 0.5 from the right edge,
    // mirroring the left box at 0.5.
    rp.pBox(width - 3.5, top, 3.0, 1.0, kRed, kRed, 7);
    // Both circles share one centre, halfway across the paper and halfway down the 1.0-high boxes.
    rp.pCircle(width / 2, top + 0.5, 0.4, kBlue, -1, 1, 1.0);
    rp.pCircle(width / 2, top + 0.5, 0.3, kBlack, kGreen, 0, 0.5);
    rp.pPrintPicture(DemoPicture(), 0.5, top + 1.3, 3.0, 2.0, false, true);
    // The picture starts at top + 1.3 and is 2.0 high, so top + 3.3 lies just below it.
    rp.CurrentY(top + 3.3);
    rp.pPrintRotate(QStringLiteral("Rotated text"), 90, width - 1.5);
    rp.pVerticalLine(width - 0.3, top + 1.3, -1, 2);
    rp.CurrentX(0);
    rp.CurrentY(top + 3.5);
    rp.BackColor(kYellow);
    rp.pPrint(QStringLiteral("Opaque background"), 0.5, false);
    rp.FontTransparent(true);
    rp.FontUnderline(true);
    rp.pPrint(QStringLiteral("Underlined"), 0.5, true);
    rp.FontUnderline(false);
    rp.FontItalic(true);
    rp.pPrint(QStringLiteral("Italic"), 2.0, true);
    rp.FontItalic(false);
    rp.FontStrikethru(true);
    rp.pPrint(QStringLiteral("Struck out"), 3.5, false);
    rp.FontStrikethru(false);
    rp.ForeColor(kBlue);
    rp.pPrint(QStringLiteral("Blue text"), 0.5, false);
    rp.ForeColor(kBlack);
    rp.BackColor(-1);
    // The draw width is saved and put back after the thicker line, so the drawing that follows
    // keeps the width it had before.
    const int width0 = rp.DrawWidth();
    rp.DrawWidth(4);
    rp.pLine(0.5, width - 0.5, 0, true);
    rp.DrawWidth(width0);
    rp.pPrint(rp.GetRemoveCRLF(QStringLiteral("Two lines\r\njoined by a space")), 0.5, false);
    const QString boxed = QStringLiteral("Boxed word");
    // The box starts at 0.45 and is 0.1 wider than the text printed at 0.5, so it reaches 0.05
    // beyond the word on each side.
    rp.pBox(0.45, rp.CurrentY(), rp.GetTextWidth(boxed) + 0.1, rp.GetTextHeight(boxed), -1, -1, 1);
    rp.pPrint(boxed, 0.5, false);
    rp.pFooter(kFooter);
    rp.pNewPage();
}

void Page3(clsMultiPgPreview& rp, double width) {
    rp.pHeader(QString());
    rp.FontBold(true);
    rp.pPrint(QStringLiteral("Item"), 0.5, true);
    rp.pRightJust(QStringLiteral("Amount"), width - 0.5, false);
    rp.FontBold(false);
    for (int row = 1; row <= 12; ++row) {
        rp.pPrint(QStringLiteral("Row %1").arg(row), 0.5, true);
        // The amounts grow by 12.5 a row: row 12 reads "150.00".
        rp.pRightJust(rt::Format(row * 12.5, QStringLiteral("#,##0.00")), width - 0.5, false);
        // When pEndOfPage reports the page full, the footer, a new page and a header let the table
        // go on below.
        if (rp.pEndOfPage(0, true)) {
            rp.pFooter(kFooter);
            rp.pNewPage();
            rp.pHeader(QString());
        }
    }
    rp.pCancled(); // how a report marks a document it stopped early
    // The font and colour are reset before the closing line and footer.
    rp.FontBold(false);
    rp.FontSize(10);
    rp.ForeColor(kBlack);
    rp.pLine(-1, -1, 1, true);
    rp.pFooter(kFooter);
}

} // namespace

QImage DemoPicture() {
    QImage picture(200, 100, QImage::Format_RGB32);
    // The white line runs corner to corner across the dark rectangle, from (20, 80) to (180, 20).
    picture.fill(QColor(180, 210, 240));
    QPainter painter(&picture);
    painter.fillRect(QRect(20, 20, 160, 60), QColor(30, 60, 120));
    painter.setPen(QPen(Qt::white, 6));
    painter.drawLine(20, 80, 180, 20);
    return picture;
}

void DrawDemoReport(clsMultiPgPreview& rp) {
    // Read once and passed to every page.
    const double width = rp.GetPaperWidth();
    rp.FontName(QStringLiteral("Arial"));
    rp.FontSize(10);
    Page1(rp, width);
    Page2(rp, width);
    Page3(rp, width);
}

bool RunDemoReport(rt::ErrorInfo* error) {
    return RunReport(ReportOptions{}, DrawDemoReport, error);
}

} // namespace reports
