#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The arithmetic and description texts of the item wizards (blinds, advanced blinds,
// cushions, pelmets, tie-backs, the template wizard) and of the labour calculator, free of
// widgets. Every figure is read by ReadFigure, the reading its box's check uses: a figure
// the check refuses counts 0 here, so no price is made of a figure the window would not take.
namespace costing {

// "0.00" for a figure; a refused or empty text is returned as typed.
QString MoneyOrAsTyped(const QString& text);

// The fabric line: metres x price per metre, "0.00".
QString FabricCost(const QString& metres, const QString& price);
double FabricCostValue(const QString& metres, const QString& price);

// One item's price: the amounts added, then multiplied by the quantity (an empty quantity is
// one item). The texts are "0.00"; the values are there for the check against the largest
// figure, which a worked price may pass although each of its figures is within it.
struct ItemPrice {
    QString subTotal;
    QString grandTotal;
    double sub = 0;
    double grand = 0;
};
ItemPrice PriceItem(const QStringList& amounts, const QString& quantity);
// The same without a quantity: pelmets are priced as a whole.
ItemPrice SumAmounts(const QStringList& amounts);

// One order line of the advanced blinds: quantity, price of one, line total (and its value).
struct BlindLine {
    QString qty = QStringLiteral("0");
    QString price = QStringLiteral("0.00");
    QString total = QStringLiteral("0.00");
    double worth = 0;
};
inline constexpr int kBlindLines = 10;
using BlindLines = std::array<BlindLine, kBlindLines>;
// Rounds each quantity to a whole number, prices the lines with the rounded quantities (so
// the shown quantity and total always agree) and returns the item price. A line whose
// quantity or price is refused keeps its texts and counts 0.
double PriceBlindLines(BlindLines& lines);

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

// The labour calculator's boxes. Each step stands alone: a wage rate left empty or refused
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
