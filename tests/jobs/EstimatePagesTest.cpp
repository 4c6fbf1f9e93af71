// The estimating-pages text and its arithmetic, without the window.
#include "jobs/EstimatePages.h"

#include <gtest/gtest.h>

namespace {

using namespace estimate;

// A line from "col=value" pairs; the rest empty.
Line lineOf(std::initializer_list<std::pair<int, const char*>> cells, std::optional<int> height = 1500) {
    // Every cell not listed keeps its default value. The height defaults to 1500, and nullopt
    // means the line has no height.
    Line line;
    for (const auto& [col, value] : cells)
        line.cell[size_t(col)] = QString::fromUtf8(value);
    line.height = height;
    return line;
}

// Write ends every line with CR LF, so three lines split into four parts with an empty last one.
// Nineteen bars per line means every field, the height included, is followed by "|".
TEST(EstimatePagesText, EachLineHoldsNineteenFieldsEndingWithTheRowHeight) {
    const QList<Line> grid = {
        lineOf({{kPageCmd, "NP"}, {kFontCmd, "7"}, {kDescription, "Track"}}),
        lineOf({{kFontCmd, "1"}, {kDescription, "Hooks"}, {kRequiredQty, "1,250.00"}}, 2500),
        lineOf({{kInfo, "Accessory Item"}}, 240)};
    const QString text = Write(grid);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[3], "") << "the last line ends with CR LF too";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lines[i].count('|'), 19) << i;
    // The page command, font command and description are the first three fields, in that order.
    EXPECT_TRUE(lines[0].startsWith("NP|7|Track|"));
    EXPECT_TRUE(lines[0].endsWith("|1500|"));
    EXPECT_TRUE(lines[1].endsWith("|2500|"));
    // Info is the field just before the height.
    EXPECT_TRUE(lines[2].endsWith("|Accessory Item|240|"));

    const QList<Line> back = Read(text);
    ASSERT_EQ(back.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Round trip: every cell, empty ones included, and each height come back unchanged.
        EXPECT_EQ(back[i].cell, grid[i].cell) << i;
        EXPECT_EQ(back[i].height, grid[i].height) << i;
    }
}

// Write turns characters that would break a line into harmless ones: "|" becomes "/", "~" becomes
// "-", and CR, LF and tab each become a space. So "Pole | finials\r\nand\trings" reads back as
// "Pole / finials  and rings", with two spaces where CR LF stood.
TEST(EstimatePagesText, TypedBarsTildesAndLineEndsAreCleanedSoTheLineStaysWhole) {
    const QList<Line> grid = {lineOf({{kDescription, "Pole | finials\r\nand\trings"}, {kInfo, "a|b~c"}})};
    const QList<Line> back = Read(Write(grid));
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].cell[kDescription], "Pole / finials  and rings");
    EXPECT_EQ(back[0].cell[kInfo], "a/b-c");
    // The 1500 height set by lineOf survives the cleaning.
    EXPECT_EQ(back[0].height, 1500);
}

// Read keeps whatever a malformed line holds rather than dropping it; each case text holds exactly
// one line.
TEST(EstimatePagesText, OddStoredLinesReadWhatTheyHold) {
    struct Case {
        const char* text;
        const char* description;
        const char* info;
        std::optional<int> height;
    };
    const Case cases[] = {
        // Fewer than 19 fields: those present, no height.
        {"NP|1|Short|\r\n", "Short", "", std::nullopt},
        // More than 19: the first 19.
        {"|1|Long|||||||||||||||Info|900|extra|\r\n", "Long", "Info", 900},
        // A height that is no number is no height; a lone LF ends a line too.
        {"|1|Tall|||||||||||||||Info|high|\n", "Tall", "Info", std::nullopt},
        {"|1|Huge|||||||||||||||Info|99999999999|\n", "Huge", "Info", std::nullopt},
        // The last line without its CR LF is read.
        {"|1|Last|||||||||||||||Info|1500|", "Last", "Info", 1500},
    };
    for (const Case& c : cases) {
        const QList<Line> lines = Read(QString::fromUtf8(c.text));
        ASSERT_EQ(lines.size(), 1) << c.text;
        EXPECT_EQ(lines[0].cell[kDescription], c.description) << c.text;
        EXPECT_EQ(lines[0].cell[kInfo], c.info) << c.text;
        EXPECT_EQ(lines[0].height, c.height) << c.text;
    }
    // An empty text gives no lines, not one empty line.
    EXPECT_TRUE(Read(QString()).isEmpty());
}

TEST(EstimatePagesText, PagesCountTheMarksAfterTheFirstLine) {
    QList<Line> lines(5);
    EXPECT_EQ(CountPages(lines), 1);
    lines[0].cell[kPageCmd] = kNewPage; // the first page begins there anyway
    lines[2].cell[kPageCmd] = kNewPage;
    lines[4].cell[kPageCmd] = kNewPage;
    EXPECT_EQ(CountPages(lines), 3);
    EXPECT_EQ(CountPages({}), 1);
}

// Only the exact codes "1" to "7" give a style, so "1.0" and " 1" give none even though they read
// as the number 1.
TEST(EstimatePagesStyle, FontCommandsGiveTheirStyleAndOthersNone) {
    struct Case {
        const char* code;
        bool bold;
        bool underline;
        QColor color;
    };
    const Case cases[] = {{"1", true, true, QColor(255, 0, 0)},   {"2", false, false, QColor(0, 0, 0)},
                          {"3", true, false, QColor(0, 0, 0)},    {"4", true, true, QColor(0, 0, 0)},
                          {"5", false, false, QColor(0, 0, 255)}, {"6", true, false, QColor(0, 0, 255)},
                          {"7", true, true, QColor(0, 0, 255)}};
    for (const Case& c : cases) {
        const auto style = StyleFor(c.code);
        ASSERT_TRUE(style) << c.code;
        EXPECT_EQ(style->bold, c.bold) << c.code;
        EXPECT_EQ(style->underline, c.underline) << c.code;
        EXPECT_EQ(style->color, c.color) << c.code;
    }
    for (const char* other : {"", "0", "8", "9", "1.0", " 1", "x"})
        EXPECT_FALSE(StyleFor(other)) << other;
}

// A step moves the code by one and is clamped to 1..7. "7" up stays "7", and "9" down gives "7".
// An empty or unreadable code goes to whichever end the step points to: "" down gives "1", and ""
// or "x" up gives "7".
TEST(EstimatePagesStyle, FontStepsStayWithinOneToSeven) {
    struct Case {
        const char* code;
        int step;
        const char* result;
    };
    const Case cases[] = {{"3", 1, "4"}, {"3", -1, "2"}, {"7", 1, "7"}, {"1", -1, "1"},
                          {"", -1, "1"}, {"", 1, "7"},   {"x", 1, "7"}, {"9", -1, "7"}};
    for (const Case& c : cases)
        EXPECT_EQ(StepFontCmd(c.code, c.step), c.result) << c.code << " " << c.step;
}

// The bands are: up to 40 characters gives no height, 41–120 gives 1500, 121–220 gives 2500,
// 221–400 gives 3500, and anything longer gives 5000.
TEST(EstimatePagesStyle, RowHeightsFollowTheDescriptionLength) {
    const std::pair<int, std::optional<int>> cases[] = {{0, std::nullopt}, {40, std::nullopt}, {41, 1500},
                                                        {120, 1500},       {121, 2500},        {220, 2500},
                                                        {221, 3500},       {400, 3500},        {401, 5000}};
    for (const auto& [length, height] : cases)
        EXPECT_EQ(HeightForLength(length), height) << length;
}

// The address is split at commas into four lines by position. Parts beyond the fourth are dropped,
// missing ones stay empty, and an empty address gives four empty lines.
TEST(EstimatePagesAddress, TheAddressSplitsIntoFourLinesByPosition) {
    struct Case {
        const char* address;
        std::array<QString, 4> lines;
    };
    const Case cases[] = {
        // Three parts put the post code on the third line.
        {"1 High St,Town,AB1 2CD", {"1 High St", "Town", "AB1 2CD", ""}},
        {"1 High St,Lane,Town,AB1 2CD", {"1 High St", "Lane", "Town", "AB1 2CD"}},
        {"a,b,c,d,e,f", {"a", "b", "c", "d"}},
        {"", {"", "", "", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitAddress(c.address), c.lines) << c.address;
}

// Traced: total qty = 10 × (1 + 5/100) = 10.50; net = 10.50 × 2.00 = 21.00; VAT at 20 % = 4.20;
// total = 25.20; profit = 12.60, half of the total at the 50 % mark-up. Every figure is rewritten
// with two decimals.
TEST(EstimatePagesCal, ALineWorksOutQuantityNetVatTotalAndProfit) {
    QList<Line> lines = {
        lineOf({{kRequiredQty, "10"}, {kWaste, "5"}, {kUnitPrice, "2.00"}, {kMarkUp, "50"}})};
    const Totals totals = Calculate(lines, 0, "20", "50");
    const Line& l = lines[0];
    EXPECT_EQ(l.cell[kRequiredQty], "10.00");
    EXPECT_EQ(l.cell[kTotalQty], "10.50");
    EXPECT_EQ(l.cell[kNetAmount], "21.00");
    EXPECT_EQ(l.cell[kVat], "4.20");
    EXPECT_EQ(l.cell[kTotalPrice], "25.20");
    EXPECT_EQ(l.cell[kProfit], "12.60");
    EXPECT_EQ(l.cell[kMarkUp], "50.00");
    EXPECT_EQ(totals.net, "21.00");
    EXPECT_EQ(totals.vat, "4.20");
    EXPECT_EQ(totals.total, "25.20");
    EXPECT_EQ(totals.profit, "12.60");
}

// The current line, which has a quantity but no waste, gets "0.00" in each listed column and the
// default mark-up "50.00". Its total qty is then the plain 3.00.
TEST(EstimatePagesCal, AQuantityWithoutWasteTakesTheDefaults) {
    QList<Line> lines = {lineOf({{kDescription, "Lining"}, {kRequiredQty, "3"}}),
                         lineOf({{kDescription, "Other"}, {kRequiredQty, "1"}})};
    Calculate(lines, 0, "20", "50");
    for (int c : {5, 12, 14, 15, 16})
        EXPECT_EQ(lines[0].cell[size_t(c)], "0.00") << c;
    EXPECT_EQ(lines[0].cell[kMarkUp], "50.00");
    EXPECT_EQ(lines[0].cell[kTotalQty], "3.00");
    // Only the current line takes the defaults.
    EXPECT_EQ(lines[1].cell[kMarkUp], "");
    EXPECT_EQ(lines[1].cell[kLabour], "");
}

// With no current line (-1) and a zero rate, total equals net. "1,250.00" is read with its
// grouping comma and kept on the line, while the sums are written without one: 1250.00 − 15.50 =
// 1234.50.
TEST(EstimatePagesCal, SeparatorsAreReadAndTheSumsHaveNone) {
    QList<Line> lines = {lineOf({{kRequiredQty, "1"}, {kWaste, "0"}, {kUnitPrice, "1,250.00"}}),
                         lineOf({{kRequiredQty, "1"}, {kWaste, "0"}, {kUnitPrice, "-15.50"}})};
    const Totals totals = Calculate(lines, -1, "0", "50");
    EXPECT_EQ(lines[0].cell[kNetAmount], "1,250.00");
    EXPECT_EQ(totals.net, "1234.50");
    EXPECT_EQ(totals.total, "1234.50");
}

TEST(EstimatePagesCal, BadNumbersNeverStopTheCalculation) {
    QList<Line> lines = {lineOf({{kRequiredQty, "lots"}, {kWaste, "0"}, {kTotalQty, "2"}, {kUnitPrice, "3"}}),
                         lineOf({{kRequiredQty, "2"}, {kWaste, "x"}, {kUnitPrice, "?"}}),
                         lineOf({{kDescription, "Heading only"}, {kNetAmount, "7.00"}})};
    const Totals totals = Calculate(lines, 0, "20", "50");
    EXPECT_EQ(lines[0].cell[kTotalQty], "2.00") << "an unreadable quantity keeps its total quantity";
    EXPECT_EQ(lines[0].cell[kNetAmount], "6.00");
    EXPECT_EQ(lines[1].cell[kTotalQty], "2.00");
    EXPECT_EQ(lines[1].cell[kNetAmount], "0.00");
    EXPECT_EQ(lines[1].cell[kWaste], "x");
    // A line without a quantity still counts in the sums.
    EXPECT_EQ(totals.net, "13.00");
}

// The product price 120.00 includes VAT, and it is split as 120 / (1 + rate/100). At 20 % that
// gives 100.00 + 20.00; at 5 % it gives 114.29 + 5.71. A zero or negative rate gives no VAT. The
// description is the first four fields joined by spaces, the next three give total, profit and
// mark-up, and a short description gives no height.
TEST(EstimatePagesProduct, ThePriceSplitsIntoNetAndVatAtTheRate) {
    struct Case {
        const char* rate;
        const char* unit;
        const char* vat;
    };
    const Case cases[] = {{"20", "100.00", "20.00"},
                          {"5", "114.29", "5.71"},
                          {"0", "120.00", "0.00"},
                          {"-5", "120.00", "0.00"}};
    for (const Case& c : cases) {
        Line line;
        const auto height =
            FillFromProduct(line, {"Acme", "Acme", "VEL-1", "Fabric", "120.00", "30.00", "12.5"}, c.rate);
        EXPECT_EQ(line.cell[kUnitPrice], c.unit) << c.rate;
        EXPECT_EQ(line.cell[kNetAmount], c.unit) << c.rate;
        EXPECT_EQ(line.cell[kVat], c.vat) << c.rate;
        EXPECT_EQ(line.cell[kTotalPrice], "120.00");
        EXPECT_EQ(line.cell[kProfit], "30.00");
        EXPECT_EQ(line.cell[kMarkUp], "12.50");
        EXPECT_EQ(line.cell[kDescription], "Acme Acme VEL-1 Fabric");
        EXPECT_EQ(line.cell[kRequiredQty], "1.00");
        EXPECT_EQ(line.cell[kWaste], "0.00");
        EXPECT_EQ(line.cell[kTotalQty], "1.00");
        EXPECT_EQ(line.cell[kLabour], "0.00");
        EXPECT_EQ(line.cell[kWizard], "Fabric");
        EXPECT_EQ(line.cell[kInfo], "Acme");
        EXPECT_FALSE(height);
    }
}

// The height follows HeightForLength of the joined description. "S S " plus 50 characters plus "
// C" is 56 characters, giving 1500; with 130 characters it is 136, giving 2500.
TEST(EstimatePagesProduct, ALongDescriptionRaisesTheLine) {
    Line line;
    const QString name(50, 'n');
    EXPECT_EQ(FillFromProduct(line, {"S", "S", name, "C", "1", "0", "0"}, "20"), 1500);
    EXPECT_EQ(FillFromProduct(line, {"S", "S", QString(130, 'n'), "C", "1", "0", "0"}, "20"), 2500);
}

} // namespace
