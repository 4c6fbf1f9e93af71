#include "suppliers/PurchaseOrderSheet.h"

#include "core/model/BusinessInfo.h"
#include "reports/PrintColumns.h"
#include "reports/clsMultiPgPreview.h"

namespace {

// Where the columns of a row and of the headings stand, in inches.
constexpr double kColumns[] = {0.3, 1.3, 3.2, 4.8, 8.6, 9.5};
constexpr double kTo = 2.1;
constexpr double kFrom = 6.1;

// Where the last column's texts wrap: as pPrint wraps a text at the paper's edge.
double right(const clsMultiPgPreview& rp) {
    return rp.GetPaperWidth() - 0.1;
}

void headingBlock(clsMultiPgPreview& rp, const PurchaseOrderSheet& sheet) {
    rp.pHeader(QStringLiteral("Veltora Report"), sheet.subtitle);
    const BusinessInfoRecord& b = BusinessInfo;
    const auto& s = sheet.supplier;
    const std::pair<QString, QString> lines[] = {
        {QStringLiteral("TO:"), QStringLiteral("FROM: ") + sheet.userName},
        {s[0], b.CompanyName},
        {s[1], b.Address},
        {s[2], b.Address1},
        {s[3], b.Address2},
        {s[4], b.PostCode},
        {QStringLiteral("Tele: ") + s[5], QStringLiteral("Tele: ") + b.ContactInfo},
        {QStringLiteral("Fax: ") + s[6], QStringLiteral("Fax: ") + b.FaxNo},
        {QString(), QStringLiteral("Account No: ") + s[7]},
    };
    for (const auto& [to, from] : lines)
        reports::PrintRow(rp, reports::WrapRow(rp, {{to, kTo}, {from, kFrom}}, right(rp)), [] {});
    rp.pPrint(QString(), 0, false);
    rp.pLine(-1, -1, 1, true);
    rp.FontBold(true);
    const char* headings[] = {"Our Reference", "Customers Name & ID", "Suppliers Name", "Product", "Qty",
                              "Status"};
    for (int i = 0; i < 6; ++i)
        rp.pPrint(QString::fromLatin1(headings[i]), kColumns[i], i < 5);
    rp.FontBold(false);
    rp.pPrint(QString(), 0, false);
}

} // namespace

void DrawPurchaseOrderSheet(clsMultiPgPreview& rp, const PurchaseOrderSheet& sheet,
                            const std::function<void(int drawn)>& progress) {
    rp.FontSize(9);
    headingBlock(rp, sheet);
    const auto newPage = [&] {
        rp.pFooter(QString());
        rp.pNewPage();
        headingBlock(rp, sheet);
    };
    bool atTop = true; // no row on this page yet
    for (qsizetype r = 0; r < sheet.rows.size(); ++r) {
        if (progress)
            progress(int(r + 1));
        QList<reports::Column> cells;
        for (int i = 0; i < 6; ++i)
            cells.append({sheet.rows[r][size_t(i)], kColumns[i]});
        // Each text wraps inside its column and the row grows to the longest.
        const reports::WrappedRow row = reports::WrapRow(rp, cells, right(rp));
        // A row that does not fit below the rows already on the page, its rule and every
        // line above the footer, starts the next one; one taller than a page goes on over
        // the break. pEndOfPage counts the first line itself.
        const double below =
            2 * clsMultiPgPreview::kRuleGap + (row.height() - 1) * rp.GetTextHeight(QStringLiteral("Ag"));
        if (!atTop && rp.pEndOfPage(below, true))
            newPage();
        rp.pLine(-1, -1, 1, true);
        reports::PrintRow(rp, row, newPage);
        atTop = false;
        // A full page goes on only when a row follows: no last page of headings alone.
        if (r + 1 < sheet.rows.size() && rp.pEndOfPage(0, true)) {
            newPage();
            atTop = true;
        }
    }
    rp.pLine(-1, -1, 1, true);
    rp.pFooter(QString());
}
