// The sums the printed document states: padding to the foot of the page, the business
// line and the VAT summary.
#include "sales/InvoicePrintout.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The cases show a first page of 26 item lines and later pages of 27. For example, 140 lines leave
// 114 after page one, and 114 = 4 × 27 + 6, so 21 lines pad the last page. A foot note takes three
// lines (13 noted pads 10), yet a full first page of 26 still pads 0.
TEST(InvoicePrintoutTextTest, PaddingPutsTheTotalsAtTheFootOfTheLastPage) {
    const struct {
        int lines;
        bool footNote;
        int padding;
    } cases[] = {{0, false, 26}, {1, false, 25}, {13, false, 13}, {13, true, 10}, {25, false, 1},
                 {26, false, 0}, {26, true, 0},  {27, false, 26}, {53, false, 0}, {140, false, 21}};
    for (const auto& c : cases)
        EXPECT_EQ(invoice::PaddingLines(c.lines, c.footNote), c.padding)
            << c.lines << (c.footNote ? " noted" : "");
}

// Wrapped customer details make the page header taller: each page holds as many item lines
// fewer, and the padding still ends the last page where the totals stand.
TEST(InvoicePrintoutTextTest, ATallerHeaderLeavesFewerLinesOnEachPage) {
    const struct {
        int extra;
        int lines;
        bool footNote;
        int padding;
        std::vector<int> breaks; // the lines that start a page, up to 80
    } cases[] = {{0, 13, false, 13, {27, 54}},    {3, 0, false, 23, {24, 48, 72}},
                 {3, 23, false, 0, {24, 48, 72}}, {3, 24, false, 23, {24, 48, 72}},
                 {3, 20, true, 0, {24, 48, 72}},  {3, 47, false, 0, {24, 48, 72}},
                 {40, 2, false, 0, {2, 3, 4}}};
    // With 3 extra header lines the breaks at 24, 48 and 72 give a first page of 23 item lines and
    // later pages of 24, so 24 lines pad 23 on page two. At 40 extra every page still holds one
    // line.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.extra << " extra, " << c.lines << " lines");
        EXPECT_EQ(invoice::PaddingLines(c.lines, c.footNote, c.extra), c.padding);
        std::vector<int> breaks;
        // Collecting stops once as many breaks are found as the case lists, so only that many
        // breaks within the first 80 lines are compared.
        for (int line = 1; line <= 80 && breaks.size() < c.breaks.size(); ++line)
            if (invoice::BreaksBefore(line, c.extra))
                breaks.push_back(line);
        EXPECT_EQ(breaks, c.breaks);
    }
}

TEST(InvoicePrintoutTextTest, TheBusinessLineIsCheckedAgainstItsRoomOf115) {
    BusinessInfoRecord b;
    b.CompanyName = QStringLiteral("Drapes Ltd");
    b.ContactInfo = QStringLiteral("0113 496 0000");
    b.FaxNo = QStringLiteral("0113 496 0001");
    b.WebAddress = QStringLiteral("www.example.com");
    b.EmailAddress = QStringLiteral("shop@example.com");
    const QString line = invoice::BusinessLine(b);
    EXPECT_EQ(
        line,
        "Drapes Ltd Tele: 0113 496 0000 Fax: 0113 496 0001 Web: www.example.com Email: shop@example.com");
    const QString intro = QStringLiteral(
        " you are aloud 115 characters in length.\r\nThis is what the printout will look like. If there is a "
        "problem with this you can change it in 'Business Information'\r\n\r\n");
    EXPECT_EQ(invoice::CheckPrintoutText(b),
              "Length of string = " + QString::number(line.size()) + intro + line);

    // "Drapes Ltd" is 10 characters, so a name of 130 − (line.size() − 10) makes the whole
    // business line exactly 130 long, fifteen past the room the check keeps.
    b.CompanyName = QString(130 - (line.size() - 10), QLatin1Char('D'));
    const QString longLine = invoice::BusinessLine(b);
    ASSERT_EQ(longLine.size(), 130);
    // The reported length is the full 130, while the preview after the intro is cut to its first
    // 115 characters.
    EXPECT_EQ(invoice::CheckPrintoutText(b), "Length of string = 130" + intro + longLine.left(115));
}

TEST(InvoicePrintoutTextTest, TheVatSummaryStatesTheTotalAndItsVat) {
    BusinessInfoRecord b;
    b.AllCurrency = QStringLiteral("All prices in pounds sterling");
    b.Ext1 = QStringLiteral("VAT");
    b.SetVatRate(QStringLiteral("17.5"));
    // The expected 17.50 is the VAT held inside the 117.50 total at 17.5%: 117.50 × 17.5 / 117.5 =
    // 17.50.
    EXPECT_EQ(invoice::VatSummaryText(b, "117.50"),
              "All prices in pounds sterling\r\n\r\nVAT Summary on: 117.50\r\n\r\nVAT @ 17.5% is 17.50");
}

} // namespace
