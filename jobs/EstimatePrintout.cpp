/*
 * Draws an estimate or a work sheet through the preview engine and returns the sums of each page.
 * Drawing runs once: it prints a head for each page and each line in its style, and for an
 * estimate it prints a closing total whenever a page ends. m_sums gathers a page's amounts, and
 * endPage moves them into m_pages and clears them. A summary page then lists each page's sums and
 * a grand total taken from the request. PrintEstimate runs the same drawing as a named report.
 */
#include "jobs/EstimatePrintout.h"

#include "core/data/modFunction.h"
#include "reports/RunReport.h"
#include "reports/clsMultiPgPreview.h"

#include <QDir>
#include <QImage>

namespace estimate {

namespace {

constexpr double kLeft = 0.5;
constexpr double kDescriptionRight = 3.4;
constexpr double kRuleLeft = 0.3;
constexpr double kRuleRight = 7.7;
constexpr double kNetAt = 5.9;
constexpr double kVatAt = 6.7;
// These positions are shared by the line amounts and the page totals, so the totals print under
// their columns.
constexpr double kTotalAt = 7.6;
// VB colours (0x00BBGGRR).
constexpr int kBlack = 0;

class Drawing {
public:
    Drawing(clsMultiPgPreview& engine, const PrintRequest& request) : rp(engine), r(request) {}

    QList<PageSums> Run() {
        pageHead(QStringLiteral("report5.bmp"));
        for (qsizetype i = 0; i < r.lines.size(); ++i) {
            const Line& line = r.lines[i];
            // A page mark closes the page and opens a new head before the marked line prints, so
            // that line begins the new page.
            if (line.cell[kPageCmd] == kNewPage) {
                endPage();
                pageHead(QStringLiteral("report5.bmp"));
            } else if (rp.pEndOfPage(roomBelowLine(), true)) {
                // An overflow page continues without endPage, so its amounts stay in the sums of
                // the page it continues.
                continueOverPage();
            }
            printLine(line);
        }
        endPage();
        summaryPage();
        return m_pages;
    }

private:
    void empty() { rp.pPrint(QString(), -1, false); }

    // Room a line keeps free below itself: its two blank lines and what closes the page.
    double roomBelowLine() const {
        const double line = rp.GetTextHeight(QStringLiteral("X"));
        // For an estimate the room is nine rows: the two blank lines before a line plus the seven
        // rows of closingBlock. A work sheet, which closes no block, keeps four.
        return line * (r.workSheet ? 4 : 9);
    }

    void pageHead(const QString& picture) {
        const QImage background(QDir(r.pictureFolder).filePath(picture));
        rp.pPrintPicture(background, -1, -1, 0, 0, false, false);
        empty();
        const QString title =
            r.workSheet ? QStringLiteral("Work sheet Report ID: ") : QStringLiteral("Estimate Report ID: ");
        rp.pHeader(title + r.estimateId, QStringLiteral("Customers Details: ") + r.name + QLatin1Char(' ') +
                                             r.customerId + QLatin1Char(' ') + r.address);
        for (int i = 0; i < 3; ++i)
            empty();
        const QString description = r.headings.value(kDescription);
        if (r.workSheet) {
            rp.pPrint(description, kLeft, true);
            rp.pPrint(QStringLiteral("Ordered"), 3.7, true);
            rp.pPrint(QStringLiteral("IN / OUT"), 4.6, true);
            rp.pPrint(QStringLiteral("Worker"), 5.3, true);
            rp.pPrint(QStringLiteral("Checked By"), 6.1, true);
            rp.pPrint(QStringLiteral("Completed"), 7, false);
        } else {
            rp.pPrint(description, kLeft, true);
            rp.pPrint(r.headings.value(kNetAmount), 5.3, true);
            rp.pPrint(r.headings.value(kVat), 6.3, true);
            rp.pPrint(r.headings.value(kTotalPrice), 7, false);
        }
    }

    // What the engine does when a wrapped description passes the foot of the page.
    void continueOverPage() {
        rp.pFooter(QString());
        rp.pNewPage();
        // The continued page gets an empty header, with no picture and no column headings.
        rp.pHeader(QString());
    }

    void printLine(const Line& line) {
        empty();
        empty();
        // The font is reset after every description, so a line with no valid command prints plain
        // rather than in the previous line's style.
        if (const auto style = StyleFor(line.cell[kFontCmd])) {
            rp.FontBold(style->bold);
            rp.FontUnderline(style->underline);
            const QColor c = style->color;
            // For example, red gives 0x0000FF and blue gives 0xFF0000.
            rp.ForeColor(c.red() | (c.green() << 8) | (c.blue() << 16));
        }
        rp.pMultiline(line.cell[kDescription], kLeft, kDescriptionRight, QString(), true, true);
        rp.FontBold(false);
        rp.ForeColor(kBlack);
        rp.FontUnderline(false);
        // A work sheet line adds no amounts, so its page sums stay at 0.
        if (r.workSheet) {
            empty();
            rp.pLine(kRuleLeft, kRuleRight, 2, true);
            return;
        }
        const std::pair<int, double> amounts[] = {{kTotalQty, 4.3},
                                                  {kUnitPrice, 5.1},
                                                  {kNetAmount, kNetAt},
                                                  {kVat, kVatAt},
                                                  {kTotalPrice, kTotalAt}};
        for (int i = 0; i < 5; ++i) {
            const auto& [column, at] = amounts[i];
            rp.pRightJust(line.cell[column], at, i < 4);
            // All five are summed, but only net, VAT and total price reach the page totals.
            m_sums[i] += MoneyVal(line.cell[column]);
        }
    }

    void amountsLine(const QString& label, const PageSums& sums) {
        rp.pPrint(label, kLeft, true);
        rp.pRightJust(sums.net, kNetAt, true);
        rp.pRightJust(sums.vat, kVatAt, true);
        rp.pRightJust(sums.total, kTotalAt, false);
    }

    void closingBlock(const QString& label, const PageSums& sums) {
        empty();
        empty();
        rp.pLine(kRuleLeft, kRuleRight, 3, true);
        empty();
        rp.FontBold(true);
        amountsLine(label, sums);
        rp.FontBold(false);
        empty();
        rp.pLine(kRuleLeft, kRuleRight, 3, true);
    }

    void endPage() {
        // Indices 2 to 4 hold net, VAT and total price.
        const PageSums page{FormatMoney(m_sums[2]), FormatMoney(m_sums[3]), FormatMoney(m_sums[4])};
        m_pages.append(page);
        if (!r.workSheet)
            closingBlock(QStringLiteral("Total"), page);
        // The sums are cleared after the closing block so the next page starts from zero; a work
        // sheet still records a page of zero sums.
        m_sums.fill(0);
        rp.pFooter(QString());
        rp.pNewPage();
    }

    void summaryPage() {
        pageHead(QStringLiteral("report6.bmp"));
        empty();
        empty();
        for (qsizetype k = 0; k < m_pages.size(); ++k) {
            // This is checked before each page's line, with no room kept below, so a long list
            // flows onto further pages.
            if (rp.pEndOfPage(0, true))
                continueOverPage();
            amountsLine(QStringLiteral("Total for page: ") + QString::number(k + 1), m_pages[k]);
        }
        // The grand total comes from the request's sub-totals, not from the page sums drawn here.
        closingBlock(QStringLiteral("Grand Total"), {r.subTotals[0], r.subTotals[1], r.subTotals[2]});
        rp.pFooter(QString());
    }

    clsMultiPgPreview& rp;
    const PrintRequest& r;
    std::array<double, 5> m_sums{}; // total qty, unit price, net, VAT, total price
    QList<PageSums> m_pages;
};

} // namespace

QList<PageSums> DrawEstimate(clsMultiPgPreview& rp, const PrintRequest& request) {
    return Drawing(rp, request).Run();
}

bool PrintEstimate(const PrintRequest& request, rt::ErrorInfo* error) {
    reports::ReportOptions options;
    options.documentName =
        (request.workSheet ? QStringLiteral("Work sheet Report ") : QStringLiteral("Estimate Report ")) +
        request.estimateId;
    // The page sums that DrawEstimate returns are not kept here.
    return reports::RunReport(
        options, [&](clsMultiPgPreview& rp) { DrawEstimate(rp, request); }, error);
}

} // namespace estimate
