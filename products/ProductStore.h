#pragma once

#include "core/data/RecordStore.h"

#include <QString>
#include <optional>

// One product (tbl_AR_Products) as the product editor shows and saves it: every column
// is text, amounts in the form "#,##0.00".
struct ProductRecord {
    int pk = 0;
    QString sName; // the supplier's name
    QString productNameCode;
    QString category;
    QString width;
    QString pRepeat;
    QString qtyInStock;
    QString qtyOnOrder;
    QString suppliersPrice;
    QString sellingPrice;
    QString stockAmount;
    QString bookName;
    QString profit;
    QString yourCode;
    QString vatTaxCode;
    QString repeatInfo;
    QString productReference;
    QString accountNumber;
    QString hRepeat;
    QString compostion;
    QString suppliersDiscountRate;
    QString inStoreOnline;
    QString randomNumberID;
    QString data2; // remarks
    QString discountPercentage;
    QString onlinePrice;
    QString storeImage;
    QString storeImagePath;
    QString storeMultiple;
    QString storeSingleMultiple;
    QString storeHtmlDescription;
    QString storeLineDescription;
    QString storeAvailable;
    QString storeDateAvailable;
    QString storeDetailsPage;
    QString completedLine;
    QString storeCombo3;
    QString storeTxtPriceDes;
    QString fullPhotoPath;
    QString description;
};

// The products' data, without widgets: the product editor's row, the product and
// "Your Code" numbers.
class ProductStore : public RecordStore {
public:
    ProductStore() : RecordStore(QStringLiteral("tbl_AR_Products")) {}

    // The open product; nothing when there is no row. A Null column reads as empty.
    std::optional<ProductRecord> Read() const;
    // Writes every column of the record (Cleared is left to the product manager); a new
    // product also gets its key. The audit columns name `userPK`.
    SaveResult Save(const ProductRecord& record, bool isNew, int userPK);

    // The workroom's next own product number, four digits or more ("0041"); nothing
    // when no number can be taken.
    static std::optional<QString> NextYourCode(NumberingFailure* failure = nullptr);
};

// What a product read from an older row lacks, filled as the editor does on loading:
// online discount "15", supplier rate "50", the business VAT rate, availability
// "advance" and a new store identifier for `recordNumber`.
void ApplyProductDefaults(ProductRecord& record, const QString& vatRate, const QString& recordNumber);

// The product line a caller gets for a product made on its behalf: supplier, product
// name code and category, joined by commas (an empty part stays between its commas).
QString ProductLineDescription(const ProductRecord& record);
