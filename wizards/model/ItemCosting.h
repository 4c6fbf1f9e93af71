#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The arithmetic and description texts of the item wizards (blinds, advanced blinds,
// cushions, pelmets, tie-backs, the template wizard) and of the labour calculator, free of
// widgets. Amounts are read as in costing::BoxNumber (leading number, thousands commas
// ignored); a quantity must be a number as a whole to multiply.
namespace costing {

// "0.00" for a text that is a number; any other text is returned as typed.
QString MoneyOrAsTyped(const QString& text);

// One item's price: the amounts added, then multiplied by the quantity when it is a number
// (otherwise the price stays the sum; a quantity below 0 or too large to hold counts 0).
// Both "0.00".
struct ItemPrice {
    QString subTotal;
    QString grandTotal;
};
ItemPrice PriceItem(const QStringList& amounts, const QString& quantity);
// The same without a quantity: pelmets are priced as a whole.
QString SumAmounts(const QStringList& amounts);

// One order line of the advanced blinds: quantity, price of one, line total.
struct BlindLine {
    QString qty = QStringLiteral("0");
    QString price = QStringLiteral("0.00");
    QString total = QStringLiteral("0.00");
};
inline constexpr int kBlindLines = 10;
using BlindLines = std::array<BlindLine, kBlindLines>;
// Rounds each quantity to a whole number, prices the lines with the rounded quantities (so
// the shown quantity and total always agree) and returns the item price "0.00". A line whose
// quantity or price is refused (CheckFigure) keeps its texts and counts 0.
QString PriceBlindLines(BlindLines& lines);

// The single blind's line in the job; the update form drops the " - " separators.
struct BlindDescriptionBoxes {
    QString qty, word, style, room, window, width, drop, draw, supplier, fabric;
};
QString BlindDescription(const BlindDescriptionBoxes& boxes, bool updateForm);
// The advanced blinds' line: the identification and every non-empty order line text (the
// first one always), its parenthesis left open as the job has always shown it.
struct AdvancedBlindsDescriptionBoxes {
    QString word, room, window, width, drop, draw;
    std::array<QString, kBlindLines> items;
};
QString AdvancedBlindsDescription(const AdvancedBlindsDescriptionBoxes& boxes);
// "Qty = " quantity, then the parts joined by single blanks (cushions, pelmets, tie-backs).
QString QuantityDescription(const QString& qty, const QStringList& parts);

// The labour calculator's boxes. Each step stands alone: a wage rate that is no number
// leaves the cost (and so the cost rate) as it was.
struct LabourBoxes {
    QString hours = QStringLiteral("0.0");
    QString wage = QStringLiteral("0");
    QString cost = QStringLiteral("0");
    QString costRate = QStringLiteral("0");
    QString markUp = QStringLiteral("100");
    QString profit = QStringLiteral("0");
};
void LabourCost(LabourBoxes& boxes);

} // namespace costing
