/*
 * Builds the curtain wizard's summary from the item's box texts and its quote. Build walks the
 * sections in a fixed order: style, sizes, fabric, tape, tie-backs, lining, interlining, trimmings
 * and labour. Each line goes through a Builder, which numbers it, stores it for the grid and
 * appends it to the texts. Prices are the box texts as shown, except the tie-backs cost, which
 * comes from the quote. FormatVatRate tidies the rate box, and ClipboardText wraps the priced text
 * with the quote's totals.
 */
#include "wizards/model/CurtainSummary.h"

#include "wizards/model/CurtainCosting.h"

namespace curtainsummary {

namespace {

// The price of every line without a cost. It is also the exact text the trim cost is compared with
// to choose the "No Trimmings" line.
const QString kZero = QStringLiteral("0.00");

class Builder {
public:
    explicit Builder(Summary& s, const QString& currency) : m_s(s), m_currency(currency) {}

    // One line; `listed` lines also go into the texts without prices.
    void add(const QString& label, const QString& description, const QString& price, bool listed) {
        // Grid row 1 stays empty, so numbering starts at 2: the Style line is "2" and the track
        // line is "3".
        const QString number = QString::number(m_s.lines.size() + 2);
        m_s.lines << Line{number, label, description, price};
        const QString head = number + QStringLiteral(" - ") + label + QLatin1Char(' ') + description;
        // Text24 holds every line with its price, ended by CR LF. Text25 holds only the listed
        // lines, without prices. Text36 joins the listed lines on one line, each followed by " /
        // Item:".
        m_s.Text24 += head + QStringLiteral(" -  ") + m_currency + price + QStringLiteral("\r\n");
        if (listed) {
            m_s.Text25 += head + QStringLiteral("\r\n");
            m_s.Text36 += head + QStringLiteral(" / Item:");
        }
    }

private:
    // A reference to the Summary being filled, so a Builder must not outlive that Summary.
    Summary& m_s;
    QString m_currency;
};

} // namespace

Summary Build(const Item& in, const curtainquote::Quote& quote) {
    Summary s;
    Builder b(s, in.currency);
    const QString& u = in.unit;
    b.add(QStringLiteral("Style:"), in.style, kZero, true);
    b.add(QStringLiteral("Size:"),
          QStringLiteral("Track(Width) ") + in.trackMetric + u + " (" + in.track + "in)", kZero, true);
    b.add(QStringLiteral("Size:"), QStringLiteral("Drop ") + in.dropMetric + u + " (" + in.drop + "in)",
          kZero, true);
    b.add(QStringLiteral("Size:"),
          QStringLiteral("Fullness = ") + in.fullness + " : PR " + in.repeatMetric + u + " (" + in.repeat +
              "in)",
          kZero, true);
    b.add(QStringLiteral("Size:"), QStringLiteral("Patterns per Drop: ") + in.patternsPerDrop, kZero, true);
    b.add(QStringLiteral("Size:"), QStringLiteral("Number of Drops (Widths) = ") + in.widths, kZero, true);
    b.add(QStringLiteral("Size:"),
          QStringLiteral("Cuts: ") + in.cutDrop + " Ins " + in.cutDropMetric + " " + u, kZero, true);
    b.add(QStringLiteral("Fabric:"), QStringLiteral("Fabric Name: ") + in.fabricName, kZero, true);
    b.add(QStringLiteral("Fabric:"), QStringLiteral("Fabric Required ") + in.metres + " Metre's", kZero,
          true);
    b.add(QStringLiteral("Fabric:"), QStringLiteral("Price Per Metre: ") + in.fabricPrice, in.fabricCost,
          false);
    b.add(QStringLiteral("Tape:"), QStringLiteral("Tape Needed: ") + in.tapeMetres + " Metre's", in.tapeCost,
          true);
    // The two options are tested separately: if both are set, both blocks are listed; if neither
    // is set, nothing about tie-backs is listed.
    if (in.noTieBacks)
        b.add(QStringLiteral("Tie Backs: "), QStringLiteral("No Tie Backs Needed in same Fabric"), kZero,
              true);
    if (in.tieBacks) {
        b.add(QStringLiteral("Tie Backs:"), QStringLiteral("Size: ") + in.tieBackSize.trimmed(), kZero, true);
        b.add(QStringLiteral("Tie Backs: "), QStringLiteral("Style: ") + in.tieBackStyle, kZero, true);
        // The price is formatted from the quote's tie-backs figure, so this line matches what the
        // quote charged.
        b.add(QStringLiteral("Tie Backs: "),
              QStringLiteral("Qty: ") + in.tieBackCount + " at " + in.tieBackPrice + " each =",
              costing::Money(quote.tieBacks), false);
    }
    if (in.lined)
        b.add(QStringLiteral("Lining: "),
              QStringLiteral("Lining Needed ") + in.liningAmount + " " + in.liningMeasure, in.liningCost,
              true);
    else
        b.add(QStringLiteral("Lining: "), QStringLiteral("No Lining Needed "), kZero, true);
    if (in.interlined)
        b.add(QStringLiteral("Interlining: "),
              QStringLiteral("Interlining Needed ") + in.interliningAmount + " " + in.liningMeasure,
              in.interliningCost, true);
    else
        b.add(QStringLiteral("Interlining: "), QStringLiteral("No Interlining Needed "), kZero, true);
    const QString trims = QStringLiteral("Trimmings");
    // This is a text comparison, so only exactly "0.00" counts as no trimmings. A cost shown as
    // "0", or left empty, lists the full trim lines.
    if (in.trimCost == kZero) {
        b.add(trims, QStringLiteral("No Trimmings needed"), kZero, true);
    } else {
        b.add(trims, QStringLiteral("Style: ") + in.trimKind + " - " + in.trimDescription, kZero, true);
        b.add(trims, QStringLiteral("Trim/Fabric: ") + in.trimName + " Mts Needed " + in.trimMetres, kZero,
              true);
        // The border line is dropped only when its text is exactly "0".
        if (in.borderCutSize != QLatin1String("0"))
            b.add(trims, QStringLiteral("Boarder Size: ") + in.borderCutSize + " Inches", kZero, true);
        b.add(trims,
              QStringLiteral("Costing: Mts ") + in.trimCostMetres + " @ " + in.trimPrice + " Per Mtr = ",
              in.trimCost, false);
    }
    // The three labour lines are always added, and are unlisted, so they appear only in the priced
    // text.
    b.add(QStringLiteral("Labour: "),
          QStringLiteral("Costing - Widths ") + in.labourWidths + " @ " + in.labourPrice + " each = ",
          in.curtainLabour, false);
    b.add(QStringLiteral("Labour: "), QStringLiteral("Tie Backs Labour Costing = "), in.tieBackLabour, false);
    b.add(QStringLiteral("Labour: "),
          QStringLiteral("Extra Labour Costing ( ") + in.labourDescription + " ) = ", in.extraLabour, false);
    return s;
}

QString FormatVatRate(const QString& rate) {
    // Text that StrictNumber does not accept is returned exactly as typed.
    const std::optional<double> value = costing::StrictNumber(rate);
    return value ? costing::Fixed1(*value) : rate;
}

// Grand Total prints quote.subTotal, and Vat/Tax prints quote.vat; after WithRateInSubTotal, that
// sub total already includes that rate's VAT.
QString ClipboardText(const QString& Text24, const curtainquote::Quote& quote) {
    if (Text24.isEmpty())
        return QString();
    const QString rule = QStringLiteral("=====================\r\n");
    return Text24 + QStringLiteral("\r\n") + rule + QStringLiteral("Costing: ") +
           costing::Plain(quote.items) + QStringLiteral("\r\n\r\nVat/Tax: ") + costing::Money(quote.vat) +
           QStringLiteral("\r\n\r\nGrand Total: ") + costing::Money(quote.subTotal) + QStringLiteral("\r\n") +
           rule;
}

} // namespace curtainsummary
