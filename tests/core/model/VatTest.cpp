// Prices with and without VAT: one rule at every edge of the rate and the amount.
#include "core/model/Vat.h"

#include <gtest/gtest.h>

namespace {

TEST(Vat, TakesVatOffAPriceAndPutsItOnANetAmountByOneRule) {
    const struct {
        double gross;
        const char* rate;
        double net; // vat::NetOf(gross, rate)
        double vat; // vat::On(net, rate)
    } cases[] = {
        {120, "20", 100, 20},
        {11.75, "17.5", 10, 1.75},
        {10.50, "5", 10, 0.50},
        {1234, "20", 1028.33, 205.67},
        // A rate is read as it is written, one trailing "%" included; a text that is no rate
        // ("1,5", "12abc", "17.5%%") is no VAT rather than its leading number.
        {11.75, "17.5%", 10, 1.75},
        {11.75, " 17.5 ", 10, 1.75},
        {120, "1,5", 120, 0},
        {120, "1,0,0", 120, 0},
        {120, "12abc", 120, 0},
        {120, "17.5%%", 120, 0},
        {120, "150", 120, 0},
        // No number, or none above 0, is no VAT: the price stays whole.
        {120, "0", 120, 0},
        {120, "", 120, 0},
        {120, "abc", 120, 0},
        {120, "-5", 120, 0},
        {120, "-100", 120, 0},
        {120, "-250", 120, 0},
        {120, "1e999", 120, 0},
        // Amounts of either sign, to the penny.
        {0, "20", 0, 0},
        {-120, "20", -100, -20},
        {0.01, "20", 0.01, 0},
        {120.004, "0", 120, 0},
        {1.2e12, "20", 1e12, 2e11},
        // Too large for pennies: kept unrounded, and never out of range on the way.
        {1.2e300, "20", 1e300, 2e299},
        {1.2e308, "20", 1e308, 2e307},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gross) + " at \"" + c.rate + "\"");
        const double net = vat::NetOf(c.gross, QString::fromLatin1(c.rate));
        EXPECT_DOUBLE_EQ(net, c.net);
        EXPECT_DOUBLE_EQ(vat::On(net, QString::fromLatin1(c.rate)), c.vat);
    }
}

} // namespace
