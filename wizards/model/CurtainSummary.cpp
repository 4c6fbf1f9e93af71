#include "wizards/model/CurtainSummary.h"

#include "core/model/Vat.h"
#include "wizards/model/CurtainCosting.h"

namespace curtainsummary {

namespace {

const QString kZero = QStringLiteral("0.00");

class Builder {
public:
    explicit Builder(Summary& s, const QString& currency) : m_s(s), m_currency(currency) {}

    // One line; `listed` lines also go into the texts without prices.
    void add(const QString& label, const QString& description, const QString& price, bool listed) {
        const QString number = QString::number(m_s.lines.size() + 2);
        m_s.lines << Line{number, label, description, price};
        const QString head = number + QStringLiteral(" - ") + label + QLatin1Char(' ') + description;
        m_s.Text24 += head + QStringLiteral(" -  ") + m_currency + price + QStringLiteral("\r\n");
        if (listed) {
            m_s.Text25 += head + QStringLiteral("\r\n");
            m_s.Text36 += head + QStringLiteral(" / Item:");
        }
        m_total += costing::BoxNumber(price);
    }
    double total() const { return m_total; }

private:
    Summary& m_s;
    QString m_currency;
    double m_total = 0;
};

} // namespace

Summary Build(const Inputs& in) {
    Summary s;
    Builder b(s, in.currency);
    const QString& u = in.unit;
    b.add(QStringLiteral("Style:"), in.CboCurtainStyle, kZero, true);
    b.add(QStringLiteral("Size:"), QStringLiteral("Track(Width) ") + in.Text11 + u + " (" + in.Text1 + "in)",
          kZero, true);
    b.add(QStringLiteral("Size:"), QStringLiteral("Drop ") + in.Text13 + u + " (" + in.Text4 + "in)", kZero,
          true);
    b.add(QStringLiteral("Size:"),
          QStringLiteral("Fullness = ") + in.Text3 + " : PR " + in.Text14 + u + " (" + in.Text5 + "in)",
          kZero, true);
    b.add(QStringLiteral("Size:"), QStringLiteral("Patterns per Drop: ") + in.Text6, kZero, true);
    b.add(QStringLiteral("Size:"), QStringLiteral("Number of Drops (Widths) = ") + in.Text7, kZero, true);
    b.add(QStringLiteral("Size:"), QStringLiteral("Cuts: ") + in.Text40 + " Ins " + in.Text41 + " " + u,
          kZero, true);
    b.add(QStringLiteral("Fabric:"), QStringLiteral("Fabric Name: ") + in.Text16, kZero, true);
    b.add(QStringLiteral("Fabric:"), QStringLiteral("Fabric Required ") + in.Text10 + " Metre's", kZero,
          true);
    b.add(QStringLiteral("Fabric:"), QStringLiteral("Price Per Metre: ") + in.Combo1, in.Text18, false);
    b.add(QStringLiteral("Tape:"), QStringLiteral("Tape Needed: ") + in.TxtTape + " Metre's", in.Text21,
          true);
    if (in.Option1)
        b.add(QStringLiteral("Tie Backs: "), QStringLiteral("No Tie Backs Needed in same Fabric"), kZero,
              true);
    if (in.Option2) {
        b.add(QStringLiteral("Tie Backs:"), QStringLiteral("Size: ") + in.CboTieBacks.trimmed(), kZero, true);
        b.add(QStringLiteral("Tie Backs: "), QStringLiteral("Style: ") + in.Combo9, kZero, true);
        b.add(QStringLiteral("Tie Backs: "),
              QStringLiteral("Qty: ") + in.TxtNoOfTieBacks + " at " + in.TxtTieBacksUnitPrice + " each =",
              costing::Money(costing::BoxNumber(in.TxtNoOfTieBacks) *
                             costing::BoxNumber(in.TxtTieBacksUnitPrice)),
              false);
    }
    if (in.Check11)
        b.add(QStringLiteral("Lining: "),
              QStringLiteral("Lining Needed ") + in.Text22 + " " + in.Check3Caption, in.Text23, true);
    else
        b.add(QStringLiteral("Lining: "), QStringLiteral("No Lining Needed "), kZero, true);
    if (in.Check12)
        b.add(QStringLiteral("Interlining: "),
              QStringLiteral("Interlining Needed ") + in.Text42 + " " + in.Check3Caption, in.Text43, true);
    else
        b.add(QStringLiteral("Interlining: "), QStringLiteral("No Interlining Needed "), kZero, true);
    const QString trims = QStringLiteral("Trimmings");
    if (in.Text29 == kZero) {
        b.add(trims, QStringLiteral("No Trimmings needed"), kZero, true);
    } else {
        b.add(trims, QStringLiteral("Style: ") + in.Combo11 + " - " + in.CboTrims, kZero, true);
        b.add(trims, QStringLiteral("Trim/Fabric: ") + in.FText46 + " Mts Needed " + in.TxtAmountMetres,
              kZero, true);
        if (in.TxtBorderCutSize != QLatin1String("0"))
            b.add(trims, QStringLiteral("Boarder Size: ") + in.TxtBorderCutSize + " Inches", kZero, true);
        b.add(trims,
              QStringLiteral("Costing: Mts ") + in.Text28 + " @ " + in.Combo7 + " Per Mtr = ", in.Text29,
              false);
    }
    b.add(QStringLiteral("Labour: "),
          QStringLiteral("Costing - Widths ") + in.Text34 + " @ " + in.Combo3 + " each = ", in.Text30, false);
    b.add(QStringLiteral("Labour: "), QStringLiteral("Tie Backs Labour Costing = "), in.Text31, false);
    b.add(QStringLiteral("Labour: "),
          QStringLiteral("Extra Labour Costing ( ") + in.Text32 + " ) = ", in.Text35, false);

    // The VAT box is "0.00" whenever the summary can be built (the labour step resets it),
    // so the sub total is the item total.
    s.totalCostingWiz = costing::Plain(b.total());
    const double sub = b.total();
    s.GrandTotal = costing::Money(sub);
    s.TotalCostingVat = costing::Money(vat::On(sub, in.TxtVat));
    s.TxtTotal = costing::Money(sub + costing::BoxNumber(s.TotalCostingVat));
    return s;
}

Vat ApplyVatRate(const QString& totalCostingWiz, const QString& rate) {
    const double total = costing::BoxNumber(totalCostingWiz);
    Vat v;
    v.TotalCostingVat = costing::Money(vat::On(total, rate));
    v.GrandTotal = costing::Money(total + costing::BoxNumber(v.TotalCostingVat));
    return v;
}

QString FormatVatRate(const QString& rate) {
    const std::optional<double> value = costing::StrictNumber(rate);
    return value ? costing::Fixed1(*value) : rate;
}

QString ClipboardText(const QString& Text24, const QString& totalCostingWiz, const QString& TotalCostingVat,
                      const QString& GrandTotal) {
    if (Text24.isEmpty())
        return QString();
    const QString rule = QStringLiteral("=====================\r\n");
    return Text24 + QStringLiteral("\r\n") + rule + QStringLiteral("Costing: ") + totalCostingWiz +
           QStringLiteral("\r\n\r\nVat/Tax: ") + TotalCostingVat + QStringLiteral("\r\n\r\nGrand Total: ") +
           GrandTotal + QStringLiteral("\r\n") + rule;
}

} // namespace curtainsummary
