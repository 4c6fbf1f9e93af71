// The product store on the main database: every column round trips, older rows gain
// their defaults, and the two numbers.
#include "products/ProductPricing.h"
#include "products/ProductStore.h"
#include "tests/core/data/MainDatabaseTest.h"

#include <QRegularExpression>

namespace {

class ProductStoreTest : public test::MainDatabaseTest {};

// The record's texts, in column order; every column given its own value.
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

// Every member gets a distinct "vN", so a column read into the wrong member fails the comparison.
ProductRecord everyColumn(int pk) {
    ProductRecord r;
    r.pk = pk;
    QString* members[] = {
        &r.sName,          &r.productNameCode, &r.category,     &r.width,          &r.pRepeat,
        &r.qtyInStock,     &r.qtyOnOrder,      &r.suppliersPrice, &r.sellingPrice,  &r.stockAmount,
        &r.bookName,       &r.profit,          &r.yourCode,     &r.vatTaxCode,     &r.repeatInfo,
        &r.productReference, &r.accountNumber, &r.hRepeat,      &r.compostion,     &r.suppliersDiscountRate,
        &r.inStoreOnline,  &r.randomNumberID,  &r.data2,        &r.discountPercentage, &r.onlinePrice,
        &r.storeImage,     &r.storeImagePath,  &r.storeMultiple, &r.storeSingleMultiple, &r.storeHtmlDescription,
        &r.storeLineDescription, &r.storeAvailable, &r.storeDateAvailable, &r.storeDetailsPage, &r.completedLine,
        &r.storeCombo3,    &r.storeTxtPriceDes, &r.fullPhotoPath, &r.description};
    int i = 0;
    for (QString* member : members)
        *member = QStringLiteral("v%1").arg(++i);
    // A leading space and a line break check that the remarks are stored without trimming.
    r.data2 = QStringLiteral(" \r\nremarks");
    return r;
}

TEST_F(ProductStoreTest, AProductRoundTripsEveryColumnAndLeavesClearedAlone) {
    ProductStore store;
    // Opening a PK with no row succeeds, and Read then gives nullopt.
    ASSERT_TRUE(store.Open(42));
    EXPECT_EQ(store.Read(), std::nullopt);
    ASSERT_EQ(store.Save(everyColumn(42), true, 3).status, SaveStatus::Saved);
    // Cleared is set outside the store, to show that a later Save does not overwrite it.
    CN.Execute(QStringLiteral("UPDATE tbl_AR_Products SET Cleared = 'Y' WHERE PK = 42"));

    ProductStore editing;
    ASSERT_TRUE(editing.Open(42));
    std::optional<ProductRecord> read = editing.Read();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pk, 42);
    EXPECT_EQ(texts(*read), texts(everyColumn(42)));
    read->sellingPrice = QStringLiteral("1,250.00");
    // The edit passes false and user 4, unlike the first save, which passed true and user 3.
    ASSERT_EQ(editing.Save(*read, false, 4).status, SaveStatus::Saved);
    // The price is stored as the text given, Cleared stays 'Y', the adding user stays 3, and the
    // last user becomes 4.
    EXPECT_EQ(column(QStringLiteral("SELECT SellingPrice || '/' || Cleared || '/' || AddedByFK || '/' || "
                                    "LastUserFK FROM tbl_AR_Products WHERE PK = 42")),
              QStringList{"1,250.00/Y/3/4"});
}

TEST_F(ProductStoreTest, AnOlderRowGainsItsDefaultsAndNullsReadEmpty) {
    // Only four columns are set, so every other column is NULL and reads as an empty string.
    CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, StoreAvailable) "
                              "VALUES (7, 'Acme', 'Rose 12', 'instock')"));
    ProductStore store;
    ASSERT_TRUE(store.Open(7));
    ProductRecord r = *store.Read();
    EXPECT_EQ(r.category, QString());
    // The first argument sets the VAT code, fixed 15 and 50 fill the two percentages, the stored
    // "instock" is kept, and the identifier ends in the record number "7".
    ApplyProductDefaults(r, QStringLiteral("20"), QStringLiteral("7"));
    EXPECT_EQ((QStringList{r.discountPercentage, r.suppliersDiscountRate, r.vatTaxCode, r.storeAvailable}),
              (QStringList{"15", "50", "20", "instock"}));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Zb-z]{18}7$")).match(r.randomNumberID).hasMatch());
    const QString id = r.randomNumberID;
    // A second call changes nothing already set, even with a different VAT code.
    ApplyProductDefaults(r, QStringLiteral("17.5"), QStringLiteral("7")); // what is there stays
    EXPECT_EQ(r.randomNumberID, id);
    EXPECT_EQ(r.vatTaxCode, QStringLiteral("20"));
    EXPECT_EQ(ProductLineDescription(r), QStringLiteral("Acme,Rose 12,"));
}

// Two calls in a row give consecutive codes padded to four digits, e.g. "0041" then "0042".
TEST_F(ProductStoreTest, YourCodesCountOnWithFourDigits) {
    const std::optional<QString> first = ProductStore::NextYourCode();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), 4);
    EXPECT_EQ(*ProductStore::NextYourCode(), QString::number(first->toInt() + 1).rightJustified(4, u'0'));
}

} // namespace
