#pragma once

#include <QString>

// The converter's fixed list of conversions: a multiplication by a factor each. Some factors
// are the program's own rounded ones (a metre is 39.36 inches, a foot 30.5 cm, a stone
// 6.356 kg) and are kept so that answers match what users have always seen.
namespace costing {

struct ConversionPair {
    const char* name; // the entry of the pair list, "cm > inch"
    double factor;
    bool twoDecimals; // answer "0.00"; otherwise a plain number
};

inline constexpr int kConversionCount = 21;
inline constexpr int kDefaultConversion = 1; // "cm > inch"
const ConversionPair& Conversion(int index); // 0-based, in list order

struct ConversionResult {
    QString amount; // an empty amount becomes "0"
    QString answer; // "" when the amount is no number
};
ConversionResult ConvertUnits(const QString& amount, int index);

} // namespace costing
