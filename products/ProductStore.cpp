/*
 * Maps a product row to ProductRecord and back through one table of column names and member
 * pointers, so reading and saving cover the same columns in the same order. Read and Save lean on
 * the RecordStore base for the current row, its key and the save itself. The free functions fill
 * the defaults an older row lacks and build the short description handed to a caller.
 */
#include "products/ProductStore.h"

#include "core/data/modADO.h"
#include "core/data/modFunction.h"
#include "products/ProductPricing.h"

#include <utility>

namespace {

// The written columns, in table order, and the members that hold them.
const std::pair<QString ProductRecord::*, const char*> kColumns[] = {
    {&ProductRecord::sName, "SName"},
    {&ProductRecord::productNameCode, "ProductNameCode"},
    {&ProductRecord::category, "Category"},
    {&ProductRecord::width, "Width"},
    {&ProductRecord::pRepeat, "PRepeat"},
    {&ProductRecord::qtyInStock, "QtyInStock"},
    {&ProductRecord::qtyOnOrder, "QtyOnOrder"},
    {&ProductRecord::suppliersPrice, "SuppliersPrice"},
    {&ProductRecord::sellingPrice, "SellingPrice"},
    {&ProductRecord::stockAmount, "StockAmount"},
    {&ProductRecord::bookName, "BookName"},
    {&ProductRecord::profit, "Profit"},
    {&ProductRecord::yourCode, "YourCode"},
    {&ProductRecord::vatTaxCode, "VatTaxCode"},
    {&ProductRecord::repeatInfo, "RepeatInfo"},
    {&ProductRecord::productReference, "ProductReference"},
    {&ProductRecord::accountNumber, "AccountNumber"},
    {&ProductRecord::hRepeat, "HRepeat"},
    {&ProductRecord::compostion, "Compostion"},
    {&ProductRecord::suppliersDiscountRate, "SuppliersDiscountRate"},
    {&ProductRecord::inStoreOnline, "InStoreOnline"},
    {&ProductRecord::randomNumberID, "RandomNumberID"},
    {&ProductRecord::data2, "Data2"},
    {&ProductRecord::discountPercentage, "DiscountPercentage"},
    {&ProductRecord::onlinePrice, "OnlinePrice"},
    {&ProductRecord::storeImage, "StoreImage"},
    {&ProductRecord::storeImagePath, "StoreImagePath"},
    {&ProductRecord::storeMultiple, "StoreMultiple"},
    {&ProductRecord::storeSingleMultiple, "StoreSingleMultiple"},
    {&ProductRecord::storeHtmlDescription, "StoreHtmlDescription"},
    {&ProductRecord::storeLineDescription, "StoreLineDescription"},
    {&ProductRecord::storeAvailable, "StoreAvailable"},
    {&ProductRecord::storeDateAvailable, "StoreDateAvailable"},
    {&ProductRecord::storeDetailsPage, "StoreDetailsPage"},
    {&ProductRecord::completedLine, "CompletedLine"},
    {&ProductRecord::storeCombo3, "StoreCombo3"},
    {&ProductRecord::storeTxtPriceDes, "StoreTxtPriceDes"},
    {&ProductRecord::fullPhotoPath, "FullPhotoPath"},
    {&ProductRecord::description, "Description"},
};

} // namespace

// Returns nothing before any field is read when the store has no current row. Otherwise the key is
// taken first, then every listed column is copied through its member pointer.
std::optional<ProductRecord> ProductStore::Read() const {
    if (!hasRow())
        return std::nullopt;
    ProductRecord r;
    r.pk = key();
    for (const auto& [member, column] : kColumns)
        r.*member = text(column);
    return r;
}

SaveResult ProductStore::Save(const ProductRecord& record, bool isNew, int userPK) {
    // saveRow receives isNew, the key and the user, and the callback only fills the data columns.
    // A member added to ProductRecord is therefore saved only once it is listed in kColumns.
    return saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
        for (const auto& [member, column] : kColumns)
            rs.Fields(QString::fromLatin1(column)) = record.*member;
    });
}

std::optional<QString> ProductStore::NextYourCode(NumberingFailure* failure) {
    // A failed draw returns nothing and leaves any details in failure. Otherwise the number is
    // padded by the "0000" mask, so 7 becomes "0007".
    const std::optional<int> number = TryGetNextNumber(QStringLiteral("YourCode"), failure);
    if (!number)
        return std::nullopt;
    return FormatCode(QString::number(*number), QString(), QStringLiteral("0000"));
}

// Only empty fields change, so a stored "0" for a rate is kept. recordNumber is used only when
// randomNumberID is empty, and each such call draws a new identifier.
void ApplyProductDefaults(ProductRecord& r, const QString& vatRate, const QString& recordNumber) {
    if (r.discountPercentage.isEmpty())
        r.discountPercentage = QStringLiteral("15");
    if (r.suppliersDiscountRate.isEmpty())
        r.suppliersDiscountRate = QStringLiteral("50");
    if (r.vatTaxCode.isEmpty())
        r.vatTaxCode = vatRate;
    if (r.storeAvailable.isEmpty())
        r.storeAvailable = QStringLiteral("advance");
    if (r.randomNumberID.isEmpty())
        r.randomNumberID = StoreIdentifier(recordNumber);
}

QString ProductLineDescription(const ProductRecord& r) {
    // Supplier "Supp", code "X1" and an empty category give "Supp,X1,".
    return r.sName + QLatin1Char(',') + r.productNameCode + QLatin1Char(',') + r.category;
}
