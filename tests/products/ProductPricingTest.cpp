// Product prices, the store line, the store identifier, the details page and the cart
// export line.
#include "products/ProductPricing.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Discount is selling times the online percentage and profit is selling times the rate; the online
// price and supplier price are the selling price less each. For example, 200 at 15% and 50% gives
// 30, 170, 100 and 100.
TEST(ProductPricingTest, PricesFollowFromTheSellingPrice) {
    const struct {
        const char *selling, *online, *rate;
        const char *rrp, *discount, *onlinePrice, *profit, *supplier;
    } cases[] = {
        {"200.00", "15", "50", "200.00", "30.00", "170.00", "100.00", "100.00"},
        {"1,250.00", "10", "50", "1,250.00", "125.00", "1,125.00", "625.00", "625.00"},
        {"1250", "10", "50", "1,250.00", "125.00", "1,125.00", "625.00", "625.00"}, // not read as 1
        // The discount and profit are rounded to pence before they are taken off.
        {"24.99", "15", "35", "24.99", "3.75", "21.24", "8.75", "16.24"},
        {"0.00", "", "", "0.00", "0.00", "0.00", "0.00", "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selling);
        const ProductPrices p =
            CalProductPrices(QString::fromLatin1(c.selling), QString::fromLatin1(c.online),
                             QString::fromLatin1(c.rate), QString(), QString());
        EXPECT_EQ(p.rrp, QLatin1String(c.rrp));
        EXPECT_EQ(p.discount, QLatin1String(c.discount));
        EXPECT_EQ(p.onlinePrice, QLatin1String(c.onlinePrice));
        EXPECT_EQ(p.profit, QLatin1String(c.profit));
        EXPECT_EQ(p.supplierPrice, QLatin1String(c.supplier));
    }
    // No selling price: the online and supplier prices keep what they were.
    const ProductPrices kept = CalProductPrices(QString(), QStringLiteral("15"), QStringLiteral("50"),
                                                QStringLiteral("1234.5"), QStringLiteral("99"));
    EXPECT_EQ(kept.onlinePrice, QStringLiteral("1,234.50"));
    EXPECT_EQ(kept.supplierPrice, QStringLiteral("99.00"));
}

TEST(ProductPricingTest, AvailabilityCaptionsAndCodes) {
    const struct {
        const char *caption, *code;
    } cases[] = {{"In Stock", "instock"},
                 {"Out of Stock", "outof"},
                 {"Advance Order", "advance"},
                 {"Info Only", "info"}};
    for (const auto& c : cases) {
        EXPECT_EQ(AvailabilityCode(QLatin1String(c.caption)), QLatin1String(c.code));
        EXPECT_EQ(AvailabilityCaption(QLatin1String(c.code)), QLatin1String(c.caption));
    }
    // The caption lookup ignores case, and an unknown caption gives an empty code.
    EXPECT_EQ(AvailabilityCaption(QStringLiteral("INSTOCK")), QStringLiteral("In Stock"));
    EXPECT_EQ(AvailabilityCode(QStringLiteral("Sometimes")), QString());
}

// Only lines ended by "\r\n" count: each gives "~" and its text, text after the last break is
// dropped, and an empty line gives "~~".
TEST(ProductPricingTest, OptionsAreTheLinesEndedByALineBreak) {
    const struct {
        const char *multiple, *field;
    } cases[] = {
        {"Red\r\nBlue\r\nGreen\r\n", "~Red~Blue~Green"}, {"Red\r\nBlue", "~Red"}, {"Red", ""}, {"", ""},
        {"Small\r\n\r\nLarge\r\n", "~Small~~Large"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoreOptions(QString::fromLatin1(c.multiple)), QLatin1String(c.field)) << c.multiple;
}

// Fields are joined by "|" with the supplier, product code and "(PK" record number ")" in the
// second field, and two empty fields before the line description.
TEST(ProductPricingTest, TheStoreLineHasThirteenFields) {
    StoreLineFields f;
    f.category = QStringLiteral("FABRIC");
    f.supplierName = QStringLiteral("Acme");
    f.productNameCode = QStringLiteral("Rose 12");
    f.recordNumber = QStringLiteral("0042");
    f.singleMultiple = QStringLiteral("single");
    f.randomNumberId = QStringLiteral("X");
    f.onlinePrice = QStringLiteral("17.00");
    f.rrp = QStringLiteral("20.00");
    f.image = QStringLiteral("rose.jpg");
    f.available = QStringLiteral("advance");
    f.lineDescription = QStringLiteral("Rose print");
    f.priceDescription = QStringLiteral("Per Metre");
    EXPECT_EQ(StoreLine(f),
              QStringLiteral("FABRIC|Acme Rose 12 (PK0042)|single|X||17.00|20.00|rose.jpg|advance|||"
                             "Rose print|Per Metre"));

    // An edited product, no category, no choice, options, and a "|" and a line break typed
    // into fields: still thirteen fields.
    f.category.clear();
    f.recordNumber = QStringLiteral("42");
    f.singleMultiple.clear();
    f.multiple = QStringLiteral("Small\r\nLarge\r\n");
    f.lineDescription = QStringLiteral("Rose | Lily\r\nprint");
    f.rrp = f.onlinePrice;
    const QString line = StoreLine(f);
    // Each "|", "\r" and "\n" becomes one space, so "Rose | Lily\r\nprint" turns into "Rose   Lily
    // print".
    EXPECT_EQ(line,
              QStringLiteral("|Acme Rose 12 (PK42)|single|X|~Small~Large|17.00|17.00|rose.jpg|advance|||"
                             "Rose   Lily  print|Per Metre"));
    // Twelve separators mean thirteen fields.
    EXPECT_EQ(line.count(QLatin1Char('|')), 12);
}

TEST(ProductPricingTest, TheIdentifierIsEighteenLettersAndTheRecordNumber) {
    // The 18 letters come from A to Z and b to z (51 letters, lower-case a is not among them),
    // followed by the record number with its spaces trimmed.
    const QRegularExpression pattern(QStringLiteral("^[A-Zb-z]{18}0042$"));
    QString seen;
    for (int i = 0; i < 50; ++i) {
        const QString id = StoreIdentifier(QStringLiteral(" 0042 "));
        EXPECT_TRUE(pattern.match(id).hasMatch()) << id.toStdString();
        seen += id.left(18);
    }
    // Drawn afresh for each letter: fifty identifiers use most of the 51 letters.
    EXPECT_GT(QSet<QChar>(seen.begin(), seen.end()).size(), 40);
}

// An empty image name gives Temp.jpg, and the site argument goes into the comment line, which
// appears twice.
TEST(ProductPricingTest, TheDetailsPageEscapesWhatItQuotes) {
    const QStringList page = DetailsPageLines(
        QStringLiteral("0042"), QString(), QStringLiteral("<b>Rose</b>"), QStringLiteral("www.example.com"));
    ASSERT_EQ(page.size(), 13);
    EXPECT_EQ(page[0], QStringLiteral("<html>"));
    EXPECT_EQ(page[2],
              QStringLiteral("<!--This web page was made automatically by Veltora Shopping Cart System "
                             "www.example.com -->"));
    EXPECT_EQ(page[11], page[2]);
    EXPECT_EQ(page[3], QStringLiteral("<title>Details Page 0042</title>"));
    EXPECT_EQ(page[6], QStringLiteral("<p align=\"center\"><img border=\"0\" src=\"../images/Temp.jpg\" "
                                      "width=\"314\" height=\"302\"></p>"));
    EXPECT_EQ(page[8], QStringLiteral("<p align=\"center\"><b>Rose</b></p>")); // the workroom's own HTML
    EXPECT_EQ(page[12], QStringLiteral("</html>"));

    // The title is HTML-escaped, and the image name is percent-encoded, so a quote cannot close
    // the src attribute.
    const QStringList quoted =
        DetailsPageLines(QStringLiteral("<42>"), QStringLiteral("a\" onerror=\"x.jpg"), QString(), QString());
    EXPECT_EQ(quoted[3], QStringLiteral("<title>Details Page &lt;42&gt;</title>"));
    EXPECT_TRUE(quoted[6].contains(QStringLiteral("src=\"../images/a%22%20onerror%3D%22x.jpg\"")))
        << quoted[6].toStdString();
    EXPECT_EQ(DetailsPageLink(QStringLiteral("0042")), QStringLiteral("\\store\\details\\0042.htm"));
}

// Values go in as product code, '1', name code, '', '0', price, "supplier name (description)" and
// the final number; the head and tail are fixed.
TEST(ProductPricingTest, TheCartLineQuotesEveryValue) {
    const QString head = QStringLiteral("INSERT INTO `CubeCart_inventory` ( `productId` , `productCode` , "
                                        "`quantity` , `description` , `image` , "
                                        "`noImages` , `price` , `name` , `cat_id` , `popularity` , "
                                        "`sale_price` , `stock_level` , `useStockLevel` , "
                                        "`digital` , `digitalDir` , `prodWeight` , `taxType` , "
                                        "`showFeatured` , `giftcard` ) VALUES (NULL , '");
    const QString tail = QStringLiteral("', '0', '0', '0', '0', '0', '', '0.000', '1', '0', '0');");
    EXPECT_EQ(CartInsertLine(QStringLiteral("Acme"), QStringLiteral("Rose 12"), QStringLiteral("R1"),
                             QStringLiteral("Print"), QStringLiteral("20.00"), 3),
              head + QStringLiteral("R1', '1', 'Rose 12', '', '0', '20.00', 'Acme Rose 12 (Print)', '3") +
                  tail);
    // Quotes and backslashes are escaped with a backslash, CR and LF are written as \r and \n, and
    // the price loses its grouping comma.
    EXPECT_EQ(
        CartInsertLine(QStringLiteral("O'Neil"), QStringLiteral("C\\D"), QStringLiteral("R'1"),
                       QStringLiteral("two\r\nlines"), QStringLiteral("1,234.50"), 7),
        head +
            QStringLiteral("R\\'1', '1', 'C\\\\D', '', '0', '1234.50', 'O\\'Neil C\\\\D (two\\r\\nlines)', "
                           "'7") +
            tail);
}

} // namespace
