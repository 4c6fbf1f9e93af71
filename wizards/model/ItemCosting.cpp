#include "wizards/model/ItemCosting.h"

#include "core/model/Values.h"
#include "platform/runtime/VbFormat.h"
#include "wizards/model/CurtainCosting.h"

#include <cmath>

namespace costing {

QString MoneyOrAsTyped(const QString& text) {
    const std::optional<double> value = StrictNumber(text);
    return value ? Money(*value) : text;
}

QString SumAmounts(const QStringList& amounts) {
    double sum = 0;
    for (const QString& amount : amounts)
        sum += BoxNumber(amount);
    return Money(sum);
}

ItemPrice PriceItem(const QStringList& amounts, const QString& quantity) {
    double sum = 0;
    for (const QString& amount : amounts)
        sum += BoxNumber(amount);
    std::optional<double> qty = StrictNumber(quantity);
    // A quantity the wizard refuses counts nothing meanwhile, as a refused amount does.
    if (CheckFigure(quantity) != FigureFault::None)
        qty = 0;
    return {Money(sum), Money(qty ? sum * *qty : sum)};
}

QString PriceBlindLines(BlindLines& lines) {
    double grand = 0;
    for (BlindLine& line : lines) {
        // A refused figure stays as typed for the user to mend and its line counts nothing.
        if (CheckFigure(line.qty) != FigureFault::None || CheckFigure(line.price) != FigureFault::None) {
            line.total = Money(0);
            continue;
        }
        const double qty = std::round(BoxNumber(line.qty));
        const double total = qty * BoxNumber(line.price);
        if (StrictNumber(line.qty))
            line.qty = rt::Format(qty, QStringLiteral("0"));
        line.price = MoneyOrAsTyped(line.price);
        line.total = Money(total);
        grand += total;
    }
    return Money(grand);
}

QString BlindDescription(const BlindDescriptionBoxes& b, bool updateForm) {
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
    if (const std::optional<double> wage = StrictNumber(b.wage))
        b.cost = Plain(BoxNumber(b.hours) * *wage);
    b.cost = MoneyOrAsTyped(b.cost);
    b.costRate = MoneyOrAsTyped(b.cost);
    b.profit = Money(0);
    // A one-digit mark-up m is taken as "10m" per cent of the cost rate: "5" reads 105.
    const int before = b.markUp.indexOf(QLatin1Char('.'));
    const int digits = before < 0 ? int(b.markUp.size()) : before;
    const double divisor = BoxNumber(digits == 1 ? QStringLiteral("10") + b.markUp : b.markUp);
    if (divisor != 0)
        b.profit = Money(BoxNumber(b.costRate) / divisor * 100);
}

} // namespace costing
