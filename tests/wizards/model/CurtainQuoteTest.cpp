// The curtain's quote in numbers, from the worked pair: 100 in of track by 90 in of drop in
// 54 in fabric at twice fullness with a 9 in hem, fabric 12.00 a metre, tape 0.50, lining 5.50
// and labour 15.00 a width.
#include "wizards/model/CurtainQuote.h"
#include "core/model/Values.h"
#include "wizards/model/CurtainCosting.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

namespace {

double figure(const QString& text) {
    return ReadFigure(text).value;
}

// The worked pair's figures as the steps work them out, lined, at the summary's 20 %.
curtainquote::Inputs workedPair() {
    costing::FabricBoxes fabric;
    fabric.Text1 = QStringLiteral("100");
    fabric.Text4 = QStringLiteral("90");
    costing::CalculateFabric(fabric);
    EXPECT_EQ(fabric.Text7, "4");
    EXPECT_EQ(fabric.Text10, "10.0");

    // Tape: 54 in × 4 widths ÷ 39.5 = 5.5 m; lining by metres: (90 + 9) in × 4 ÷ 39.5 = 10.0 m.
    curtainquote::Inputs in;
    in.fabric = costing::Cost(figure(fabric.Text10), 12.00);
    in.tape = costing::Cost(5.5, 0.50);
    in.lined = true;
    in.lining = costing::Cost(10.0, 5.50);
    in.curtainLabour = costing::Cost(figure(fabric.Text7), 15.00);
    in.vatRate = 20;
    return in;
}

TEST(CurtainQuote, TheWorkedPairCosts237_75And285_30WithVat) {
    const curtainquote::Quote q = curtainquote::Price(workedPair());
    EXPECT_DOUBLE_EQ(q.fabric, 120);
    EXPECT_DOUBLE_EQ(q.tape, 2.75);
    EXPECT_DOUBLE_EQ(q.lining, 55);
    EXPECT_DOUBLE_EQ(q.interlining, 0);
    EXPECT_DOUBLE_EQ(q.trims, 0);
    EXPECT_DOUBLE_EQ(q.tieBacks, 0);
    EXPECT_DOUBLE_EQ(q.labour, 60);
    EXPECT_EQ(costing::Money(q.subTotal), "237.75");
    EXPECT_EQ(costing::Money(q.vat), "47.55");
    EXPECT_EQ(costing::Money(q.total), "285.30");
}

// Only what the item is charged for enters its price: a line's tick decides, and the VAT is
// worked to the penny on the sub total.
TEST(CurtainQuote, EachLineEntersThePriceWhenItIsCharged) {
    struct Case {
        const char* name;
        std::function<void(curtainquote::Inputs&)> change;
        const char *subTotal, *vat, *total;
    };
    const Case cases[] = {
        {"worked pair", [](curtainquote::Inputs&) {}, "237.75", "47.55", "285.30"},
        {"unlined", [](curtainquote::Inputs& in) { in.lined = false; }, "182.75", "36.55", "219.30"},
        {"interlining priced but not ticked", [](curtainquote::Inputs& in) { in.interlining = 40; }, "237.75",
         "47.55", "285.30"},
        {"interlined",
         [](curtainquote::Inputs& in) {
             in.interlined = true;
             in.interlining = 40;
         },
         "277.75", "55.55", "333.30"},
        {"two tie-backs at 12.5",
         [](curtainquote::Inputs& in) {
             in.tieBacks = true;
             in.tieBackCount = 2;
             in.tieBackPrice = 12.5;
         },
         "262.75", "52.55", "315.30"},
        {"tie-backs priced but not needed", [](curtainquote::Inputs& in) { in.tieBackCount = 2; }, "237.75",
         "47.55", "285.30"},
        {"trims and the other labour",
         [](curtainquote::Inputs& in) {
             in.trims = 37.5;
             in.tieBackLabour = 10;
             in.extraLabour = 5;
         },
         "290.25", "58.05", "348.30"},
        {"VAT at 17.5", [](curtainquote::Inputs& in) { in.vatRate = 17.5; }, "237.75", "41.61", "279.36"},
        {"no VAT", [](curtainquote::Inputs& in) { in.vatRate = 0; }, "237.75", "0.00", "237.75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        curtainquote::Inputs in = workedPair();
        c.change(in);
        const curtainquote::Quote q = curtainquote::Price(in);
        EXPECT_EQ(costing::Money(q.subTotal), c.subTotal);
        EXPECT_EQ(costing::Money(q.vat), c.vat);
        EXPECT_EQ(costing::Money(q.total), c.total);
    }
}

// The summary's hidden rate box adds its VAT into the sub total, which the job is handed.
TEST(CurtainQuote, TheHiddenRateAddsItsVatIntoTheSubTotal) {
    const curtainquote::Quote q = curtainquote::WithRateInSubTotal(curtainquote::Price(workedPair()), 10);
    EXPECT_EQ(costing::Money(q.vat), "23.78");
    EXPECT_EQ(costing::Money(q.subTotal), "261.53");
    EXPECT_EQ(costing::Money(q.items), "237.75");
    EXPECT_EQ(costing::Money(q.total), "285.30");
}

} // namespace
