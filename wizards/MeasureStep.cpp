#include "wizards/CurtainSteps.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"
#include "wizards/MainWizard.h"
#include "wizards/WizardControls.h"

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

void MeasureStep::Build(QGroupBox* frame, QFormLayout* form) {
    QWidget* f = frame;
    auto* grid = new QGridLayout;
    form->addRow(grid);
    w.Check1 = named<QCheckBox>(f, QStringLiteral("Check1"), QStringLiteral("Input Measurement in Inches"));
    w.Label60 = named<QLabel>(f, QStringLiteral("Label60"), QStringLiteral("Cms"));
    w.Label62 = named<QLabel>(f, QStringLiteral("Label62"), QStringLiteral("Cms"));
    w.FrameConvert = named<QGroupBox>(f, QStringLiteral("FrameConvert"), QStringLiteral("Convert to:"));
    w.Option11[0] = named<QRadioButton>(w.FrameConvert, QStringLiteral("Option11"), QStringLiteral("Cms"));
    w.Option11[1] = named<QRadioButton>(w.FrameConvert, QStringLiteral("Option11"), QStringLiteral("mm"));
    w.Option11[0]->setProperty("Index", 0);
    w.Option11[1]->setProperty("Index", 1);
    w.Option11[0]->setChecked(true);
    w.Command12 = named<QPushButton>(w.FrameConvert, QStringLiteral("Command12"), QStringLiteral("?"));
    auto* unitRow = new QHBoxLayout(w.FrameConvert);
    for (QRadioButton* o : w.Option11)
        unitRow->addWidget(o);
    unitRow->addWidget(w.Command12);
    w.FrameConvert->setVisible(false);
    grid->addWidget(w.Check1, 0, 0, 1, 2);
    grid->addWidget(w.FrameConvert, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Inches"), f), 1, 1);
    grid->addWidget(w.Label62, 1, 2);
    struct Pair {
        const char* caption;
        QLineEdit** inch;
        const char* inchName;
        const char* inchText;
        QLineEdit** metric;
        const char* metricName;
        const char* metricText;
    };
    const Pair pairs[] = {{"Track Width", &w.Text1, "Text1", "", &w.Text11, "Text11", ""},
                          {"Fabric Width", &w.Text2, "Text2", "54", &w.Text12, "Text12", "139.7"},
                          {"Fullness", &w.Text3, "Text3", "2", &w.Text20, "Text20", "2"},
                          {"Drop", &w.Text4, "Text4", "", &w.Text13, "Text13", ""},
                          {"Pattern Repeat", &w.Text5, "Text5", "", &w.Text14, "Text14", ""},
                          {"Hem Allowance", &w.Text9, "Text9", "9", &w.Text19, "Text19", "20.32"}};
    int row = 2;
    for (const Pair& p : pairs) {
        *p.inch = box(f, QString::fromLatin1(p.inchName), QString::fromLatin1(p.inchText));
        *p.metric = box(f, QString::fromLatin1(p.metricName), QString::fromLatin1(p.metricText));
        grid->addWidget(new QLabel(QString::fromLatin1(p.caption), f), row, 0);
        grid->addWidget(*p.inch, row, 1);
        grid->addWidget(*p.metric, row, 2);
        ++row;
    }
    w.FrameAutoMeasure =
        named<QGroupBox>(f, QStringLiteral("FrameAutoMeasure"), QStringLiteral("Auto Measure"));
    auto* measureRow = new QHBoxLayout(w.FrameAutoMeasure);
    w.Option3 = named<QRadioButton>(w.FrameAutoMeasure, QStringLiteral("Option3"),
                                    QStringLiteral("Goblet - Track X by 2.5"));
    w.Option4 = named<QRadioButton>(w.FrameAutoMeasure, QStringLiteral("Option4"),
                                    QStringLiteral("Box Pleated Track X by 3"));
    w.OptionCancel =
        named<QRadioButton>(w.FrameAutoMeasure, QStringLiteral("OptionCancel"), QStringLiteral("Cancel"));
    w.OptionCancel->setChecked(true);
    w.Command5 =
        named<QPushButton>(w.FrameAutoMeasure, QStringLiteral("Command5"), QStringLiteral("Goblet Wizard"));
    for (QWidget* o : std::initializer_list<QWidget*>{w.Option3, w.Option4, w.OptionCancel, w.Command5})
        measureRow->addWidget(o);
    w.FrameAutoMeasure->setVisible(false);
    grid->addWidget(w.FrameAutoMeasure, row++, 0, 1, 4);
    w.Command1 = named<QPushButton>(f, QStringLiteral("Command1"), QStringLiteral("Click to Calculate "));
    w.CmdRoundUp = named<QPushButton>(f, QStringLiteral("CmdRoundUp"), QStringLiteral("Round Up"));
    w.Check13 = named<QCheckBox>(f, QStringLiteral("Check13"), QStringLiteral("Auto Roundup"));
    grid->addWidget(w.Command1, row, 0);
    grid->addWidget(w.CmdRoundUp, row, 1);
    grid->addWidget(w.Check13, row++, 2);
    w.Text7 = box(f, QStringLiteral("Text7"));
    w.Text6 = box(f, QStringLiteral("Text6"));
    w.Text40 = box(f, QStringLiteral("Text40"), QStringLiteral("0"));
    w.Text41 = box(f, QStringLiteral("Text41"), QStringLiteral("0"));
    w.Text8 = box(f, QStringLiteral("Text8"));
    w.Text10 = box(f, QStringLiteral("Text10"));
    w.TxtAutoTrack = box(f, QStringLiteral("TxtAutoTrack"), QStringLiteral("0"));
    w.Text18 = box(f, QStringLiteral("Text18"), QStringLiteral("0.00"));
    // Worked out from the boxes above: typed over, they would price what was not measured.
    for (QLineEdit* result : {w.Text7, w.Text6, w.Text40, w.Text8, w.TxtAutoTrack, w.Text18})
        result->setReadOnly(true);
    w.Label14 = named<QLabel>(f, QStringLiteral("Label14"), QString());
    w.Check4 = named<QCheckBox>(f, QStringLiteral("Check4"), QStringLiteral("Price includes Vat/Tax"));
    w.cboVAT = combo(f, QStringLiteral("cboVAT"));
    w.cboVAT->setVisible(false);
    const std::pair<const char*, QLineEdit*> results[] = {{"Widths", w.Text7},
                                                          {"Patterns per Drop", w.Text6},
                                                          {"Cut Drop (in)", w.Text40},
                                                          {"Cut Drop (Cms)", w.Text41},
                                                          {"Total Length (in)", w.Text8},
                                                          {"Metres", w.Text10},
                                                          {"Multiplied Track", w.TxtAutoTrack},
                                                          {"Fabric Cost", w.Text18}};
    for (const auto& [caption, b] : results) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), f), row, 0);
        grid->addWidget(b, row++, 1);
        if (b == w.Text41)
            grid->addWidget(w.Label60, row - 1, 2);
    }
    grid->addWidget(w.Label14, row++, 0, 1, 4);
    w.Label30 = named<QLabel>(f, QStringLiteral("Label30"), QString());
    w.Label31 = named<QLabel>(f, QStringLiteral("Label31"), QString());
    w.Label11 = named<QLabel>(f, QStringLiteral("Label11"), QString());
    for (QLabel* remark : {w.Label30, w.Label31, w.Label11})
        grid->addWidget(remark, row++, 0, 1, 4);
    grid->addWidget(w.Check4, row, 0);
    grid->addWidget(w.cboVAT, row, 1);
}

void MeasureStep::Connect() {
    QObject::connect(w.Command1, &QPushButton::clicked, &w, [this] {
        w.userChanged();
        CalculateFabric();
    });
    QObject::connect(w.CmdRoundUp, &QPushButton::clicked, &w, [this] { CmdRoundUp_Click(); });
    QObject::connect(w.Command12, &QPushButton::clicked, &w, [this] { Command12_Click(); });
    QObject::connect(w.Option3, &QRadioButton::clicked, &w,
                     [this] { AutoMeasure_Click(costing::AutoMeasure::TimesTwoAndHalf); });
    QObject::connect(w.Option4, &QRadioButton::clicked, &w,
                     [this] { AutoMeasure_Click(costing::AutoMeasure::TimesThree); });
    QObject::connect(w.OptionCancel, &QRadioButton::clicked, &w,
                     [this] { AutoMeasure_Click(costing::AutoMeasure::Cancel); });
    for (int i = 0; i < 2; ++i)
        QObject::connect(w.Option11[size_t(i)], &QRadioButton::clicked, &w, [this, i] { Option11_Click(i); });
    QObject::connect(w.Check1, &QCheckBox::clicked, &w, [this] { Check1_Click(); });
    const std::pair<QLineEdit*, costing::Measure> inches[] = {{w.Text1, costing::Measure::Track},
                                                              {w.Text2, costing::Measure::FabricWidth},
                                                              {w.Text4, costing::Measure::Drop},
                                                              {w.Text5, costing::Measure::Repeat},
                                                              {w.Text9, costing::Measure::Hem}};
    w.Text2->installEventFilter(&w);
    for (const auto& [b, m] : inches) {
        const costing::Measure measure = m;
        QObject::connect(b, &QLineEdit::editingFinished, &w, [this, measure] { InchBox_LostFocus(measure); });
    }
    const std::pair<QLineEdit*, costing::Measure> metric[] = {{w.Text11, costing::Measure::Track},
                                                              {w.Text12, costing::Measure::FabricWidth},
                                                              {w.Text13, costing::Measure::Drop},
                                                              {w.Text14, costing::Measure::Repeat},
                                                              {w.Text19, costing::Measure::Hem}};
    for (const auto& [b, m] : metric) {
        const costing::Measure measure = m;
        QObject::connect(b, &QLineEdit::editingFinished, &w,
                         [this, measure] { MetricBox_LostFocus(measure); });
    }
    QObject::connect(w.Text3, &QLineEdit::editingFinished, &w, [this] { Fullness_LostFocus(false); });
    QObject::connect(w.Text20, &QLineEdit::editingFinished, &w, [this] { Fullness_LostFocus(true); });
    QObject::connect(w.Text9, &QLineEdit::textChanged, &w, [this] { Text9_Change(); });
    QObject::connect(w.Text3, &QLineEdit::textChanged, &w, [this] { Fullness_Change(false); });
    QObject::connect(w.Text20, &QLineEdit::textChanged, &w, [this] { Fullness_Change(true); });
    QObject::connect(w.Text10, &QLineEdit::textChanged, &w, [this] { Text10_Change(); });
    QObject::connect(w.Combo1, &QComboBox::currentTextChanged, &w, [this] { FabricCost(); });
    QObject::connect(w.Text17, &QLineEdit::textChanged, &w, [this] { FabricCost(); });
    // Ticked, the price standing is taken as including VAT; unticking it does not divide again.
    QObject::connect(w.Check4, &QCheckBox::clicked, &w, [this](bool ticked) {
        if (ticked)
            PriceExVat();
    });
    QObject::connect(w.Command5, &QPushButton::clicked, &w, &MainWizard::Command5_Click);
}

void MeasureStep::Enter() {
    if (w.Text10->text().isEmpty())
        w.Text10->setText(QStringLiteral("0"));
    w.Text17->setText(costing::FabricCostMetres(w.Text10->text()));
    w.Label14->setText(QStringLiteral("Fabric price per metre = ") + w.Combo1->currentText() +
                       QStringLiteral(" This is the total for fabric and excludes Vat/Tax."));
}

const char* MeasureStep::Help() const {
    return "Step 2 Costing for Fabric.";
}

costing::MetricUnit MeasureStep::unit() const {
    return w.m_unit;
}

costing::FabricBoxes MeasureStep::fabricBoxes() const {
    costing::FabricBoxes b;
    b.Text1 = w.Text1->text();
    b.Text2 = w.Text2->text();
    b.Text3 = w.Text3->text();
    b.Text4 = w.Text4->text();
    b.Text5 = w.Text5->text();
    b.Text9 = w.Text9->text();
    b.Text11 = w.Text11->text();
    b.Text12 = w.Text12->text();
    b.Text13 = w.Text13->text();
    b.Text14 = w.Text14->text();
    b.Text19 = w.Text19->text();
    b.Text20 = w.Text20->text();
    b.TxtMTrack = w.TxtMTrack->text();
    b.TxtAutoTrack = w.TxtAutoTrack->text();
    b.Text7 = w.Text7->text();
    b.Text6 = w.Text6->text();
    b.Text40 = w.Text40->text();
    b.Text41 = w.Text41->text();
    b.Text8 = w.Text8->text();
    b.Text10 = w.Text10->text();
    b.autoMeasure = w.Option3->isChecked()   ? costing::AutoMeasure::TimesTwoAndHalf
                    : w.Option4->isChecked() ? costing::AutoMeasure::TimesThree
                                             : costing::AutoMeasure::Cancel;
    b.Option3Caption = w.Option3->text();
    b.Option4Caption = w.Option4->text();
    b.unit = unit();
    return b;
}

void MeasureStep::setFabricBoxes(const costing::FabricBoxes& b) {
    const std::pair<QLineEdit*, const QString*> boxes[] = {
        {w.Text1, &b.Text1},         {w.Text2, &b.Text2},
        {w.Text3, &b.Text3},         {w.Text4, &b.Text4},
        {w.Text5, &b.Text5},         {w.Text9, &b.Text9},
        {w.Text11, &b.Text11},       {w.Text12, &b.Text12},
        {w.Text13, &b.Text13},       {w.Text14, &b.Text14},
        {w.Text19, &b.Text19},       {w.Text20, &b.Text20},
        {w.TxtMTrack, &b.TxtMTrack}, {w.TxtAutoTrack, &b.TxtAutoTrack},
        {w.Text7, &b.Text7},         {w.Text6, &b.Text6},
        {w.Text40, &b.Text40},       {w.Text41, &b.Text41},
        {w.Text8, &b.Text8},         {w.Text10, &b.Text10}};
    for (const auto& [box, text] : boxes)
        if (box->text() != *text)
            box->setText(*text);
    w.Option3->setText(b.Option3Caption);
    w.Option4->setText(b.Option4Caption);
    w.m_unit = b.unit;
    for (QLabel* l : {w.Label60, w.Label62})
        l->setText(costing::UnitCaption(b.unit));
}

void MeasureStep::CalculateFabric() {
    costing::FabricBoxes b = fabricBoxes();
    const QString message = costing::CalculateFabric(b);
    setFabricBoxes(b);
    w.showMessage(message, vb::vbInformation, QString::fromLatin1(costing::kAutoMeasureTitle));
}

void MeasureStep::RoundUpCheck() {
    w.Text10->setText(costing::RoundUpCheck(w.Check13->isChecked(), w.Text10->text()));
}

void MeasureStep::CmdRoundUp_Click() {
    w.Text10->setText(costing::RoundUpValue(w.Text10->text(), costing::RoundUpForm::Metres));
    w.Check13->setChecked(true);
}

void MeasureStep::AutoMeasure_Click(costing::AutoMeasure measure) {
    costing::FabricBoxes b = fabricBoxes();
    b.autoMeasure = measure;
    const QString message =
        measure == costing::AutoMeasure::Cancel ? costing::CancelAutoMeasure(b) : costing::CalculateFabric(b);
    setFabricBoxes(b);
    w.showMessage(message, vb::vbInformation, QString::fromLatin1(costing::kAutoMeasureTitle));
}

// The unit the metric boxes hold changes only with their values: with a box empty the
// values cannot follow, so the previous unit comes back.
void MeasureStep::Option11_Click(int index) {
    costing::FabricBoxes b = fabricBoxes();
    const costing::MetricUnit wanted =
        index == 1 ? costing::MetricUnit::Millimetres : costing::MetricUnit::Centimetres;
    QString message;
    if (costing::SetMetricUnit(b, wanted, &message)) {
        setFabricBoxes(b);
        w.showMessage(message, vb::vbInformation, QString::fromLatin1(costing::kAutoMeasureTitle));
    }
    setOption(w.Option11[0], w.m_unit == costing::MetricUnit::Centimetres);
    setOption(w.Option11[1], w.m_unit == costing::MetricUnit::Millimetres);
}

void MeasureStep::Command12_Click() {
    MsgBox(QStringLiteral("All input measurement fields need information before this option will work."),
           vb::vbInformation);
}

// Ticked: measurements are typed in inches and the metric set follows; else the other way.
void MeasureStep::Check1_Click() {
    const bool inches = w.Check1->isChecked();
    w.Check1->setText(inches ? QStringLiteral("Input Measument in Inches")
                             : QStringLiteral("Input Measument in Centimetres"));
    const auto paint = [this](std::initializer_list<QLineEdit*> set, bool typed) {
        for (QLineEdit* b : set) {
            b->setEnabled(typed);
            QPalette colours = b->palette();
            colours.setColor(QPalette::Base, typed ? kInputColour : w.palette().color(QPalette::Base));
            b->setPalette(colours);
        }
    };
    paint({w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text9}, inches);
    paint({w.Text11, w.Text12, w.Text13, w.Text14, w.Text19, w.Text20}, !inches);
}

void MeasureStep::InchBox_LostFocus(costing::Measure measure) {
    // An empty fabric width, repeat or hem is taken as 0 before it is converted.
    QLineEdit* const zeroWhenEmpty[] = {nullptr, w.Text2, nullptr, w.Text5, w.Text9};
    if (QLineEdit* z = zeroWhenEmpty[int(measure)]; z && z->text().isEmpty())
        z->setText(QStringLiteral("0"));
    costing::FabricBoxes b = fabricBoxes();
    costing::ConvertInchToMetric(b, measure);
    setFabricBoxes(b);
}

// A key pressed in an empty fabric width first makes it "0". The 0 is selected, so a typed
// digit takes its place rather than following it.
void MeasureStep::Text2_KeyPress() {
    if (!w.Text2->text().isEmpty())
        return;
    w.Text2->setText(QStringLiteral("0"));
    w.Text2->selectAll();
}

void MeasureStep::MetricBox_LostFocus(costing::Measure measure) {
    costing::FabricBoxes b = fabricBoxes();
    costing::ConvertMetricToInch(b, measure);
    setFabricBoxes(b);
}

void MeasureStep::Fullness_LostFocus(bool metricBox) {
    costing::FabricBoxes b = fabricBoxes();
    costing::LeaveFullness(b, metricBox);
    setFabricBoxes(b);
}

// The fabric cost follows the metres however they change (calculated, rounded or typed).
void MeasureStep::Text10_Change() {
    if (w.Text10->text().isEmpty())
        w.Text10->setText(QStringLiteral("0"));
    w.Text17->setText(w.Text10->text());
}

void MeasureStep::Fullness_Change(bool metricBox) {
    QLineEdit* from = metricBox ? w.Text20 : w.Text3;
    QLineEdit* to = metricBox ? w.Text3 : w.Text20;
    if (to->text() != from->text())
        to->setText(from->text());
}

void MeasureStep::Text9_Change() {
    if (w.Text9->text().isEmpty()) {
        w.Text9->setText(QStringLiteral("0")); // runs this again with the 0
        return;
    }
    if (const std::optional<QString> metric = costing::InchToMetric(w.Text9->text(), unit()))
        w.Text19->setText(*metric);
}

void MeasureStep::FabricCost() {
    w.Text18->setText(costing::Cost(w.Text17->text(), w.Combo1->currentText()));
}

// A reopened item's price, edited or only viewed, was taken off its VAT when it was first made.
void MeasureStep::PriceExVat() {
    w.Combo1->setEditText(
        costing::PriceExVat(w.Combo1->currentText(), w.cboVAT->currentText(), w.m_editing || w.m_keepStored));
}
