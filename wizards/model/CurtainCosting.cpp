/*
 * Works out the curtain wizard's figures on the text of its boxes. BoxNumber reads box text
 * leniently and StrictNumber strictly, and Plain, Fixed1 and Money turn numbers back into text.
 * CalculateFabric fills in widths, cut length, fabric inches and metres in a FabricBoxes. The
 * conversion functions keep each inch box and its metric box paired through a table of member
 * pointers. CalTrims prices borders and trimmings in a TrimBoxes, PleatLine spaces pleats along a
 * track, and CurtainDescription builds the item line. The functions change the boxes in place and
 * return any message to show.
 */
#include "wizards/model/CurtainCosting.h"

#include "core/model/Values.h"
#include "core/model/Vat.h"
#include "platform/db/Variant.h"
#include "platform/runtime/VbFormat.h"

#include <cmath>

namespace costing {

namespace {

constexpr double kCmPerInch = 2.54;
constexpr double kMmPerInch = 25.4;
// This is 1 / 2.54, used by MetricToInch to multiply centimetres into inches.
constexpr double kInchesPerCm = 0.39370078740157477;

// Millimetres give 25.4 per inch; any other unit is treated as centimetres, at 2.54.
double perInch(MetricUnit unit) {
    return unit == MetricUnit::Millimetres ? kMmPerInch : kCmPerInch;
}

// The inch box and the metric box of each Measure, in the enum's order.
struct BoxPair {
    QString FabricBoxes::*inch;
    QString FabricBoxes::*metric;
};
// This table must follow the Measure enum's order (Track, FabricWidth, Drop, Repeat, Hem), because
// it is indexed by int(m). Fullness (Text3 and Text20) has no pair here; LeaveFullness handles it.
constexpr BoxPair kPairs[] = {{&FabricBoxes::Text1, &FabricBoxes::Text11},
                              {&FabricBoxes::Text2, &FabricBoxes::Text12},
                              {&FabricBoxes::Text4, &FabricBoxes::Text13},
                              {&FabricBoxes::Text5, &FabricBoxes::Text14},
                              {&FabricBoxes::Text9, &FabricBoxes::Text19}};

QString FabricBoxes::*inchBox(Measure m) {
    return kPairs[int(m)].inch;
}
QString FabricBoxes::*metricBox(Measure m) {
    return kPairs[int(m)].metric;
}

constexpr Measure kMeasures[] = {Measure::Track, Measure::FabricWidth, Measure::Drop, Measure::Repeat,
                                 Measure::Hem};

QString metresOf(double inches, QString (*format)(double)) {
    return format(inches / kInchesPerMetre);
}

} // namespace

double BoxNumber(const QString& text) {
    // A figure the check accepts is read by the one reader, so a box works out what its check
    // passed; any other text by its leading number, as the boxes show while it is typed.
    const Figure figure = ReadFigure(text, FigureKind::SignedAmount);
    return figure.usable() ? figure.value : MoneyVal(text);
}

// Returns nothing for text that does not parse, so the converters below leave their target box
// unchanged instead of writing 0.
std::optional<double> StrictNumber(const QString& text) {
    double value = 0;
    if (!db::ParseNumber(text, value))
        return std::nullopt;
    return value;
}

QString Plain(double value) {
    return db::NumberText(value);
}
QString Fixed1(double value) {
    return rt::Format(value, QStringLiteral("0.0"));
}
QString Money(double value) {
    return rt::Format(value, QStringLiteral("0.00"));
}

// The text is first rounded to three places. If that shows .000, Counts returns the text exactly
// as given, while Metres returns the whole number plus one. Anything else becomes floor plus one.
// For example, Metres "4.2" gives 5, Metres "4" also gives 5, and Metres "" reads as 0 and gives
// 1. Counts "3" stays "3", Counts "3.2" gives 4, and -1.5 gives -1.
QString RoundUpValue(const QString& text, RoundUpForm form) {
    const QString source = form == RoundUpForm::Metres && text.isEmpty() ? QStringLiteral("0") : text;
    const double x = BoxNumber(source);
    const QString threeDecimals = rt::Format(x, QStringLiteral("0.000"));
    if (threeDecimals.endsWith(QLatin1String(".000"))) {
        if (form == RoundUpForm::Counts)
            return source;
        return Plain(rt::RoundTo(x, 0) + 1);
    }
    return Plain(std::floor(x) + 1);
}

// With auto round-up off, the metres text comes back unchanged.
QString RoundUpCheck(bool autoRoundUp, const QString& metres) {
    return autoRoundUp ? RoundUpValue(metres, RoundUpForm::Metres) : metres;
}

// The product is rounded to two places. For example, 3 × 4.333 = 12.999 becomes 13.
double Cost(double quantity, double price) {
    return rt::RoundTo(quantity * price, 2);
}

QString Cost(const QString& quantity, const QString& price) {
    return Money(Cost(BoxNumber(quantity), BoxNumber(price)));
}

// Text1 is the track, Text2 the fabric width, Text3 the fullness, Text4 the drop, Text5 the repeat
// and Text9 the hem. For example, with no auto-measure: track 100, fullness 2, width 54, drop 90,
// hem 10, repeat 0. Widths are 200/54 = 3.70, rounded up to 4. The length is 100, so the fabric is
// 400 inches and Text41 is 254 cm. With a repeat of 24, 100/24 rounds up to 5 repeats, making the
// cut 120 and the fabric 480.
QString CalculateFabric(FabricBoxes& b) {
    QString message;
    const double hem = BoxNumber(b.Text9);
    // The multiplier must be positive. CancelAutoMeasure stores "0" here, which this line turns
    // back into "1", so the fullness applies again.
    if (b.TxtMTrack.isEmpty() || BoxNumber(b.TxtMTrack) <= 0)
        b.TxtMTrack = QStringLiteral("1");
    double track = BoxNumber(b.Text1);
    if (b.autoMeasure != AutoMeasure::Cancel) {
        const bool byThree = b.autoMeasure == AutoMeasure::TimesThree;
        b.TxtMTrack = byThree ? QStringLiteral("3") : QStringLiteral("2.5");
        track *= byThree ? 3 : 2.5;
        b.TxtAutoTrack = Plain(track);
        message = (byThree ? b.Option4Caption : b.Option3Caption) + QStringLiteral(" = ") + Plain(track);
    }
    const double fabricWidth = BoxNumber(b.Text2);
    const double fullness = BoxNumber(b.Text3);
    const double length = BoxNumber(b.Text4) + hem;
    const double repeat = BoxNumber(b.Text5);

    // In an auto-measure mode the multiplied track stands in for the fullness.
    if (fabricWidth != 0)
        b.Text7 =
            Plain(b.TxtMTrack == QLatin1String("1") ? fullness * track / fabricWidth : track / fabricWidth);
    b.Text7 = RoundUpValue(b.Text7, RoundUpForm::Counts);
    const double widths = BoxNumber(b.Text7);
    const double toMetric = perInch(b.unit);

    if (repeat == 0) {
        b.Text8 = Plain(widths * length);
        b.Text40 = Plain(length);
        b.Text41 = Plain(BoxNumber(b.Text40) * toMetric);
        b.Text10 = metresOf(BoxNumber(b.Text8), Fixed1);
        b.Text6 = QStringLiteral("Plain Fabric Used");
    } else {
        // Each drop is cut to whole pattern repeats.
        b.Text6 = RoundUpValue(Plain(length / repeat), RoundUpForm::Counts);
        b.Text40 = Plain(BoxNumber(b.Text6) * repeat);
        b.Text41 = Plain(BoxNumber(b.Text40) * toMetric);
        b.Text8 = Plain(BoxNumber(b.Text40) * widths);
        b.Text10 = metresOf(BoxNumber(b.Text8), Fixed1);
    }
    return message;
}

// This clears the auto-measure result and recalculates, so the boxes go back to being worked out
// by fullness.
QString CancelAutoMeasure(FabricBoxes& boxes) {
    boxes.autoMeasure = AutoMeasure::Cancel;
    boxes.TxtAutoTrack = QStringLiteral("0");
    boxes.TxtMTrack = QStringLiteral("0");
    return CalculateFabric(boxes);
}

QString FabricCostMetres(const QString& text10) {
    return text10.isEmpty() ? QStringLiteral("0") : text10;
}

QString UnitCaption(MetricUnit unit) {
    return unit == MetricUnit::Millimetres ? QStringLiteral("mm") : QStringLiteral("Cms");
}

std::optional<QString> InchToMetric(const QString& inches, MetricUnit unit) {
    const std::optional<double> v = StrictNumber(inches);
    if (!v)
        return std::nullopt;
    return Plain(*v * perInch(unit));
}

// Millimetres are divided by 25.4 and centimetres multiplied by 1/2.54. The track keeps two places
// and the other measures one. For example, 254 cm for the track gives 100.00, and 100 mm for the
// drop gives 3.9.
std::optional<QString> MetricToInch(const QString& metric, MetricUnit unit, Measure measure) {
    const std::optional<double> v = StrictNumber(metric);
    if (!v)
        return std::nullopt;
    const double inches = unit == MetricUnit::Millimetres ? *v / kMmPerInch : *v * kInchesPerCm;
    return rt::Format(inches, measure == Measure::Track ? QStringLiteral("0.00") : QStringLiteral("0.0"));
}

void ConvertInchToMetric(FabricBoxes& b, Measure measure) {
    if (const auto v = InchToMetric(b.*inchBox(measure), b.unit))
        b.*metricBox(measure) = *v;
}

void ConvertMetricToInch(FabricBoxes& b, Measure measure) {
    if (const auto v = MetricToInch(b.*metricBox(measure), b.unit, measure))
        b.*inchBox(measure) = *v;
}

// This always fills centimetres, whatever b.unit says. SetMetricUnit relies on that and scales by
// 10 afterwards for millimetres.
void FillMetricFromInches(FabricBoxes& b) {
    for (Measure m : kMeasures)
        b.*metricBox(m) = Plain(BoxNumber(b.*inchBox(m)) * kCmPerInch);
}

// Copies the fullness box just left into its twin. An empty box becomes 2 first, so both boxes end
// up at 2.
void LeaveFullness(FabricBoxes& b, bool metricBox) {
    QString& left = metricBox ? b.Text20 : b.Text3;
    if (left.isEmpty())
        left = QStringLiteral("2");
    (metricBox ? b.Text3 : b.Text20) = left;
}

// If any of the ten paired boxes is empty, it returns false and changes nothing, not even the
// unit. Centimetres are filled in and the fabric recalculated, with the message handed back.
// Millimetres are filled as centimetres and then scaled: a 100-inch track gives 254 cm, then 2540
// mm. Text41 is scaled as well, since no recalculation runs for millimetres.
bool SetMetricUnit(FabricBoxes& b, MetricUnit unit, QString* message) {
    for (Measure m : kMeasures)
        if ((b.*inchBox(m)).isEmpty() || (b.*metricBox(m)).isEmpty())
            return false;
    b.unit = unit;
    FillMetricFromInches(b);
    if (unit == MetricUnit::Centimetres) {
        const QString shown = CalculateFabric(b);
        if (message)
            *message = shown;
        return true;
    }
    for (Measure m : kMeasures)
        b.*metricBox(m) = Plain(BoxNumber(b.*metricBox(m)) * 10);
    b.Text41 = Plain(BoxNumber(b.Text41) * 10);
    return true;
}

// The Combo11 text chooses between the Border and Trimming arithmetic. Later checks override
// earlier ones. In Border, Check6 or Check7 replace the Check5 total, Check8 and Check9 add side
// drops to whatever total stands, and Check8 wins over Check9. In Trimming the last line sets the
// total from across and sides. For example, with w 3, fw 48 and dc 90, Check6 and Check8 give 144
// + 180 = 324 inches. Text29 is the Combo7 price times the metres, rounded to two places.
void CalTrims(TrimBoxes& b) {
    const double w = BoxNumber(b.TxtCurtainWidths);
    const double c = BoxNumber(b.TxtBorderCutSize);
    const double fw = BoxNumber(b.TxtFabricWidth);
    const double dc = BoxNumber(b.TxtDropCuts);
    double across = 0;
    double sides = 0;
    auto setInches = [&b](double inches) {
        b.TxtAmountInches = Plain(inches);
        b.TxtAmountMetres = metresOf(inches, Money);
    };
    b.TxtAmountInches = QStringLiteral("0");
    if (b.Combo11 == QLatin1String("Border")) {
        // A border strip cut from a fabric narrower than the run it covers takes two cut drops.
        if (b.Check5) {
            sides = fw < w * c ? 2 * dc : dc;
            across = w * c * 2;
            setInches(sides + across);
        }
        if (b.Check6 || b.Check7) {
            across = b.Check6 && b.Check7 ? w * c * 2 : w * c;
            setInches(across);
        }
        if (b.Check8 || b.Check9) {
            if (b.Check9)
                sides = fw < c * 4 ? 2 * dc : dc;
            if (b.Check8)
                sides = fw < c * 2 ? 2 * dc : dc;
            setInches(BoxNumber(b.TxtAmountInches) + sides);
        }
    } else if (b.Combo11 == QLatin1String("Trimming")) {
        if (b.Check5) {
            across = w * fw * 2;
            sides = dc * 4;
            setInches(sides + across);
        }
        if (b.Check6)
            across = fw * w;
        if (b.Check7)
            across += fw * w;
        if (b.Check8)
            sides = dc * 2;
        if (b.Check9)
            sides = dc * 4;
        setInches(across + sides);
    }
    b.Text28 = b.TxtAmountMetres;
    b.Text29 = Cost(b.Combo7, b.TxtAmountMetres);
}

// With no placement ticked it returns the prompt and leaves every box as it was.
QString CalculateTrims(TrimBoxes& b) {
    if (!(b.Check5 || b.Check6 || b.Check7 || b.Check8 || b.Check9))
        return QString::fromLatin1(kSelectPlacement);
    CalTrims(b);
    return QString();
}

// Zero metres returns false and changes nothing. Otherwise the metres are rounded up as in the
// Metres form, for example 3.25 becomes 4. Here Text29 is the plain product, not rounded to two
// places as Cost does.
bool TrimRoundUp(TrimBoxes& b) {
    if (BoxNumber(b.TxtAmountMetres) == 0)
        return false;
    b.TxtAmountMetres = RoundUpValue(b.TxtAmountMetres, RoundUpForm::Metres);
    b.Text28 = b.TxtAmountMetres;
    b.Text29 = Plain(BoxNumber(b.Combo7) * BoxNumber(b.Text28));
    return true;
}

// An existing item's price, or a price that does not parse, comes back exactly as given. Any other
// price is taken net of VAT at the rate and shown with two places.
QString PriceExVat(const QString& price, const QString& rate, bool editingExistingItem) {
    const std::optional<double> p = StrictNumber(price);
    if (editingExistingItem || !p)
        return price;
    return Money(vat::NetOf(*p, rate));
}

// Text11 and Text13 are the metric track and drop, followed by the unit caption. Text1 and Text4
// are the same measures in inches. A non-empty FText46 adds the Combo11 choice as a required
// extra.
QString CurtainDescription(const DescriptionBoxes& b) {
    QString text = b.TxtRoom + QStringLiteral(" - ") + b.CboCurtainStyle + QStringLiteral(" - ") +
                   b.TxtDescription + QStringLiteral(" Track Width = ") + b.Text11 + b.unitCaption +
                   QStringLiteral(" (") + b.Text1 + QStringLiteral("ins) X Drop = ") + b.Text13 +
                   b.unitCaption + QStringLiteral(" (") + b.Text4 + QStringLiteral("ins) # Fabric = ") +
                   b.Text16 + QStringLiteral(" Qty = ") + b.Text10 + QStringLiteral(" Mts # ");
    const QString sep = QStringLiteral(" # ");
    if (b.tieBacks)
        text += sep + QStringLiteral("Tie backs Needed.");
    if (b.lined)
        text += sep + QStringLiteral("Lined.");
    if (b.interlined)
        text += sep + QStringLiteral("Interlined");
    if (!b.FText46.isEmpty())
        text += sep + b.Combo11 + QStringLiteral(" Required ");
    return text;
}

namespace {
QString pleatName(PleatKind kind) {
    switch (kind) {
    case PleatKind::Goblet:
        return QStringLiteral("Goblet");
    case PleatKind::French:
        return QStringLiteral("French");
    case PleatKind::Pinch:
        return QStringLiteral("Pinch");
    case PleatKind::None:
        break;
    }
    return QString();
}
} // namespace

// Each half of the track loses 2 inches at its side, and the rest is shared among the pleats. For
// example, with track 100 and 8 pleats: half is 50, room is 48, the width is 6 and 48/6 gives 8,
// so the line reads "8 @ 6 ins - Spaces = 7 @ 6". With 7 pleats the width 6.857 shows as 6.9, and
// fit, taken before rounding, is 7. With 0 pleats the whole room is one width, with no spaces.
PleatResult PleatLine(PleatKind kind, double track, double pleats) {
    if (kind == PleatKind::None)
        return {false, QString::fromLatin1(kSelectPleat)};
    const double half = track / 2;
    // Each curtain keeps 2 inches free at each side; a track of 4 inches or less leaves no
    // room, and the spacing would come out nothing or negative.
    if (half <= 2)
        return {false, QString::fromLatin1(kTrackTooShort)};
    if (pleats != std::floor(pleats))
        return {false, QString::fromLatin1(kPleatsNotWhole)};
    const double room = half - 2;
    double width = pleats != 0 ? room / pleats : room;
    double fit = room / width;
    width = BoxNumber(Fixed1(width));
    fit = BoxNumber(Fixed1(fit));
    // A width shown as 0 would space the pleats nowhere.
    if (width <= 0)
        return {false, QString::fromLatin1(kPleatsTooMany)};
    const QString widthText = Plain(width);
    const QString prefix =
        kind == PleatKind::Goblet ? QStringLiteral("Goblets = ") : pleatName(kind) + QStringLiteral(" = ");
    return {true, prefix + Plain(pleats) + QStringLiteral(" @ ") + widthText +
                      QStringLiteral(" ins - Spaces = ") + Plain(fit - 1) + QStringLiteral(" @ ") +
                      widthText + QStringLiteral(" ins - with 2 ins at each side.")};
}

// Gives a caption such as "Goblet - Track X by 2.5". PleatKind::None has no name, so the caption
// then starts with " - ".
QString PleatAutoMeasureCaption(PleatKind kind) {
    return pleatName(kind) + QStringLiteral(" - Track X by 2.5");
}

} // namespace costing
