#include "products/model/ProductPricing.h"

#include <gtest/gtest.h>

TEST(ProductPricing, PricesFollowFromTheSellingPriceAndTheTwoRates) {
    struct Case {
        const char* selling;
        const char* online;
        const char* supplier;
        const char* rrp;
        const char* onlinePrice;
        const char* profit;
        const char* suppliersPrice;
    };
    const Case cases[] = {
        {"200.00", "15", "50", "200.00", "170.00", "100.00", "100.00"},
        {"1,250.00", "10", "50", "1,250.00", "1,125.00", "625.00", "625.00"},
        // The discount (3.7485) and the profit (8.7465) are rounded to cents before they are taken off.
        {"24.99", "15", "35", "24.99", "21.24", "8.75", "16.24"},
        {"0.00", "15", "50", "0.00", "0.00", "0.00", "0.00"},
        {"99.99", "", "", "99.99", "99.99", "0.00", "99.99"},
        // A selling price that cannot be used prices nothing; a rate that is none from 0 to 100
        // takes nothing off.
        {"12abc", "15", "50", "", "", "0.00", ""},
        {"1e400", "15", "50", "", "", "0.00", ""},
        {"100", "150", "1e12", "100.00", "100.00", "0.00", "100.00"},
        {"100", "abc", "-1", "100.00", "100.00", "0.00", "100.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selling);
        ProductPrices p{c.selling, c.online, c.supplier, {}, {}, {}, {}};
        Cal(p);
        EXPECT_EQ(p.rrp, c.rrp);
        EXPECT_EQ(p.onlinePrice, c.onlinePrice);
        EXPECT_EQ(p.profit, c.profit);
        EXPECT_EQ(p.suppliersPrice, c.suppliersPrice);
    }
}

TEST(ProductPricing, WithoutASellingPriceTheOnlineAndSupplierPricesKeepTheirOldValues) {
    ProductPrices p{"", "15", "50", "5.00", "1234.5", "3.00", "7"};
    Cal(p);
    EXPECT_EQ(p.rrp, "");
    EXPECT_EQ(p.onlinePrice, "1,234.50");
    EXPECT_EQ(p.profit, "0.00");
    EXPECT_EQ(p.suppliersPrice, "7.00");

    // A kept price that is no figure stays as it is, however many digits it would spell.
    ProductPrices odd{"", "15", "50", "", "1e300", "3.00", "1e400"};
    Cal(odd);
    EXPECT_EQ(odd.onlinePrice, "1e300");
    EXPECT_EQ(odd.suppliersPrice, "1e400");
}

TEST(ProductPricing, LeftBoxesNormaliseAndTheStockAmountUsesTheWholeNumber) {
    EXPECT_EQ(NormaliseMoney("1250"), "1,250.00");
    EXPECT_EQ(NormaliseMoney(""), "0.00");
    EXPECT_EQ(NormaliseMoney("1,250.5"), "1,250.50");
    EXPECT_EQ(StockAmount("3", NormaliseMoney("1250")), "3,750.00");
    EXPECT_EQ(StockAmount("", "1,250.00"), "0.00");
}

// A typed figure that cannot be used stays as typed when its box is left, so that it is refused
// as typed, and a stock worth it counts nothing.
TEST(ProductPricing, AFigureThatCannotBeUsedStaysAsTyped) {
    const std::pair<const char*, const char*> left[] = {
        {"1e400", "1e400"},    {"1e308", "1e308"},
        {"inf", "inf"},        {"abc", "abc"},
        {"12abc", "12abc"},    {"1,0,0", "1,0,0"},
        {"1,000", "1,000.00"}, {"0.10", "0.10"},
        {"-1", "-1.00"},       {"1e12", "1,000,000,000,000.00"},
    };
    for (const auto& [typed, shown] : left)
        EXPECT_EQ(NormaliseMoney(typed), shown) << typed;

    // A stock worth more than the largest amount shows none; its value is kept for the check.
    EXPECT_EQ(StockAmount("1e12", "10"), "0.00");
    EXPECT_DOUBLE_EQ(StockValue("1e12", "10"), 1e13);
    EXPECT_EQ(StockAmount("3", "12abc"), "0.00");
    EXPECT_EQ(StockAmount("1,000", "1,250.50"), "1,250,500.00");
}

TEST(ProductPricing, AvailabilityIsInStockOnlyWhenTheStockBoxIsLeftWithSome) {
    struct Case {
        bool stockBox;
        const char* quantity;
        const char* code;
        const char* caption;
    };
    for (const Case c :
         {Case{true, "3", "instock", "In Stock"}, Case{true, "0", "advance", "Advance Order"},
          Case{true, "", "advance", "Advance Order"}, Case{false, "3", "advance", "Advance Order"}}) {
        const Availability a = AvailabilityOnLeaving(c.stockBox, c.quantity);
        EXPECT_EQ(a.code, c.code) << c.stockBox << c.quantity;
        EXPECT_EQ(a.caption, c.caption) << c.stockBox << c.quantity;
    }
    EXPECT_EQ(AvailabilityCode("In Stock"), "instock");
    EXPECT_EQ(AvailabilityCode("Out of Stock"), "outof");
    EXPECT_EQ(AvailabilityCode("Advance Order"), "advance");
    EXPECT_EQ(AvailabilityCode("Info Only"), "info");
    EXPECT_EQ(AvailabilityCode("Sold"), "");
}

TEST(ProductPricing, HandBackLineAndRecordNumber) {
    EXPECT_EQ(ProductLineDescription("Acme", "Rose 12", "FABRIC"), "Acme,Rose 12,FABRIC");
    EXPECT_EQ(ProductLineDescription("", "Rose 12", ""), ",Rose 12,");
    EXPECT_EQ(ProductRecordNumber(7, true), "0007");
    EXPECT_EQ(ProductRecordNumber(7, false), "7");
    EXPECT_EQ(ProductRecordNumber(12345, true), "12345");
}
