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

double amount(const QString& text) {
    return ReadFigure(text, FigureKind::SignedAmount).value;
}

double rate(const QString& text) {
    return ReadFigure(text, FigureKind::Rate).value;
}

// A price kept as it stands, as money when the one reader reads it as a figure; an empty one
// stays empty, and one that is no figure ("1e300", "abc") stays as it is, never spelled out in
// hundreds of digits.
QString kept(const QString& text) {
    const Figure figure = ReadFigure(text, FigureKind::SignedAmount);
    return text.trimmed().isEmpty() || !figure.usable() ? text : FormatMoney(figure.value);
}

} // namespace

QString RetailPrice(const QString& sellingPrice) {
    const Figure price = ReadFigure(sellingPrice, FigureKind::SignedAmount);
    return sellingPrice.trimmed().isEmpty() || !price.usable() ? QString() : FormatMoney(price.value);
}

void Cal(ProductPrices& p) {
    p.rrp = RetailPrice(p.sellingPrice);
    const double discount = cents(amount(p.rrp) * rate(p.onlineDiscount) / 100);
    p.onlinePrice = p.rrp.isEmpty() ? kept(p.onlinePrice) : FormatMoney(amount(p.rrp) - discount);
    const double profit = cents(amount(p.sellingPrice) * rate(p.supplierRate) / 100);
    p.profit = FormatMoney(profit);
    // Without a selling price that can be used there is nothing to take the profit from.
    p.suppliersPrice =
        p.rrp.isEmpty() ? kept(p.suppliersPrice) : FormatMoney(amount(p.sellingPrice) - profit);
}

double StockValue(const QString& quantity, const QString& sellingPrice) {
    return amount(quantity) * amount(sellingPrice);
}

QString StockAmount(const QString& quantity, const QString& sellingPrice) {
    const double value = StockValue(quantity, sellingPrice);
    return FormatMoney(CheckFigure(value, FigureKind::SignedAmount) == FigureFault::None ? value : 0);
}

QString NormaliseMoney(const QString& text) {
    const Figure figure = ReadFigure(text, FigureKind::SignedAmount);
    return figure.usable() ? FormatMoney(figure.value) : text;
}

Availability AvailabilityOnLeaving(bool leftStockBox, const QString& quantityInStock) {
    const AvailabilityName& a =
        leftStockBox && amount(quantityInStock) > 0 ? kAvailability[0] : kAvailability[2];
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
