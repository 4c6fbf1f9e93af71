// The printed sales document on the recording surface: pages, the page header by option,
// the customer block, item lines and the totals.
#include "sales/InvoicePrintout.h"
#include "tests/support/ReportTest.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Texts = std::vector<print::TextOp>;

// The base fixture's startDoc, pages, texts and ReportPreview give the tests the recorded pages
// that DrawInvoice draws on.
class InvoicePrintoutTest : public test::ReportTest {
protected:
    // Builds a document with fixed figures: with rate "0" there is no discount; any other rate
    // takes the 2.5 % figures, 1,234.00 × 2.5 % = 30.85, leaving 1,203.15.
    static InvoicePrintout document(int lines, const QString& rate = QStringLiteral("0")) {
        InvoicePrintout d;
        d.kind = QStringLiteral("INVOICE");
        d.invoiceNo = QStringLiteral("INV20260305-41");
        d.date = QStringLiteral("05-Mar-2026");
        d.customerName = QStringLiteral("Ann Jones");
        d.address = QStringLiteral("1 Mill Lane");
        d.postCode = QStringLiteral("LS1 1AA");
        d.orderNumber = QStringLiteral("PO-7");
        d.customerID = QStringLiteral("C00008");
        for (int i = 1; i <= lines; ++i)
            d.lines.append(invoice::LineOf(QStringLiteral("Line %1").arg(i), "1", "10.00", "10.00"));
        d.subTotal = QStringLiteral("1,234.00");
        d.rate = rate;
        d.discountAmount = rate == QLatin1String("0") ? QStringLiteral("0.00") : QStringLiteral("30.85");
        d.total = rate == QLatin1String("0") ? QStringLiteral("1,234.00") : QStringLiteral("1,203.15");
        d.business.CompanyName = QStringLiteral("Drapes Ltd");
        d.business.Address = QStringLiteral("2 Loom Street");
        d.business.ContactInfo = QStringLiteral("0113 496 0000");
        // The number printed after the mobile label in the header.
        d.business.VeltoraMasterKeyCode1 = QStringLiteral("07700 900000");
        d.business.VatTaxNo = QStringLiteral("GB 123 4567 89");
        d.business.SetVatRate(QStringLiteral("20"));
        d.business.AllCurrency = QStringLiteral("Prices in pounds");
        d.business.Ext1 = QStringLiteral("VAT");
        return d;
    }
    // The text of every page of the drawn document.
    std::vector<Texts> print(const InvoicePrintout& d) {
        clsMultiPgPreview& rp = startDoc();
        invoice::DrawInvoice(rp, d);
        std::vector<Texts> out;
        for (const print::Page& page : pages())
            out.push_back(page.all<print::TextOp>());
        out.push_back(texts());
        return out;
    }
    // Returns the first text that matches exactly, or null if there is none.
    static const print::TextOp* find(const Texts& page, const QString& text) {
        for (const print::TextOp& op : page)
            if (op.text == text)
                return &op;
        return nullptr;
    }
    static QStringList all(const Texts& page) {
        QStringList out;
        for (const print::TextOp& op : page)
            out << op.text;
        return out;
    }
};

// With 26 lines on the first page and 27 on each later one, 53 = 26 + 27 still fits two pages, 54
// needs a third, and 140 exceeds 26 + 4 × 27 = 134, so it takes six.
TEST_F(InvoicePrintoutTest, TwentySixLinesFillTheFirstPageAndEachFurtherPageTakes27) {
    const struct {
        int lines;
        size_t pages;
    } cases[] = {{1, 1}, {26, 1}, {27, 2}, {53, 2}, {54, 3}, {140, 6}};
    for (const auto& c : cases) {
        const std::vector<Texts> pages = print(document(c.lines));
        EXPECT_EQ(pages.size(), c.pages) << c.lines;
        // Every line once, nothing lost past the fifth page.
        int printed = 0;
        for (const Texts& page : pages)
            for (const print::TextOp& op : page)
                printed += op.text.startsWith(QLatin1String("Line ")) ? 1 : 0;
        EXPECT_EQ(printed, c.lines);
        EXPECT_EQ(find(pages.back(), "Line " + QString::number(c.lines)) != nullptr, true) << c.lines;
        for (size_t p = 0; p + 1 < pages.size(); ++p) {
            const print::TextOp* more = find(pages[p], "Continued Next Page ... ");
            ASSERT_NE(more, nullptr) << c.lines << " page " << p;
            // The continuation note is right-aligned to 7.5, the right edge that the totals and
            // the figures also end at.
            EXPECT_NEAR(more->x + more->w, 7.5, 0.001);
            EXPECT_NE(find(pages[p], QStringLiteral("Pg. %1").arg(p + 1)), nullptr);
            // The header again on every page.
            EXPECT_NE(find(pages[p + 1], "Drapes Ltd"), nullptr);
        }
        EXPECT_EQ(find(pages.back(), "Continued Next Page ... "), nullptr);
    }
    const std::vector<Texts> two = print(document(27));
    EXPECT_NE(find(two[0], "Line 26"), nullptr);
    EXPECT_NE(find(two[1], "Line 27"), nullptr);
}

TEST_F(InvoicePrintoutTest, TheTotalsStandAtTheSamePlaceWhateverTheNumberOfLines) {
    std::vector<double> places;
    for (const auto& [lines, note] :
         std::vector<std::pair<int, bool>>{{1, false}, {13, false}, {26, false}, {13, true}, {23, true}}) {
        InvoicePrintout d = document(lines);
        d.options.footNote = note;
        d.options.footNoteText = QStringLiteral("NOTE:  Paid with thanks");
        const Texts last = print(d).back();
        const print::TextOp* total = find(last, "Total inc VAT: 1,234.00");
        ASSERT_NE(total, nullptr) << lines;
        places.push_back(total->yTop);
        EXPECT_EQ(find(last, "NOTE:  Paid with thanks") != nullptr, note) << lines;
    }
    for (double y : places)
        EXPECT_DOUBLE_EQ(y, places.front());
    // A later page holds one line more than the first, whose heading row counts as one.
    const std::vector<Texts> two = print(document(27));
    ASSERT_EQ(two.size(), 2u);
    // On a later page the totals stand lower than on the first, the place the first page gives to
    // the heading row being used by an extra item line.
    EXPECT_GT(find(two[1], "Total inc VAT: 1,234.00")->yTop, places.front());
}

TEST_F(InvoicePrintoutTest, ALineIsCutTo65CharactersAndItsAmountsEndAtTheirColumns) {
    InvoicePrintout d = document(0);
    // Narrow letters: 65 of them leave room before the quantity.
    d.lines = {invoice::LineOf(QString(70, QLatin1Char('i')), "3", "12.50", "37.50")};
    const Texts page = print(d).front();
    EXPECT_NE(find(page, QString(65, QLatin1Char('i'))), nullptr);
    for (const auto& [text, right] :
         std::vector<std::pair<QString, double>>{{"3", 5.6}, {"12.50", 6.5}, {"37.50", 7.5}}) {
        const print::TextOp* op = find(page, text);
        ASSERT_NE(op, nullptr) << text.toStdString();
        EXPECT_NEAR(op->x + op->w, right, 0.001) << text.toStdString();
    }
}

// Forty lines of 64 and 65 characters in ordinary, wide and widest letters with long amounts, under
// long customer and business texts, on plain paper and lined up with stationery: each text
// keeps to its column, a description cut before the quantity.
TEST_F(InvoicePrintoutTest, NoTwoTextsOfALineOverlapWhateverTheirLetters) {
    const struct {
        const char* name;
        QString description;
    } cases[] = {{"ordinary", "LOUNGE BAY WINDOW CURTAINS 1, PINCH PLEAT, LINED, WITH TIE BACKS"},
                 {"W", QString(65, QLatin1Char('W'))},
                 {"M", QString(65, QLatin1Char('M'))}};
    for (const auto& c : cases) {
        for (const bool lineUp : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1, lined up %2").arg(c.name).arg(lineUp).toStdString());
            // The widest letters, the long texts and the six- and seven-digit amounts are combined
            // on both plain paper and lined-up stationery, and 40 lines make two pages.
            InvoicePrintout d = document(0, "12.5");
            d.options.prePrinted = lineUp;
            d.options.lineUp = lineUp;
            d.kind = QStringLiteral("CREDIT NOTE AND REFUND");
            d.customerName = QStringLiteral("Annabel Leonora Featherstonehaugh-Wetherington of Wandsworth");
            d.address1 = QStringLiteral("Much Wenlock Under Edge Westerhampton Marshes North Side");
            d.business.Address1 = QStringLiteral("The Old Weaving Sheds, Mill Lane Industrial Estate West");
            d.business.AllCurrency =
                QStringLiteral("All prices are in Great British Pounds Sterling, tax included");
            d.subTotal = d.total = QStringLiteral("1,234,567.89");
            for (int i = 1; i <= 40; ++i)
                d.lines.append(invoice::LineOf(c.description, "12", "12,345.67", "148,148.04"));
            const std::vector<Texts> pages = print(d);
            ASSERT_EQ(pages.size(), 2u);
            int descriptions = 0;
            for (size_t p = 0; p < pages.size(); ++p) {
                test::ExpectNoOverlaps(pages[p], p + 1);
                // Each text at x 0.5 that starts a description counts once, so 40 shows that every
                // line printed its description, cut or whole.
                for (const print::TextOp& op : pages[p])
                    if (op.x == 0.5 && !op.text.isEmpty() && c.description.startsWith(op.text))
                        ++descriptions;
            }
            EXPECT_EQ(descriptions, 40);
        }
    }
}

// The customer's name and address lines and the order number stand whole, wrapped inside
// the customer block, and no value is drawn over a label: on plain paper, on stationery and
// lined up with the stationery's boxes. The taller block takes its lines from the items of
// each page, so the totals keep their place and every page its foot.
TEST_F(InvoicePrintoutTest, TheCustomerBlockWrapsLongValuesWholeAndKeepsThemOffTheLabels) {
    const QString name = QStringLiteral("Mrs Elizabeth Smith-Jones-Worthington of Harrowbury Hall");
    const QString address =
        QStringLiteral("The Old Rectory, Church Lane, near Little Harrowbury St Margaret");
    const QString order = QStringLiteral("PO-2026-000123-BAY-WINDOW"); // as long as its box takes
    const struct {
        const char* name;
        bool prePrinted, lineUp;
        double orderAt; // where the order number's lines end (right-aligned) or start
        bool orderRight;
    } cases[] = {{"plain paper", false, false, 7.5, true},
                 {"stationery", true, false, 7.5, true},
                 {"lined up", true, true, 6.1, false}};
    for (const auto& c : cases) {
        for (const int lines : {3, 26, 60}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 lines").arg(c.name).arg(lines).toStdString());
            // Where the totals stand on a first and on a later page with the usual header.
            const auto totalsAt = [](const std::vector<Texts>& pages) {
                const print::TextOp* total = find(pages.back(), "Total inc VAT: 1,234.00");
                return total ? total->yTop : -1.0;
            };
            InvoicePrintout d = document(27);
            d.options.prePrinted = c.prePrinted;
            d.options.lineUp = c.lineUp;
            // The reference heights come from the usual short header: 27 lines for a later page,
            // and this case's own number of lines for the first page.
            const double onLaterPage = totalsAt(print(d));
            d.lines = document(lines).lines;
            const double onFirstPage = totalsAt(print(d));
            const QStringList addressLines = {address, address + QStringLiteral(" West"),
                                              address + QStringLiteral(" East")};
            d.customerName = name;
            d.address = addressLines[0];
            d.address1 = addressLines[1];
            d.address2 = addressLines[2];
            d.orderNumber = order;
            const std::vector<Texts> pages = print(d);
            int printed = 0;
            for (size_t p = 0; p < pages.size(); ++p) {
                const Texts& page = pages[p];
                test::ExpectNoOverlaps(page, p + 1);
                // Above "Description", the block's texts in their columns.
                const print::TextOp* heading = find(page, "Description");
                ASSERT_NE(heading, nullptr);
                QStringList left;
                QString orderShown;
                for (const print::TextOp& op : page) {
                    printed += op.text.startsWith(QLatin1String("Line ")) ? 1 : 0;
                    EXPECT_LE(op.x + op.w, 7.5 + 0.001) << op.text.toStdString();
                    // Only texts above the Description heading belong to the customer block.
                    if (op.yTop >= heading->yTop)
                        continue;
                    if (op.x == 0.5)
                        left << op.text;
                    const bool atOrder =
                        c.orderRight ? std::abs(op.x + op.w - c.orderAt) < 0.001 : op.x == c.orderAt;
                    if (atOrder && !op.text.isEmpty() && order.contains(op.text))
                        orderShown += op.text;
                }
                // Joining the wrapped pieces with spaces and collapsing the whitespace must give
                // back each value whole.
                const QString leftText = left.join(QLatin1Char(' ')).simplified();
                for (const QString& whole : QStringList{name} + addressLines)
                    EXPECT_TRUE(leftText.contains(whole)) << whole.toStdString() << " in\n"
                                                          << leftText.toStdString();
                EXPECT_EQ(orderShown, order);
                const print::TextOp* foot = find(page, QStringLiteral("Pg. %1").arg(p + 1));
                ASSERT_NE(foot, nullptr);
                // Every other text ends above the top of the page number, so the taller block
                // never pushes anything into the foot.
                for (const print::TextOp& op : page) {
                    if (&op != foot) {
                        EXPECT_LT(op.yTop + op.h, foot->yTop) << op.text.toStdString();
                    }
                }
            }
            EXPECT_EQ(printed, lines);
            // The long values leave the totals exactly where the short header puts them, on a
            // first page or on a later one.
            EXPECT_DOUBLE_EQ(totalsAt(pages), pages.size() == 1 ? onFirstPage : onLaterPage);
        }
    }
}

TEST_F(InvoicePrintoutTest, TheTotalsShowTheDiscountOrElseTheVatNumber) {
    // 1,203.15 × 20 / 120 = 200.525 gives the VAT of 200.52; the texts, including their spacing,
    // must match exactly.
    const QStringList discounted = all(print(document(1, "2.5")).back());
    for (const char* text :
         {"Prices in pounds", "Total inc VAT:1,234.00", "VAT Summary on: 1,203.15",
          "Discount %:  2.5 =       30.85", "VAT @ 20% is 200.52", "Total Inc Vat Less Discount: 1,203.15"})
        EXPECT_TRUE(discounted.contains(text)) << text;
    // The VAT number is printed only when there is no discount.
    EXPECT_FALSE(discounted.contains("VAT No GB 123 4567 89"));

    // Without a discount, 1,234.00 × 20 / 120 = 205.666… gives 205.67.
    const QStringList plain = all(print(document(1, "0")).back());
    for (const char* text : {"Total inc VAT: 1,234.00", "VAT Summary on: 1,234.00", "VAT @ 20% is 205.67",
                             "VAT No GB 123 4567 89"})
        EXPECT_TRUE(plain.contains(text)) << text;
    for (const QString& text : plain)
        EXPECT_FALSE(text.startsWith("Discount")) << text.toStdString();
}

TEST_F(InvoicePrintoutTest, TheHeaderFollowsTheBusinessOptions) {
    const struct {
        const char* name;
        bool header, numbers, telephone, mobile, both;
        // The first character tells apart an empty string, meaning no numbers line, from a text to
        // look for.
        const char* numbersLine; // "" for none
    } cases[] = {
        {"telephone", true, true, true, false, false, "Tele: 0113 496 0000"},
        {"mobile", true, true, false, true, false, "Moblie:07700 900000"},
        {"both", true, true, true, false, true, "Tele: 0113 496 0000  Moblie:07700 900000"},
        {"no numbers", true, false, true, false, false, ""},
        {"no header", false, true, true, false, false, ""},
    };
    for (const auto& c : cases) {
        InvoicePrintout d = document(1);
        d.options.businessHeader = c.header;
        d.options.numbers = c.numbers;
        d.options.telephone = c.telephone;
        d.options.mobile = c.mobile;
        d.options.bothNumbers = c.both;
        const Texts page = print(d).front();
        const QStringList texts = all(page);
        EXPECT_EQ(texts.contains("Drapes Ltd"), c.header) << c.name;
        EXPECT_TRUE(texts.contains("Document Type: INVOICE")) << c.name;
        int numberLines = 0;
        for (const QString& t : texts)
            numberLines += t.startsWith("Tele:") || t.startsWith("Moblie:") ? 1 : 0;
        // At most one numbers line is printed, the telephone and the mobile sharing it when both
        // are chosen.
        EXPECT_EQ(numberLines, *c.numbersLine ? 1 : 0) << c.name;
        if (*c.numbersLine) {
            EXPECT_TRUE(texts.contains(c.numbersLine)) << c.name;
        }
        // The customer block starts at the same place in every case.
        EXPECT_DOUBLE_EQ(find(page, "Ann Jones")->yTop, find(print(document(1)).front(), "Ann Jones")->yTop)
            << c.name;
    }
}

TEST_F(InvoicePrintoutTest, PlainPaperHasTheBackgroundAndLabelsStationeryOnlyTheValues) {
    // The 20 × 28 picture is stretched to cover the whole page as its background.
    QImage background(20, 28, QImage::Format_RGB32);
    background.fill(Qt::lightGray);
    InvoicePrintout d = document(1);
    d.background = background;
    print(d);
    // CurrentPage is the last page drawn, which is the only page for a one-line document.
    const print::Page& plain = ReportPreview->CurrentPage();
    ASSERT_EQ(plain.all<print::ImageOp>().size(), 1u);
    const print::ImageOp picture = plain.all<print::ImageOp>().front();
    EXPECT_EQ(QRectF(picture.x, picture.y, picture.w, picture.h), QRectF(QPointF(0, 0), plain.size));
    const Texts labelled = plain.all<print::TextOp>();
    ASSERT_NE(find(labelled, "DOCUMENT NO: "), nullptr);
    EXPECT_TRUE(find(labelled, "DOCUMENT NO: ")->font.bold);
    // On plain paper the label is bold and starts at 4.5, and the number ends at 7.5.
    EXPECT_DOUBLE_EQ(find(labelled, "DOCUMENT NO: ")->x, 4.5);
    EXPECT_NEAR(find(labelled, "INV20260305-41")->x + find(labelled, "INV20260305-41")->w, 7.5, 0.001);

    // On stationery the background and the labels are left off, but the values are still printed.
    d.options.prePrinted = true;
    const Texts stationery = print(d).front();
    EXPECT_TRUE(ReportPreview->CurrentPage().all<print::ImageOp>().empty());
    EXPECT_EQ(find(stationery, "DOCUMENT NO: "), nullptr);
    EXPECT_NE(find(stationery, "INV20260305-41"), nullptr);

    // Lined up with the stationery's boxes: the values in one row under the block.
    d.options.lineUp = true;
    const Texts lined = print(d).front();
    const print::TextOp* number = find(lined, "INV20260305-41");
    ASSERT_NE(number, nullptr);
    EXPECT_DOUBLE_EQ(number->x, 2.5);
    EXPECT_DOUBLE_EQ(find(lined, "05-Mar-2026")->x, 3.9);
    EXPECT_DOUBLE_EQ(find(lined, "PO-7")->x, 6.1);
    const auto kindAtLeft = std::find_if(lined.begin(), lined.end(), [](const print::TextOp& op) {
        return op.text == "Document Type: INVOICE" && op.x == 0.5;
    });
    ASSERT_NE(kindAtLeft, lined.end());
    EXPECT_EQ(kindAtLeft->yTop, number->yTop);

    // A missing picture leaves the page plain.
    d = document(1);
    print(d);
    EXPECT_TRUE(ReportPreview->CurrentPage().all<print::ImageOp>().empty());
}

} // namespace
