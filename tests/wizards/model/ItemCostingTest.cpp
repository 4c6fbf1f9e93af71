// The item wizards' arithmetic and description texts as tables, without windows.
#include "wizards/model/ItemCosting.h"
#include "wizards/model/CurtainCosting.h"
#include "wizards/model/WizardItems.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>

using namespace costing;

// gtest uses this overload when a QString appears in a failed expectation, so the message shows
// the text in quotes.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// PriceItem sums the amounts and multiplies by the quantity: the blind row is 25 + 40 + 5 + 10 =
// 80.00, times 3 = 240.00. An empty quantity counts as one. A quantity that is words, has
// misplaced commas, is negative or overflows gives a grand total of 0.00, while the sub total is
// still shown.
TEST(ItemCosting, AmountsAddUpAndTheQuantityMultiplies) {
    struct Case {
        const char* name;
        QStringList amounts;
        const char *qty, *sub, *grand;
    };
    for (const Case& c : {
             // Fabric 2 x 12.50, blind 40, delivery 5, fitting 10; three blinds.
             Case{"blind", {"25.00", "40", "5", "10"}, "3", "80.00", "240.00"},
             Case{"emptyQuantityIsOneItem", {"25.00", "40", "5", "10"}, "", "80.00", "80.00"},
             Case{"cushion", {"10.00", "2.50", "5.00", "1.25"}, "3", "18.75", "56.25"},
             Case{"tieBacks", {"6.00", "1.00", "3.00"}, "2", "10.00", "20.00"},
             // A thousands separator is part of a money amount, not its end.
             Case{"thousandsSeparator", {"1,200", "0.50"}, "1", "1200.50", "1200.50"},
             Case{"thousandsInTheQuantity", {"10"}, "1,000", "10.00", "10000.00"},
             // What the check refuses counts nothing: no leading number is taken from it.
             Case{"refusedAmounts", {"abc", "12abc", "", "1,0,0", "-4", "5"}, "2", "5.00", "10.00"},
             Case{"fractionalQuantity", {"10"}, "1.5", "10.00", "15.00"},
             Case{"wordsAsQuantity", {"25.00", "40", "5", "10"}, "three", "80.00", "0.00"},
             Case{"badCommasInTheQuantity", {"10"}, "1,0,0", "10.00", "0.00"},
             Case{"negativeQuantity", {"10"}, "-3", "10.00", "0.00"},
             Case{"endlessQuantity", {"10"}, "1e400", "10.00", "0.00"},
             // Past the largest figure the price is still worked out, for the window to refuse.
             Case{"pastTheLargest", {"10"}, "1e12", "10.00", "10000000000000.00"},
         }) {
        SCOPED_TRACE(c.name);
        // Each result carries the sub total and grand total as text and the grand total as a
        // number, and the last check keeps that number in step with its text.
        const ItemPrice p = PriceItem(c.amounts, QString::fromLatin1(c.qty));
        EXPECT_EQ(p.subTotal, c.sub);
        EXPECT_EQ(p.grandTotal, c.grand);
        EXPECT_EQ(Money(p.grand), c.grand);
    }
    // Pelmets are priced as a whole.
    EXPECT_EQ(SumAmounts({"30.00", "5.00", "20.00", "15.00"}).grandTotal, "70.00");
}

// FabricCost multiplies metres by price to two decimals: 2 × 12.50 = 25.00 and 1,000 × 2 =
// 2000.00. An empty, negative or wrongly separated figure, or one with trailing letters, makes the
// whole cost 0.00.
TEST(ItemCosting, TheFabricLineReadsItsFiguresAsTheirChecksDo) {
    const struct {
        const char *metres, *price, *cost;
    } cases[] = {{"2", "12.50", "25.00"},    {"1,000", "2", "2000.00"}, {"", "5", "0.00"},
                 {"1,0,0", "12.50", "0.00"}, {"2", "12abc", "0.00"},    {"-2", "5", "0.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.metres) + " x " + c.price);
        EXPECT_EQ(FabricCost(QString::fromLatin1(c.metres), QString::fromLatin1(c.price)), c.cost);
    }
}

// MoneyOrAsTyped rewrites a readable figure at two decimals without its thousands separator and
// hands back anything else untouched, a negative figure included.
TEST(ItemCosting, OnlyNumbersAreReformatted) {
    for (const auto& [in, out] :
         std::initializer_list<std::pair<const char*, const char*>>{{"5", "5.00"},
                                                                    {"1,200", "1200.00"},
                                                                    {"2.5", "2.50"},
                                                                    {"abc", "abc"},
                                                                    {"", ""},
                                                                    {"12 m", "12 m"},
                                                                    {"1,0,0", "1,0,0"},
                                                                    {"-5", "-5"}})
        EXPECT_EQ(MoneyOrAsTyped(QString::fromLatin1(in)), out) << in;
}

// PriceBlindLines rewrites each line in place and returns the sum. Readable figures are
// reformatted, and a quantity of 1.5 shows as 2 and is priced as 2 × 10 = 20.00. Unreadable
// quantities stay as typed, with their price unchanged and a total of 0.00. Untouched lines show
// 0, 0.00 and 0.00. The sum is 71 + 20 + 20 + 500 + 1000 = 1611.00.
TEST(ItemCosting, BlindLinesArePricedWithTheQuantityTheyShow) {
    BlindLines lines;
    lines[0] = {"2", "35.50", "0.00"};
    lines[2] = {"1", "20", "0.00"};
    lines[4] = {"1.5", "10", "0.00"};
    lines[6] = {"lots", "9", "0.00"};
    lines[7] = {"1,0,0", "9", "0.00"};
    lines[8] = {"1,000", "0.50", "0.00"};
    lines[9] = {"1", "1,000", "0.00"};
    EXPECT_EQ(Money(PriceBlindLines(lines)), "1611.00");
    const char* const shown[][3] = {{"2", "35.50", "71.00"},    {"0", "0.00", "0.00"},
                                    {"1", "20.00", "20.00"},    {"0", "0.00", "0.00"},
                                    {"2", "10.00", "20.00"},    {"0", "0.00", "0.00"},
                                    {"lots", "9", "0.00"},      {"1,0,0", "9", "0.00"},
                                    {"1000", "0.50", "500.00"}, {"1", "1000.00", "1000.00"}};
    for (size_t k = 0; k < lines.size(); ++k) {
        // The trace numbers the lines from one.
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(lines[k].qty, shown[k][0]);
        EXPECT_EQ(lines[k].price, shown[k][1]);
        EXPECT_EQ(lines[k].total, shown[k][2]);
        EXPECT_EQ(Money(lines[k].worth), shown[k][2]);
    }
    // Pricing again changes nothing.
    const BlindLines before = lines;
    // A second pass reads the quantity 2 that the first pass wrote, so line five stays at 20.00
    // and the sum at 1611.00.
    EXPECT_EQ(Money(PriceBlindLines(lines)), "1611.00");
    EXPECT_EQ(lines[4].total, before[4].total);
}

// BlindDescription puts " - " before each labelled figure in its long form and drops the dashes in
// the short form. AdvancedBlindsDescription always writes the first item after " # ", even when it
// is empty, and leaves out later empty items. So items 1, 2 and 10 set give " # L1 # L2 # L10".
TEST(ItemCosting, Descriptions) {
    const BlindDescriptionBoxes blind{"3",   "Blinds", "Roller Blind", "Lounge", "W1",
                                      "120", "150",    "Left",         "Acme",   "Ivory"};
    EXPECT_EQ(BlindDescription(blind, false),
              "Qty = 3 Blinds Roller Blind Lounge W1 ( - Width =120 - Drop =150 - Draw/Right-Left = Left - "
              "Supplier = Acme - Colour/Fabric = Ivory)");
    EXPECT_EQ(BlindDescription(blind, true), "Qty = 3 Blinds Roller Blind Lounge W1 (Width =120 Drop =150 "
                                             "Draw/Right-Left = Left Supplier = Acme Colour/Fabric = Ivory)");

    AdvancedBlindsDescriptionBoxes advanced{"Blinds", "Hall", "W2", "300", "200", "Right", {}};
    const QString head = "Blinds Hall W2 ( - Width =300 - Drop =200 - Draw/Right-Left = Right ## Items ";
    EXPECT_EQ(AdvancedBlindsDescription(advanced), head + " # ");
    advanced.items[0] = "L1";
    advanced.items[1] = "L2";
    advanced.items[9] = "L10";
    EXPECT_EQ(AdvancedBlindsDescription(advanced), head + " # L1 # L2 # L10");
    advanced.items[0].clear();
    EXPECT_EQ(AdvancedBlindsDescription(advanced), head + " #  # L2 # L10");

    // QuantityDescription joins "Qty = n" and the parts with single spaces, and each empty part
    // still keeps its place.
    EXPECT_EQ(QuantityDescription("2", {"Tie Backs", "No Tie Backs Needed", "Plaited Tie Backs"}),
              "Qty = 2 Tie Backs No Tie Backs Needed Plaited Tie Backs");
    // An empty box leaves two blanks side by side.
    EXPECT_EQ(QuantityDescription("1", {"Cushions", "", "Box cushion.", "Den", "", "20x20"}),
              "Qty = 1 Cushions  Box cushion. Den  20x20");
}

// LabourCost reads hours and wage and writes the cost, cost rate and profit. Unreadable hours give
// 0.00. An empty or worded wage leaves the cost already in the third box. An empty or worded
// mark-up gives no profit. With a cost of 100, a mark-up of 25 gives 400.00.
TEST(ItemCosting, LabourCostAndMarkUp) {
    struct Case {
        const char* name;
        LabourBoxes in;
        const char *cost, *costRate, *profit;
    };
    for (const Case& c : {
             Case{"hoursTimesWage", {"7.5", "10.00", "0", "0", "100", "0"}, "75.00", "75.00", "75.00"},
             Case{"noHours", {"0.0", "10.00", "9", "9", "100", "0"}, "0.00", "0.00", "0.00"},
             // Hours the check refuses count nothing.
             Case{"hoursWithAWord", {"3 hours", "12", "0", "0", "100", "0"}, "0.00", "0.00", "0.00"},
             Case{"emptyWageKeepsTheCost", {"7.5", "", "75.00", "0", "100", "0"}, "75.00", "75.00", "75.00"},
             Case{
                 "wordsAsWageKeepTheCost", {"2", "ten", "20.00", "0", "100", "0"}, "20.00", "20.00", "20.00"},
             // A one-digit mark-up m stands for 10m.
             Case{"oneDigitMarkUp", {"10", "10.50", "0", "0", "5", "0"}, "105.00", "105.00", "100.00"},
             Case{"twoDigitMarkUp", {"10", "10", "0", "0", "25", "0"}, "100.00", "100.00", "400.00"},
             Case{"oneDigitBeforeThePoint", {"10", "10", "0", "0", "5.5", "0"}, "100.00", "100.00", "94.79"},
             Case{"markUpOfNothing", {"10", "10", "0", "0", "", "7"}, "100.00", "100.00", "0.00"},
             Case{"markUpOfWords", {"10", "10", "0", "0", "none", "7"}, "100.00", "100.00", "0.00"},
         }) {
        SCOPED_TRACE(c.name);
        // LabourCost writes into the boxes it is given, so each case works on a copy.
        LabourBoxes b = c.in;
        LabourCost(b);
        EXPECT_EQ(b.cost, c.cost);
        EXPECT_EQ(b.costRate, c.costRate);
        EXPECT_EQ(b.profit, c.profit);
    }
}

// ReadRecord ends a field at each "~", skips CR and LF, stops after the asked-for count and drops
// any tail without a "~", so "a~b\r\nc~d" read as three fields gives "a", "bc" and an empty third.
// WriteRecord puts "~" after every value and replaces "~" with "-", a line break or tab with a
// space, and "|" with "/". Read back with one field more than was written, the extra field is
// empty.
TEST(ItemRecords, ReadStopsAfterItsLastFieldAndSkipsLineBreaks) {
    EXPECT_EQ(wizarditems::ReadRecord("a~b\r\nc~d", 3), (QStringList{"a", "bc", ""}));
    EXPECT_EQ(wizarditems::ReadRecord("1~2~3~4~5~", 3), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(wizarditems::ReadRecord("", 2), (QStringList{"", ""}));
    EXPECT_EQ(wizarditems::WriteRecord({"a~b", "two\nlines", "x|y"}), "a-b~two lines~x/y~");
    const QStringList values = {"Lounge", "", "W1\tleft"};
    EXPECT_EQ(wizarditems::ReadRecord(wizarditems::WriteRecord(values), 4),
              (QStringList{"Lounge", "", "W1 left", ""}));
}

} // namespace
