// The product list's printouts on the report engine: headings and row columns in place.
#include "products/ProductListReport.h"
#include "tests/support/ReportTest.h"

#include <gtest/gtest.h>

namespace {

class ProductListReportTest : public test::ReportTest {};

// One row of thirteen cells, c1 to c13, shows which column each printout puts at each across
// position.
TEST_F(ProductListReportTest, EachPrintoutPutsItsColumnsUnderItsHeadings) {
    QStringList row;
    for (int n = 1; n <= 13; ++n)
        row << QStringLiteral("c%1").arg(n);
    struct Case {
        ProductPrintout printout;
        int fontSize;
        // The expected cells are keyed by across position; QMap keeps them in ascending order, so
        // first() is the leftmost cell, e.g. "c13" at 0.5 for List.
        QMap<double, QString> expected;
    };
    const Case cases[] = {
        {ProductPrintout::List,
         8,
         {{0.5, "c13"}, {0.9, "c1"}, {2.3, "c2"}, {4.4, "c3"}, {5.8, "c4"}, {9.8, "c7"}, {10.4, "c5"}}},
        {ProductPrintout::YourCodeLarge,
         15,
         {{0.5, "c8"}, {2.2, "c2"}, {6.4, "c3"}, {8.6, "c6"}, {10.2, "c8"}}},
        {ProductPrintout::YourCodeSmall,
         11,
         {{0.5, "c8"},
          {1.5, "c1"},
          {3.1, "c2"},
          {5.4, "c3"},
          {6.6, "c6"},
          {7.9, "c8"},
          {9.4, "c5"}}}, // "Done" stays empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ProductReportLayoutOf(c.printout).title.toStdString());
        // Each case starts a new landscape document.
        ReportPreview = std::make_shared<clsMultiPgPreview>();
        clsMultiPgPreview& rp = *ReportPreview;
        rp.Orientation(2); // landscape, as the list prints
        rp.pStartDoc();
        DrawProductReport(rp, c.printout, "Product List - Product Count in list = 1", {row});
        const QMap<double, QString> got = lineOf(texts(), c.expected.first());
        // Positions and texts are compared as two ordered lists, so a missing, extra or misplaced
        // cell fails.
        EXPECT_EQ(got.keys(), c.expected.keys());
        EXPECT_EQ(got.values(), c.expected.values());
        // Every drawn text equal to the leftmost cell is checked, so for YourCodeLarge both "c8"
        // cells, at 0.5 and at 10.2, must be 15pt.
        for (const print::TextOp& op : texts()) {
            if (op.text == c.expected.first()) {
                EXPECT_EQ(op.font.sizePt, c.fontSize);
            }
        }
    }
}

// Two hundred rows are more than one page holds, so the page number must pass 1.
TEST_F(ProductListReportTest, ALongListGoesOnNewPagesWithTheirHeadings) {
    QList<QStringList> rows;
    for (int i = 0; i < 200; ++i)
        rows << QStringList(13, QStringLiteral("r%1").arg(i));
    clsMultiPgPreview& rp = startDoc();
    DrawProductReport(rp, ProductPrintout::List, "sub", rows);
    EXPECT_GT(rp.GetPage(), 1);
    int headings = 0;
    for (const print::TextOp& op : texts())
        headings += op.text == "Suppliers Name";
    EXPECT_EQ(headings, 1);
}

} // namespace
