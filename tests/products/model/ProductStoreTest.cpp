// The product store on the main database, without a window.
#include "products/model/ProductStore.h"
#include "tests/support/ModelDatabaseTest.h"

#include <QRegularExpression>

namespace {

// Reads typed text into a HeldFigure of the given kind, a signed amount unless another kind is
// asked for.
HeldFigure figure(const char* text, FigureKind kind = FigureKind::SignedAmount) {
    return ReadHeldFigure(QString::fromUtf8(text), kind);
}

class ProductStoreTest : public test::ModelDatabaseTest {
protected:
    // Reads one column of one product row as text, or "<no row>" when the row is absent. The
    // column may also be an SQL expression, as the penny test uses.
    static QString stored(int pk, const QString& column) {
        const QStringList v = test::ModelDatabaseTest::column(
            QStringLiteral("SELECT %1 FROM tbl_AR_Products WHERE PK = %2").arg(column).arg(pk));
        return v.isEmpty() ? QStringLiteral("<no row>") : v.first();
    }
    // Opens a fresh store on pk and reads it, so the values come from the database and not from
    // the store that saved them.
    static std::optional<ProductRecord> read(int pk) {
        ProductStore store;
        EXPECT_TRUE(store.Open(pk));
        return store.Read();
    }
    // Sets the next number of one named counter in TBL_GENERATOR, which lets the sequence test pin
    // both sequences.
    static void setCounter(const char* name, int next) {
        CN.Execute(QStringLiteral("UPDATE TBL_GENERATOR SET NextNo = ? WHERE TableName = ?"),
                   {next, QString::fromLatin1(name)});
    }
};

// Each column of a record, figures as the editor shows them.
QStringList texts(const ProductRecord& r) {
    // Text columns come first in a fixed order, then each figure listed by ProductStore::Figures,
    // shown in its form, so two records compare as plain lists of strings.
    QStringList out = {r.sName,
                       r.productNameCode,
                       r.category,
                       r.width,
                       r.pRepeat,
                       r.bookName,
                       r.yourCode,
                       r.vatTaxCode,
                       r.repeatInfo,
                       r.productReference,
                       r.accountNumber,
                       r.hRepeat,
                       r.compostion,
                       r.inStoreOnline,
                       r.randomNumberID,
                       r.data2,
                       r.storeImage,
                       r.storeImagePath,
                       r.storeMultiple,
                       r.storeSingleMultiple,
                       r.storeHtmlDescription,
                       r.storeLineDescription,
                       r.storeAvailable,
                       r.storeDateAvailable,
                       r.storeDetailsPage,
                       r.completedLine,
                       r.storeCombo3,
                       r.storeTxtPriceDes,
                       r.fullPhotoPath,
                       r.description};
    // r.*f.member picks the record's HeldFigure through the member pointer. Figures() decides
    // which figures are compared and in what form.
    for (const ProductFigure& f : ProductStore::Figures())
        out.append(ShownFigure(r.*f.member, f.form));
    return out;
}

// Fills every text column with a distinct value that contains an apostrophe, so a column that is
// swapped or badly quoted on save shows up as a mismatch.
ProductRecord everyColumn(int pk) {
    ProductRecord r;
    r.pk = pk;
    QString* members[] = {&r.sName,
                          &r.productNameCode,
                          &r.category,
                          &r.width,
                          &r.pRepeat,
                          &r.bookName,
                          &r.yourCode,
                          &r.vatTaxCode,
                          &r.repeatInfo,
                          &r.productReference,
                          &r.accountNumber,
                          &r.hRepeat,
                          &r.compostion,
                          &r.inStoreOnline,
                          &r.randomNumberID,
                          &r.data2,
                          &r.storeImage,
                          &r.storeImagePath,
                          &r.storeMultiple,
                          &r.storeSingleMultiple,
                          &r.storeHtmlDescription,
                          &r.storeLineDescription,
                          &r.storeAvailable,
                          &r.storeDateAvailable,
                          &r.storeDetailsPage,
                          &r.completedLine,
                          &r.storeCombo3,
                          &r.storeTxtPriceDes,
                          &r.fullPhotoPath,
                          &r.description};
    int i = 0;
    for (QString* m : members)
        *m = QStringLiteral("v%1 O'Neil").arg(++i);
    r.suppliersPrice = figure("1,250.00");
    r.sellingPrice = figure("2,500.00");
    r.stockAmount = figure("0.50");
    r.qtyInStock = figure("12");
    r.qtyOnOrder = figure("-3");
    r.profit = figure("250.00");
    r.suppliersDiscountRate = figure("12.5", FigureKind::Rate);
    // A rate typed with "%". The round-trip test expects it back as plain "10".
    r.discountPercentage = figure("10%", FigureKind::Rate);
    r.onlinePrice = figure("2,250.00");
    // Overwrites data2's numbered value with a line break, which must survive the round trip.
    r.data2 = "first\r\nsecond";
    return r;
}

} // namespace

TEST_F(ProductStoreTest, EveryColumnRoundTripsAndClearedIsLeftToTheProductManager) {
    ProductStore store;
    ASSERT_TRUE(store.Open(5));
    const ProductRecord r = everyColumn(5);
    // Saved as a new row by user 3, which AddedByFK must then record.
    ASSERT_EQ(store.Save(r, true, 3).status, SaveStatus::Saved);
    const auto back = read(5);
    ASSERT_TRUE(back);
    // A rate is stored as its figure, without the "%" it was typed with.
    QStringList expected = texts(r);
    // Only the typed rate changes on the way back. Every other column must read back exactly as
    // texts() showed it before saving.
    expected.replace(expected.indexOf(QStringLiteral("10%")), QStringLiteral("10"));
    EXPECT_EQ(texts(*back), expected);
    EXPECT_EQ(stored(5, "AddedByFK"), "3");

    // Cleared is set directly in the database. The edit below must leave it as it is, and
    // LastUserFK must record the editing user.
    CN.Execute(QStringLiteral("UPDATE tbl_AR_Products SET Cleared = 'Y' WHERE PK = 5"));
    ProductStore edit;
    ASSERT_TRUE(edit.Open(5));
    ProductRecord changed = *edit.Read();
    changed.description = "changed";
    ASSERT_EQ(edit.Save(changed, false, 4).status, SaveStatus::Saved);
    EXPECT_EQ(stored(5, "Description"), "changed");
    EXPECT_EQ(stored(5, "Cleared"), "Y");
    EXPECT_EQ(stored(5, "LastUserFK"), "4");
}

TEST_F(ProductStoreTest, AnOldRowGainsItsDefaultsOnLoadingAndKeepsThemWhenSaved) {
    // A row holding only a name and a selling price, with every other column left unset.
    CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Products (PK, ProductNameCode, SellingPrice) "
                              "VALUES (42, 'Rose 12', '200')"));
    ProductStore store;
    ASSERT_TRUE(store.Open(42));
    ProductRecord r = *store.Read();
    EXPECT_EQ(r.sellingPrice, figure("200", FigureKind::Amount));
    // Fills only what is empty: 15 and 50 for the two rates, the given "17.5" as tax code,
    // "advance" as availability, and an identifier ending in "42".
    ProductStore::ApplyLoadDefaults(r, "17.5", "42");
    EXPECT_EQ(r.discountPercentage, figure("15", FigureKind::Rate));
    EXPECT_EQ(r.suppliersDiscountRate, figure("50", FigureKind::Rate));
    EXPECT_EQ(r.vatTaxCode, "17.5");
    EXPECT_EQ(r.storeAvailable, "advance");
    EXPECT_TRUE(QRegularExpression("^[A-Zb-z]{18}42$").match(r.randomNumberID).hasMatch())
        << r.randomNumberID.toStdString();
    // The prices then follow from 200 and the default rates: online 200 less 15% = 170, profit 50%
    // = 100, supplier price 200 − 100 = 100.
    EXPECT_EQ(r.onlinePrice, figure("170"));
    EXPECT_EQ(r.profit, figure("100"));
    EXPECT_EQ(r.suppliersPrice, figure("100"));

    ASSERT_EQ(store.Save(r, false, 1).status, SaveStatus::Saved);
    // OnlinePrice is stored in money form as "170.00", while the rates keep their plain figures.
    for (const auto& [column, value] : {std::pair{"DiscountPercentage", "15"},
                                        {"SuppliersDiscountRate", "50"},
                                        {"VatTaxCode", "17.5"},
                                        {"StoreAvailable", "advance"},
                                        {"OnlinePrice", "170.00"}})
        EXPECT_EQ(stored(42, column), value) << column;
    EXPECT_EQ(stored(42, "RandomNumberID"), r.randomNumberID);

    // Values already there stay.
    ProductRecord kept = r;
    kept.discountPercentage = figure("10", FigureKind::Rate);
    kept.storeAvailable = "instock";
    // Applying the defaults again, with another tax code, changes nothing that is already set.
    ProductStore::ApplyLoadDefaults(kept, "20", "42");
    EXPECT_EQ(kept.discountPercentage, figure("10", FigureKind::Rate));
    EXPECT_EQ(kept.storeAvailable, "instock");
    EXPECT_EQ(kept.vatTaxCode, "17.5");
    EXPECT_EQ(kept.randomNumberID, r.randomNumberID);
}

TEST_F(ProductStoreTest, ANewProductStartsWithItsDefaultsAndAnEmptySupplierRateIsSavedAsZero) {
    // A new record for key 7 with tax code "20". Its identifier ends in the key padded to four
    // digits, "0007".
    const ProductRecord r = ProductStore::NewRecord(7, "20");
    EXPECT_EQ(r.inStoreOnline, "NO");
    EXPECT_EQ(r.storeTxtPriceDes, "Each");
    EXPECT_EQ(r.data2, " \r\n");
    EXPECT_EQ(r.storeSingleMultiple, "single");
    EXPECT_EQ(r.storeCombo3, "Advance Order");
    EXPECT_EQ(r.storeAvailable, "advance");
    EXPECT_EQ(r.vatTaxCode, "20");
    EXPECT_TRUE(QRegularExpression("^[A-Zb-z]{18}0007$").match(r.randomNumberID).hasMatch());

    ProductStore store;
    ASSERT_TRUE(store.Open(7));
    ASSERT_EQ(store.Save(r, true, 1).status, SaveStatus::Saved);
    // The supplier rate that NewRecord leaves empty is stored as "0".
    EXPECT_EQ(stored(7, "SuppliersDiscountRate"), "0");
}

// Money is stored to the penny however it reached the record; an empty amount stays empty.
TEST_F(ProductStoreTest, MoneyIsStoredToThePenny) {
    ProductRecord r = ProductStore::NewRecord(7, "20");
    // Three forms of money: "1250" is stored as "1,250.00", "1,250.5" as "1,250.50", and the empty
    // stock amount stays empty.
    r.sellingPrice = figure("1250");
    r.suppliersPrice = figure("1,250.5");
    r.stockAmount = figure("");
    ProductStore store;
    ASSERT_TRUE(store.Open(7));
    ASSERT_EQ(store.Save(r, true, 1).status, SaveStatus::Saved);
    // Joining the three columns with "|" reads them all in one query.
    EXPECT_EQ(stored(7, "SellingPrice || '|' || SuppliersPrice || '|' || StockAmount"), "1,250.00|1,250.50|");
}

TEST_F(ProductStoreTest, YourCodeHasItsOwnSequenceOfFourDigitsOrMore) {
    // Each call hands out the counter's next value, padded to at least four digits: 7 gives
    // "0007", then "0008", and 12345 stays "12345".
    setCounter("YourCode", 7);
    EXPECT_EQ(ProductStore::NextYourCode(), "0007");
    EXPECT_EQ(ProductStore::NextYourCode(), "0008");
    setCounter("YourCode", 12345);
    EXPECT_EQ(ProductStore::NextYourCode(), "12345");
    // The product keys are another sequence.
    setCounter("tbl_AR_Products", 3);
    ProductStore store;
    // Moving the product key counter to 3 leaves the YourCode sequence where it was, at 12346.
    EXPECT_EQ(store.NextNumber(), 3);
    EXPECT_EQ(ProductStore::NextYourCode(), "12346");
}

TEST_F(ProductStoreTest, TheStoreLineCarriesTheRecordNumberAsShown) {
    ProductRecord r = ProductStore::NewRecord(42, "20");
    r.randomNumberID = "X";
    r.category = "FABRIC";
    r.sName = "Acme";
    r.productNameCode = "Rose 12";
    r.sellingPrice = figure("20");
    r.onlinePrice = figure("17.00");
    r.storeImage = "rose.jpg";
    r.storeLineDescription = "Rose print";
    r.storeTxtPriceDes = "Per Metre";
    // The record number is passed as text and used as is, so "0042" and "42" give different names
    // in the line.
    ProductStore::RebuildStoreLine(r, "0042");
    // The rebuilt line equals the golden line of the store-line test. Its "single" and "advance"
    // come from NewRecord.
    EXPECT_EQ(r.completedLine,
              "FABRIC|Acme Rose 12 (PK0042)|single|X||17.00|20.00|rose.jpg|advance|||Rose print|Per Metre");
    ProductStore::RebuildStoreLine(r, "42");
    EXPECT_TRUE(r.completedLine.contains("(PK42)"));
}

// A stored figure is read as its value and written back in its column's form; a stored text
// that is no figure of the column's kind is kept apart, and saving the other columns leaves it
// as stored.
TEST_F(ProductStoreTest, StoredFiguresAreWrittenBackInTheirFormAndNonFiguresAreKept) {
    using R = ProductRecord;
    // Each case gives the column written directly, its member in the record, the stored text,
    // whether reading should keep that text apart as unread, and the text expected after the other
    // columns are saved.
    const struct {
        const char* column;
        HeldFigure R::*member;
        const char* stored;
        bool kept;
        const char* written;
    } cases[] = {
        {"SellingPrice", &R::sellingPrice, "abc", true, "abc"},
        {"SellingPrice", &R::sellingPrice, "1e400", true, "1e400"},
        {"SellingPrice", &R::sellingPrice, "1,250.00", false, "1,250.00"},
        {"SellingPrice", &R::sellingPrice, "1250", false, "1,250.00"},
        {"SellingPrice", &R::sellingPrice, "-1", true, "-1"},
        {"SellingPrice", &R::sellingPrice, "inf", true, "inf"},
        {"QtyInStock", &R::qtyInStock, "-1", false, "-1"},
        {"QtyInStock", &R::qtyInStock, "1,250.00", false, "1,250.00"},
        {"QtyInStock", &R::qtyInStock, "abc", true, "abc"},
        {"QtyOnOrder", &R::qtyOnOrder, "1e400", true, "1e400"},
        {"DiscountPercentage", &R::discountPercentage, "-1", true, "-1"},
        {"DiscountPercentage", &R::discountPercentage, "inf", true, "inf"},
        {"SuppliersDiscountRate", &R::suppliersDiscountRate, "12.5%", false, "12.5%"},
        {"SuppliersDiscountRate", &R::suppliersDiscountRate, "1,250.00", true, "1,250.00"},
    };
    // Each case gets its own key, from 101 up, so the inserted rows never collide.
    int pk = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.stored);
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_Products (PK, ProductNameCode, %1) VALUES (?, 'Rose', ?)")
                .arg(QString::fromLatin1(c.column)),
            {++pk, QString::fromUtf8(c.stored)});
        ProductStore store;
        ASSERT_TRUE(store.Open(pk));
        ProductRecord r = *store.Read();
        const HeldFigure& held = r.*c.member;
        // Unread() tells whether the stored text was no figure of the column's kind. For example,
        // "-1" is kept apart for SellingPrice but read for QtyInStock, and "12.5%" is read as a
        // rate while "1,250.00" is not.
        EXPECT_EQ(held.Unread(), c.kept);
        EXPECT_EQ(held.UnreadText(), c.kept ? QString::fromUtf8(c.stored) : QString());
        r.description = "changed";
        // Saving after changing only the description must write a kept text back unchanged, and a
        // read figure in its column's form: "1250" becomes "1,250.00".
        ASSERT_EQ(store.Save(r, false, 1).status, SaveStatus::Saved);
        EXPECT_EQ(stored(pk, c.column), c.written);
        EXPECT_EQ(stored(pk, "Description"), "changed");
    }
}
