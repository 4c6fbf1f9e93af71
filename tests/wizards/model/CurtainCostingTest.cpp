// The curtain arithmetic as tables: the box texts in, the box texts the wizard shows out.
#include "wizards/model/CurtainCosting.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>

using namespace costing;

// Lets gtest show a QString in a failed EXPECT_EQ as quoted text; gtest would otherwise print an
// object it cannot stream as a dump of its bytes.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Turns the tables' UTF-8 literals into box texts, so each case compares QString to QString, as
// the boxes hold them.
QString L(const char* text) {
    return QString::fromUtf8(text);
}

// ---- Fabric ----

struct FabricCase {
    // Also the test's name suffix, through the generator at INSTANTIATE_TEST_SUITE_P, so it must
    // be unique in the table and use only letters, digits and underscores.
    const char* name;
    // Inch box texts as typed, in the order the test puts them into Text1, Text2, Text3, Text4,
    // Text9 and Text5. A comma in a figure is allowed, as "1,000" shows.
    const char *track, *width, *fullness, *drop, *hem, *repeat;
    // With TimesTwoAndHalf or TimesThree the track is multiplied by 2.5 or 3 in place of the
    // fullness, which these rows still give as "2".
    AutoMeasure autoMeasure;
    MetricUnit unit;
    // widths, repeats, cut drop, metric cut drop, total inches, metres, multiplier, message
    const char *text7, *text6, *text40, *text41, *text8, *text10, *mTrack, *message;
};

// Traced on PlainFabric: 100 × 2 / 54 = 3.70 rounds up to 4 widths; the cut drop is drop plus hem,
// 90 + 9 = 99, or 251.46 cm at 2.54; the total is 4 × 99 = 396 inches. A repeat of 25 raises 99 to
// 4 whole repeats, 100, giving 254 and 400. A blank or zero repeat shows "Plain Fabric Used".
// Goblet gives 250 / 54 = 4.63, so 5 widths, and "1,000" gives 2000 / 54 = 37.04, so 38 widths and
// 38 × 99 = 3762.
const FabricCase kFabric[] = {
    {"PlainFabric", "100", "54", "2", "90", "9", "0", AutoMeasure::Cancel, MetricUnit::Centimetres, "4",
     "Plain Fabric Used", "99", "251.46", "396", "10.0", "1", ""},
    {"PatternRepeatCutsWholeRepeats", "100", "54", "2", "90", "9", "25", AutoMeasure::Cancel,
     MetricUnit::Centimetres, "4", "4", "100", "254", "400", "10.1", "1", ""},
    {"WholeWidthsStay", "100", "50", "2", "90", "9", "", AutoMeasure::Cancel, MetricUnit::Centimetres, "4",
     "Plain Fabric Used", "99", "251.46", "396", "10.0", "1", ""},
    {"HalfWidthRoundsUp", "135", "54", "1", "90", "9", "", AutoMeasure::Cancel, MetricUnit::Centimetres, "3",
     "Plain Fabric Used", "99", "251.46", "297", "7.5", "1", ""},
    {"ExactWholeMetres", "54", "54", "2", "70", "9", "", AutoMeasure::Cancel, MetricUnit::Centimetres, "2",
     "Plain Fabric Used", "79", "200.66", "158", "4.0", "1", ""},
    {"GobletTrackTimesTwoAndHalf", "100", "54", "2", "90", "9", "", AutoMeasure::TimesTwoAndHalf,
     MetricUnit::Centimetres, "5", "Plain Fabric Used", "99", "251.46", "495", "12.5", "2.5",
     "Goblet - Track X by 2.5 = 250"},
    {"BoxPleatTrackTimesThree", "100", "54", "2", "90", "9", "", AutoMeasure::TimesThree,
     MetricUnit::Centimetres, "6", "Plain Fabric Used", "99", "251.46", "594", "15.0", "3",
     "Box Pleated Track X by 3 = 300"},
    {"MillimetreCutDrop", "100", "54", "2", "90", "9", "", AutoMeasure::Cancel, MetricUnit::Millimetres, "4",
     "Plain Fabric Used", "99", "2514.6", "396", "10.0", "1", ""},
    {"ThousandsCommasIgnored", "1,000", "54", "2", "90", "9", "", AutoMeasure::Cancel,
     MetricUnit::Centimetres, "38", "Plain Fabric Used", "99", "251.46", "3762", "95.2", "1", ""},
    {"EmptyBoxesReadAsZero", "", "54", "", "", "", "", AutoMeasure::Cancel, MetricUnit::Centimetres, "0",
     "Plain Fabric Used", "0", "0", "0", "0.0", "1", ""},
};

class Fabric : public testing::TestWithParam<FabricCase> {};

// Fills only the input boxes and leaves every output at its default, so each expectation proves
// that CalculateFabric itself wrote that box.
TEST_P(Fabric, WorksOutWidthsCutDropAndMetres) {
    const FabricCase& c = GetParam();
    FabricBoxes b;
    b.Text1 = L(c.track);
    b.Text2 = L(c.width);
    b.Text3 = L(c.fullness);
    b.Text4 = L(c.drop);
    b.Text9 = L(c.hem);
    b.Text5 = L(c.repeat);
    b.autoMeasure = c.autoMeasure;
    b.unit = c.unit;
    const QString message = CalculateFabric(b);
    EXPECT_EQ(b.Text7, L(c.text7));
    EXPECT_EQ(b.Text6, L(c.text6));
    EXPECT_EQ(b.Text40, L(c.text40));
    EXPECT_EQ(b.Text41, L(c.text41));
    EXPECT_EQ(b.Text8, L(c.text8));
    EXPECT_EQ(b.Text10, L(c.text10));
    EXPECT_EQ(b.TxtMTrack, L(c.mTrack));
    EXPECT_EQ(message, L(c.message));
    // Every result comes from the inch boxes again, so a second run changes nothing.
    FabricBoxes again = b;
    // The copy keeps the first run's outputs as the second run's inputs, so any result read back
    // in as input would show here as a changed message, width count or metre figure.
    EXPECT_EQ(CalculateFabric(again), message);
    EXPECT_EQ(again.Text7, b.Text7);
    EXPECT_EQ(again.Text10, b.Text10);
}

// The generator makes each case's name the suffix, as in Table/Fabric.PlainFabric.
INSTANTIATE_TEST_SUITE_P(Table, Fabric, testing::ValuesIn(kFabric),
                         [](const testing::TestParamInfo<FabricCase>& p) { return p.param.name; });

// With a fabric width of 0 the widths cannot be divided out, so the 7 already in Text7 is kept and
// the total is still worked from it: 7 × 99 = 693, the 99 coming from the 90 drop and the boxes'
// default hem.
TEST(FabricSteps, ZeroFabricWidthKeepsThePreviousWidthsWithoutAMessage) {
    FabricBoxes b;
    b.Text1 = QStringLiteral("100");
    b.Text2 = QStringLiteral("0");
    b.Text4 = QStringLiteral("90");
    b.Text7 = QStringLiteral("7");
    EXPECT_EQ(CalculateFabric(b), QString());
    EXPECT_EQ(b.Text7, QStringLiteral("7"));
    EXPECT_EQ(b.Text8, QStringLiteral("693"));
}

// Goblet first turns the 100 track into 250. Cancelling puts the multiplier back to 1, clears the
// auto track to 0 and works the widths out again from the fullness: 100 × 2 / 54 rounds up to 4,
// not the 5 that 250 / 54 gave.
TEST(FabricSteps, CancelAfterGobletReturnsToFullnessMode) {
    FabricBoxes b;
    b.Text1 = QStringLiteral("100");
    b.Text4 = QStringLiteral("90");
    b.autoMeasure = AutoMeasure::TimesTwoAndHalf;
    CalculateFabric(b);
    ASSERT_EQ(b.TxtAutoTrack, QStringLiteral("250"));
    EXPECT_EQ(CancelAutoMeasure(b), QString());
    EXPECT_EQ(b.TxtMTrack, QStringLiteral("1"));
    EXPECT_EQ(b.TxtAutoTrack, QStringLiteral("0"));
    EXPECT_EQ(b.Text7, QStringLiteral("4"));
}

// The message is the pleat option's caption, then " = ", then the multiplied track: 84 × 2.5 =
// 210.
TEST(FabricSteps, CaptionOfThePleatOptionNamesTheMessage) {
    FabricBoxes b;
    b.Text1 = QStringLiteral("84");
    b.autoMeasure = AutoMeasure::TimesTwoAndHalf;
    b.Option3Caption = QStringLiteral("French - Track X by 2.5");
    EXPECT_EQ(CalculateFabric(b), QStringLiteral("French - Track X by 2.5 = 210"));
}

// A blank metre box counts as "0" metres. Cost multiplies quantity by price and always shows two
// decimals: 10.0 × 12.50 = 125.00, and a blank quantity gives 0.00.
TEST(FabricSteps, FabricCostFollowsTheMetres) {
    EXPECT_EQ(FabricCostMetres(QString()), QStringLiteral("0"));
    EXPECT_EQ(FabricCostMetres(QStringLiteral("10.0")), QStringLiteral("10.0"));
    EXPECT_EQ(Cost(FabricCostMetres(QStringLiteral("10.0")), QStringLiteral("12.50")),
              QStringLiteral("125.00"));
    EXPECT_EQ(Cost(QString(), QStringLiteral("12.50")), QStringLiteral("0.00"));
}

// ---- Rounding up ----

struct RoundUpCase {
    // The figure as typed into the box.
    const char* text;
    // Counts rounds a whole-number count up and leaves whole values alone; Metres always goes to
    // the next whole metre.
    RoundUpForm form;
    const char* expected;
};

class RoundUp : public testing::TestWithParam<RoundUpCase> {};

// Counts looks only at three decimals: 3.04 becomes 4, but 2.0004 reads as the whole 2.000 and is
// handed back untouched. Metres steps past even a whole figure, 4.0 to 5, and turns a blank or 0
// into 1. A blank stays blank only under Counts.
TEST_P(RoundUp, LooksAtThreeDecimals) {
    EXPECT_EQ(RoundUpValue(L(GetParam().text), GetParam().form), L(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoundUp,
    testing::Values(
        RoundUpCase{"3.7037", RoundUpForm::Counts, "4"}, RoundUpCase{"4", RoundUpForm::Counts, "4"},
        RoundUpCase{"2.5", RoundUpForm::Counts, "3"}, RoundUpCase{"3.04", RoundUpForm::Counts, "4"},
        RoundUpCase{"2.0004", RoundUpForm::Counts, "2.0004"}, RoundUpCase{"", RoundUpForm::Counts, ""},
        RoundUpCase{"10.1", RoundUpForm::Metres, "11"}, RoundUpCase{"4.5", RoundUpForm::Metres, "5"},
        RoundUpCase{"4.0", RoundUpForm::Metres, "5"}, RoundUpCase{"4.0004", RoundUpForm::Metres, "5"},
        RoundUpCase{"", RoundUpForm::Metres, "1"}, RoundUpCase{"0", RoundUpForm::Metres, "1"}));

// Unticked, the text is returned unchanged. Ticked, it takes the Metres form, so 4.0 becomes 5.
TEST(RoundUpCheck, AppliesTheMetresFormOnlyWhenTicked) {
    EXPECT_EQ(RoundUpCheck(false, QStringLiteral("10.1")), QStringLiteral("10.1"));
    EXPECT_EQ(RoundUpCheck(true, QStringLiteral("10.1")), QStringLiteral("11"));
    EXPECT_EQ(RoundUpCheck(true, QStringLiteral("4.0")), QStringLiteral("5"));
}

// 2.675 is held in binary just under 2.675, and 0.1 + 0.2 just over 0.3. These outputs show that
// rounding works on the decimal form, half away from zero for either sign, and not on the binary
// value.
TEST(ShownValues, RoundHalfAwayFromZeroOnTheDecimalForm) {
    EXPECT_EQ(Money(2.675), QStringLiteral("2.68"));
    EXPECT_EQ(Money(-2.675), QStringLiteral("-2.68"));
    EXPECT_EQ(Fixed1(0.25), QStringLiteral("0.3"));
    EXPECT_EQ(Plain(0.1 + 0.2), QStringLiteral("0.3"));
}

// ---- Costs and ex-VAT ----

TEST(SmallCosts, ACostIsQuantityTimesPriceToThePenny) {
    // 5.5 × 0.50 = 2.75 and 4 × 15.00 = 60.00, both to two decimals.
    EXPECT_EQ(Cost(QStringLiteral("5.5"), QStringLiteral("0.50")), QStringLiteral("2.75"));
    EXPECT_EQ(Cost(QStringLiteral("4"), QStringLiteral("15.00")), QStringLiteral("60.00"));
}

struct ExVatCase {
    // Price and VAT rate as box texts; the rate is a percentage.
    const char *price, *rate;
    // When true, the price is returned exactly as given, whatever the rate.
    bool editing;
    const char* expected;
};

class ExVat : public testing::TestWithParam<ExVatCase> {};

// The price is divided by 1 plus the rate over 100: 11.75 / 1.175 = 10.00, and 24.00 / 1.175 =
// 20.4255, shown 20.43. A zero, blank or negative rate leaves the figure, still given two decimals
// ("11.7" becomes "11.70"). Commas are dropped and none are written back ("1,175.00" gives
// 1000.00). Text that is no number, even "12abc", comes back as typed.
TEST_P(ExVat, DividesOutTheRate) {
    const ExVatCase& c = GetParam();
    EXPECT_EQ(PriceExVat(L(c.price), L(c.rate), c.editing), L(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExVat,
    testing::Values(ExVatCase{"11.75", "17.5", false, "10.00"}, ExVatCase{"10.50", "5", false, "10.00"},
                    ExVatCase{"11.75", "0", false, "11.75"}, ExVatCase{"11.7", "", false, "11.70"},
                    ExVatCase{"11.75", "-5", false, "11.75"}, ExVatCase{"1,175.00", "17.5", false, "1000.00"},
                    ExVatCase{"abc", "17.5", false, "abc"}, ExVatCase{"12abc", "17.5", false, "12abc"},
                    ExVatCase{"11.75", "17.5", true, "11.75"}, ExVatCase{"24.00", "20", false, "20.00"},
                    ExVatCase{"24.00", "17.5", false, "20.43"}));

// ---- Borders and trimmings ----

struct TrimCase {
    // The case's name suffix, as for the fabric table.
    const char* name;
    // The Combo11 text. Only "Border" and "Trimming" are worked out here; another kind is tested
    // below.
    const char* kind;
    // The placement ticks Check5 to Check9: all sides, top, bottom, two sides, four sides.
    bool all, top, bottom, two, four;
    // Border cut size and fabric width in inches. The trimming rows give a cut of 0.
    const char *cut, *fabricWidth;
    const char *inches, *metres, *cost; // cost at 2.00 a metre
};

// Every row works from 4 curtain widths and 100-inch drop cuts, so only kind, placement, cut and
// fabric width change the amount. Where two-sides and four-sides are both ticked, the row named
// for it shows which one wins. Each cost is the metres times 2.00, as 4.56 × 2 = 9.12.
const TrimCase kTrims[] = {
    {"BorderAllSides", "Border", true, false, false, false, false, "10", "54", "180", "4.56", "9.12"},
    {"BorderTop", "Border", false, true, false, false, false, "10", "54", "40", "1.01", "2.02"},
    {"BorderTopAndBottomWithFourSides", "Border", false, true, true, false, true, "10", "54", "180", "4.56",
     "9.12"},
    {"BorderTwoSidesNarrowFabricTakesTwoDrops", "Border", false, false, false, true, false, "30", "54", "200",
     "5.06", "10.12"},
    {"BorderFourSidesNarrowFabric", "Border", false, false, false, false, true, "10", "30", "200", "5.06",
     "10.12"},
    {"BorderTwoSidesDecidesOverFour", "Border", false, false, false, true, true, "20", "54", "100", "2.53",
     "5.06"},
    {"BorderAllSidesNarrowFabric", "Border", true, false, false, false, false, "20", "54", "360", "9.11",
     "18.22"},
    {"TrimmingAllSides", "Trimming", true, false, false, false, false, "0", "54", "832", "21.06", "42.12"},
    {"TrimmingTopAndTwoSides", "Trimming", false, true, false, true, false, "0", "54", "416", "10.53",
     "21.06"},
    {"TrimmingBottomAndFourSides", "Trimming", false, false, true, false, true, "0", "54", "616", "15.59",
     "31.18"},
    {"TrimmingFourSidesDecidesOverTwo", "Trimming", false, false, false, true, true, "0", "54", "400",
     "10.13", "20.26"},
};

class Trims : public testing::TestWithParam<TrimCase> {};

TEST_P(Trims, PlacementGivesTheAmount) {
    const TrimCase& c = GetParam();
    TrimBoxes b;
    b.Combo11 = L(c.kind);
    b.Check5 = c.all;
    b.Check6 = c.top;
    b.Check7 = c.bottom;
    b.Check8 = c.two;
    b.Check9 = c.four;
    b.TxtCurtainWidths = QStringLiteral("4");
    b.TxtBorderCutSize = L(c.cut);
    b.TxtFabricWidth = L(c.fabricWidth);
    b.TxtDropCuts = QStringLiteral("100");
    b.Combo7 = QStringLiteral("2.00");
    // An empty return means no message for the user. Text28 repeats the metres and Text29 holds
    // the cost.
    EXPECT_EQ(CalculateTrims(b), QString());
    EXPECT_EQ(b.TxtAmountInches, L(c.inches));
    EXPECT_EQ(b.TxtAmountMetres, L(c.metres));
    EXPECT_EQ(b.Text28, L(c.metres));
    EXPECT_EQ(b.Text29, L(c.cost));
}

INSTANTIATE_TEST_SUITE_P(Table, Trims, testing::ValuesIn(kTrims),
                         [](const testing::TestParamInfo<TrimCase>& p) { return p.param.name; });

// With no placement ticked the placement message is returned, and the amounts already in the boxes
// stay as they were.
TEST(TrimSteps, NoPlacementAsksForOneAndChangesNothing) {
    TrimBoxes b;
    b.TxtAmountInches = QStringLiteral("40");
    b.TxtAmountMetres = QStringLiteral("1.01");
    EXPECT_EQ(CalculateTrims(b), QString::fromLatin1(kSelectPlacement));
    EXPECT_EQ(b.TxtAmountInches, QStringLiteral("40"));
    EXPECT_EQ(b.TxtAmountMetres, QStringLiteral("1.01"));
}

// This calls CalTrims directly, not CalculateTrims. For a kind other than Border or Trimming the
// inches are set to 0, but the typed 3.00 metres stand and are priced: 3.00 × 2.00 = 6.00.
TEST(TrimSteps, AnotherKindComputesNoAmountAndKeepsTheMetres) {
    TrimBoxes b;
    b.Combo11 = QStringLiteral("Frill");
    b.Check5 = true;
    b.TxtAmountInches = QStringLiteral("40");
    b.TxtAmountMetres = QStringLiteral("3.00");
    b.Combo7 = QStringLiteral("2.00");
    CalTrims(b);
    EXPECT_EQ(b.TxtAmountInches, QStringLiteral("0"));
    EXPECT_EQ(b.TxtAmountMetres, QStringLiteral("3.00"));
    EXPECT_EQ(b.Text28, QStringLiteral("3.00"));
    EXPECT_EQ(b.Text29, QStringLiteral("6.00"));
}

// The metres go up as in the Metres form, 4.56 to 5 and even 2.00 to 3. The cost is written
// without forcing two decimals: 5 × 7.50 gives "37.5", not "37.50".
TEST(TrimSteps, RoundUpWritesTheCostUnformatted) {
    const struct {
        const char *metres, *rounded, *cost;
    } rows[] = {{"4.56", "5", "37.5"}, {"2.00", "3", "22.5"}};
    for (const auto& row : rows) {
        TrimBoxes b;
        b.TxtAmountMetres = L(row.metres);
        b.Combo7 = QStringLiteral("7.50");
        EXPECT_TRUE(TrimRoundUp(b));
        EXPECT_EQ(b.TxtAmountMetres, L(row.rounded));
        EXPECT_EQ(b.Text28, L(row.rounded));
        EXPECT_EQ(b.Text29, L(row.cost));
    }
}

// A zero or blank amount returns false and leaves the metre box as typed, yet still writes 0
// metres and a 0.00 cost.
TEST(TrimSteps, RoundUpWithoutATrimChargesNothing) {
    for (const char* metres : {"0", "0.00", ""}) {
        TrimBoxes b;
        b.TxtAmountMetres = L(metres);
        b.Combo7 = QStringLiteral("7.50");
        EXPECT_FALSE(TrimRoundUp(b)) << metres;
        EXPECT_EQ(b.TxtAmountMetres, L(metres));
        EXPECT_EQ(b.Text28, QStringLiteral("0"));
        EXPECT_EQ(b.Text29, QStringLiteral("0.00"));
    }
}

// ---- Units ----

FabricBoxes measured(const char* track, const char* width, const char* drop, const char* repeat,
                     const char* hem) {
    // Fills the inch boxes, then every metric box from them, as SetMetricUnit needs all of them
    // filled before it will change the unit.
    FabricBoxes b;
    b.Text1 = L(track);
    b.Text2 = L(width);
    b.Text4 = L(drop);
    b.Text5 = L(repeat);
    b.Text9 = L(hem);
    FillMetricFromInches(b);
    return b;
}

struct UnitCase {
    const char* name;
    // Millimetres gives ten times the centimetre figure.
    MetricUnit unit;
    Measure measure;
    // True converts the metric box into its inch box; false goes the other way.
    bool fromMetric;
    // The box converted from, as typed.
    const char *source, *expected; // the other box's text, or "" when it keeps "keep"
};

// 150 / 2.54 = 59.06 is shown 59.1 for a fabric width, while a track keeps two decimals (254 cm
// gives 100.00). The hem goes unrounded, 9 × 2.54 = 22.86. A blank source, or text such as "12cm"
// that is no number, leaves the other box as it was, shown by its "keep".
const UnitCase kUnits[] = {
    {"CentimetresToFabricWidth", MetricUnit::Centimetres, Measure::FabricWidth, true, "150", "59.1"},
    {"FabricWidthToCentimetres", MetricUnit::Centimetres, Measure::FabricWidth, false, "54", "137.16"},
    {"CentimetresToTrackTwoDecimals", MetricUnit::Centimetres, Measure::Track, true, "254", "100.00"},
    {"MillimetresToFabricWidth", MetricUnit::Millimetres, Measure::FabricWidth, true, "1500", "59.1"},
    {"FabricWidthToMillimetres", MetricUnit::Millimetres, Measure::FabricWidth, false, "54", "1371.6"},
    {"HemToCentimetresUnrounded", MetricUnit::Centimetres, Measure::Hem, false, "9", "22.86"},
    {"DropFromCentimetres", MetricUnit::Centimetres, Measure::Drop, true, "228.6", "90.0"},
    {"EmptySourceSkipped", MetricUnit::Centimetres, Measure::Drop, true, "", "keep"},
    {"NonNumberSkipped", MetricUnit::Centimetres, Measure::Repeat, false, "12cm", "keep"},
};

class Units : public testing::TestWithParam<UnitCase> {};

TEST_P(Units, ConvertOneBoxIntoItsPair) {
    const UnitCase& c = GetParam();
    FabricBoxes b;
    b.unit = c.unit;
    QString* inch = nullptr;
    QString* metric = nullptr;
    // Each measurement's inch box and the metric box paired with it.
    switch (c.measure) {
    case Measure::Track:
        inch = &b.Text1, metric = &b.Text11;
        break;
    case Measure::FabricWidth:
        inch = &b.Text2, metric = &b.Text12;
        break;
    case Measure::Drop:
        inch = &b.Text4, metric = &b.Text13;
        break;
    case Measure::Repeat:
        inch = &b.Text5, metric = &b.Text14;
        break;
    case Measure::Hem:
        inch = &b.Text9, metric = &b.Text19;
        break;
    }
    // The direction picks which box of the pair is read and which one is written.
    QString* source = c.fromMetric ? metric : inch;
    QString* target = c.fromMetric ? inch : metric;
    *source = L(c.source);
    *target = QStringLiteral("keep");
    if (c.fromMetric)
        ConvertMetricToInch(b, c.measure);
    else
        ConvertInchToMetric(b, c.measure);
    EXPECT_EQ(*target, L(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Table, Units, testing::ValuesIn(kUnits),
                         [](const testing::TestParamInfo<UnitCase>& p) { return p.param.name; });

// Before any conversion runs, the metric width default is 139.7, not 54 × 2.54 = 137.16.
TEST(MetricUnit, DesignDefaultsKeepTheirOwnMetricWidth) {
    const FabricBoxes b;
    EXPECT_EQ(b.Text2, QStringLiteral("54"));
    EXPECT_EQ(b.Text12, QStringLiteral("139.7"));
}

// Millimetres multiply the metric set and the metric cut drop by ten, as 137.16 becomes 1371.6 and
// 251.46 becomes 2514.6. The "unset" message shows that SetMetricUnit writes through the pointer,
// an empty text meaning no message.
TEST(MetricUnit, MillimetresMultiplyTheMetricSetAndCutDrop) {
    FabricBoxes b = measured("100", "54", "90", "0", "9");
    CalculateFabric(b);
    ASSERT_EQ(b.Text41, QStringLiteral("251.46"));
    ASSERT_TRUE(SetMetricUnit(b, MetricUnit::Millimetres));
    EXPECT_EQ(UnitCaption(b.unit), QStringLiteral("mm"));
    EXPECT_EQ((QStringList{b.Text11, b.Text12, b.Text13, b.Text14, b.Text19}),
              (QStringList{"2540", "1371.6", "2286", "0", "228.6"}));
    EXPECT_EQ(b.Text41, QStringLiteral("2514.6"));
    // Back to centimetres the set is refilled and the fabric worked out again.
    QString message = QStringLiteral("unset");
    ASSERT_TRUE(SetMetricUnit(b, MetricUnit::Centimetres, &message));
    EXPECT_EQ(message, QString());
    EXPECT_EQ(UnitCaption(b.unit), QStringLiteral("Cms"));
    EXPECT_EQ((QStringList{b.Text11, b.Text12, b.Text13, b.Text14, b.Text19}),
              (QStringList{"254", "137.16", "228.6", "0", "22.86"}));
    EXPECT_EQ(b.Text41, QStringLiteral("251.46"));
}

// A blank inch box (Text4) or a blank metric box (Text14) makes SetMetricUnit return false. The
// unit stays centimetres and the metric boxes keep their figures.
TEST(MetricUnit, AnyEmptyMeasurementIgnoresTheChange) {
    FabricBoxes b = measured("100", "54", "90", "0", "9");
    b.Text4.clear();
    const FabricBoxes before = b;
    EXPECT_FALSE(SetMetricUnit(b, MetricUnit::Millimetres));
    EXPECT_EQ(b.unit, MetricUnit::Centimetres);
    EXPECT_EQ(b.Text12, before.Text12);
    b = measured("100", "54", "90", "0", "9");
    b.Text14.clear();
    EXPECT_FALSE(SetMetricUnit(b, MetricUnit::Millimetres));
    EXPECT_EQ(b.unit, MetricUnit::Centimetres);
}

// Passing true with Text20 blank puts 2 in both Text20 and Text3. Passing false copies Text3 into
// Text20.
TEST(MetricUnit, LeavingAnEmptyFullnessPutsTwoInBothBoxes) {
    FabricBoxes b;
    b.Text20.clear();
    LeaveFullness(b, true);
    EXPECT_EQ(b.Text20, QStringLiteral("2"));
    EXPECT_EQ(b.Text3, QStringLiteral("2"));
    b.Text3 = QStringLiteral("2.5");
    LeaveFullness(b, false);
    EXPECT_EQ(b.Text20, QStringLiteral("2.5"));
}

// ---- Description ----

TEST(Description, NamesTheCurtainAndWhatItNeeds) {
    // The line runs room, style and description, then each measure as the metric figure with the
    // unit caption and the inches in brackets, then the fabric and its metres. The trim box here
    // holds its prompt text, which is never copied into the line, but while it is filled the
    // border is named. Cleared, and with no lining, the line ends after the fabric. Tie backs,
    // lining and interlining each add a "#" part in that order.
    DescriptionBoxes b;
    b.TxtRoom = QStringLiteral("1");
    b.CboCurtainStyle = QStringLiteral("Pencil Pleat");
    b.TxtDescription = QStringLiteral("Lounge");
    b.Text11 = QStringLiteral("152.40");
    b.unitCaption = QStringLiteral("Cms");
    b.Text1 = QStringLiteral("60");
    b.Text13 = QStringLiteral("228.60");
    b.Text4 = QStringLiteral("90");
    b.Text16 = QStringLiteral("Velvet - V12");
    b.Text10 = QStringLiteral("12.5");
    b.lined = true;
    b.Combo11 = QStringLiteral("Border");
    b.FText46 = QStringLiteral("Enter Trim or Fabric Name Etc Here");
    EXPECT_EQ(
        CurtainDescription(b),
        QStringLiteral("1 - Pencil Pleat - Lounge Track Width = 152.40Cms (60ins) X Drop = 228.60Cms (90ins) "
                       "# Fabric = Velvet - V12 Qty = 12.5 Mts #  # Lined. # Border Required "));
    b.lined = false;
    b.FText46.clear();
    EXPECT_TRUE(CurtainDescription(b).endsWith(QLatin1String("12.5 Mts # ")));
    b.tieBacks = true;
    b.lined = true;
    b.interlined = true;
    EXPECT_TRUE(
        CurtainDescription(b).endsWith(QLatin1String(" Mts #  # Tie backs Needed. # Lined. # Interlined")));
}

// ---- Pleats ----

struct PleatCase {
    const char* name;
    PleatKind kind;
    // Track in inches and pleat count as figures; a count with a fractional part is refused.
    double track, pleats;
    bool ok;
    const char* text;
};

// The figures as the calculator's boxes made them; a box that is no figure is refused by its
// caption before any line is worked out (the calculator's window tests).
const PleatCase kPleats[] = {
    {"Goblet", PleatKind::Goblet, 100, 5, true,
     "Goblets = 5 @ 9.6 ins - Spaces = 4 @ 9.6 ins - with 2 ins at each side."},
    {"Pinch", PleatKind::Pinch, 120, 6, true,
     "Pinch = 6 @ 9.7 ins - Spaces = 5 @ 9.7 ins - with 2 ins at each side."},
    {"FrenchWholeWidth", PleatKind::French, 84, 4, true,
     "French = 4 @ 10 ins - Spaces = 3 @ 10 ins - with 2 ins at each side."},
    {"NoPleatsTakesTheWholeRoom", PleatKind::Goblet, 100, 0, true,
     "Goblets = 0 @ 48 ins - Spaces = 0 @ 48 ins - with 2 ins at each side."},
    {"NoKind", PleatKind::None, 100, 5, false, kSelectPleat},
    {"TrackOfFourInches", PleatKind::Goblet, 4, 5, false, kTrackTooShort},
    {"NoTrack", PleatKind::Goblet, 0, 5, false, kTrackTooShort},
    {"TrackJustAboveFour", PleatKind::Goblet, 4.4, 1, true,
     "Goblets = 1 @ 0.2 ins - Spaces = 0 @ 0.2 ins - with 2 ins at each side."},
    {"PartOfAPleat", PleatKind::Goblet, 100, 2.5, false, kPleatsNotWhole},
    // 48 inches shared by 1000 pleats leaves each 0.048, shown 0.0.
    {"PleatsNarrowerThanShown", PleatKind::French, 100, 1000, false, kPleatsTooMany},
    {"ThePleatsOfTheLongestTrack", PleatKind::Goblet, 1e12, 1e12, true,
     "Goblets = 1000000000000 @ 0.5 ins - Spaces = 999999999999 @ 0.5 ins - with 2 ins at each side."},
};

class Pleats : public testing::TestWithParam<PleatCase> {};

TEST_P(Pleats, LineOrMessage) {
    const PleatCase& c = GetParam();
    // ok tells a worked line from a message; text holds one or the other.
    const PleatResult r = PleatLine(c.kind, c.track, c.pleats);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.text, L(c.text));
}

INSTANTIATE_TEST_SUITE_P(Table, Pleats, testing::ValuesIn(kPleats),
                         [](const testing::TestParamInfo<PleatCase>& p) { return p.param.name; });

// The caption is the kind's name followed by " - Track X by 2.5", the same text CalculateFabric's
// message starts with.
TEST(PleatCaption, NamesTheKind) {
    EXPECT_EQ(PleatAutoMeasureCaption(PleatKind::Goblet), QStringLiteral("Goblet - Track X by 2.5"));
    EXPECT_EQ(PleatAutoMeasureCaption(PleatKind::French), QStringLiteral("French - Track X by 2.5"));
    EXPECT_EQ(PleatAutoMeasureCaption(PleatKind::Pinch), QStringLiteral("Pinch - Track X by 2.5"));
}

} // namespace
