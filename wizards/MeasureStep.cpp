/*
 * Builds and runs the fabric measurement step: paired inch and metric boxes, an auto-measure group
 * and read-only result boxes. Most handlers copy the boxes into a costing::FabricBoxes, let a
 * costing function work on the copy, and write back only the texts that changed. The metric unit
 * lives in the window's shared state, so conversions, captions and the record agree. Check4 with
 * m_withVat keeps both the price as typed and the price without VAT, so unticking restores the
 * typed one. Bindings gives the window every field's box, ordered for checking.
 */
#include "wizards/CurtainSteps.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"
#include "wizards/WizardControls.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace wizardcontrols;

namespace {

// The colour of the measurement set being typed into.
const QColor kInputColour(255, 224, 192);

} // namespace

void MeasureStep::BuildHidden(QWidget* hidden) {
    // Both boxes live on the hidden widget. Restore sets TxtMTrack to the stored multiplier "2.5",
    // "3" or "1". Text17 follows the metres, and each change of it recosts the fabric.
    TxtMTrack = box(hidden, QStringLiteral("TxtMTrack"));
    Text17 = box(hidden, QStringLiteral("Text17"));
}

void MeasureStep::Build(QGroupBox* frame, QFormLayout* form) {
    QWidget* f = frame;
    auto* grid = new QGridLayout;
    form->addRow(grid);
    Check1 = named<QCheckBox>(f, QStringLiteral("Check1"), QStringLiteral("Input Measurement in Inches"));
    Label60 = named<QLabel>(f, QStringLiteral("Label60"), QStringLiteral("Cms"));
    Label62 = named<QLabel>(f, QStringLiteral("Label62"), QStringLiteral("Cms"));
    FrameConvert = named<QGroupBox>(f, QStringLiteral("FrameConvert"), QStringLiteral("Convert to:"));
    // Both unit options share the object name "Option11" and are told apart by their Index
    // property of 0 or 1. Centimetres is checked at the start.
    Option11[0] = named<QRadioButton>(FrameConvert, QStringLiteral("Option11"), QStringLiteral("Cms"));
    Option11[1] = named<QRadioButton>(FrameConvert, QStringLiteral("Option11"), QStringLiteral("mm"));
    Option11[0]->setProperty("Index", 0);
    Option11[1]->setProperty("Index", 1);
    Option11[0]->setChecked(true);
    Command12 = named<QPushButton>(FrameConvert, QStringLiteral("Command12"), QStringLiteral("?"));
    auto* unitRow = new QHBoxLayout(FrameConvert);
    for (QRadioButton* o : Option11)
        unitRow->addWidget(o);
    unitRow->addWidget(Command12);
    // The unit frame and the auto-measure frame start hidden.
    FrameConvert->setVisible(false);
    grid->addWidget(Check1, 0, 0, 1, 2);
    grid->addWidget(FrameConvert, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Inches"), f), 1, 1);
    grid->addWidget(Label62, 1, 2);
    struct Pair {
        const char* caption;
        QLineEdit** inch;
        const char* inchName;
        const char* inchText;
        QLineEdit** metric;
        const char* metricName;
        const char* metricText;
    };
    // Each row pairs an inch box with its metric partner and their starting texts. Fabric width
    // starts at 54 inches and 139.7 (54 × 2.54), and hem at 9 and 20.32 (9 × 2.54). Fullness is
    // unitless, so both of its boxes start at 2.
    const Pair pairs[] = {{"Track Width", &Text1, "Text1", "", &Text11, "Text11", ""},
                          {"Fabric Width", &Text2, "Text2", "54", &Text12, "Text12", "139.7"},
                          {"Fullness", &Text3, "Text3", "2", &Text20, "Text20", "2"},
                          {"Drop", &Text4, "Text4", "", &Text13, "Text13", ""},
                          {"Pattern Repeat", &Text5, "Text5", "", &Text14, "Text14", ""},
                          {"Hem Allowance", &Text9, "Text9", "9", &Text19, "Text19", "20.32"}};
    // Measurement rows start at row 2, below the checkbox row and the column captions.
    int row = 2;
    for (const Pair& p : pairs) {
        *p.inch = box(f, QString::fromLatin1(p.inchName), QString::fromLatin1(p.inchText));
        *p.metric = box(f, QString::fromLatin1(p.metricName), QString::fromLatin1(p.metricText));
        grid->addWidget(new QLabel(QString::fromLatin1(p.caption), f), row, 0);
        grid->addWidget(*p.inch, row, 1);
        grid->addWidget(*p.metric, row, 2);
        ++row;
    }
    FrameAutoMeasure =
        named<QGroupBox>(f, QStringLiteral("FrameAutoMeasure"), QStringLiteral("Auto Measure"));
    auto* measureRow = new QHBoxLayout(FrameAutoMeasure);
    Option3 = named<QRadioButton>(FrameAutoMeasure, QStringLiteral("Option3"),
                                  QStringLiteral("Goblet - Track X by 2.5"));
    Option4 = named<QRadioButton>(FrameAutoMeasure, QStringLiteral("Option4"),
                                  QStringLiteral("Box Pleated Track X by 3"));
    OptionCancel =
        named<QRadioButton>(FrameAutoMeasure, QStringLiteral("OptionCancel"), QStringLiteral("Cancel"));
    OptionCancel->setChecked(true);
    Command5 =
        named<QPushButton>(FrameAutoMeasure, QStringLiteral("Command5"), QStringLiteral("Goblet Wizard"));
    for (QWidget* o : std::initializer_list<QWidget*>{Option3, Option4, OptionCancel, Command5})
        measureRow->addWidget(o);
    FrameAutoMeasure->setVisible(false);
    grid->addWidget(FrameAutoMeasure, row++, 0, 1, 4);
    Command1 = named<QPushButton>(f, QStringLiteral("Command1"), QStringLiteral("Click to C&alculate "));
    CmdRoundUp = named<QPushButton>(f, QStringLiteral("CmdRoundUp"), QStringLiteral("R&ound Up"));
    Check13 = named<QCheckBox>(f, QStringLiteral("Check13"), QStringLiteral("Auto Roundup"));
    grid->addWidget(Command1, row, 0);
    grid->addWidget(CmdRoundUp, row, 1);
    grid->addWidget(Check13, row++, 2);
    Text7 = box(f, QStringLiteral("Text7"));
    Text6 = box(f, QStringLiteral("Text6"));
    Text40 = box(f, QStringLiteral("Text40"), QStringLiteral("0"));
    Text41 = box(f, QStringLiteral("Text41"), QStringLiteral("0"));
    Text8 = box(f, QStringLiteral("Text8"));
    Text10 = box(f, QStringLiteral("Text10"));
    TxtAutoTrack = box(f, QStringLiteral("TxtAutoTrack"), QStringLiteral("0"));
    Text18 = box(f, QStringLiteral("Text18"), QStringLiteral("0.00"));
    // Worked out from the boxes above: typed over, they would price what was not measured.
    for (QLineEdit* result : {Text7, Text6, Text40, Text41, Text8, TxtAutoTrack, Text18})
        result->setReadOnly(true);
    Label14 = named<QLabel>(f, QStringLiteral("Label14"), QString());
    Check4 = named<QCheckBox>(f, QStringLiteral("Check4"), QStringLiteral("Price includes Vat/Tax"));
    cboVAT = combo(f, QStringLiteral("cboVAT"));
    // The VAT rate box stays hidden, yet PriceExVat still reads its current text.
    cboVAT->setVisible(false);
    const std::pair<const char*, QLineEdit*> results[] = {{"Widths", Text7},
                                                          {"Patterns per Drop", Text6},
                                                          {"Cut Drop (in)", Text40},
                                                          {"Cut Drop (Cms)", Text41},
                                                          {"Total Length (in)", Text8},
                                                          {"Metres", Text10},
                                                          {"Multiplied Track", TxtAutoTrack},
                                                          {"Fabric Cost", Text18}};
    for (const auto& [caption, b] : results) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), f), row, 0);
        grid->addWidget(b, row++, 1);
        // Label60 carries the metric unit's caption beside the metric cut drop.
        if (b == Text41)
            grid->addWidget(Label60, row - 1, 2);
    }
    grid->addWidget(Label14, row++, 0, 1, 4);
    Label30 = named<QLabel>(f, QStringLiteral("Label30"), QString());
    Label31 = named<QLabel>(f, QStringLiteral("Label31"), QString());
    Label11 = named<QLabel>(f, QStringLiteral("Label11"), QString());
    for (QLabel* remark : {Label30, Label31, Label11})
        grid->addWidget(remark, row++, 0, 1, 4);
    grid->addWidget(Check4, row, 0);
    grid->addWidget(cboVAT, row, 1);
}

void MeasureStep::Connect() {
    // Calculating clears keepStored, so from then on a reopened item's figures are worked out
    // again on entering the tape step, like a new item's.
    QObject::connect(Command1, &QPushButton::clicked, &w.Window(), [this] {
        w.Shared().keepStored = false;
        CalculateFabric();
    });
    QObject::connect(CmdRoundUp, &QPushButton::clicked, &w.Window(), [this] { CmdRoundUp_Click(); });
    QObject::connect(Command12, &QPushButton::clicked, &w.Window(), [this] { Command12_Click(); });
    QObject::connect(Option3, &QRadioButton::clicked, &w.Window(),
                     [this] { AutoMeasure_Click(costing::AutoMeasure::TimesTwoAndHalf); });
    QObject::connect(Option4, &QRadioButton::clicked, &w.Window(),
                     [this] { AutoMeasure_Click(costing::AutoMeasure::TimesThree); });
    QObject::connect(OptionCancel, &QRadioButton::clicked, &w.Window(),
                     [this] { AutoMeasure_Click(costing::AutoMeasure::Cancel); });
    for (int i = 0; i < 2; ++i)
        QObject::connect(Option11[size_t(i)], &QRadioButton::clicked, &w.Window(),
                         [this, i] { Option11_Click(i); });
    QObject::connect(Check1, &QCheckBox::clicked, &w.Window(), [this] { Check1_Click(); });
    const std::pair<QLineEdit*, costing::Measure> inches[] = {{Text1, costing::Measure::Track},
                                                              {Text2, costing::Measure::FabricWidth},
                                                              {Text4, costing::Measure::Drop},
                                                              {Text5, costing::Measure::Repeat},
                                                              {Text9, costing::Measure::Hem}};
    // The window is installed as Text2's event filter, so its key presses reach the window before
    // the box takes them.
    Text2->installEventFilter(&w.Window());
    for (const auto& [b, m] : inches) {
        // The binding is copied to a local because C++17 lambdas cannot capture structured
        // bindings.
        const costing::Measure measure = m;
        QObject::connect(b, &QLineEdit::editingFinished, &w.Window(),
                         [this, measure] { InchBox_LostFocus(measure); });
    }
    const std::pair<QLineEdit*, costing::Measure> metric[] = {{Text11, costing::Measure::Track},
                                                              {Text12, costing::Measure::FabricWidth},
                                                              {Text13, costing::Measure::Drop},
                                                              {Text14, costing::Measure::Repeat},
                                                              {Text19, costing::Measure::Hem}};
    for (const auto& [b, m] : metric) {
        const costing::Measure measure = m;
        QObject::connect(b, &QLineEdit::editingFinished, &w.Window(),
                         [this, measure] { MetricBox_LostFocus(measure); });
    }
    // Fullness boxes copy each other on every keystroke, and LeaveFullness runs only when editing
    // finishes.
    QObject::connect(Text3, &QLineEdit::editingFinished, &w.Window(), [this] { Fullness_LostFocus(false); });
    QObject::connect(Text20, &QLineEdit::editingFinished, &w.Window(), [this] { Fullness_LostFocus(true); });
    // The hem is converted to metric on every change, not only when focus leaves.
    QObject::connect(Text9, &QLineEdit::textChanged, &w.Window(), [this] { Text9_Change(); });
    QObject::connect(Text3, &QLineEdit::textChanged, &w.Window(), [this] { Fullness_Change(false); });
    QObject::connect(Text20, &QLineEdit::textChanged, &w.Window(), [this] { Fullness_Change(true); });
    QObject::connect(Text10, &QLineEdit::textChanged, &w.Window(), [this] { Text10_Change(); });
    QObject::connect(Text17, &QLineEdit::textChanged, &w.Window(), [this] { FabricCost(); });
    QObject::connect(Check4, &QCheckBox::clicked, &w.Window(), [this](bool ticked) { Check4_Click(ticked); });
    QObject::connect(Command5, &QPushButton::clicked, &w.Window(), [this] { w.Command5_Click(); });
}

// Entering the tape step works the fabric out again from the measurements (a reopened item
// keeps its stored figures).
void MeasureStep::Entering(int step) {
    // Step index 2 is the tape step. A reopened item skips this while keepStored holds.
    if (step == 2 && !w.Shared().keepStored) {
        CalculateFabric();
        RoundUpCheck();
    }
}

void MeasureStep::Changed(CurtainRecord::Field field) {
    // Only a change of the fabric price concerns the VAT tick.
    if (field != &CurtainRecord::fabricPrice)
        return;
    // Another price replaced the one taken off its VAT: the tick no longer speaks for it.
    if (Check4->isChecked() && !(m_withVat && w.Text(&CurtainRecord::fabricPrice) == m_withVat->second)) {
        // After a tick, m_withVat holds the typed price and its VAT-free form. If the user then
        // types another price, the shown price no longer matches the pair's second, so both the
        // pair and the tick are cleared.
        m_withVat.reset();
        Check4->setChecked(false);
    }
    FabricCost();
    showFabricPrice();
}

void MeasureStep::Enter() {
    // An empty metre count becomes "0" before it is costed.
    if (Text10->text().isEmpty())
        Text10->setText(QStringLiteral("0"));
    Text17->setText(costing::FabricCostMetres(Text10->text()));
    showFabricPrice();
}

// The price the fabric cost is worked at, whatever changed it last.
void MeasureStep::showFabricPrice() {
    Label14->setText(QStringLiteral("Fabric price per metre = ") + w.Text(&CurtainRecord::fabricPrice) +
                     QStringLiteral(" This is the total for fabric and excludes Vat/Tax."));
}

void MeasureStep::TakeDefaults(bool preferencesSaved) {
    (void)preferencesSaved;
    // The preferences flag is unused here. The default rate of 17.5 goes into the edit text
    // whatever the list holds.
    fillNumbers(cboVAT, 0, 50, 0.5, QStringLiteral("0.0"));
    cboVAT->setEditText(QStringLiteral("17.5"));
}

void MeasureStep::TakeVatRate(const QString& rate) {
    cboVAT->setEditText(rate);
}

// A new item's price is the one typed or picked, without VAT until the user ticks that it
// holds it; a reopened item's is the price it was worked at.
void MeasureStep::Prepare() {
    // Paints the inch or metric set as the input set to match Check1.
    Check1_Click();
}

bool MeasureStep::Restore(CurtainRecord::Field field, const QString& value) {
    using R = CurtainRecord;
    // Only the exact text "True" counts as set.
    const bool on = value == QLatin1String("True");
    // The centimetres field picks a starting unit from the options, and "True" or an empty value
    // forces centimetres. The millimetres field can then override it, and sets the options and
    // both captions from the result.
    if (field == &R::centimetres) {
        // A record that selects neither unit leaves the options as they were.
        w.Shared().unit =
            Option11[1]->isChecked() ? costing::MetricUnit::Millimetres : costing::MetricUnit::Centimetres;
        if (on || value.isEmpty())
            w.Shared().unit = costing::MetricUnit::Centimetres;
        return true;
    }
    if (field == &R::millimetres) {
        if (on)
            w.Shared().unit = costing::MetricUnit::Millimetres;
        // The unit as stored: the metric boxes already hold their values in it.
        setOption(Option11[0], unit() == costing::MetricUnit::Centimetres);
        setOption(Option11[1], unit() == costing::MetricUnit::Millimetres);
        for (QLabel* l : {Label60, Label62})
            l->setText(costing::UnitCaption(unit()));
        return true;
    }
    if (field == &R::autoRoundUp) {
        // Only "1" ticks auto round-up. Any other value leaves Check13 as it was, and the field
        // still counts as restored.
        if (value == QLatin1String("1"))
            Check13->setChecked(true);
        return true;
    }
    // The stored option sets the mode the next calculation uses; the stored figures stand.
    const std::pair<R::Field, QRadioButton*> modes[] = {
        {&R::timesTwoAndHalf, Option3}, {&R::timesThree, Option4}, {&R::cancelAutoMeasure, OptionCancel}};
    // Indexed like modes: Option3 takes "2.5", Option4 "3" and Cancel "1". TxtMTrack changes only
    // for the option stored as "True".
    const char* const multipliers[] = {"2.5", "3", "1"};
    for (size_t i = 0; i < std::size(modes); ++i) {
        if (field != modes[i].first)
            continue;
        SetBoxText(modes[i].second, value);
        if (on)
            TxtMTrack->setText(QString::fromLatin1(multipliers[i]));
        return true;
    }
    // Any other field falls back to the window, which sets its bound box directly.
    return false;
}

void MeasureStep::Restored() {
    // Repaints the input set once Check1 holds its stored state.
    Check1_Click();
}

std::vector<QWidget*> MeasureStep::Sources() const {
    // The boxes and options the user sets. The worked-out results are not among them.
    return {Text1,  Text2,  Text3,  Text4,  Text5,   Text9,   Text11,      Text12,
            Text13, Text14, Text19, Text20, Option3, Option4, OptionCancel};
}

// Runs before the fabric width takes the key.
void MeasureStep::Filter(QObject* watched, QEvent* event) {
    if (watched == Text2 && event->type() == QEvent::KeyPress)
        Text2_KeyPress();
}

void MeasureStep::SelectTimesTwoAndHalf(const QString& caption) {
    // The pleat calculator's caption replaces Option3's text, and fabricBoxes passes it on.
    // Auto-measure runs only when the option was not already checked, so a repeated caption does
    // not recalculate.
    Option3->setText(caption);
    if (!Option3->isChecked()) {
        setOption(Option3, true);
        AutoMeasure_Click(costing::AutoMeasure::TimesTwoAndHalf);
    }
}

const char* MeasureStep::Help() const {
    return "Step 2 Costing for Fabric.";
}

costing::MetricUnit MeasureStep::unit() const {
    return w.Shared().unit;
}

costing::FabricBoxes MeasureStep::fabricBoxes() const {
    // A snapshot of the step's boxes. The auto-measure mode comes from the options, and Cancel is
    // used when neither Option3 nor Option4 is checked.
    costing::FabricBoxes b;
    b.Text1 = Text1->text();
    b.Text2 = Text2->text();
    b.Text3 = Text3->text();
    b.Text4 = Text4->text();
    b.Text5 = Text5->text();
    b.Text9 = Text9->text();
    b.Text11 = Text11->text();
    b.Text12 = Text12->text();
    b.Text13 = Text13->text();
    b.Text14 = Text14->text();
    b.Text19 = Text19->text();
    b.Text20 = Text20->text();
    b.TxtMTrack = TxtMTrack->text();
    b.TxtAutoTrack = TxtAutoTrack->text();
    b.Text7 = Text7->text();
    b.Text6 = Text6->text();
    b.Text40 = Text40->text();
    b.Text41 = Text41->text();
    b.Text8 = Text8->text();
    b.Text10 = Text10->text();
    b.autoMeasure = Option3->isChecked()   ? costing::AutoMeasure::TimesTwoAndHalf
                    : Option4->isChecked() ? costing::AutoMeasure::TimesThree
                                           : costing::AutoMeasure::Cancel;
    b.Option3Caption = Option3->text();
    b.Option4Caption = Option4->text();
    b.unit = unit();
    return b;
}

void MeasureStep::setFabricBoxes(const costing::FabricBoxes& b) {
    const std::pair<QLineEdit*, const QString*> boxes[] = {
        {Text1, &b.Text1},         {Text2, &b.Text2},
        {Text3, &b.Text3},         {Text4, &b.Text4},
        {Text5, &b.Text5},         {Text9, &b.Text9},
        {Text11, &b.Text11},       {Text12, &b.Text12},
        {Text13, &b.Text13},       {Text14, &b.Text14},
        {Text19, &b.Text19},       {Text20, &b.Text20},
        {TxtMTrack, &b.TxtMTrack}, {TxtAutoTrack, &b.TxtAutoTrack},
        {Text7, &b.Text7},         {Text6, &b.Text6},
        {Text40, &b.Text40},       {Text41, &b.Text41},
        {Text8, &b.Text8},         {Text10, &b.Text10}};
    // Only boxes whose text differs are set, so unchanged boxes emit no textChanged and handlers
    // such as Text9_Change and Text10_Change do not rerun.
    for (const auto& [box, text] : boxes)
        if (box->text() != *text)
            box->setText(*text);
    Option3->setText(b.Option3Caption);
    Option4->setText(b.Option4Caption);
    // The unit comes from the copy, so a costing function that changes it also changes the shared
    // state and the captions.
    w.Shared().unit = b.unit;
    for (QLabel* l : {Label60, Label62})
        l->setText(costing::UnitCaption(b.unit));
}

void MeasureStep::CalculateFabric() {
    // Works on a copy and writes it back before the costing message is shown, so the message
    // appears over the new figures.
    costing::FabricBoxes b = fabricBoxes();
    const QString message = costing::CalculateFabric(b);
    setFabricBoxes(b);
    showMessage(message, vb::vbInformation, QString::fromLatin1(costing::kAutoMeasureTitle));
}

void MeasureStep::RoundUpCheck() {
    // Rounds the metres only as Check13 allows, using the costing rule for auto round-up.
    Text10->setText(costing::RoundUpCheck(Check13->isChecked(), Text10->text()));
}

void MeasureStep::CmdRoundUp_Click() {
    // The button rounds the metres once and ticks auto round-up, so RoundUpCheck rounds again each
    // time the tape step is entered.
    Text10->setText(costing::RoundUpValue(Text10->text(), costing::RoundUpForm::Metres));
    Check13->setChecked(true);
}

void MeasureStep::AutoMeasure_Click(costing::AutoMeasure measure) {
    costing::FabricBoxes b = fabricBoxes();
    // The clicked mode is forced into the copy, whatever the options show at that moment. Cancel
    // undoes the auto-measure, and the other modes recalculate with their multiplier.
    b.autoMeasure = measure;
    const QString message =
        measure == costing::AutoMeasure::Cancel ? costing::CancelAutoMeasure(b) : costing::CalculateFabric(b);
    setFabricBoxes(b);
    showMessage(message, vb::vbInformation, QString::fromLatin1(costing::kAutoMeasureTitle));
}

// The unit the metric boxes hold changes only with their values: with a box empty the
// values cannot follow, so the previous unit comes back.
void MeasureStep::Option11_Click(int index) {
    costing::FabricBoxes b = fabricBoxes();
    const costing::MetricUnit wanted =
        index == 1 ? costing::MetricUnit::Millimetres : costing::MetricUnit::Centimetres;
    QString message;
    // SetMetricUnit refuses when the values cannot be converted. The boxes are then left untouched
    // and no message is shown.
    if (costing::SetMetricUnit(b, wanted, &message)) {
        setFabricBoxes(b);
        showMessage(message, vb::vbInformation, QString::fromLatin1(costing::kAutoMeasureTitle));
    }
    // The options are always reset to the shared unit. For example, with centimetres shown and a
    // refused switch to mm, the shared unit stays centimetres and Option11[0] is checked again.
    setOption(Option11[0], w.Shared().unit == costing::MetricUnit::Centimetres);
    setOption(Option11[1], w.Shared().unit == costing::MetricUnit::Millimetres);
}

void MeasureStep::Command12_Click() {
    MsgBox(QStringLiteral("All input measurement fields need information before this option will work."),
           vb::vbInformation);
}

// Ticked: measurements are typed in inches and the metric set follows; else the other way.
void MeasureStep::Check1_Click() {
    // Check1's caption follows the choice.
    const bool inches = Check1->isChecked();
    Check1->setText(inches ? QStringLiteral("Input Measument in Inches")
                           : QStringLiteral("Input Measument in Centimetres"));
    // The typed set is enabled and coloured kInputColour. The other set is disabled and takes the
    // window's base colour, so only one set can be typed into.
    const auto paint = [this](std::initializer_list<QLineEdit*> set, bool typed) {
        for (QLineEdit* b : set) {
            b->setEnabled(typed);
            QPalette colours = b->palette();
            colours.setColor(QPalette::Base,
                             typed ? kInputColour : w.Window().palette().color(QPalette::Base));
            b->setPalette(colours);
        }
    };
    paint({Text1, Text2, Text3, Text4, Text5, Text9}, inches);
    paint({Text11, Text12, Text13, Text14, Text19, Text20}, !inches);
}

void MeasureStep::InchBox_LostFocus(costing::Measure measure) {
    // An empty fabric width, repeat or hem is taken as 0 before it is converted.
    QLineEdit* const zeroWhenEmpty[] = {nullptr, Text2, nullptr, Text5, Text9};
    // The table is indexed by int(measure). A measure whose entry is nullptr is converted even
    // when its box is empty.
    if (QLineEdit* z = zeroWhenEmpty[int(measure)]; z && z->text().isEmpty())
        z->setText(QStringLiteral("0"));
    costing::FabricBoxes b = fabricBoxes();
    costing::ConvertInchToMetric(b, measure);
    setFabricBoxes(b);
}

// A key pressed in an empty fabric width first makes it "0". The 0 is selected, so a typed
// digit takes its place rather than following it.
void MeasureStep::Text2_KeyPress() {
    if (!Text2->text().isEmpty())
        return;
    Text2->setText(QStringLiteral("0"));
    Text2->selectAll();
}

void MeasureStep::MetricBox_LostFocus(costing::Measure measure) {
    // Converts the metric figure of this measure back to inches in the copy.
    costing::FabricBoxes b = fabricBoxes();
    costing::ConvertMetricToInch(b, measure);
    setFabricBoxes(b);
}

void MeasureStep::Fullness_LostFocus(bool metricBox) {
    costing::FabricBoxes b = fabricBoxes();
    // LeaveFullness is told which of the two fullness boxes was left.
    costing::LeaveFullness(b, metricBox);
    setFabricBoxes(b);
}

// The fabric cost follows the metres however they change (calculated, rounded or typed).
void MeasureStep::Text10_Change() {
    // Setting "0" reruns this handler, which then copies "0" to Text17. Text17's change recosts
    // the fabric.
    if (Text10->text().isEmpty())
        Text10->setText(QStringLiteral("0"));
    Text17->setText(Text10->text());
}

void MeasureStep::Fullness_Change(bool metricBox) {
    QLineEdit* from = metricBox ? Text20 : Text3;
    QLineEdit* to = metricBox ? Text3 : Text20;
    // The guard ends the back-and-forth: each copy fires the other box's handler, which finds the
    // texts equal and stops.
    if (to->text() != from->text())
        to->setText(from->text());
}

void MeasureStep::Text9_Change() {
    if (Text9->text().isEmpty()) {
        Text9->setText(QStringLiteral("0")); // runs this again with the 0
        return;
    }
    // When InchToMetric gives no value, Text19 keeps its old text.
    if (const std::optional<QString> metric = costing::InchToMetric(Text9->text(), unit()))
        Text19->setText(*metric);
}

void MeasureStep::FabricCost() {
    // The fabric cost comes from the whole document's worked figures, so every box that enters it
    // counts, not only the metres.
    Text18->setText(costing::Money(w.Document().Work().fabric));
}

// The price typed includes VAT: it is shown, and the fabric costed, with the VAT taken off
// once at the rate of the box. A price already shown without it is left as it is, and so is
// the price of an item of the job being edited, which it was worked at.
void MeasureStep::PriceExVat() {
    const QString price = w.Text(&CurtainRecord::fabricPrice);
    // If the shown price is already the VAT-free one, nothing happens, so ticking again never
    // takes VAT off twice.
    if (m_withVat && price == m_withVat->second)
        return;
    // The pair is stored before Set runs, so Changed, seeing the shown price equal to the pair's
    // second, keeps the tick.
    m_withVat = {price, costing::PriceExVat(price, cboVAT->currentText(), w.Shared().editing)};
    w.Set(&CurtainRecord::fabricPrice, m_withVat->second);
}

// Ticked, the price shown is the one typed with its VAT taken off; unticked, the price typed.
void MeasureStep::Check4_Click(bool ticked) {
    if (ticked) {
        PriceExVat();
        return;
    }
    // Without a pair there is no typed price to bring back.
    if (!m_withVat)
        return;
    const QString typed = m_withVat->first;
    // The pair is cleared before the typed price is shown, so the shown price is no longer taken
    // as VAT-free.
    m_withVat.reset();
    w.Set(&CurtainRecord::fabricPrice, typed);
}

void MeasureStep::FabricPicked(const FabricPick& pick) {
    // The remarks are cleared on every pick, even when nothing was picked.
    for (QLabel* remark : {Label30, Label31, Label11})
        remark->clear();
    if (pick.picked) {
        // Empty catalogue sizes become "0" before they are converted.
        Text12->setText(pick.widthCm.isEmpty() ? QStringLiteral("0") : pick.widthCm);
        Text14->setText(pick.repeatCm.isEmpty() ? QStringLiteral("0") : pick.repeatCm);
        // Product sizes are in centimetres, whatever unit the metric boxes show.
        const auto inches = [](const QString& cm, costing::Measure m) {
            // A size that cannot be converted shows as "0.0" inches.
            return costing::MetricToInch(cm, costing::MetricUnit::Centimetres, m)
                .value_or(QStringLiteral("0.0"));
        };
        Text2->setText(inches(Text12->text(), costing::Measure::FabricWidth));
        Text5->setText(inches(Text14->text(), costing::Measure::Repeat));
        Label11->setText(pick.remark);
        Label30->setText(QStringLiteral("Fabric width of ") + Text12->text() + QStringLiteral("cm (") +
                         Text2->text() + QStringLiteral("ins) has been entered in automatically."));
        Label31->setText(QStringLiteral("P-Repeat of ") + Text14->text() + QStringLiteral("cm (") +
                         Text5->text() + QStringLiteral("ins) has been entered in automatically."));
    }
    // A catalogue price is stored before VAT: it is costed as it stands.
    if (pick.picked) {
        m_withVat.reset();
        Check4->setChecked(false);
    }
    // The fabric is recalculated even when nothing was picked.
    CalculateFabric();
}

// The measurements are checked in the set the user types into first, so the message names the
// box that was typed into; a figure only copied into the other set is mended in its partner.
std::vector<CurtainStep::Binding> MeasureStep::Bindings() const {
    using R = CurtainRecord;
    // Captions name the unit, for example "Drop (" plus the unit caption plus ")". Fullness is
    // unitless and gets no suffix.
    const QString metric = QStringLiteral(" (") + costing::UnitCaption(unit()) + QLatin1Char(')');
    const QString inches = QStringLiteral(" (Inches)");
    struct Pair {
        const char* caption;
        R::Field inchField;
        QLineEdit* inch;
        R::Field metricField;
        QLineEdit* metric;
        bool unitless;
    };
    const Pair pairs[] = {{"Track Width", &R::track, Text1, &R::trackMetric, Text11, false},
                          {"Fabric Width", &R::fabricWidth, Text2, &R::fabricWidthMetric, Text12, false},
                          {"Fullness", &R::fullness, Text3, &R::fullnessMetric, Text20, true},
                          {"Drop", &R::drop, Text4, &R::dropMetric, Text13, false},
                          {"Pattern Repeat", &R::repeat, Text5, &R::repeatMetric, Text14, false},
                          {"Hem Allowance", &R::hem, Text9, &R::hemMetric, Text19, false}};
    const bool typedInInches = Check1->isChecked();
    std::vector<Binding> typed, copied;
    for (const Pair& p : pairs) {
        const QString caption = QString::fromLatin1(p.caption);
        // Each binding names its partner box as its last member, so a bad figure found in one set
        // can be mended from the other.
        const Binding inch{p.inchField, p.inch, p.unitless ? caption : caption + inches, FigureKind::Amount,
                           p.metric};
        const Binding centimetres{p.metricField, p.metric, p.unitless ? caption : caption + metric,
                                  FigureKind::Amount, p.inch};
        // With inches ticked, the six inch boxes are checked first and then the six metric ones;
        // unticked, the other way round.
        typed.push_back(typedInInches ? inch : centimetres);
        copied.push_back(typedInInches ? centimetres : inch);
    }
    typed.insert(typed.end(), copied.begin(), copied.end());
    // The metres enter the price, so they are bound through priced, unlike the shown results
    // below.
    typed.push_back(priced(&R::metres, Text10));
    // The worked-out results and the options are bound by field and box only, so they are stored
    // with the record.
    const std::vector<Binding> shown = {{&R::patternsPerDrop, Text6},   {&R::widths, Text7},
                                        {&R::totalInches, Text8},       {&R::cutDrop, Text40},
                                        {&R::cutDropMetric, Text41},    {&R::inchesInput, Check1},
                                        {&R::autoTrack, TxtAutoTrack},  {&R::timesTwoAndHalf, Option3},
                                        {&R::timesThree, Option4},      {&R::cancelAutoMeasure, OptionCancel},
                                        {&R::centimetres, Option11[0]}, {&R::millimetres, Option11[1]},
                                        {&R::autoRoundUp, Check13}};
    typed.insert(typed.end(), shown.begin(), shown.end());
    return typed;
}
