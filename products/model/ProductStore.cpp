#include "products/model/ProductStore.h"

#include "core/model/Values.h"
#include "products/model/ProductPricing.h"
#include "products/model/ProductStoreLine.h"

#include <array>

namespace {

struct Column {
    const char* name;
    QString ProductRecord::*member;
};

// Every column the editor writes, in table order.
const std::array<Column, 39> kColumns{{
    {"SName", &ProductRecord::sName},
    {"ProductNameCode", &ProductRecord::productNameCode},
    {"Category", &ProductRecord::category},
    {"Width", &ProductRecord::width},
    {"PRepeat", &ProductRecord::pRepeat},
    {"QtyInStock", &ProductRecord::qtyInStock},
    {"QtyOnOrder", &ProductRecord::qtyOnOrder},
    {"SuppliersPrice", &ProductRecord::suppliersPrice},
    {"SellingPrice", &ProductRecord::sellingPrice},
    {"StockAmount", &ProductRecord::stockAmount},
    {"BookName", &ProductRecord::bookName},
    {"Profit", &ProductRecord::profit},
    {"YourCode", &ProductRecord::yourCode},
    {"VatTaxCode", &ProductRecord::vatTaxCode},
    {"RepeatInfo", &ProductRecord::repeatInfo},
    {"ProductReference", &ProductRecord::productReference},
    {"AccountNumber", &ProductRecord::accountNumber},
    {"HRepeat", &ProductRecord::hRepeat},
    {"Compostion", &ProductRecord::compostion},
    {"SuppliersDiscountRate", &ProductRecord::suppliersDiscountRate},
    {"InStoreOnline", &ProductRecord::inStoreOnline},
    {"RandomNumberID", &ProductRecord::randomNumberID},
    {"Data2", &ProductRecord::data2},
    {"DiscountPercentage", &ProductRecord::discountPercentage},
    {"OnlinePrice", &ProductRecord::onlinePrice},
    {"StoreImage", &ProductRecord::storeImage},
    {"StoreImagePath", &ProductRecord::storeImagePath},
    {"StoreMultiple", &ProductRecord::storeMultiple},
    {"StoreSingleMultiple", &ProductRecord::storeSingleMultiple},
    {"StoreHtmlDescription", &ProductRecord::storeHtmlDescription},
    {"StoreLineDescription", &ProductRecord::storeLineDescription},
    {"StoreAvailable", &ProductRecord::storeAvailable},
    {"StoreDateAvailable", &ProductRecord::storeDateAvailable},
    {"StoreDetailsPage", &ProductRecord::storeDetailsPage},
    {"CompletedLine", &ProductRecord::completedLine},
    {"StoreCombo3", &ProductRecord::storeCombo3},
    {"StoreTxtPriceDes", &ProductRecord::storeTxtPriceDes},
    {"FullPhotoPath", &ProductRecord::fullPhotoPath},
    {"Description", &ProductRecord::description},
}};

bool isMoney(const Column& c) {
    return c.member == &ProductRecord::suppliersPrice || c.member == &ProductRecord::sellingPrice ||
           c.member == &ProductRecord::stockAmount;
}

void setIfEmpty(QString& value, const QString& fallback) {
    if (value.isEmpty())
        value = fallback;
}

} // namespace

std::optional<ProductRecord> ProductStore::Read() const {
    if (!hasRow())
        return std::nullopt;
    ProductRecord r;
    r.pk = key();
    for (const Column& c : kColumns) {
        const QString stored = text(c.name);
        r.*c.member = isMoney(c) && !stored.isEmpty() ? FormatMoney(stored) : stored;
    }
    return r;
}

SaveResult ProductStore::Save(const ProductRecord& record, bool isNew, int userPK) {
    ProductRecord out = record;
    setIfEmpty(out.suppliersDiscountRate, QStringLiteral("0"));
    // Money is stored to the penny however it was typed ("1250" as "1,250.00").
    for (const Column& c : kColumns)
        if (isMoney(c) && !(out.*c.member).trimmed().isEmpty())
            out.*c.member = NormaliseMoney(out.*c.member);
    return saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
        for (const Column& c : kColumns)
            rs.Fields(QString::fromLatin1(c.name)) = out.*c.member;
    });
}

ProductRecord ProductStore::NewRecord(int pk, const QString& vatRate) {
    ProductRecord r;
    r.pk = pk;
    r.inStoreOnline = QStringLiteral("NO");
    r.storeTxtPriceDes = QStringLiteral("Each");
    r.data2 = QStringLiteral(" \r\n");
    r.storeSingleMultiple = QStringLiteral("single");
    r.storeCombo3 = QStringLiteral("Advance Order");
    r.storeAvailable = AvailabilityCode(r.storeCombo3);
    r.vatTaxCode = vatRate;
    r.qtyInStock = QStringLiteral("0");
    r.qtyOnOrder = QStringLiteral("0");
    r.suppliersPrice = QStringLiteral("0.00");
    r.sellingPrice = QStringLiteral("0.00");
    r.stockAmount = QStringLiteral("0.00");
    r.profit = QStringLiteral("0.00");
    r.randomNumberID = StoreIdentifier(ProductRecordNumber(pk, true));
    return r;
}

void ProductStore::ApplyLoadDefaults(ProductRecord& r, const QString& vatRate, const QString& recordNumber) {
    setIfEmpty(r.discountPercentage, QStringLiteral("15"));
    setIfEmpty(r.suppliersDiscountRate, QStringLiteral("50"));
    setIfEmpty(r.vatTaxCode, vatRate);
    setIfEmpty(r.storeAvailable, QStringLiteral("advance"));
    if (r.randomNumberID.isEmpty())
        r.randomNumberID = StoreIdentifier(recordNumber);
    Recalculate(r);
}

void ProductStore::Recalculate(ProductRecord& r) {
    ProductPrices p{r.sellingPrice, r.discountPercentage, r.suppliersDiscountRate, {}, r.onlinePrice,
                    r.profit,       r.suppliersPrice};
    Cal(p);
    r.onlinePrice = p.onlinePrice;
    r.profit = p.profit;
    r.suppliersPrice = p.suppliersPrice;
}

void ProductStore::RebuildStoreLine(ProductRecord& r, const QString& recordNumber) {
    StoreLineFields f;
    f.category = r.category;
    f.supplier = r.sName;
    f.nameCode = r.productNameCode;
    f.recordNumber = recordNumber;
    f.singleMultiple = r.storeSingleMultiple;
    f.identifier = r.randomNumberID;
    f.options = r.storeMultiple;
    f.onlinePrice = r.onlinePrice;
    f.rrp = RetailPrice(r.sellingPrice);
    f.image = r.storeImage;
    f.availability = r.storeAvailable;
    f.dateAvailable = r.storeDateAvailable;
    f.detailsPage = r.storeDetailsPage;
    f.lineDescription = r.storeLineDescription;
    f.priceDescription = r.storeTxtPriceDes;
    r.completedLine = StoreLine(f);
}

std::optional<QString> ProductStore::NextYourCode(NumberingFailure* failure) {
    const std::optional<int> next = TryGetNextNumber(QStringLiteral("YourCode"), failure);
    if (!next)
        return std::nullopt;
    return FormatCode(QString::number(*next), QString(), QStringLiteral("0000"));
}
