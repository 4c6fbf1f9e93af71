/*
 * Checks the parts of a product's store entry. StoreLine joins the fields of a StoreLineFields
 * with "|" into thirteen fields, and EncodeOptions turns option lines into a list where each
 * option is led by "~". StoreIdentifier draws a random identifier that ends in the record number,
 * and DetailsPageLines builds a fourteen-line HTML details page. rose() is the shared golden
 * record that each test varies.
 */
#include "products/model/ProductStoreLine.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Every field except options and dateAvailable is set, so the golden line shows those two as empty
// fields.
StoreLineFields rose() {
    StoreLineFields f;
    f.category = "FABRIC";
    f.supplier = "Acme";
    f.nameCode = "Rose 12";
    f.recordNumber = "0042";
    f.singleMultiple = "single";
    f.identifier = "X";
    f.onlinePrice = "17.00";
    f.rrp = "20.00";
    f.image = "rose.jpg";
    f.availability = "advance";
    f.lineDescription = "Rose print";
    f.priceDescription = "Per Metre";
    return f;
}

} // namespace

TEST(ProductStoreLine, GoldenLineAndItsVariants) {
    EXPECT_EQ(StoreLine(rose()),
              "FABRIC|Acme Rose 12 (PK0042)|single|X||17.00|20.00|rose.jpg|advance|||Rose print|Per Metre");

    StoreLineFields edited = rose();
    // The record number goes into the name as given, after "PK": "42" gives "(PK42)".
    edited.recordNumber = "42";
    // An empty category leaves the first field empty, while an empty single/multiple is written as
    // "single".
    edited.category.clear();
    edited.singleMultiple.clear();
    edited.options = "Red\r\nBlue\r\n";
    EXPECT_EQ(StoreLine(edited),
              "|Acme Rose 12 (PK42)|single|X|~Red~Blue|17.00|20.00|rose.jpg|advance|||Rose print|Per Metre");

    // A "|" or a line break typed into a field cannot shift the fields after it.
    StoreLineFields typed = rose();
    typed.lineDescription = "Rose | print\r\nnew";
    typed.dateAvailable = "May\n1";
    const QString line = StoreLine(typed);
    // Twelve separators means thirteen fields, whatever was typed. Each "|", "\r" and "\n" becomes
    // a space, so "Rose | print\r\nnew" turns into three spaces and then two.
    EXPECT_EQ(line.count('|'), 12);
    EXPECT_EQ(line.section('|', 9, 9), "May 1");
    EXPECT_EQ(line.section('|', 11, 11), "Rose   print  new");
}

TEST(ProductStoreLine, OptionsAreTheLinesEndedByABreak) {
    // Only text ended by "\r\n" counts as an option. A trailing "Blue" with no break is dropped, a
    // lone break gives an empty option, and a "~" inside an option becomes a space.
    const std::pair<const char*, const char*> cases[] = {
        {"Red\r\nBlue\r\nGreen\r\n", "~Red~Blue~Green"},
        {"Red\r\nBlue", "~Red"},
        {"Red", ""},
        {"", ""},
        {"\r\n", "~"},
        {"Red~Rose\r\n~Blue\r\n", "~Red Rose~ Blue"},
    };
    for (const auto& [options, encoded] : cases)
        EXPECT_EQ(EncodeOptions(options), encoded) << options;
}

TEST(ProductStoreLine, IdentifierIsEighteenLettersWithoutLowerCaseAThenTheRecordNumber) {
    const QRegularExpression pattern("^[A-Zb-z]{18}0042$");
    QSet<QString> seen;
    for (int i = 0; i < 50; ++i) {
        // The spaces around the record number are trimmed before it is appended.
        const QString id = StoreIdentifier(" 0042 ");
        EXPECT_TRUE(pattern.match(id).hasMatch()) << id.toStdString();
        seen.insert(id);
    }
    // Fifty calls in quick succession must give fifty different identifiers.
    EXPECT_EQ(seen.size(), 50); // drawn afresh each time, not repeated within a clock tick
}

TEST(ProductStoreLine, DetailsPageDeclaresUtf8AndEscapesWhatIsNotHtml) {
    EXPECT_EQ(DetailsPageLink("0042"), "\\store\\details\\0042.htm");
    const QStringList page = DetailsPageLines("0042", "", "<b>Rose</b>", "www.example.com");
    ASSERT_EQ(page.size(), 14);
    EXPECT_EQ(page[0], "<html>");
    EXPECT_EQ(page[1], "<head>");
    EXPECT_EQ(page[2], "<meta charset=\"utf-8\">");
    EXPECT_EQ(page[3],
              "<!--This web page was made automatically by Veltora Shopping Cart System www.example.com -->");
    EXPECT_EQ(page[4], "<title>Details Page 0042</title>");
    EXPECT_EQ(
        page[7],
        "<p align=\"center\"><img border=\"0\" src=\"../images/Temp.jpg\" width=\"314\" height=\"302\"></p>");
    EXPECT_EQ(page[8], "<p align=\"center\">Detail Page for Item: 0042 </p>");
    EXPECT_EQ(page[9], "<p align=\"center\"><b>Rose</b></p>");
    EXPECT_EQ(page[12], page[3]);
    EXPECT_EQ(page[13], "</html>");

    // Odd inputs: the number is HTML-escaped in the title, the image name is percent-encoded in
    // the src, and the footer text cannot close the comment early.
    const QStringList odd = DetailsPageLines("<42>", "a \"b\"&c.jpg", "", "x-->y");
    EXPECT_EQ(odd[4], "<title>Details Page &lt;42&gt;</title>");
    EXPECT_EQ(odd[7],
              "<p align=\"center\"><img border=\"0\" src=\"../images/a%20%22b%22%26c.jpg\" width=\"314\" "
              "height=\"302\"></p>");
    // mid(4) skips the comment's own opening "<!--", so only the text after it is searched for an
    // early "-->".
    EXPECT_FALSE(odd[3].mid(4).contains("-->y"));
}
