/*
 * Works out the item wizards' prices and description texts from box texts. Every figure is read by
 * ReadFigure, and money is written through Money. PriceBlindLines and LabourCost rewrite the boxes
 * they are given in place. The description builders only join texts and read no figures.
 */
#include "wizards/model/ItemCosting.h"

#include "core/model/Values.h"
#include "platform/runtime/VbFormat.h"
#include "wizards/model/CurtainCosting.h"

#include <cmath>

namespace costing {

QString MoneyOrAsTyped(const QString& text) {
    // A blank box is returned untouched rather than shown as "0.00".
    if (text.trimmed().isEmpty())
        return text;
    const Figure figure = ReadFigure(text);
    return figure.usable() ? Money(figure.value) : text;
}

QString FabricCost(const QString& metres, const QString& price) {
    return Money(FabricCostValue(metres, price));
}

double FabricCostValue(const QString& metres, const QString& price) {
    return ReadFigure(metres).value * ReadFigure(price).value;
}

ItemPrice SumAmounts(const QStringList& amounts) {
    double sum = 0;
    for (const QString& amount : amounts)
        sum += ReadFigure(amount).value;
    // With no quantity, the sub total and the grand total are the same sum.
    return {Money(sum), Money(sum), sum, sum};
}

ItemPrice PriceItem(const QStringList& amounts, const QString& quantity) {
    const double sum = SumAmounts(amounts).sub;
    // An empty quantity is one item; a refused one counts nothing meanwhile, as a refused
    // amount does.
    const double qty = quantity.trimmed().isEmpty() ? 1 : ReadFigure(quantity).value;
    return {Money(sum), Money(sum * qty), sum, sum * qty};
}

double PriceBlindLines(BlindLines& lines) {
    double grand = 0;
    for (BlindLine& line : lines) {
        const Figure qty = ReadFigure(line.qty);
        const Figure price = ReadFigure(line.price);
        // The worth is reset first, so a refused line never keeps an earlier value.
        line.worth = 0;
        // A refused figure stays as typed for the user to mend and its line counts nothing.
        if (!qty.usable() || !price.usable()) {
            line.total = Money(0);
            continue;
        }
        // std::round rounds halves away from zero. A quantity of "2.5" at price "4" becomes 3, and
        // the line is worth 12.
        const double whole = std::round(qty.value);
        line.worth = whole * price.value;
        // An empty quantity stays empty rather than being shown as "0".
        if (!line.qty.trimmed().isEmpty())
            line.qty = rt::Format(whole, QStringLiteral("0"));
        line.price = MoneyOrAsTyped(line.price);
        line.total = Money(line.worth);
        grand += line.worth;
    }
    return grand;
}

QString BlindDescription(const BlindDescriptionBoxes& b, bool updateForm) {
    // updateForm changes both the separators and the opening " ( - " to " (".
    const QString sep = updateForm ? QStringLiteral(" ") : QStringLiteral(" - ");
    return QStringLiteral("Qty = ") + b.qty + QLatin1Char(' ') + b.word + QLatin1Char(' ') + b.style +
           QLatin1Char(' ') + b.room + QLatin1Char(' ') + b.window +
           (updateForm ? QStringLiteral(" (") : QStringLiteral(" ( - ")) + QStringLiteral("Width =") +
           b.width + sep + QStringLiteral("Drop =") + b.drop + sep + QStringLiteral("Draw/Right-Left = ") +
           b.draw + sep + QStringLiteral("Supplier = ") + b.supplier + sep +
           QStringLiteral("Colour/Fabric = ") + b.fabric + QLatin1Char(')');
}

QString AdvancedBlindsDescription(const AdvancedBlindsDescriptionBoxes& b) {
    QString text = b.word + QLatin1Char(' ') + b.room + QLatin1Char(' ') + b.window +
                   QStringLiteral(" ( - Width =") + b.width + QStringLiteral(" - Drop =") + b.drop +
                   QStringLiteral(" - Draw/Right-Left = ") + b.draw + QStringLiteral(" ## Items ") +
                   QStringLiteral(" # ") + b.items[0];
    for (int i = 1; i < kBlindLines; ++i)
        if (!b.items[size_t(i)].isEmpty())
            text += QStringLiteral(" # ") + b.items[size_t(i)];
    return text;
}

QString QuantityDescription(const QString& qty, const QStringList& parts) {
    return QStringLiteral("Qty = ") + qty + QLatin1Char(' ') + parts.join(QLatin1Char(' '));
}

void LabourCost(LabourBoxes& b) {
    // A wage rate left empty or refused works nothing out: the cost stays as it was.
    if (const Figure wage = ReadFigure(b.wage); wage.usable() && !b.wage.trimmed().isEmpty())
        b.cost = Plain(ReadFigure(b.hours).value * wage.value);
    b.cost = MoneyOrAsTyped(b.cost);
    // The cost rate is the cost already formatted on the line above.
    b.costRate = MoneyOrAsTyped(b.cost);
    b.profit = Money(0);
    // A one-digit mark-up m is taken as "10m" per cent of the cost rate: "5" reads 105.
    const int before = b.markUp.indexOf(QLatin1Char('.'));
    const int digits = before < 0 ? int(b.markUp.size()) : before;
    const double divisor = ReadFigure(digits == 1 ? QStringLiteral("10") + b.markUp : b.markUp).value;
    // A divisor of 0 leaves the profit at the Money(0) set above, instead of dividing.
    if (divisor != 0)
        b.profit = Money(ReadFigure(b.costRate).value / divisor * 100);
}

} // namespace costing
