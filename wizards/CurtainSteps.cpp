#include "wizards/CurtainSteps.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/NSDataCombo.h"
#include "wizards/MainWizard.h"
#include "wizards/WizardControls.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace wizardcontrols;

// --- RoomStep ----------------------------------------------------------------------------------

void RoomStep::Build(QGroupBox* frame, QFormLayout* form) {
    QWidget* f = frame;
    w.TxtRoom = box(f, QStringLiteral("TxtRoom"));
    w.TxtDescription = box(f, QStringLiteral("TxtDescription"));
    w.CboCurtainStyle = combo(f, QStringLiteral("CboCurtainStyle"));
    w.Text16 = box(f, QStringLiteral("Text16"));
    w.Combo1 = combo(f, QStringLiteral("Combo1"));
    w.HPtxtFields[1] = box(f, QStringLiteral("HPtxtFields"));
    w.HPtxtFields[1]->setProperty("Index", 1);
    w.cmdGenerate = named<QPushButton>(f, QStringLiteral("cmdGenerate"), QStringLiteral("Generate"));
    w.cmdGenerate->setToolTip(QStringLiteral("Generate"));
    auto* number = new QHBoxLayout;
    number->addWidget(w.HPtxtFields[1]);
    number->addWidget(w.cmdGenerate);
    w.nsdCustomer = new ui::NSDataCombo(f);
    w.nsdCustomer->setObjectName(QStringLiteral("nsdCustomer"));
    w.nsdProduct = new ui::NSDataCombo(f);
    w.nsdProduct->setObjectName(QStringLiteral("nsdProduct"));
    w.ResetFabric = named<QPushButton>(f, QStringLiteral("ResetFabric"), QStringLiteral("Reset"));
    w.ResetFabric->setToolTip(QStringLiteral("Reset the fabric picker"));
    auto* fabricPicker = new QHBoxLayout;
    fabricPicker->addWidget(w.nsdProduct, 1);
    fabricPicker->addWidget(w.ResetFabric);
    form->addRow(QStringLiteral("Select from pricing groups"), w.nsdCustomer);
    form->addRow(QStringLiteral("Enter in your Fabric from database or manually"), fabricPicker);
    form->addRow(QStringLiteral("Room No"), w.TxtRoom);
    form->addRow(QStringLiteral("Room Description"), w.TxtDescription);
    form->addRow(QStringLiteral("Curtain Style"), w.CboCurtainStyle);
    form->addRow(QStringLiteral("Fabric Name"), w.Text16);
    form->addRow(QStringLiteral("Price per Metre"), w.Combo1);
    form->addRow(QStringLiteral("ItemNo:"), number);
}

void RoomStep::Connect() {
    QObject::connect(w.cmdGenerate, &QPushButton::clicked, &w, &MainWizard::NewItemNumber);
    QObject::connect(w.nsdCustomer, &ui::NSDataCombo::Chosen, &w, &MainWizard::ApplyPricingGroup);
    QObject::connect(w.nsdProduct, &ui::NSDataCombo::Chosen, &w, &MainWizard::nsdProduct_Click);
    QObject::connect(w.ResetFabric, &QPushButton::clicked, &w, &MainWizard::ResetFabric_Click);
}

const char* RoomStep::Help() const {
    return "Welcome to the Veltora Window Wizard. Enter in your curtain details to get the amount of fabric "
           "needed.";
}

// --- MeasureStep -------------------------------------------------------------------------------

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
        w.CalculateFabric();
    });
    QObject::connect(w.CmdRoundUp, &QPushButton::clicked, &w, &MainWizard::CmdRoundUp_Click);
    QObject::connect(w.Command12, &QPushButton::clicked, &w, &MainWizard::Command12_Click);
    QObject::connect(w.Option3, &QRadioButton::clicked, &w,
                     [this] { w.AutoMeasure_Click(costing::AutoMeasure::TimesTwoAndHalf); });
    QObject::connect(w.Option4, &QRadioButton::clicked, &w,
                     [this] { w.AutoMeasure_Click(costing::AutoMeasure::TimesThree); });
    QObject::connect(w.OptionCancel, &QRadioButton::clicked, &w,
                     [this] { w.AutoMeasure_Click(costing::AutoMeasure::Cancel); });
    for (int i = 0; i < 2; ++i)
        QObject::connect(w.Option11[size_t(i)], &QRadioButton::clicked, &w,
                         [this, i] { w.Option11_Click(i); });
    QObject::connect(w.Check1, &QCheckBox::clicked, &w, &MainWizard::Check1_Click);
    const std::pair<QLineEdit*, costing::Measure> inches[] = {{w.Text1, costing::Measure::Track},
                                                              {w.Text2, costing::Measure::FabricWidth},
                                                              {w.Text4, costing::Measure::Drop},
                                                              {w.Text5, costing::Measure::Repeat},
                                                              {w.Text9, costing::Measure::Hem}};
    for (const auto& [b, m] : inches) {
        const costing::Measure measure = m;
        QObject::connect(b, &QLineEdit::editingFinished, &w,
                         [this, measure] { w.InchBox_LostFocus(measure); });
    }
    const std::pair<QLineEdit*, costing::Measure> metric[] = {{w.Text11, costing::Measure::Track},
                                                              {w.Text12, costing::Measure::FabricWidth},
                                                              {w.Text13, costing::Measure::Drop},
                                                              {w.Text14, costing::Measure::Repeat},
                                                              {w.Text19, costing::Measure::Hem}};
    for (const auto& [b, m] : metric) {
        const costing::Measure measure = m;
        QObject::connect(b, &QLineEdit::editingFinished, &w,
                         [this, measure] { w.MetricBox_LostFocus(measure); });
    }
    QObject::connect(w.Text3, &QLineEdit::editingFinished, &w, [this] { w.Fullness_LostFocus(false); });
    QObject::connect(w.Text20, &QLineEdit::editingFinished, &w, [this] { w.Fullness_LostFocus(true); });
    QObject::connect(w.Text9, &QLineEdit::textChanged, &w, &MainWizard::Text9_Change);
    QObject::connect(w.Text3, &QLineEdit::textChanged, &w, [this] { w.Fullness_Change(false); });
    QObject::connect(w.Text20, &QLineEdit::textChanged, &w, [this] { w.Fullness_Change(true); });
    QObject::connect(w.Text10, &QLineEdit::textChanged, &w, &MainWizard::Text10_Change);
    QObject::connect(w.Combo1, &QComboBox::currentTextChanged, &w, &MainWizard::FabricCost);
    QObject::connect(w.Text17, &QLineEdit::textChanged, &w, &MainWizard::FabricCost);
    QObject::connect(w.Check4, &QCheckBox::clicked, &w, &MainWizard::PriceExVat);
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

// --- TapeStep ----------------------------------------------------------------------------------

void TapeStep::Build(QGroupBox* frame, QFormLayout* form) {
    QWidget* f = frame;
    w.TxtTape = box(f, QStringLiteral("TxtTape"));
    w.Combo2 = combo(f, QStringLiteral("Combo2"));
    w.Text21 = box(f, QStringLiteral("Text21"));
    w.Option1 = named<QRadioButton>(f, QStringLiteral("Option1"),
                                    QStringLiteral("No Tie Backs Needed in Same Fabric"));
    w.Option2 = named<QRadioButton>(f, QStringLiteral("Option2"), QStringLiteral("Tie Backs Needed"));
    w.Option1->setChecked(true);
    w.CboTieBacks = combo(f, QStringLiteral("CboTieBacks"));
    w.Combo9 = combo(f, QStringLiteral("Combo9"));
    w.TxtNoOfTieBacks = box(f, QStringLiteral("TxtNoOfTieBacks"), QStringLiteral("2"));
    w.TxtTieBacksUnitPrice = box(f, QStringLiteral("TxtTieBacksUnitPrice"), QStringLiteral("0.00"));
    w.TieBackTotal = box(f, QStringLiteral("TieBackTotal"), QStringLiteral("0.00"));
    form->addRow(QStringLiteral("Tape Metres"), w.TxtTape);
    form->addRow(QStringLiteral("Tape Price per Metre"), w.Combo2);
    form->addRow(QStringLiteral("Tape Cost"), w.Text21);
    form->addRow(w.Option1);
    form->addRow(w.Option2);
    form->addRow(QStringLiteral("Tie Back Size"), w.CboTieBacks);
    form->addRow(QStringLiteral("Tie Back Style"), w.Combo9);
    form->addRow(QStringLiteral("Quantity"), w.TxtNoOfTieBacks);
    form->addRow(QStringLiteral("Unit Price"), w.TxtTieBacksUnitPrice);
    form->addRow(QStringLiteral("Tie Backs Total"), w.TieBackTotal);
}

void TapeStep::Connect() {
    QObject::connect(w.Combo2, &QComboBox::currentTextChanged, &w, &MainWizard::TapeCost);
    QObject::connect(w.TxtTape, &QLineEdit::textChanged, &w, &MainWizard::TapeCost);
    QObject::connect(w.Option1, &QRadioButton::clicked, &w, &MainWizard::Option1_Click);
    QObject::connect(w.Option2, &QRadioButton::clicked, &w, &MainWizard::Option2_Click);
    // The quantity alone does not reprice: only the unit price does.
    QObject::connect(w.TxtTieBacksUnitPrice, &QLineEdit::textChanged, &w, &MainWizard::TieBacks_Change);
    QObject::connect(w.TxtTieBacksUnitPrice, &QLineEdit::editingFinished, &w,
                     &MainWizard::TxtTieBacksUnitPrice_LostFocus);
}

void TapeStep::Enter() {
    if (!w.m_keepStored) {
        w.CalculateFabric();
        w.RoundUpCheck();
    }
    w.TxtTape->setText(costing::TapeMetres(w.Text2->text(), w.Text7->text()));
}

const char* TapeStep::Help() const {
    return "Step 3 Costing for Tape";
}

// --- LiningStep --------------------------------------------------------------------------------

void LiningStep::Build(QGroupBox* frame, QFormLayout* form) {
    QWidget* f = frame;
    w.Check11 = named<QCheckBox>(f, QStringLiteral("Check11"), QStringLiteral("Lining"));
    w.Check12 = named<QCheckBox>(f, QStringLiteral("Check12"), QStringLiteral("Interlining"));
    w.Check3 = named<QCheckBox>(f, QStringLiteral("Check3"), QStringLiteral("Metres"));
    w.Check3->setChecked(true);
    w.Combo4 = combo(f, QStringLiteral("Combo4"));
    w.Combo12 = combo(f, QStringLiteral("Combo12"));
    w.Text22 = box(f, QStringLiteral("Text22"));
    w.Text23 = box(f, QStringLiteral("Text23"));
    w.Text42 = box(f, QStringLiteral("Text42"));
    w.Text43 = box(f, QStringLiteral("Text43"));
    form->addRow(w.Check11);
    form->addRow(w.Check12);
    form->addRow(w.Check3);
    form->addRow(QStringLiteral("Lining Price"), w.Combo4);
    form->addRow(QStringLiteral("Lining Amount"), w.Text22);
    form->addRow(QStringLiteral("Lining Cost"), w.Text23);
    form->addRow(QStringLiteral("Interlining Price"), w.Combo12);
    form->addRow(QStringLiteral("Interlining Amount"), w.Text42);
    form->addRow(QStringLiteral("Interlining Cost"), w.Text43);
}

void LiningStep::Connect() {
    QObject::connect(w.Check11, &QCheckBox::clicked, &w, &MainWizard::Check11_Click);
    QObject::connect(w.Check12, &QCheckBox::clicked, &w, &MainWizard::Check12_Click);
    QObject::connect(w.Check3, &QCheckBox::clicked, &w, &MainWizard::CalculateLining);
    QObject::connect(w.Text22, &QLineEdit::textChanged, &w, &MainWizard::LiningCost);
    QObject::connect(w.Text42, &QLineEdit::textChanged, &w, &MainWizard::InterliningCost);
    onChoose(w.Combo4, &w, [this] { w.LiningCost(); });
    onChoose(w.Combo12, &w, [this] { w.InterliningCost(); });
}

void LiningStep::Enter() {
    w.CalculateLining();
}

const char* LiningStep::Help() const {
    return "Step 4 Costing for Lining";
}

// --- TrimStep ----------------------------------------------------------------------------------

void TrimStep::Build(QGroupBox* frame, QFormLayout* form) {
    QWidget* f = frame;
    w.Combo11 = combo(f, QStringLiteral("Combo11"));
    w.CboTrims = combo(f, QStringLiteral("CboTrims"));
    w.FText46 = box(f, QStringLiteral("FText46"));
    w.Frame8 = named<QGroupBox>(f, QStringLiteral("Frame8"), QStringLiteral("Borders"));
    w.Frame9 = named<QGroupBox>(f, QStringLiteral("Frame9"), QStringLiteral("Frill"));
    w.Frame10 = named<QGroupBox>(f, QStringLiteral("Frame10"), QStringLiteral("Trimmings"));
    w.Frame11 = named<QGroupBox>(f, QStringLiteral("Frame11"), QStringLiteral("Manual"));
    auto* placements = new QVBoxLayout(w.Frame8);
    w.Check5 =
        named<QCheckBox>(w.Frame8, QStringLiteral("Check5"), QStringLiteral("All Sides Top and Bottom"));
    w.Check6 = named<QCheckBox>(w.Frame8, QStringLiteral("Check6"), QStringLiteral("Top"));
    w.Check7 = named<QCheckBox>(w.Frame8, QStringLiteral("Check7"), QStringLiteral("Bottom"));
    w.Check8 = named<QCheckBox>(w.Frame8, QStringLiteral("Check8"), QStringLiteral("Two Sides"));
    w.Check9 = named<QCheckBox>(w.Frame8, QStringLiteral("Check9"), QStringLiteral("Four Sides"));
    for (QCheckBox* c : {w.Check5, w.Check6, w.Check7, w.Check8, w.Check9})
        placements->addWidget(c);
    w.Check10 = named<QCheckBox>(f, QStringLiteral("Check10"), QStringLiteral("Recalculate Cost"));
    w.TxtCurtainWidths = box(f, QStringLiteral("TxtCurtainWidths"));
    w.TxtBorderCutSize = box(f, QStringLiteral("TxtBorderCutSize"), QStringLiteral("0"));
    w.TxtFabricWidth = box(f, QStringLiteral("TxtFabricWidth"), QStringLiteral("54"));
    w.TxtDropCuts = box(f, QStringLiteral("TxtDropCuts"), QStringLiteral("0"));
    w.TxtAmountInches = box(f, QStringLiteral("TxtAmountInches"), QStringLiteral("0"));
    w.TxtAmountMetres = box(f, QStringLiteral("TxtAmountMetres"), QStringLiteral("0"));
    w.Text28 = box(f, QStringLiteral("Text28"), QStringLiteral("0"));
    w.Combo7 = combo(f, QStringLiteral("Combo7"));
    w.Text29 = box(f, QStringLiteral("Text29"), QStringLiteral("0.00"));
    w.Command9 = named<QPushButton>(f, QStringLiteral("Command9"), QStringLiteral("&Calcurlate"));
    w.Command10 = named<QPushButton>(f, QStringLiteral("Command10"), QStringLiteral("&Round Up"));
    w.NSDataCombo1 = new ui::NSDataCombo(f);
    w.NSDataCombo1->setObjectName(QStringLiteral("NSDataCombo1"));
    form->addRow(QStringLiteral("Access database to Enter in Fabric or Trim"), w.NSDataCombo1);
    form->addRow(QStringLiteral("Trim Kind"), w.Combo11);
    form->addRow(QStringLiteral("Description"), w.CboTrims);
    form->addRow(QStringLiteral("Trim/Fabric"), w.FText46);
    form->addRow(w.Frame8);
    form->addRow(w.Frame9);
    form->addRow(w.Frame10);
    form->addRow(w.Frame11);
    form->addRow(QStringLiteral("Curtain Widths"), w.TxtCurtainWidths);
    form->addRow(QStringLiteral("Border Cut Size"), w.TxtBorderCutSize);
    form->addRow(QStringLiteral("Fabric Width"), w.TxtFabricWidth);
    form->addRow(QStringLiteral("Drop Cuts"), w.TxtDropCuts);
    form->addRow(QStringLiteral("Amount (in)"), w.TxtAmountInches);
    form->addRow(QStringLiteral("Amount (m)"), w.TxtAmountMetres);
    form->addRow(QStringLiteral("Metres for Costing"), w.Text28);
    form->addRow(QStringLiteral("Price per Metre"), w.Combo7);
    form->addRow(QStringLiteral("Trim Cost"), w.Text29);
    form->addRow(w.Command9, w.Command10);
    form->addRow(w.Check10);
}

void TrimStep::Connect() {
    onChoose(w.Combo7, &w, [this] { w.Combo7_Click(); });
    onChoose(w.Combo11, &w, [this] { w.Combo11_Click(); });
    w.TxtBorderCutSize->installEventFilter(&w);
    QObject::connect(w.Command9, &QPushButton::clicked, &w, &MainWizard::Command9_Click);
    QObject::connect(w.Command10, &QPushButton::clicked, &w, &MainWizard::Command10_Click);
    QObject::connect(w.Check2, &QCheckBox::clicked, &w, &MainWizard::Check2_Click);
    QObject::connect(w.Check10, &QCheckBox::clicked, &w, &MainWizard::Check10_Click);
    for (QCheckBox* c : {w.Check5, w.Check6, w.Check7, w.Check8, w.Check9})
        QObject::connect(c, &QCheckBox::clicked, &w, [this, c] { w.Placement_Click(c); });
    QObject::connect(w.NSDataCombo1, &ui::NSDataCombo::Chosen, &w, &MainWizard::NSDataCombo1_Click);
}

void TrimStep::Enter() {
    if (!w.m_keepStored && costing::BoxNumber(w.Text29->text()) > 0)
        w.Command9_Click();
    w.Check2_Click();
    w.TxtDropCuts->setText(w.Text40->text());
}

const char* TrimStep::Help() const {
    return "Step 5 Costing for Trims";
}

// --- LabourStep --------------------------------------------------------------------------------

void LabourStep::Build(QGroupBox* frame, QFormLayout* form) {
    QWidget* f = frame;
    w.Text34 = box(f, QStringLiteral("Text34"));
    w.Combo3 = combo(f, QStringLiteral("Combo3"));
    w.Text30 = box(f, QStringLiteral("Text30"), QStringLiteral("0.00"));
    w.Text31 = box(f, QStringLiteral("Text31"), QStringLiteral("0.00"));
    w.Text32 = box(f, QStringLiteral("Text32"), QStringLiteral("N/A"));
    w.Text35 = box(f, QStringLiteral("Text35"), QStringLiteral("0.00"));
    w.Text33 = box(f, QStringLiteral("Text33"), QStringLiteral("0.00"));
    form->addRow(QStringLiteral("Widths"), w.Text34);
    form->addRow(QStringLiteral("Price per Width"), w.Combo3);
    form->addRow(QStringLiteral("Curtain Labour"), w.Text30);
    form->addRow(QStringLiteral("Tie Backs Labour"), w.Text31);
    form->addRow(QStringLiteral("Extra Labour"), w.Text32);
    form->addRow(QStringLiteral("Extra Labour Cost"), w.Text35);
    form->addRow(QStringLiteral("Total Labour"), w.Text33);
}

void LabourStep::Connect() {
    QObject::connect(w.Text34, &QLineEdit::textChanged, &w, &MainWizard::CurtainLabour);
    onChoose(w.Combo3, &w, [this] { w.CurtainLabour(); });
    QObject::connect(w.Combo3->lineEdit(), &QLineEdit::editingFinished, &w, &MainWizard::CurtainLabour);
    for (QLineEdit* b : {w.Text31, w.Text35})
        QObject::connect(b, &QLineEdit::textChanged, &w, &MainWizard::LabourCosting);
}

void LabourStep::Enter() {
    if (!w.m_keepStored && costing::BoxNumber(w.Text29->text()) > 0)
        w.Command9_Click();
    if (!w.m_keepStored && w.Check13->isChecked())
        w.Command10_Click();
    w.Text34->setText(w.Text7->text());
    w.CmdGetInfo->setEnabled(true);
    w.CmdPrint->setEnabled(false);
    w.Cmdprintwithoutprices->setEnabled(false);
    w.Text24->clear();
    for (QLineEdit* b : {w.totalCostingWiz, w.TotalCostingVat, w.GrandTotal})
        b->setText(QStringLiteral("0.00"));
    w.MSFlexGrid2->SetRows(2);
    for (int c = 0; c < 4; ++c)
        w.MSFlexGrid2->SetTextMatrix(1, c, QString());
}

const char* LabourStep::Help() const {
    return "Step 6 Costing for Labour and the markup cost for the curtains.";
}

// --- SummaryStep -------------------------------------------------------------------------------

void SummaryStep::Build(QGroupBox* frame, QFormLayout* form) {
    QWidget* f = frame;
    w.SSTab1 = new QTabWidget(f);
    w.SSTab1->setObjectName(QStringLiteral("SSTab1"));
    w.MSFlexGrid2 = new ui::FlexGrid(w.SSTab1);
    w.MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    // The summary is read, not edited: Tab moves on to "Get Info" instead of along the cells.
    w.MSFlexGrid2->setTabKeyNavigation(false);
    w.Text24 = new QPlainTextEdit(w.SSTab1);
    w.Text24->setObjectName(QStringLiteral("Text24"));
    w.Text25 = new QPlainTextEdit(w.SSTab1);
    w.Text25->setObjectName(QStringLiteral("Text25"));
    w.SSTab1->addTab(w.MSFlexGrid2, QStringLiteral("Grid Info"));
    w.SSTab1->addTab(w.Text24, QStringLiteral("Text Info with Prices"));
    w.SSTab1->addTab(w.Text25, QStringLiteral("Text Info Without Prices"));
    w.CmdGetInfo = named<QPushButton>(f, QStringLiteral("CmdGetInfo"), QStringLiteral("Get Info"));
    w.CmdPrint = named<QPushButton>(f, QStringLiteral("CmdPrint"), QStringLiteral("&Print With Prices"));
    w.Cmdprintwithoutprices = named<QPushButton>(f, QStringLiteral("Cmdprintwithoutprices"),
                                                 QStringLiteral("Print &Without Prices"));
    w.CmdPrint->setEnabled(false);
    w.Cmdprintwithoutprices->setEnabled(false);
    w.GrandTotal = box(f, QStringLiteral("GrandTotal"), QStringLiteral("0.00"));
    w.GrandTotal->setReadOnly(true);
    w.Frame13 = named<QGroupBox>(f, QStringLiteral("Frame13"), QString());
    w.Frame13->setVisible(false);
    w.totalCostingWiz = box(w.Frame13, QStringLiteral("totalCostingWiz"), QStringLiteral("0.00"));
    w.totalCostingWiz->setReadOnly(true);
    w.TxtVatRate = box(w.Frame13, QStringLiteral("TxtVatRate"), QStringLiteral("0"));
    auto* frame13 = new QFormLayout(w.Frame13);
    frame13->addRow(QStringLiteral("Costing Exc Vat/Tax"), w.totalCostingWiz);
    frame13->addRow(QStringLiteral("Vat/Tax Rate"), w.TxtVatRate);
    form->addRow(w.SSTab1);
    auto* info = new QHBoxLayout;
    info->addWidget(w.CmdGetInfo);
    info->addWidget(w.CmdPrint);
    info->addWidget(w.Cmdprintwithoutprices);
    form->addRow(info);
    form->addRow(QStringLiteral("Sub Total"), w.GrandTotal);
    form->addRow(w.Frame13);
}

void SummaryStep::Connect() {
    QObject::connect(w.CmdGetInfo, &QPushButton::clicked, &w, &MainWizard::BuildCostingSummary);
    QObject::connect(w.CopyTo, &QPushButton::clicked, &w, &MainWizard::CopySummaryToClipboard);
    QObject::connect(w.TxtVatRate, &QLineEdit::textChanged, &w, &MainWizard::ApplyVatRate);
    QObject::connect(w.TxtVatRate, &QLineEdit::editingFinished, &w, &MainWizard::TxtVatRate_LostFocus);
    QObject::connect(w.CmdPrint, &QPushButton::clicked, &w, &MainWizard::PrintCostingWithPrices);
    QObject::connect(w.Cmdprintwithoutprices, &QPushButton::clicked, &w,
                     &MainWizard::PrintCostingWithoutPrices);
}

const char* SummaryStep::Help() const {
    return "Step 7 Printing or saving the information.";
}
