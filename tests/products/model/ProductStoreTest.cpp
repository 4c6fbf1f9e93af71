// The product store on the main database, without a window.
#include "products/model/ProductStore.h"
#include "tests/support/ModelDatabaseTest.h"

#include <QRegularExpression>

namespace {

class ProductStoreTest : public test::ModelDatabaseTest {
protected:
    static QString stored(int pk, const QString& column) {
        const QStringList v = test::ModelDatabaseTest::column(
            QStringLiteral("SELECT %1 FROM tbl_AR_Products WHERE PK = %2").arg(column).arg(pk));
        return v.isEmpty() ? QStringLiteral("<no row>") : v.first();
    }
    static std::optional<ProductRecord> read(int pk) {
        ProductStore store;
        EXPECT_TRUE(store.Open(pk));
        return store.Read();
    }
    static void setCounter(const char* name, int next) {
        CN.Execute(QStringLiteral("UPDATE TBL_GENERATOR SET NextNo = ? WHERE TableName = ?"),
                   {next, QString::fromLatin1(name)});
    }
};

// Each text member of a record, in the order the store writes them.
QStringList texts(const ProductRecord& r) {
    return {r.sName,
            r.productNameCode,
            r.category,
            r.width,
            r.pRepeat,
            r.qtyInStock,
            r.qtyOnOrder,
            r.suppliersPrice,
            r.sellingPrice,
            r.stockAmount,
            r.bookName,
            r.profit,
            r.yourCode,
            r.vatTaxCode,
            r.repeatInfo,
            r.productReference,
            r.accountNumber,
            r.hRepeat,
            r.compostion,
            r.suppliersDiscountRate,
            r.inStoreOnline,
            r.randomNumberID,
            r.data2,
            r.discountPercentage,
            r.onlinePrice,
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
}

ProductRecord everyColumn(int pk) {
    ProductRecord r;
    r.pk = pk;
    QString* members[] = {&r.sName,
                          &r.productNameCode,
                          &r.category,
                          &r.width,
                          &r.pRepeat,
                          &r.qtyInStock,
                          &r.qtyOnOrder,
                          &r.suppliersPrice,
                          &r.sellingPrice,
                          &r.stockAmount,
                          &r.bookName,
                          &r.profit,
                          &r.yourCode,
                          &r.vatTaxCode,
                          &r.repeatInfo,
                          &r.productReference,
                          &r.accountNumber,
                          &r.hRepeat,
                          &r.compostion,
                          &r.suppliersDiscountRate,
                          &r.inStoreOnline,
                          &r.randomNumberID,
                          &r.data2,
                          &r.discountPercentage,
                          &r.onlinePrice,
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
    // The figure columns hold figures: the store writes no other value to them.
    r.suppliersPrice = "1,250.00";
    r.sellingPrice = "2,500.00";
    r.stockAmount = "0.50";
    r.qtyInStock = "12";
    r.qtyOnOrder = "-3";
    r.profit = "250.00";
    r.suppliersDiscountRate = "12.5";
    r.discountPercentage = "10%";
    r.onlinePrice = "2,250.00";
    r.data2 = "first\r\nsecond";
    return r;
}

} // namespace

TEST_F(ProductStoreTest, EveryColumnRoundTripsAndClearedIsLeftToTheProductManager) {
    ProductStore store;
    ASSERT_TRUE(store.Open(5));
    const ProductRecord r = everyColumn(5);
    ASSERT_EQ(store.Save(r, true, 3).status, SaveStatus::Saved);
    const auto back = read(5);
    ASSERT_TRUE(back);
    EXPECT_EQ(texts(*back), texts(r));
    EXPECT_EQ(stored(5, "AddedByFK"), "3");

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
    CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Products (PK, ProductNameCode, SellingPrice) "
                              "VALUES (42, 'Rose 12', '200')"));
    ProductStore store;
    ASSERT_TRUE(store.Open(42));
    ProductRecord r = *store.Read();
    EXPECT_EQ(r.sellingPrice, "200.00");
    ProductStore::ApplyLoadDefaults(r, "17.5", "42");
    EXPECT_EQ(r.discountPercentage, "15");
    EXPECT_EQ(r.suppliersDiscountRate, "50");
    EXPECT_EQ(r.vatTaxCode, "17.5");
    EXPECT_EQ(r.storeAvailable, "advance");
    EXPECT_TRUE(QRegularExpression("^[A-Zb-z]{18}42$").match(r.randomNumberID).hasMatch())
        << r.randomNumberID.toStdString();
    EXPECT_EQ(r.onlinePrice, "170.00");
    EXPECT_EQ(r.profit, "100.00");
    EXPECT_EQ(r.suppliersPrice, "100.00");

    ASSERT_EQ(store.Save(r, false, 1).status, SaveStatus::Saved);
    for (const auto& [column, value] : {std::pair{"DiscountPercentage", "15"},
                                        {"SuppliersDiscountRate", "50"},
                                        {"VatTaxCode", "17.5"},
                                        {"StoreAvailable", "advance"},
                                        {"OnlinePrice", "170.00"}})
        EXPECT_EQ(stored(42, column), value) << column;
    EXPECT_EQ(stored(42, "RandomNumberID"), r.randomNumberID);

    // Values already there stay.
    ProductRecord kept = r;
    kept.discountPercentage = "10";
    kept.storeAvailable = "instock";
    ProductStore::ApplyLoadDefaults(kept, "20", "42");
    EXPECT_EQ(kept.discountPercentage, "10");
    EXPECT_EQ(kept.storeAvailable, "instock");
    EXPECT_EQ(kept.vatTaxCode, "17.5");
    EXPECT_EQ(kept.randomNumberID, r.randomNumberID);
}

TEST_F(ProductStoreTest, ANewProductStartsWithItsDefaultsAndAnEmptySupplierRateIsSavedAsZero) {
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
    EXPECT_EQ(stored(7, "SuppliersDiscountRate"), "0");
}

// Money is stored to the penny however it reached the record; an empty amount stays empty.
TEST_F(ProductStoreTest, MoneyIsStoredToThePenny) {
    ProductRecord r = ProductStore::NewRecord(7, "20");
    r.sellingPrice = "1250";
    r.suppliersPrice = "1,250.5";
    r.stockAmount = "";
    ProductStore store;
    ASSERT_TRUE(store.Open(7));
    ASSERT_EQ(store.Save(r, true, 1).status, SaveStatus::Saved);
    EXPECT_EQ(stored(7, "SellingPrice || '|' || SuppliersPrice || '|' || StockAmount"), "1,250.00|1,250.50|");
}

TEST_F(ProductStoreTest, YourCodeHasItsOwnSequenceOfFourDigitsOrMore) {
    setCounter("YourCode", 7);
    EXPECT_EQ(ProductStore::NextYourCode(), "0007");
    EXPECT_EQ(ProductStore::NextYourCode(), "0008");
    setCounter("YourCode", 12345);
    EXPECT_EQ(ProductStore::NextYourCode(), "12345");
    // The product keys are another sequence.
    setCounter("tbl_AR_Products", 3);
    ProductStore store;
    EXPECT_EQ(store.NextNumber(), 3);
    EXPECT_EQ(ProductStore::NextYourCode(), "12346");
}

TEST_F(ProductStoreTest, TheStoreLineCarriesTheRecordNumberAsShown) {
    ProductRecord r = ProductStore::NewRecord(42, "20");
    r.randomNumberID = "X";
    r.category = "FABRIC";
    r.sName = "Acme";
    r.productNameCode = "Rose 12";
    r.sellingPrice = "20";
    r.onlinePrice = "17.00";
    r.storeImage = "rose.jpg";
    r.storeLineDescription = "Rose print";
    r.storeTxtPriceDes = "Per Metre";
    ProductStore::RebuildStoreLine(r, "0042");
    EXPECT_EQ(r.completedLine,
              "FABRIC|Acme Rose 12 (PK0042)|single|X||17.00|20.00|rose.jpg|advance|||Rose print|Per Metre");
    ProductStore::RebuildStoreLine(r, "42");
    EXPECT_TRUE(r.completedLine.contains("(PK42)"));
}
