/*
 * Lays out and draws the three product printouts on a clsMultiPgPreview. ProductReportLayoutOf
 * gives each printout a title, a font size, headings at fixed positions in inches, and the row
 * column that fills each heading. DrawProductReport repeats the header and headings on every page,
 * draws a rule before each row, and prints the row's columns under the headings.
 */
#include "products/ProductListReport.h"

#include "reports/clsMultiPgPreview.h"

ProductReportLayout ProductReportLayoutOf(ProductPrintout printout) {
    // List breaks out of the switch into the default layout at the end, and so does any value with
    // no case.
    switch (printout) {
    case ProductPrintout::YourCodeLarge:
        // Both "Your Code" and "Your Code Copy" print column 8, which is row[7].
        return {QStringLiteral("Your Code's Printed Out Large"),
                15,
                {{QStringLiteral("Your Code"), 0.5},
                 {QStringLiteral("Product Name & Code"), 2.2},
                 {QStringLiteral("Ref"), 6.4},
                 {QStringLiteral("Book"), 8.6},
                 {QStringLiteral("Your Code Copy"), 10.2}},
                {8, 2, 3, 6, 8}};
    case ProductPrintout::YourCodeSmall:
        // The final 0 leaves the "Done" heading blank on every row.
        return {QStringLiteral("Your Code's Printed Out Small"),
                11,
                {{QStringLiteral("Your Code"), 0.5},
                 {QStringLiteral("Suppliers Name"), 1.5},
                 {QStringLiteral("Product Name & Code"), 3.1},
                 {QStringLiteral("Ref"), 5.4},
                 {QStringLiteral("Book"), 6.6},
                 {QStringLiteral("Your Code Copy"), 7.9},
                 {QStringLiteral("Category"), 9.4},
                 {QStringLiteral("Done"), 10.4}},
                {8, 1, 2, 3, 6, 8, 5, 0}};
    case ProductPrintout::List:
        break;
    }
    return {QStringLiteral("Veltora Report"),
            8,
            {{QStringLiteral("No"), 0.5},
             {QStringLiteral("Suppliers Name"), 0.9},
             {QStringLiteral("Product Name & Code"), 2.3},
             {QStringLiteral("Ref"), 4.4},
             {QStringLiteral("Description"), 5.8},
             {QStringLiteral("RRP"), 9.8},
             {QStringLiteral("Category"), 10.4}},
            {13, 1, 2, 3, 4, 7, 5}};
}

namespace {

// texts.value gives an empty string past the end of the list, so a short row prints blanks. The
// third argument is false only for the last heading.
void printLine(clsMultiPgPreview& rp, const QList<ProductReportHeading>& headings, const QStringList& texts) {
    for (qsizetype i = 0; i < headings.size(); ++i)
        rp.pPrint(texts.value(i), headings[i].position, i + 1 < headings.size());
}

} // namespace

void DrawProductReport(clsMultiPgPreview& rp, ProductPrintout printout, const QString& subtitle,
                       const QList<QStringList>& rows, const std::function<void(int)>& progress) {
    const ProductReportLayout layout = ProductReportLayoutOf(printout);
    QStringList captions;
    for (const ProductReportHeading& h : layout.headings)
        captions << h.caption;
    auto startPage = [&] {
        rp.pHeader(layout.title, subtitle);
        rp.FontSize(layout.fontSize);
        printLine(rp, layout.headings, captions);
    };
    startPage();
    int drawn = 0;
    for (const QStringList& row : rows) {
        // The page end is checked before each row. A full page gets a footer, then a new page
        // whose header, font size and headings are set again before the row is drawn. With no
        // rows, only the first page's headings, the closing rule and the footer are drawn.
        if (rp.pEndOfPage(0, true)) {
            rp.pFooter(QString());
            rp.pNewPage();
            startPage();
        }
        rp.pLine(-1, -1, 1, true);
        QStringList texts;
        for (int column : layout.columns)
            texts << (column > 0 ? row.value(column - 1) : QString());
        printLine(rp, layout.headings, texts);
        // The count passed to progress starts at 1 and equals the number of rows drawn so far.
        if (progress)
            progress(++drawn);
    }
    // A closing rule after the last row and a final footer end the last page.
    rp.pLine(-1, -1, 1, true);
    rp.pFooter(QString());
}
