#include "suppliers/PurchaseOrderSheet.h"

#include "core/model/BusinessInfo.h"
#include "reports/PrintColumns.h"
#include "reports/clsMultiPgPreview.h"

namespace {

// Where the columns of a row and of the headings stand, in inches.
constexpr double kColumns[] = {0.3, 1.3, 3.2, 4.8, 8.6, 9.5};
constexpr double kTo = 2.1;
constexpr double kFrom = 6.1;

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
    for (const auto& [to, from] : lines) {
        rp.pPrint(reports::FittedText(rp, to, kTo, kFrom), kTo, true);
        rp.pPrint(from, kFrom, false);
    }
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

void DrawPurchaseOrderSheet(clsMultiPgPreview& rp, const PurchaseOrderSheet& sheet) {
    rp.FontSize(9);
    headingBlock(rp, sheet);
    for (qsizetype r = 0; r < sheet.rows.size(); ++r) {
        rp.pLine(-1, -1, 1, true);
        // Each text is cut before the next column; the last has the rest of the line.
        for (int i = 0; i < 6; ++i) {
            const QString& text = sheet.rows[r][size_t(i)];
            rp.pPrint(i < 5 ? reports::FittedText(rp, text, kColumns[i], kColumns[i + 1]) : text, kColumns[i],
                      i < 5);
        }
        // A full page goes on only when a row follows: no last page of headings alone.
        if (r + 1 < sheet.rows.size() && rp.pEndOfPage(0, true)) {
            rp.pFooter(QString());
            rp.pNewPage();
            headingBlock(rp, sheet);
        }
    }
    rp.pLine(-1, -1, 1, true);
    rp.pFooter(QString());
}
