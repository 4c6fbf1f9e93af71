// The purchase-order sheet on the report engine: the addressed block, the headings and
// the rows under them, on every page.
#include "suppliers/PurchaseOrderSheet.h"
#include "tests/support/ReportTest.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class PurchaseOrderSheetTest : public test::ReportTest {
protected:
    // The sheet drawn in landscape, as the list prints it.
    clsMultiPgPreview& draw(const PurchaseOrderSheet& s) {
        ReportPreview = std::make_shared<clsMultiPgPreview>();
        ReportPreview->Orientation(2);
        ReportPreview->pStartDoc();
        DrawPurchaseOrderSheet(*ReportPreview, s);
        return *ReportPreview;
    }
};

PurchaseOrderSheet sheet(int rows) {
    PurchaseOrderSheet s;
    s.subtitle = QStringLiteral("Purchase Orders (Stock on Order) - Purchase orders in list = %1").arg(rows);
    s.supplier = {"Acme Fabrics", "1 Mill Lane", "Leeds", "", "LS1", "0113 1", "0113 2", "AC-9"};
    s.userName = "Ann";
    for (int i = 1; i <= rows; ++i)
        s.rows.append({QStringLiteral("OR-%1").arg(i), "Ann Lee,CUS-00002", "Acme Fabrics", "Lining", "3",
                       "New Order"});
    return s;
}

int count(const std::vector<print::TextOp>& texts, const QString& text) {
    return int(
        std::count_if(texts.begin(), texts.end(), [&](const print::TextOp& op) { return op.text == text; }));
}

TEST_F(PurchaseOrderSheetTest, TheRowsStandUnderTheirHeadingsBelowTheAddressedBlock) {
    draw(sheet(1));
    const QList<double> columns = {0.3, 1.3, 3.2, 4.8, 8.6, 9.5};
    const QMap<double, QString> headings = lineOf(texts(), "Our Reference");
    EXPECT_EQ(headings.keys(), columns);
    EXPECT_EQ(headings.values(), QStringList({"Our Reference", "Customers Name & ID", "Suppliers Name",
                                              "Product", "Qty", "Status"}));
    const QMap<double, QString> row = lineOf(texts(), "OR-1");
    EXPECT_EQ(row.keys(), columns);
    EXPECT_EQ(row.values(),
              QStringList({"OR-1", "Ann Lee,CUS-00002", "Acme Fabrics", "Lining", "3", "New Order"}));
    EXPECT_EQ(lineOf(texts(), "TO:").values(), QStringList({"TO:", "FROM: Ann"}));
    EXPECT_EQ(count(texts(), "Account No: AC-9"), 1);
}

// Long names, products and addresses in ordinary and wide letters: each stays in its
// column, cut before the next.
TEST_F(PurchaseOrderSheetTest, LongTextsKeepToTheirColumns) {
    for (const QChar letter : {QLatin1Char('e'), QLatin1Char('W')}) {
        SCOPED_TRACE(QString(letter).toStdString());
        const QString longText(60, letter);
        PurchaseOrderSheet s = sheet(0);
        s.supplier[0] = s.supplier[1] = longText;
        s.rows.append({longText, longText, longText, longText, "12345678901234", "This has been ordered"});
        draw(s);
        const std::vector<print::TextOp> page = texts();
        test::ExpectNoOverlaps(page, 1);
        // The row's six texts, each cut, on the line of its status.
        const auto status = std::find_if(page.begin(), page.end(), [](const print::TextOp& op) {
            return op.text == "This has been ordered";
        });
        ASSERT_NE(status, page.end());
        EXPECT_EQ(std::count_if(page.begin(), page.end(),
                                [&](const print::TextOp& op) { return op.yTop == status->yTop; }),
                  6);
    }
}

// An empty list still prints the heading block; a long one repeats it on each page, and
// its last page always holds rows (a list that fills its pages exactly included).
TEST_F(PurchaseOrderSheetTest, EveryPageCarriesTheHeadingBlockAndTheLastOneRows) {
    EXPECT_EQ(draw(sheet(0)).GetPage(), 1);
    EXPECT_EQ(count(texts(), "TO:"), 1);
    EXPECT_EQ(count(texts(), "Our Reference"), 1);
    EXPECT_EQ(count(texts(), "Lining"), 0);
    int pages = 1;
    for (int rows = 1; pages < 3; ++rows) {
        pages = draw(sheet(rows)).GetPage();
        EXPECT_EQ(count(texts(), "TO:"), 1) << rows;
        EXPECT_EQ(count(texts(), "Our Reference"), 1) << rows;
        EXPECT_EQ(count(texts(), QStringLiteral("OR-%1").arg(rows)), 1) << rows;
    }
}

// Thirty orders, as the review printed them: no row reaches the footer's rule, which
// stands across the page two lines from its foot, and each page's last row sits whole
// above it; with rows of two and three lines too.
TEST_F(PurchaseOrderSheetTest, TheFooterNeverStrikesARow) {
    for (const int tall : {1, 2, 3}) {
        SCOPED_TRACE(tall);
        PurchaseOrderSheet s = sheet(30);
        if (tall > 1)
            for (auto& row : s.rows)
                row[3] = QStringLiteral("Lining ").repeated(10 * (tall - 1));
        ReportPreview = std::make_shared<clsMultiPgPreview>();
        ReportPreview->Orientation(2);
        ReportPreview->pStartDoc();
        DrawPurchaseOrderSheet(*ReportPreview, s);
        ReportPreview->pEndDoc(1);
        ASSERT_FALSE(pages().empty());
        int rows = 0;
        for (size_t p = 0; p < pages().size(); ++p) {
            const print::Page& page = pages()[p];
            double rule = 0; // the footer's: the one drawn lowest
            for (const print::LineOp& line : page.all<print::LineOp>())
                rule = std::max(rule, line.y1);
            for (const print::TextOp& text : page.all<print::TextOp>()) {
                if (text.text.startsWith(QLatin1String("OR-")))
                    ++rows;
                if (text.yTop < rule) {
                    EXPECT_LE(text.yTop + text.h, rule)
                        << "page " << p + 1 << ": \"" << text.text.toStdString() << "\" struck by the footer";
                }
            }
        }
        EXPECT_EQ(rows, 30);
        EXPECT_GE(pages().size(), 2u);
    }
}

// Long references and products break between their words, at a blank or a hyphen, inside
// their columns; a word wider than its column alone is cut.
TEST_F(PurchaseOrderSheetTest, TextsWrapBetweenWords) {
    PurchaseOrderSheet s = sheet(0);
    const QString product =
        QStringLiteral("CURTAIN-LINING-THERMAL-BLACKOUT-EXTRA-WIDE-300CM-IVORY-FLAME-RETARDANT-ROLL-END");
    const QString word = QStringLiteral("VELVETFABRICROLL").repeated(4);
    s.rows.append(
        {"PO-2026-000123-BAY-WINDOW", "Ann Lee,CUS-00002", "Acme Fabrics", product, "3", "New Order"});
    s.rows.append({"OR-2", "Ann Lee", "Acme", "Velvet " + word, "1", "New Order"});
    draw(s);
    const std::vector<print::TextOp> page = texts();
    test::ExpectNoOverlaps(page, 1);
    QMap<double, QStringList> columns;
    for (const print::TextOp& op : page)
        columns[op.x] << op.text;
    const QStringList reference =
        columns[0.3].filter(QRegularExpression(QStringLiteral("^(PO|BAY|WIN|[0-9])")));
    ASSERT_GE(reference.size(), 2) << reference.join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(reference.join(QString()), "PO-2026-000123-BAY-WINDOW");
    for (const QString& part : reference.mid(0, reference.size() - 1))
        EXPECT_TRUE(part.endsWith(QLatin1Char('-'))) << part.toStdString();
    const QStringList products = columns[4.8].mid(columns[4.8].indexOf("Product") + 1);
    const qsizetype velvet = products.indexOf(QStringLiteral("Velvet "));
    ASSERT_GE(velvet, 2) << products.join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(products.mid(0, velvet).join(QString()), product);
    for (const QString& part : products.mid(0, velvet - 1))
        EXPECT_TRUE(part.endsWith(QLatin1Char('-'))) << part.toStdString();
    // A word wider than the column: "Velvet" ends its line, then the long word is cut where
    // the column ends.
    ASSERT_GE(products.size(), velvet + 3) << products.join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(products[velvet].trimmed(), "Velvet");
    EXPECT_EQ(products.mid(velvet + 1).join(QString()), word);
}

} // namespace
