#pragma once

#include <QString>
#include <optional>

// The curtain workroom's arithmetic, free of widgets: every function takes the texts of the
// curtain wizard's boxes as the window holds them and gives back the texts it shows. Lengths
// are inches and a metre is taken as 39.5 inches throughout. A box is read as its leading
// number with thousands commas ignored (MoneyVal), so an empty or odd box reads as 0; a
// figure the check accepts reads as the one figure reader (ReadFigure) reads it. A step that
// would divide by zero leaves the boxes it would write as they were.
namespace costing {

inline constexpr double kInchesPerMetre = 39.5;

// Shared number forms of the wizards.
double BoxNumber(const QString& text);                   // leading number, commas ignored
std::optional<double> StrictNumber(const QString& text); // the whole text must be a number
QString Plain(double value);                             // up to 15 significant digits
QString Fixed1(double value);                            // "0.0"
QString Money(double value);                             // "0.00"
// The rule for rounding a count or a length up to whole units. Both forms look at the value
// written with three decimals: the counts form leaves a value whose decimals are "000" as it
// was (so 2.0004 stays 2.0004), the metres form makes it the next whole number (4.0 gives 5,
// an empty box or 0 gives 1); any other value becomes the next whole number above it.
enum class RoundUpForm { Counts, Metres };
QString RoundUpValue(const QString& text, RoundUpForm form);
// "Auto Roundup": the metres form when ticked, else the text unchanged.
QString RoundUpCheck(bool autoRoundUp, const QString& metres);

// quantity × price to the penny, and as "0.00": fabric, tape, lining, interlining, trim,
// tie-back and labour costs.
double Cost(double quantity, double price);
QString Cost(const QString& quantity, const QString& price);

enum class AutoMeasure { Cancel, TimesTwoAndHalf, TimesThree };
enum class MetricUnit { Centimetres, Millimetres };
inline constexpr const char* kAutoMeasureTitle = "Veltora Auto Mersure";

// The fabric and measurement boxes of the curtain wizard (design defaults as initialisers).
struct FabricBoxes {
    // Inch set: track, fabric width, fullness, drop, pattern repeat, hem.
    QString Text1, Text2 = QStringLiteral("54"), Text3 = QStringLiteral("2"), Text4, Text5,
                   Text9 = QStringLiteral("9");
    // Metric set mirroring Text1, Text2, Text4, Text5, Text9 and the fullness.
    QString Text11, Text12 = QStringLiteral("139.7"), Text13, Text14, Text19 = QStringLiteral("20.32"),
                    Text20 = QStringLiteral("2");
    // Results: multiplier mode, multiplied track, widths, repeats per drop, cut drop in inches
    // and in the metric unit, total inches, metres.
    QString TxtMTrack, TxtAutoTrack = QStringLiteral("0"), Text7, Text6, Text40 = QStringLiteral("0"),
                       Text41 = QStringLiteral("0"), Text8, Text10;
    AutoMeasure autoMeasure = AutoMeasure::Cancel;
    QString Option3Caption = QStringLiteral("Goblet - Track X by 2.5");
    QString Option4Caption = QStringLiteral("Box Pleated Track X by 3");
    MetricUnit unit = MetricUnit::Centimetres;
};

// Widths, pattern repeats, cut drop, total length and metres from the inch set. Returns the
// auto-measure message to show (title kAutoMeasureTitle), or "" when no option is selected.
QString CalculateFabric(FabricBoxes& boxes);
// "Cancel" among the auto-measure options: back to fullness mode, then CalculateFabric.
QString CancelAutoMeasure(FabricBoxes& boxes);
// Text17, the copy of the metres the fabric cost reads: an empty Text10 counts as "0".
QString FabricCostMetres(const QString& text10);

// The unit pairs (inch box, metric box) of the measurement sets.
enum class Measure { Track, FabricWidth, Drop, Repeat, Hem };
QString UnitCaption(MetricUnit unit); // "Cms" or "mm"
// One value converted; nullopt when the source is no number (the target keeps its text).
std::optional<QString> InchToMetric(const QString& inches, MetricUnit unit);
std::optional<QString> MetricToInch(const QString& metric, MetricUnit unit, Measure measure);
void ConvertInchToMetric(FabricBoxes& boxes, Measure measure);
void ConvertMetricToInch(FabricBoxes& boxes, Measure measure);
// The metric set from the inch set, in centimetres.
void FillMetricFromInches(FabricBoxes& boxes);
// Leaving a fullness box: an empty one becomes "2" and the other box takes its text.
void LeaveFullness(FabricBoxes& boxes, bool metricBox);
// Choosing the metric unit. False (nothing changed) when any measurement box is empty;
// otherwise the unit is set and the metric set refilled; in centimetres the fabric is
// recalculated and its auto-measure message, if any, is put in `message`.
bool SetMetricUnit(FabricBoxes& boxes, MetricUnit unit, QString* message = nullptr);

struct TrimBoxes {
    QString Combo11 = QStringLiteral("Border");
    bool Check5 = false, Check6 = false, Check7 = false, Check8 = false,
         Check9 = false; // all, top, bottom, two, four
    QString TxtCurtainWidths, TxtBorderCutSize = QStringLiteral("0"), TxtFabricWidth = QStringLiteral("54"),
                              TxtDropCuts = QStringLiteral("0");
    QString TxtAmountInches = QStringLiteral("0"), TxtAmountMetres = QStringLiteral("0"),
            Text28 = QStringLiteral("0"), Combo7 = QStringLiteral("0.00"), Text29 = QStringLiteral("0.00");
};
inline constexpr const char* kSelectPlacement = "Please Select the Placement";
// The border or trimming fabric for the ticked placements, and its cost.
void CalTrims(TrimBoxes& boxes);
// "&Calcurlate": kSelectPlacement when no placement is ticked (nothing changed), else CalTrims and "".
QString CalculateTrims(TrimBoxes& boxes);
// "&Round Up" of the trim metres; the cost is left unformatted. Does nothing (false) when no
// trim amount was calculated, which would otherwise charge a metre of a trim nobody chose.
bool TrimRoundUp(TrimBoxes& boxes);

// The fabric price less VAT: price × 100 ÷ (100 + rate), "0.00". A rate of 0 or less only
// reformats; a price that is no number, or an existing item being edited, is left unchanged.
QString PriceExVat(const QString& price, const QString& rate, bool editingExistingItem);

// The one-line description of a curtain item in the job.
struct DescriptionBoxes {
    QString TxtRoom, CboCurtainStyle, TxtDescription, Text11, unitCaption, Text1, Text13, Text4, Text16,
        Text10;
    bool tieBacks = false, lined = false, interlined = false;
    QString Combo11, FText46;
};
QString CurtainDescription(const DescriptionBoxes& boxes);

// The pleat calculator's line.
enum class PleatKind { None, Goblet, French, Pinch };
inline constexpr const char* kSelectPleat = "Please select a Curtain Pleat";
inline constexpr const char* kTrackTooShort =
    "The track size must be more than 4 inches: 2 inches stay free at each side of each curtain.";
inline constexpr const char* kPleatsNotWhole = "The number of goblets or pleats must be a whole number.";
inline constexpr const char* kPleatsTooMany =
    "The pleats are too many for the track: each would be narrower than 0.1 inches.";
struct PleatResult {
    bool ok = false;
    QString text; // the line, or the message to show when not ok
};
// The line for a track of `track` inches between the finials and `pleats` pleats a curtain, both
// figures of 0 or more as the calculator's boxes made them. No pleats take the whole room.
PleatResult PleatLine(PleatKind kind, double track, double pleats);
// The caption the wizard's auto-measure option takes for the kind, "Goblet - Track X by 2.5".
QString PleatAutoMeasureCaption(PleatKind kind);

} // namespace costing
