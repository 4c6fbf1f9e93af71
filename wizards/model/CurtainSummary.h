#pragma once

#include <QList>
#include <QString>

// The curtain wizard's last step: the summary lines of the item with their prices, the two
// summary texts, the item list the job keeps, and the totals with VAT. Free of widgets: it
// takes the boxes' texts as the window holds them.
namespace curtainsummary {

struct Inputs {
    QString CboCurtainStyle, Text11, Text1, Text13, Text4, Text3, Text14, Text5, Text6, Text7, Text40, Text41,
        Text16, Text10, Combo1, Text18, TxtTape, Text21;
    bool Option1 = false, Option2 = false; // no tie-backs in the same fabric / tie-backs needed
    QString CboTieBacks, Combo9, TxtNoOfTieBacks, TxtTieBacksUnitPrice;
    bool Check11 = false, Check12 = false; // lining, interlining
    QString Text22, Text23, Text42, Text43, Check3Caption;
    QString Text29, Combo11, CboTrims, FText46, TxtAmountMetres, TxtBorderCutSize, Text28, Combo7;
    QString Text34, Combo3, Text30, Text31, Text32, Text35;
    QString unit;     // "Cms" or "mm"
    QString currency; // the business's currency symbol
    QString TxtVat;   // the summary's VAT rate
};

struct Line {
    QString number, label, description, price;
};

struct Summary {
    QList<Line> lines; // grid rows 2, 3, ... (row 1 stays empty)
    QString Text24, Text25, Text36;
    QString totalCostingWiz, GrandTotal, TotalCostingVat, TxtTotal;
};

Summary Build(const Inputs& in);

struct Vat {
    QString TotalCostingVat, GrandTotal;
};
// The hidden VAT rate box: VAT on the item total and the total with it.
Vat ApplyVatRate(const QString& totalCostingWiz, const QString& rate);
// Leaving that box: a number takes one decimal, other text stays.
QString FormatVatRate(const QString& rate);

// The clipboard text of a built summary; empty when there is nothing to copy.
QString ClipboardText(const QString& Text24, const QString& totalCostingWiz, const QString& TotalCostingVat,
                      const QString& GrandTotal);

} // namespace curtainsummary
