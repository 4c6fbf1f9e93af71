/*
 * Checks the cart export. CartInsertLine builds one INSERT statement from a row and a category.
 * WriteCartFile writes one such line per row to Product-list.txt in the fixture's program folder.
 * The odd row is parsed back with backslash escapes both on and off, so its quotes, backslashes
 * and line breaks must survive either reading. The file test covers the category rule, the line
 * endings, and a failed write that must leave the earlier file in place.
 */
#include "products/model/CartExport.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ProgramFolderBaseTest.h"
#include "tests/support/StoreSqlReader.h"

#include <QFile>

namespace {

class CartExportTest : public test::ProgramFolderBaseTest {
protected:
    // Returns the export file's bytes, or the marker "<missing>" when the file cannot be opened,
    // so a test can tell no file from an empty one.
    QByteArray file() {
        QFile f(path("Product-list.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

// The fixed head of every INSERT. Each expected line is this head plus its VALUES part, and its 19
// columns match the 19 values the reader must return.
const QString kHead = QStringLiteral(
    "INSERT INTO `CubeCart_inventory` ( `productId` , `productCode` , `quantity` , `description` , `image` , "
    "`noImages` , `price` , `name` , `cat_id` , `popularity` , `sale_price` , `stock_level` , "
    "`useStockLevel` , "
    "`digital` , `digitalDir` , `prodWeight` , `taxType` , `showFeatured` , `giftcard` ) ");

} // namespace

TEST_F(CartExportTest, GoldenLineWithEscapedTextsAndAPlainPrice) {
    EXPECT_EQ(CartInsertLine({"Acme", "Rose 12", "R1", "Print", "20.00"}, "3"),
              kHead +
                  "VALUES (NULL , 'R1', '1', 'Rose 12', '', '0', '20.00', 'Acme Rose 12 (Print)', '3', '0', "
                  "'0', '0', '0', '0', '', '0.000', '1', '0', '0');");
    // Texts read back whole by a server with backslash escapes on or off.
    const CartRow odd{"O'Neil\\", "Rose\\12", "R'1\\'); DROP TABLE x; --", "two\r\nlines", "1,234.50"};
    const QString line = CartInsertLine(odd, "3");
    EXPECT_FALSE(line.contains('\r') || line.contains('\n'));
    // A backslash is written as CHAR(92) inside CONCAT instead of being escaped, so how it reads
    // does not depend on the server's escape setting.
    EXPECT_TRUE(line.contains("CONCAT('Rose', CHAR(92), '12')")) << line.toStdString();
    for (const bool escapes : {true, false}) {
        const std::optional<QStringList> values = test::StoreSqlReader(line, escapes).values();
        ASSERT_TRUE(values) << "escapes " << escapes << ": " << line.toStdString();
        ASSERT_EQ(values->size(), 19);
        EXPECT_EQ(values->at(1), odd.reference);
        EXPECT_EQ(values->at(3), odd.nameCode);
        // The price loses its thousands comma: "1,234.50" is stored as "1234.50".
        EXPECT_EQ(values->at(6), "1234.50");
        EXPECT_EQ(values->at(7), "O'Neil\\ Rose\\12 (two\r\nlines)");
    }
}

TEST_F(CartExportTest, TheFileHasALinePerRowAndNeedsACategoryAboveZero) {
    const QList<CartRow> rows = {{"Acme", "Rose 12", "R1", "Print", "20.00"},
                                 {"Bé", "Lily", "R2", "", "1,000.00"}};
    // A category of zero, empty, negative or not a number is refused, and no file is made for any
    // of them.
    for (const char* category : {"0", "", "-2", "abc"}) {
        EXPECT_EQ(WriteCartFile(rows, category), CartExportResult::NoCategory) << category;
        EXPECT_EQ(file(), "<missing>");
    }
    ASSERT_EQ(WriteCartFile(rows, "4"), CartExportResult::Written);
    // Each line ends in "\r\n", so splitting on '\n' leaves a "\r" at each line's end and an empty
    // last piece: two rows give three pieces.
    const QList<QByteArray> lines = file().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith("'0');\r"));
    // The é is written as UTF-8 bytes, the empty print text gives "()", and "1,000.00" becomes
    // '1000.00'.
    EXPECT_TRUE(lines[1].contains("'1000.00', 'B\xC3\xA9 Lily ()', '4'"));
    EXPECT_EQ(lines[2], "");

    // A full disk keeps the file there was.
    const QByteArray before = file();
    rt::ErrorInfo error;
    {
        // Caps file writes at 100 bytes while in scope. Four rows go past the cap, so the write
        // must fail and fill in the error description.
        const test::FileSizeLimit limit(100);
        ASSERT_TRUE(limit.active());
        EXPECT_EQ(WriteCartFile(rows + rows, "5", &error), CartExportResult::Failed);
    }
    EXPECT_FALSE(error.description.isEmpty());
    EXPECT_EQ(file(), before);
}
