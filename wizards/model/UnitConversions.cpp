/*
 * Holds the converter's factor table and turns a typed amount into an answer with one
 * multiplication. ConvertUnits puts "0" in place of an empty amount. For an index out of range or
 * an amount that is no number, it returns the amount with an empty answer. Otherwise it formats
 * the product as money or as a plain number, whichever the pair's flag picks.
 */
#include "wizards/model/UnitConversions.h"

#include "core/model/Values.h"
#include "wizards/model/CurtainCosting.h"

#include <array>

namespace costing {

namespace {
// The order of the entries gives the indexes that Conversion and ConvertUnits take, so index 1 is
// "cm > inch".
constexpr std::array<ConversionPair, kConversionCount> kPairs{{
    {"mm > inch", 0.03937007874015748, true},
    {"cm > inch", 0.39370078740157477, true},
    {"m > inch", 39.36, true},
    {"inch > cm", 2.54, true},
    {"feet > cm", 30.5, false},
    {"m > ft", 3.28, false},
    {"ft > m", 0.305, false},
    {"yard > metre", 0.914, false},
    {"sq.m > sq.yd", 1.2, false},
    {"sq.ft > sq.metre", 0.0093, false},
    {"sq.yard > sq.metre", 0.836, false},
    {"litre > gallon", 0.22, false},
    {"pint > litre", 0.568, false},
    {"gallon > litre", 4.55, false},
    {"litre > pint", 1.76, false},
    {"gram > ounce", 0.035, false},
    {"kg > pound", 2.2, false},
    {"ounce > gram", 28.3, false},
    {"pound > kg", 0.454, false},
    {"stone > kg", 6.356, false},
    {"kg > stone", 0.1571, false},
}};
} // namespace

const ConversionPair& Conversion(int index) {
    // at() throws for an index outside 0 to 20, -1 included, whereas ConvertUnits checks the range
    // itself.
    return kPairs.at(size_t(index));
}

ConversionResult ConvertUnits(const QString& amount, int index) {
    ConversionResult result{amount.isEmpty() ? QStringLiteral("0") : amount, QString()};
    if (index < 0 || index >= kConversionCount)
        return result;
    // Read as every typed figure is: "1,0,0" and "12abc" convert to nothing.
    const Figure value = ReadFigure(result.amount, FigureKind::SignedAmount);
    if (!value.usable())
        return result;
    const ConversionPair& pair = kPairs[size_t(index)];
    // Example: amount "2" with "inch > cm" gives 2 × 2.54 = 5.08, which goes through Money because
    // that pair's flag is true.
    const double answer = value.value * pair.factor;
    result.answer = pair.twoDecimals ? Money(answer) : Plain(answer);
    return result;
}

} // namespace costing
