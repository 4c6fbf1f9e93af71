/*
 * Builds the controls of the curtain wizard's seven steps onto the MainWizard w they share,
 * connects their signals to w's slots, and holds the handlers those slots reach. Each Build
 * creates widgets and stores them in w's fields, Connect wires those pointers, and Enter refreshes
 * a step from earlier steps. Every Build must therefore run before any Connect or Enter:
 * MeasureStep's connections use RoomStep's price list, and LabourStep::Enter uses the summary's
 * grid and buttons. Most handlers copy the boxes into a costing structure, run a costing function
 * on it and write the results back.
 */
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
#include <QTabWidget>
#include <QVBoxLayout>

using namespace wizardcontrols;

namespace {

// The colour of the measurement set being typed into.
const QColor kInputColour(255, 224, 192);

} // namespace

// --- RoomStep ----------------------------------------------------------------------------------

void RoomStep::Build(QGroupBox* frame, QFormLayout* form) {
    QWidget* f = frame;
    w.TxtRoom = box(f, QStringLiteral("TxtRoom"));
    w.TxtDescription = box(f, QStringLiteral("TxtDescription"));
    w.CboCurtainStyle = combo(f, QStringLiteral("CboCurtainStyle"));
    w.Text16 = box(f, QStringLiteral("Text16"));
    w.Combo1 = combo(f, QStringLiteral("Combo1"));
    w.HPtxtFields[1] = box(f, QStringLiteral("HPtxtFields"));
    // The Index property records this box's place in the HPtxtFields array, as the convert options
    // record theirs.
    w.HPtxtFields[1]->setProperty("Index", 1);
    w.cmdGenerate = named<QPushButton>(f, QStringLiteral("cmdGenerate"), QStringLiteral("Generate"));
    w.cmdGenerate->setToolTip(QStringLiteral("Generate"));
    // The item number box and its Generate button share one form row.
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
    // Rows appear in the order they are added, so the pricing group and fabric pickers come before
    // the room details.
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
    // Each pick is handed to w: a pricing group goes to ApplyPricingGroup and a fabric to
    // nsdProduct_Click.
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
    // Each measurement row holds a caption, the inch box and the metric box; the result rows
    // further down use only the first two columns.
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
    // Centimetres start chosen; Option11_Click later sets both options from w.m_unit.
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
    // The starting values pair up: 54 in of fabric width shows as 54 × 2.54 = 139.7 cm, and
    // fullness has no unit, so it reads 2 in both columns.
    const Pair pairs[] = {{"Track Width", &w.Text1, "Text1", "", &w.Text11, "Text11", ""},
                          {"Fabric Width", &w.Text2, "Text2", "54", &w.Text12, "Text12", "139.7"},
                          {"Fullness", &w.Text3, "Text3", "2", &w.Text20, "Text20", "2"},
                          {"Drop", &w.Text4, "Text4", "", &w.Text13, "Text13", ""},
                          {"Pattern Repeat", &w.Text5, "Text5", "", &w.Text14, "Text14", ""},
                          {"Hem Allowance", &w.Text9, "Text9", "9", &w.Text19, "Text19", "20.32"}};
    // Measurement rows start at 2, under the inches tick and the column captions.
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
    // The auto measure frame spans all four columns and starts hidden.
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
    // The VAT list stays hidden, but PriceExVat still reads its text.
    w.cboVAT->setVisible(false);
    const std::pair<const char*, QLineEdit*> results[] = {{"Widths", w.Text7},
                                                          {"Patterns per Drop", w.Text6},
                                                          {"Cut Drop (in)", w.Text40},
                                                          {"Cut Drop (Cms)", w.Text41},
                                                          {"Total Length (in)", w.Text8},
                                                          {"Metres", w.Text10},
                                                          {"Multiplied Track", w.TxtAutoTrack},
                                                          {"Fabric Cost", w.Text18}};
    // Each result gets its caption in column 0 and its box in column 1.
    for (const auto& [caption, b] : results) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), f), row, 0);
        grid->addWidget(b, row++, 1);
        // By now row has moved past the cut drop (Cms) row, so the unit label goes one row up,
        // beside that box.
        if (b == w.Text41)
            grid->addWidget(w.Label60, row - 1, 2);
    }
    grid->addWidget(w.Label14, row++, 0, 1, 4);
    w.Label30 = named<QLabel>(f, QStringLiteral("Label30"), QString());
    w.Label31 = named<QLabel>(f, QStringLiteral("Label31"), QString());
    w.Label11 = named<QLabel>(f, QStringLiteral("Label11"), QString());
    // Each of the three remark labels takes a full row.
    for (QLabel* remark : {w.Label30, w.Label31, w.Label11})
        grid->addWidget(remark, row++, 0, 1, 4);
    grid->addWidget(w.Check4, row, 0);
    grid->addWidget(w.cboVAT, row, 1);
}

void MeasureStep::Connect() {
    // The Calculate button calls userChanged first, then recomputes the fabric from the boxes.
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
    // Each convert option passes its index by value: 1 asks for millimetres and 0 for centimetres.
    for (int i = 0; i < 2; ++i)
        QObject::connect(w.Option11[size_t(i)], &QRadioButton::clicked, &w,
                         [this, i] { w.Option11_Click(i); });
    QObject::connect(w.Check1, &QCheckBox::clicked, &w, &MainWizard::Check1_Click);
    // A measurement converts into the other set only when its box finishes editing, not on every
    // keystroke; fullness is wired separately below.
    const std::pair<QLineEdit*, costing::Measure> inches[] = {{w.Text1, costing::Measure::Track},
                                                              {w.Text2, costing::Measure::FabricWidth},
                                                              {w.Text4, costing::Measure::Drop},
                                                              {w.Text5, costing::Measure::Repeat},
                                                              {w.Text9, costing::Measure::Hem}};
    for (const auto& [b, m] : inches) {
        // The bound name is copied into a plain local because a C++17 lambda cannot capture a
        // structured binding.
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
    // Fullness has no unit: each keystroke copies the text to the other box through
    // Fullness_Change, and leaving a box runs LeaveFullness.
    QObject::connect(w.Text3, &QLineEdit::editingFinished, &w, [this] { w.Fullness_LostFocus(false); });
    QObject::connect(w.Text20, &QLineEdit::editingFinished, &w, [this] { w.Fullness_LostFocus(true); });
    // The hem converts on every keystroke, unlike the other inch boxes.
    QObject::connect(w.Text9, &QLineEdit::textChanged, &w, &MainWizard::Text9_Change);
    QObject::connect(w.Text3, &QLineEdit::textChanged, &w, [this] { w.Fullness_Change(false); });
    QObject::connect(w.Text20, &QLineEdit::textChanged, &w, [this] { w.Fullness_Change(true); });
    // The fabric cost follows a chain: a change in Text10 copies the metres to Text17, and the
    // change in Text17 reprices Text18 from the price list.
    QObject::connect(w.Text10, &QLineEdit::textChanged, &w, &MainWizard::Text10_Change);
    QObject::connect(w.Combo1, &QComboBox::currentTextChanged, &w, &MainWizard::FabricCost);
    QObject::connect(w.Text17, &QLineEdit::textChanged, &w, &MainWizard::FabricCost);
    // Ticking Check4 rewrites the price per metre without VAT; unticking it leaves the price as it
    // is.
    QObject::connect(w.Check4, &QCheckBox::clicked, &w, &MainWizard::PriceExVat);
    QObject::connect(w.Command5, &QPushButton::clicked, &w, &MainWizard::Command5_Click);
}

void MeasureStep::Enter() {
    // Empty metres are shown as 0 before the fabric cost metres are worked from them.
    if (w.Text10->text().isEmpty())
        w.Text10->setText(QStringLiteral("0"));
    w.Text17->setText(costing::FabricCostMetres(w.Text10->text()));
    // The remark quotes the price per metre as it stands in the list.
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
    // No tie-backs starts chosen, with a quantity of 2 and a unit price of 0.00 ready in case the
    // option changes.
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
    // The tape cost follows both the metres and the price per metre.
    QObject::connect(w.Combo2, &QComboBox::currentTextChanged, &w, &MainWizard::TapeCost);
    QObject::connect(w.TxtTape, &QLineEdit::textChanged, &w, &MainWizard::TapeCost);
    QObject::connect(w.Option1, &QRadioButton::clicked, &w, &MainWizard::Option1_Click);
    QObject::connect(w.Option2, &QRadioButton::clicked, &w, &MainWizard::Option2_Click);
    // The quantity alone does not reprice: only the unit price does.
    QObject::connect(w.TxtTieBacksUnitPrice, &QLineEdit::textChanged, &w, &MainWizard::TieBacks_Change);
    // Leaving the unit price box rewrites the total as money.
    QObject::connect(w.TxtTieBacksUnitPrice, &QLineEdit::editingFinished, &w,
                     &MainWizard::TxtTieBacksUnitPrice_LostFocus);
}

void TapeStep::Enter() {
    // While m_keepStored is set, the fabric figures are neither recalculated nor rounded. The tape
    // metres below are still worked out again from the fabric width and the number of widths.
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
    // Lining by metres starts ticked, and CalculateLining reads this tick.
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
    // The lining and interlining costs follow both a typed amount and a price chosen from either
    // list.
    onChoose(w.Combo4, &w, [this] { w.LiningCost(); });
    onChoose(w.Combo12, &w, [this] { w.InterliningCost(); });
}

void LiningStep::Enter() {
    // Every entry recalculates lining and interlining amounts and costs from the drop, hem and
    // widths, replacing whatever the boxes held.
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
    // The trim's fabric width starts at 54, like the measurement step's inch box.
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
    // w receives the border cut size box's events in its own eventFilter.
    w.TxtBorderCutSize->installEventFilter(&w);
    QObject::connect(w.Command9, &QPushButton::clicked, &w, &MainWizard::Command9_Click);
    QObject::connect(w.Command10, &QPushButton::clicked, &w, &MainWizard::Command10_Click);
    QObject::connect(w.Check2, &QCheckBox::clicked, &w, &MainWizard::Check2_Click);
    QObject::connect(w.Check10, &QCheckBox::clicked, &w, &MainWizard::Check10_Click);
    // Each placement tick passes itself, so Placement_Click knows which one was clicked.
    for (QCheckBox* c : {w.Check5, w.Check6, w.Check7, w.Check8, w.Check9})
        QObject::connect(c, &QCheckBox::clicked, &w, [this, c] { w.Placement_Click(c); });
    QObject::connect(w.NSDataCombo1, &ui::NSDataCombo::Chosen, &w, &MainWizard::NSDataCombo1_Click);
}

void TrimStep::Enter() {
    // Trims are recalculated on entry only when a trim cost above 0 is already shown and stored
    // values are not being kept.
    if (!w.m_keepStored && costing::BoxNumber(w.Text29->text()) > 0)
        w.Command9_Click();
    // The curtain widths and drop cuts are then copied from the fabric's widths and cut drop (in).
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
    // Unless stored values are kept, entering labour first brings the trims up to date, and rounds
    // them when Auto Roundup is ticked.
    if (!w.m_keepStored && costing::BoxNumber(w.Text29->text()) > 0)
        w.Command9_Click();
    if (!w.m_keepStored && w.Check13->isChecked())
        w.Command10_Click();
    // The labour widths come from the fabric's widths, and setting them runs CurtainLabour through
    // the textChanged signal of Text34.
    w.Text34->setText(w.Text7->text());
    // The summary is reset: Get Info is enabled, both prints are disabled, the priced text is
    // cleared, the totals show 0.00, and the grid is cut to two rows with the second cleared
    // across four columns.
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
    // The grid and the two texts, with and without prices, share one tab widget.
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
    // Both print buttons start disabled.
    w.CmdPrint->setEnabled(false);
    w.Cmdprintwithoutprices->setEnabled(false);
    // GrandTotal is captioned as the sub total and cannot be edited.
    w.GrandTotal = box(f, QStringLiteral("GrandTotal"), QStringLiteral("0.00"));
    w.GrandTotal->setReadOnly(true);
    // Frame13, which holds the total before VAT and the rate box, stays hidden; Connect still
    // wires the rate box.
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
    // Get Info builds the summary, and the CopyTo button copies it to the clipboard.
    QObject::connect(w.CmdGetInfo, &QPushButton::clicked, &w, &MainWizard::BuildCostingSummary);
    QObject::connect(w.CopyTo, &QPushButton::clicked, &w, &MainWizard::CopySummaryToClipboard);
    // Each edit of the rate box reapplies the rate, and leaving the box runs its own handler as
    // well.
    QObject::connect(w.TxtVatRate, &QLineEdit::textChanged, &w, &MainWizard::ApplyVatRate);
    QObject::connect(w.TxtVatRate, &QLineEdit::editingFinished, &w, &MainWizard::TxtVatRate_LostFocus);
    QObject::connect(w.CmdPrint, &QPushButton::clicked, &w, &MainWizard::PrintCostingWithPrices);
    QObject::connect(w.Cmdprintwithoutprices, &QPushButton::clicked, &w,
                     &MainWizard::PrintCostingWithoutPrices);
}

const char* SummaryStep::Help() const {
    return "Step 7 Printing or saving the information.";
}

// --- MeasureStep handlers

costing::MetricUnit MeasureStep::unit() const {
    return w.m_unit;
}

// Takes a copy of every box the fabric calculation reads or writes. The auto measure choice
// follows whichever option is ticked, and is Cancel when neither multiplier is.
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
    // Only boxes whose text differs are set, so the textChanged handlers above do not run for
    // boxes that already hold the value.
    for (const auto& [box, text] : boxes)
        if (box->text() != *text)
            box->setText(*text);
    w.Option3->setText(b.Option3Caption);
    w.Option4->setText(b.Option4Caption);
    // The unit and both metric captions follow the copy, so a changed unit reaches the labels
    // here.
    w.m_unit = b.unit;
    for (QLabel* l : {w.Label60, w.Label62})
        l->setText(costing::UnitCaption(b.unit));
}

void MeasureStep::CalculateFabric() {
    // For example, 100 in of track and 90 in of drop, with 54 in fabric, fullness 2 and a 9 in
    // hem, give 4 widths and 10.0 metres. Any message the calculation returns is shown only after
    // the boxes are written.
    costing::FabricBoxes b = fabricBoxes();
    const QString message = costing::CalculateFabric(b);
    setFabricBoxes(b);
    w.showMessage(message, vb::vbInformation, QString::fromLatin1(costing::kAutoMeasureTitle));
}

void MeasureStep::RoundUpCheck() {
    // The metres are rounded or left alone according to the Auto Roundup tick.
    w.Text10->setText(costing::RoundUpCheck(w.Check13->isChecked(), w.Text10->text()));
}

void MeasureStep::CmdRoundUp_Click() {
    // Rounding by hand also ticks Auto Roundup, so TapeStep::Enter keeps rounding the metres.
    w.Text10->setText(costing::RoundUpValue(w.Text10->text(), costing::RoundUpForm::Metres));
    w.Check13->setChecked(true);
}

void MeasureStep::AutoMeasure_Click(costing::AutoMeasure measure) {
    costing::FabricBoxes b = fabricBoxes();
    b.autoMeasure = measure;
    // Cancel undoes the auto measure; either multiplier runs the whole fabric calculation with it.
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
    // w.m_unit changes only here, through setFabricBoxes, and only when SetMetricUnit accepts the
    // change.
    if (costing::SetMetricUnit(b, wanted, &message)) {
        setFabricBoxes(b);
        w.showMessage(message, vb::vbInformation, QString::fromLatin1(costing::kAutoMeasureTitle));
    }
    // Both options are set from w.m_unit afterwards, so a refused change shows the unit still in
    // use.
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
    // paint enables a set and colours it as the one being typed into, or disables it and gives it
    // the wizard's own base colour.
    const auto paint = [this](std::initializer_list<QLineEdit*> set, bool typed) {
        for (QLineEdit* b : set) {
            b->setEnabled(typed);
            QPalette colours = b->palette();
            colours.setColor(QPalette::Base, typed ? kInputColour : w.palette().color(QPalette::Base));
            b->setPalette(colours);
        }
    };
    paint({w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text9}, inches);
    // Fullness, in Text3 and Text20, follows its set like the measurements do.
    paint({w.Text11, w.Text12, w.Text13, w.Text14, w.Text19, w.Text20}, !inches);
}

void MeasureStep::InchBox_LostFocus(costing::Measure measure) {
    // An empty fabric width, repeat or hem is taken as 0 before it is converted.
    QLineEdit* const zeroWhenEmpty[] = {nullptr, w.Text2, nullptr, w.Text5, w.Text9};
    // The array is indexed by the Measure value, so it relies on Track, FabricWidth, Drop, Repeat
    // and Hem being 0 to 4 in that order; track and drop are left empty.
    if (QLineEdit* z = zeroWhenEmpty[int(measure)]; z && z->text().isEmpty())
        z->setText(QStringLiteral("0"));
    costing::FabricBoxes b = fabricBoxes();
    costing::ConvertInchToMetric(b, measure);
    setFabricBoxes(b);
}

void MeasureStep::MetricBox_LostFocus(costing::Measure measure) {
    // The metric side converts without filling empty boxes.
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
    // Setting "0" here runs this handler again, and that second call copies the 0.
    if (w.Text10->text().isEmpty())
        w.Text10->setText(QStringLiteral("0"));
    w.Text17->setText(w.Text10->text());
}

void MeasureStep::Fullness_Change(bool metricBox) {
    QLineEdit* from = metricBox ? w.Text20 : w.Text3;
    QLineEdit* to = metricBox ? w.Text3 : w.Text20;
    // The comparison ends the exchange: each box's textChanged sets the other, and the second call
    // finds the texts equal.
    if (to->text() != from->text())
        to->setText(from->text());
}

void MeasureStep::Text9_Change() {
    if (w.Text9->text().isEmpty()) {
        w.Text9->setText(QStringLiteral("0")); // runs this again with the 0
        return;
    }
    // When the hem cannot be converted, the metric hem keeps its text.
    if (const std::optional<QString> metric = costing::InchToMetric(w.Text9->text(), unit()))
        w.Text19->setText(*metric);
}

void MeasureStep::FabricCost() {
    // Metres times the price per metre: for example, 10.0 m at 12.00 costs 120.
    w.Text18->setText(costing::Cost(w.Text17->text(), w.Combo1->currentText()));
}

void MeasureStep::PriceExVat() {
    // The price is converted only while Check4 is ticked, using the hidden VAT list's rate;
    // m_editing is passed on to the conversion.
    if (w.Check4->isChecked())
        w.Combo1->setEditText(
            costing::PriceExVat(w.Combo1->currentText(), w.cboVAT->currentText(), w.m_editing));
}

// --- TapeStep handlers

void TapeStep::TapeCost() {
    // For example, 5.5 m of tape at 0.50 costs 2.75.
    w.Text21->setText(costing::Cost(w.TxtTape->text(), w.Combo2->currentText()));
}

void TapeStep::Option1_Click() {
    // Choosing no tie-backs greys the size, style, quantity and unit price; Option2_Click enables
    // the same four.
    w.enableBoxes({w.CboTieBacks, w.Combo9, w.TxtNoOfTieBacks, w.TxtTieBacksUnitPrice}, false);
}

void TapeStep::Option2_Click() {
    w.enableBoxes({w.CboTieBacks, w.Combo9, w.TxtNoOfTieBacks, w.TxtTieBacksUnitPrice}, true);
}

void TapeStep::TieBacks_Change() {
    // The total is worked from the quantity and the unit price each time the unit price changes.
    w.TieBackTotal->setText(costing::TieBackTotal(w.TxtNoOfTieBacks->text(), w.TxtTieBacksUnitPrice->text()));
}

void TapeStep::TxtTieBacksUnitPrice_LostFocus() {
    // Whatever the total box holds is read as a figure and written back as money.
    w.TieBackTotal->setText(costing::Money(costing::BoxNumber(w.TieBackTotal->text())));
}

// --- LiningStep handlers

void LiningStep::Check11_Click() {
    // The three lining boxes follow the lining tick; Check12_Click does the same for interlining.
    w.enableBoxes({w.Text22, w.Combo4, w.Text23}, w.Check11->isChecked());
}

void LiningStep::Check12_Click() {
    w.enableBoxes({w.Text42, w.Combo12, w.Text43}, w.Check12->isChecked());
}

void LiningStep::LiningCost() {
    w.Text23->setText(costing::Cost(w.Text22->text(), w.Combo4->currentText()));
}

void LiningStep::InterliningCost() {
    w.Text43->setText(costing::Cost(w.Text42->text(), w.Combo12->currentText()));
}

void LiningStep::CalculateLining() {
    // Only the drop, hem, widths and the two prices go in; the amounts, costs and the metres
    // tick's caption come back.
    costing::LiningBoxes b;
    b.Text4 = w.Text4->text();
    b.Text9 = w.Text9->text();
    b.Text7 = w.Text7->text();
    b.Combo4 = w.Combo4->currentText();
    b.Combo12 = w.Combo12->currentText();
    costing::CalculateLining(b, w.Check3->isChecked());
    w.Text22->setText(b.Text22);
    w.Text23->setText(b.Text23);
    w.Text42->setText(b.Text42);
    w.Text43->setText(b.Text43);
    w.Check3->setText(b.Check3Caption);
}

// --- TrimStep handlers

costing::TrimBoxes TrimStep::trimBoxes() const {
    // Takes a copy of the trim inputs and the current results.
    costing::TrimBoxes b;
    b.Combo11 = w.Combo11->currentText();
    b.Check5 = w.Check5->isChecked();
    b.Check6 = w.Check6->isChecked();
    b.Check7 = w.Check7->isChecked();
    b.Check8 = w.Check8->isChecked();
    b.Check9 = w.Check9->isChecked();
    b.TxtCurtainWidths = w.TxtCurtainWidths->text();
    b.TxtBorderCutSize = w.TxtBorderCutSize->text();
    b.TxtFabricWidth = w.TxtFabricWidth->text();
    b.TxtDropCuts = w.TxtDropCuts->text();
    b.TxtAmountInches = w.TxtAmountInches->text();
    b.TxtAmountMetres = w.TxtAmountMetres->text();
    b.Text28 = w.Text28->text();
    b.Combo7 = w.Combo7->currentText();
    b.Text29 = w.Text29->text();
    return b;
}

void TrimStep::setTrimBoxes(const costing::TrimBoxes& b) {
    // Only the amounts, the metres for costing and the trim cost are written back; inputs and
    // placements stay as set.
    w.TxtAmountInches->setText(b.TxtAmountInches);
    w.TxtAmountMetres->setText(b.TxtAmountMetres);
    w.Text28->setText(b.Text28);
    w.Text29->setText(b.Text29);
}

void TrimStep::Combo11_Click() {
    // Any change of trim kind zeroes both amounts. Only Border and Trimming then switch frames:
    // Border shows Borders and Trimming shows Trimmings, with Frill and Manual hidden in both
    // cases. Other kinds leave the frames as they were.
    w.TxtAmountInches->setText(QStringLiteral("0"));
    w.TxtAmountMetres->setText(QStringLiteral("0"));
    const QString kind = w.Combo11->currentText();
    if (kind != QLatin1String("Border") && kind != QLatin1String("Trimming"))
        return;
    const bool trimming = kind == QLatin1String("Trimming");
    w.Frame8->setVisible(!trimming);
    w.Frame10->setVisible(trimming);
    w.Frame9->setVisible(false);
    w.Frame11->setVisible(false);
}

// "All Sides" stands alone; "Two Sides" and "Four Sides" exclude each other.
void TrimStep::Placement_Click(QCheckBox* placement) {
    // Ticking All Sides clears and greys the other four, and unticking it enables them again
    // without ticking any. Clicking Two Sides clears Four Sides whether Two Sides ends ticked or
    // not. Four Sides clears Two Sides only when it ends ticked.
    if (placement == w.Check5) {
        for (QCheckBox* c : {w.Check6, w.Check7, w.Check8, w.Check9}) {
            if (w.Check5->isChecked())
                c->setChecked(false);
            c->setEnabled(!w.Check5->isChecked());
        }
    } else if (placement == w.Check8 || (placement == w.Check9 && w.Check9->isChecked())) {
        (placement == w.Check8 ? w.Check9 : w.Check8)->setChecked(false);
    }
    // Any placement click enables Calculate.
    w.Command9->setEnabled(true);
}

void TrimStep::Combo7_Click() {
    // Prices the metres for costing at the price chosen from the list.
    w.Text29->setText(costing::Cost(w.Combo7->currentText(), w.Text28->text()));
}

void TrimStep::Command9_Click() {
    costing::TrimBoxes b = trimBoxes();
    const QString message = costing::CalculateTrims(b);
    setTrimBoxes(b);
    // A message from the trim calculation shows as a warning, unless it is empty or a record is
    // loading.
    w.showMessage(message, vb::vbExclamation);
}

void TrimStep::Command10_Click() {
    costing::TrimBoxes b = trimBoxes();
    // The boxes are written back only when TrimRoundUp returns true.
    if (costing::TrimRoundUp(b))
        setTrimBoxes(b);
}

void TrimStep::Check2_Click() {
    w.TxtCurtainWidths->setText(w.Text7->text());
}

void TrimStep::Check10_Click() {
    // Nothing is recalculated while editing or keeping stored values, or when the metres for
    // costing are not above 0, so the trim cost then stays as shown.
    if (w.m_editing || w.m_keepStored)
        return;
    if (costing::BoxNumber(w.Text28->text()) > 0)
        w.Text29->setText(costing::Cost(w.Text28->text(), w.Combo7->currentText()));
}

// --- LabourStep handlers

void LabourStep::CurtainLabour() {
    // For example, 4 widths at 15.00 a width give 60 of curtain labour; the total labour is then
    // worked out again.
    w.Text30->setText(costing::Cost(w.Text34->text(), w.Combo3->currentText()));
    LabourCosting();
}

void LabourStep::LabourCosting() {
    // Works out the total labour from the curtain, tie-back and extra labour costs.
    w.Text33->setText(costing::LabourCosting(w.Text30->text(), w.Text31->text(), w.Text35->text()));
}
