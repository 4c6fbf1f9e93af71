/*
 * Turns one curtain record into its worked costs, quote, summary, description and file values. The
 * constructor reads each priced field once, in FigureFields order, into m_figures, and every later
 * step takes its numbers through FigureOf. Work derives the quantities and line costs, Quote hands
 * them to curtainquote::Price with the rate read here, and LimitRefusal, SummaryItem and Summary
 * reuse both. Lining and interlining count as on only when their field is "1", while the tie-back
 * and millimetre flags count only when they are "True".
 */
#include "wizards/model/CurtainDocument.h"

#include "wizards/model/CurtainCosting.h"

#include <utility>

namespace {

using R = CurtainRecord;

// Tie-backs, no tie-backs and the millimetre unit are kept as words, and only the exact text
// "True" switches them on.
const QString kTrue = QStringLiteral("True");

// A length worked to one decimal, as its box shows it and every later step reads it.
std::pair<QString, double> tenths(double value) {
    // Working through the shown text makes the cost use the same tenths the box displays: a
    // 54-inch width × 3 widths ÷ 39.5 = 4.1013 gives "4.1" and 4.1.
    const QString text = costing::Fixed1(value);
    return {text, ReadFigure(text, FigureKind::SignedAmount).value};
}

} // namespace

const std::vector<CurtainDocument::FigureField>& CurtainDocument::FigureFields() {
    // Built once, its order fixes the position of each figure in m_figures and which figure
    // Refusal reports first. No entry names a kind, so every figure here is read as
    // FigureKind::Amount.
    static const std::vector<FigureField> fields = {
        {&R::fabricPrice, "Price per Metre", 0},
        {&R::fabricWidth, "Fabric Width (Inches)", 1},
        {&R::drop, "Drop (Inches)", 1},
        {&R::hem, "Hem Allowance (Inches)", 1},
        {&R::widths, "Widths", 1},
        {&R::metres, "Metres", 1},
        {&R::tapePrice, "Tape Price per Metre", 2},
        {&R::tieBackCount, "Tie Backs Quantity", 2},
        {&R::tieBackPrice, "Tie Backs Unit Price", 2},
        {&R::liningPrice, "Lining Price", 3},
        {&R::interliningPrice, "Interlining Price", 3},
        {&R::borderCutSize, "Border Cut Size", 4},
        {&R::trimCostMetres, "Metres for Costing", 4},
        {&R::trimPrice, "Trim Price per Metre", 4},
        {&R::labourPrice, "Price per Width", 5},
        {&R::tieBackLabour, "Tie Backs Labour", 5},
        {&R::extraLabour, "Extra Labour Cost", 5},
    };
    return fields;
}

// The VAT rate is read once as a Rate figure, so RateRefusal and Quote agree on it.
CurtainDocument::CurtainDocument(CurtainRecord record, QString vatRate)
    : m_record(std::move(record)), m_vatRate(std::move(vatRate)),
      m_rate(ReadFigure(m_vatRate, FigureKind::Rate)) {
    // Reading in table order keeps m_figures[i] paired with FigureFields()[i].
    for (const FigureField& f : FigureFields())
        m_figures.push_back(ReadFigure(m_record.*f.field, f.kind));
}

Figure CurtainDocument::FigureOf(CurtainRecord::Field field) const {
    const auto& fields = FigureFields();
    // The search is bounded by both sizes, so a default-constructed document, which has no
    // figures, gives an empty Figure for every field, as does any field missing from the table,
    // such as the track.
    for (size_t i = 0; i < fields.size() && i < m_figures.size(); ++i)
        if (fields[i].field == field)
            return m_figures[i];
    return {};
}

bool CurtainDocument::ticked(CurtainRecord::Field field) const {
    // Only the exact text "1" counts as ticked; "0", "True" or an empty field do not.
    return m_record.*field == QLatin1String("1");
}

// A figure whose line is not charged cannot spoil the price, and its box is closed to the user.
bool CurtainDocument::charged(CurtainRecord::Field field) const {
    // Tie-back figures follow the "True" word of tieBacks, and lining and interlining prices
    // follow their "1" ticks; every other figure is always charged.
    if (field == &R::tieBackCount || field == &R::tieBackPrice)
        return m_record.tieBacks == kTrue;
    if (field == &R::liningPrice)
        return ticked(&R::lining);
    if (field == &R::interliningPrice)
        return ticked(&R::interlining);
    return true;
}

CurtainDocument::Refused CurtainDocument::Refusal(int step) const {
    const auto& fields = FigureFields();
    for (size_t i = 0; i < fields.size() && i < m_figures.size(); ++i) {
        const FigureField& f = fields[i];
        // Skipped are figures of another step when a step is given, figures that read, and figures
        // the curtain does not charge. The first one left in table order is refused with its
        // caption and its raw text.
        if ((step >= 0 && f.step != step) || m_figures[i].usable() || !charged(f.field))
            continue;
        return {f.field, FigureRefusal(QString::fromLatin1(f.caption), m_record.*f.field, f.kind)};
    }
    // When everything reads, the result has a null field and an empty message.
    return {};
}

QString CurtainDocument::RateRefusal(const QString& caption) const {
    return FigureRefusal(caption, m_vatRate, FigureKind::Rate);
}

CurtainDocument::Worked CurtainDocument::Work() const {
    Worked w;
    // Every amount below comes from the read figures, not from the record's texts; the fabric cost
    // is the metres × the price, to the penny.
    w.widths = value(&R::widths);
    w.metres = value(&R::metres);
    w.fabric = costing::Cost(w.metres, value(&R::fabricPrice));
    std::tie(w.tapeMetresText, w.tapeMetres) =
        tenths(value(&R::fabricWidth) * w.widths / costing::kInchesPerMetre);
    w.tape = costing::Cost(w.tapeMetres, value(&R::tapePrice));
    w.tieBacks = costing::Cost(value(&R::tieBackCount), value(&R::tieBackPrice));
    // Lining by metres: (drop + hem) × widths; by widths: the widths themselves.
    if (ticked(&R::liningByMetres)) {
        w.liningMeasure = QStringLiteral("Metres");
        // For example, a drop of 90 with a hem of 9 and 3 widths gives 297 ÷ 39.5 = 7.519, shown
        // as "7.5" and costed as 7.5.
        std::tie(w.liningAmountText, w.liningAmount) =
            tenths((value(&R::drop) + value(&R::hem)) * w.widths / costing::kInchesPerMetre);
    } else {
        w.liningMeasure = QStringLiteral("Widths");
        // By widths, the amount shows the record's widths text as typed ("0" when empty), while
        // the cost uses the read widths.
        w.liningAmountText = m_record.widths.isEmpty() ? QStringLiteral("0") : m_record.widths;
        w.liningAmount = w.widths;
    }
    // Interlining takes the same amount as the lining; only its price differs.
    w.interliningAmountText = w.liningAmountText;
    w.interliningAmount = w.liningAmount;
    w.lining = costing::Cost(w.liningAmount, value(&R::liningPrice));
    w.interlining = costing::Cost(w.interliningAmount, value(&R::interliningPrice));
    // The trim cost uses the metres entered for costing, not the worked trim amount.
    w.trims = costing::Cost(value(&R::trimCostMetres), value(&R::trimPrice));
    w.curtainLabour = costing::Cost(w.widths, value(&R::labourPrice));
    // Tie-back labour and extra labour are added as read, with no tick gating them.
    w.totalLabour = w.curtainLabour + value(&R::tieBackLabour) + value(&R::extraLabour);
    return w;
}

curtainquote::Quote CurtainDocument::Quote() const {
    // The quote gets the worked line costs together with the tick flags and the tie-back and
    // labour figures; the tax works from the rate read in the constructor.
    const Worked w = Work();
    curtainquote::Inputs in;
    in.fabric = w.fabric;
    in.tape = w.tape;
    in.tieBacks = m_record.tieBacks == kTrue;
    in.tieBackCount = value(&R::tieBackCount);
    in.tieBackPrice = value(&R::tieBackPrice);
    in.lined = ticked(&R::lining);
    in.interlined = ticked(&R::interlining);
    in.lining = w.lining;
    in.interlining = w.interlining;
    in.trims = w.trims;
    in.curtainLabour = w.curtainLabour;
    in.tieBackLabour = value(&R::tieBackLabour);
    in.extraLabour = value(&R::extraLabour);
    in.vatRate = m_rate.value;
    return curtainquote::Price(in);
}

QString CurtainDocument::LimitRefusal() const {
    const Worked w = Work();
    const curtainquote::Quote q = Quote();
    // The lines are checked in this order and the first refusal is returned, so a line cost past
    // range is named before the sub total or total it also pushes over. Curtain labour comes from
    // Work and the rest from the quote.
    const std::pair<const char*, double> lines[] = {
        {"Fabric Cost", q.fabric},           {"Tape Cost", q.tape},
        {"Tie Backs Total", q.tieBacks},     {"Lining Cost", q.lining},
        {"Interlining Cost", q.interlining}, {"Trim Cost", q.trims},
        {"Curtain Labour", w.curtainLabour}, {"Total Labour", q.labour},
        {"Sub Total", q.subTotal},           {"Vat/Tax", q.vat},
        {"Total with Vat/Tax", q.total}};
    for (const auto& [caption, amount] : lines) {
        const QString refusal = FigureRefusal(QString::fromLatin1(caption), amount);
        if (!refusal.isEmpty())
            return refusal;
    }
    return QString();
}

QString CurtainDocument::UnitCaption() const {
    // Millimetres apply only when the record says "True"; any other text, empty included, gives
    // centimetres.
    return costing::UnitCaption(m_record.millimetres == kTrue ? costing::MetricUnit::Millimetres
                                                              : costing::MetricUnit::Centimetres);
}

QString CurtainDocument::Description() const {
    const R& r = m_record;
    // The record's fields are mapped onto the box names CurtainDescription reads, with the unit
    // caption worked here.
    costing::DescriptionBoxes d;
    d.TxtRoom = r.room;
    d.CboCurtainStyle = r.style;
    d.TxtDescription = r.description;
    d.Text11 = r.trackMetric;
    d.unitCaption = UnitCaption();
    d.Text1 = r.track;
    d.Text13 = r.dropMetric;
    d.Text4 = r.drop;
    d.Text16 = r.fabricName;
    d.Text10 = r.metres;
    d.tieBacks = r.tieBacks == kTrue;
    d.lined = ticked(&R::lining);
    d.interlined = ticked(&R::interlining);
    d.Combo11 = r.trimKind;
    d.FText46 = r.trimName;
    return costing::CurtainDescription(d);
}

curtainsummary::Item CurtainDocument::SummaryItem(const QString& currency) const {
    const R& r = m_record;
    const Worked w = Work();
    // Measurements, names and typed prices go over as the record's texts. The costs are worked
    // numbers formatted as "0.00", and the tape and lining amounts are Work's one-decimal texts.
    curtainsummary::Item item;
    item.style = r.style;
    item.track = r.track;
    item.trackMetric = r.trackMetric;
    item.drop = r.drop;
    item.dropMetric = r.dropMetric;
    item.fullness = r.fullness;
    item.repeat = r.repeat;
    item.repeatMetric = r.repeatMetric;
    item.patternsPerDrop = r.patternsPerDrop;
    item.widths = r.widths;
    item.cutDrop = r.cutDrop;
    item.cutDropMetric = r.cutDropMetric;
    item.fabricName = r.fabricName;
    item.metres = r.metres;
    item.fabricPrice = r.fabricPrice;
    item.fabricCost = costing::Money(w.fabric);
    item.tapeMetres = w.tapeMetresText;
    item.tapeCost = costing::Money(w.tape);
    item.noTieBacks = r.noTieBacks == kTrue;
    item.tieBacks = r.tieBacks == kTrue;
    item.tieBackSize = r.tieBackSize;
    item.tieBackStyle = r.tieBackStyle;
    item.tieBackCount = r.tieBackCount;
    item.tieBackPrice = r.tieBackPrice;
    item.lined = ticked(&R::lining);
    item.interlined = ticked(&R::interlining);
    item.liningMeasure = w.liningMeasure;
    item.liningAmount = w.liningAmountText;
    item.liningCost = costing::Money(w.lining);
    item.interliningAmount = w.interliningAmountText;
    item.interliningCost = costing::Money(w.interlining);
    item.trimCost = costing::Money(w.trims);
    item.trimKind = r.trimKind;
    item.trimDescription = r.trimDescription;
    item.trimName = r.trimName;
    item.trimMetres = r.trimMetres;
    item.borderCutSize = r.borderCutSize;
    item.trimCostMetres = r.trimCostMetres;
    item.trimPrice = r.trimPrice;
    // The labour line counts the same widths text the fabric uses.
    item.labourWidths = r.widths;
    item.labourPrice = r.labourPrice;
    item.curtainLabour = costing::Money(w.curtainLabour);
    item.tieBackLabour = costing::Money(value(&R::tieBackLabour));
    item.labourDescription = r.labourDescription;
    item.extraLabour = costing::Money(value(&R::extraLabour));
    item.unit = UnitCaption();
    item.currency = currency;
    return item;
}

curtainsummary::Summary CurtainDocument::Summary(const QString& currency) const {
    // The item and the quote each run Work from the same stored figures, so their money agrees.
    return curtainsummary::Build(SummaryItem(currency), Quote());
}

curtainfile::Values CurtainDocument::FileValues(const QString& checkListOption) const {
    const R& r = m_record;
    // This is a field-by-field copy of the record into the file's value set; nothing is
    // recalculated or checked here.
    curtainfile::Values v;
    v.track = r.track;
    v.fabricWidth = r.fabricWidth;
    v.fullness = r.fullness;
    v.drop = r.drop;
    v.repeat = r.repeat;
    v.patternsPerDrop = r.patternsPerDrop;
    v.widths = r.widths;
    v.totalInches = r.totalInches;
    v.hem = r.hem;
    v.metres = r.metres;
    v.cutDrop = r.cutDrop;
    v.cutDropMetric = r.cutDropMetric;
    v.timesThree = r.timesThree;
    // The only value not taken from the record.
    v.checkListOption = checkListOption;
    v.cancelAutoMeasure = r.cancelAutoMeasure;
    v.autoTrack = r.autoTrack;
    v.fabricName = r.fabricName;
    v.fabricPrice = r.fabricPrice;
    v.tapePrice = r.tapePrice;
    v.noTieBacks = r.noTieBacks;
    v.tieBacks = r.tieBacks;
    v.tieBackSize = r.tieBackSize;
    v.tieBackCount = r.tieBackCount;
    v.tieBackPrice = r.tieBackPrice;
    v.tieBackStyle = r.tieBackStyle;
    v.lining = r.lining;
    v.interlining = r.interlining;
    v.liningPrice = r.liningPrice;
    v.interliningPrice = r.interliningPrice;
    v.trimKind = r.trimKind;
    v.trimDescription = r.trimDescription;
    v.allSides = r.allSides;
    v.top = r.top;
    v.bottom = r.bottom;
    v.twoSides = r.twoSides;
    v.fourSides = r.fourSides;
    v.trimName = r.trimName;
    v.borderCutSize = r.borderCutSize;
    v.labourPrice = r.labourPrice;
    return v;
}
