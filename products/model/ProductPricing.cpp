#include "products/model/ProductPricing.h"

#include "core/model/Values.h"

#include <QStringList>
#include <array>

namespace {

struct AvailabilityName {
    const char* caption;
    const char* code;
};
constexpr std::array<AvailabilityName, 4> kAvailability{{
    {"In Stock", "instock"},
    {"Out of Stock", "outof"},
    {"Advance Order", "advance"},
    {"Info Only", "info"},
}};

// A money text rounded to cents, as a number again.
double cents(double value) {
    return MoneyVal(FormatMoney(value));
}

} // namespace

QString RetailPrice(const QString& sellingPrice) {
    return sellingPrice.trimmed().isEmpty() ? QString() : FormatMoney(MoneyVal(sellingPrice));
}

void Cal(ProductPrices& p) {
    p.rrp = RetailPrice(p.sellingPrice);
    const double discount = cents(MoneyVal(p.rrp) * MoneyVal(p.onlineDiscount) / 100);
    p.onlinePrice = p.rrp.isEmpty() ? FormatMoney(p.onlinePrice) : FormatMoney(MoneyVal(p.rrp) - discount);
    const double profit = cents(MoneyVal(p.sellingPrice) * MoneyVal(p.supplierRate) / 100);
    p.profit = FormatMoney(profit);
    p.suppliersPrice = p.sellingPrice.trimmed().isEmpty() ? FormatMoney(p.suppliersPrice)
                                                          : FormatMoney(MoneyVal(p.sellingPrice) - profit);
}

QString StockAmount(const QString& quantity, const QString& sellingPrice) {
    return FormatMoney(MoneyVal(quantity) * MoneyVal(sellingPrice));
}

QString NormaliseMoney(const QString& text) {
    return FormatMoney(MoneyVal(text));
}

Availability AvailabilityOnLeaving(bool leftStockBox, const QString& quantityInStock) {
    const AvailabilityName& a =
        leftStockBox && MoneyVal(quantityInStock) > 0 ? kAvailability[0] : kAvailability[2];
    return {QString::fromLatin1(a.code), QString::fromLatin1(a.caption)};
}

QString AvailabilityCode(const QString& caption) {
    for (const AvailabilityName& a : kAvailability)
        if (caption == QLatin1String(a.caption))
            return QString::fromLatin1(a.code);
    return QString();
}

QString ProductLineDescription(const QString& supplier, const QString& nameCode, const QString& category) {
    return QStringList{supplier, nameCode, category}.join(QLatin1Char(','));
}

QString ProductRecordNumber(int pk, bool isNew) {
    return isNew ? FormatCode(QString::number(pk), QString(), QStringLiteral("0000")) : QString::number(pk);
}
