#include "wizards/MainWizard.h"
#include "core/CurtainOptions.h"
#include "core/data/PickerSources.h"

#include "core/model/Session.h"
#include "core/model/Values.h"
#include "core/model/modADO.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/VbFormat.h"
#include "platform/shell/Shell.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/UnsavedWorkGuard.h"
#include "wizards/FrmGoblet.h"
#include "wizards/WizardControls.h"
#include "wizards/WizardItemNumber.h"
#include "wizards/model/CurtainRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

using namespace wizardcontrols;

namespace {

const QString kCaption = QStringLiteral("Veltora Curtain Wizard");
const char* const kCurtainStyles[] = {"Box Pleat",         "Cafe",
                                      "Eye Lets",          "Goblet Pleat",
                                      "Hand Pencil Pleat", "Hand Standard Tape",
                                      "Hourglass",         "Machine Pencil Pleat",
                                      "Pencil Pleat",      "Pinch Pleat",
                                      "Slotted Heading",   "Tab Top"};
const char* const kTieBackStyles[] = {"Crescent Shaped Stiff (Buckram)",
                                      "Plaited Tie Backs",
                                      "Ruched Tie Backs (With rushed bound edge)",
                                      "Straight Tie Backs (With ruffle)",
                                      "Box Pleated Tie Backs (with bound edge)",
                                      "Tie Backs with piping edge",
                                      "Tie backs with fringed edge"};
const char* const kTieBackSizes[] = {"No Tie Backs Needed", "1 - 1.5 Widths 50.8cm (20in)",
                                     "2 - 2.5 Widths 60.9cm (24in)", "3 - 3.5 Widths 71.1cm (28in)",
                                     "4 + Widths 81.2cm (32in)"};
const char* const kTrims[] = {"Select Description",
                              "Border to 2 sides and base",
                              "Border to Leading Edge of Curtain",
                              "Border to Leading Edge of Curtain and Base",
                              "Buttons on Heading",
                              "Frill to two sides and base",
                              "Frill to Leading Edge of Curtain",
                              "Frill to Leading Edge of Curtain and base",
                              "Frill to Shaped Edge",
                              "Frill to Straight edge",
                              "Piping to shaped edge",
                              "Piping to Leading edge and base",
                              "Piping to Leading edge Only",
                              "Piping to Shaped",
                              "Piping to Stright edge",
                              "Trimming to two sides and base",
                              "Trimming to leading edge",
                              "Trimming to leading edge and base",
                              "Trimming to Shape edge",
                              "Trimming to Straight edge",
                              "Fringe to leading edge",
                              "Fringe to Straight edge",
                              "Fringe to Shaped edge"};

template <size_t N> QStringList builtInList(const char* const (&entries)[N]) {
    QStringList list;
    for (const char* e : entries)
        list << QString::fromLatin1(e);
    return list;
}

// A price list from `from` to `to` by `step`, each entry in `format`.
void fillNumbers(QComboBox* list, double from, double to, double step, const QString& format) {
    list->clear();
    for (int i = 0; from + i * step <= to + 1e-9; ++i)
        list->addItem(rt::Format(from + i * step, format));
}

} // namespace

MainWizard::MainWizard(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MainWizard"));
    setWindowTitle(kCaption);
    buildControls();
    connectHandlers();
    LoadWizardDefaults();
    // Esc and the close box ask as "&Close" does, once something has been typed.
    new ui::UnsavedWorkGuard(*this, [this] { return askToClose(); });
}

CurtainStep& MainWizard::stepWork(int step) {
    const std::array<CurtainStep*, 7> steps = {&m_roomStep, &m_measureStep, &m_tapeStep,   &m_liningStep,
                                               &m_trimStep, &m_labourStep,  &m_summaryStep};
    return *steps[size_t(step)];
}

void MainWizard::buildControls() {
    auto* hidden = new QWidget(this);
    hidden->setVisible(false);
    Txtinfo = box(hidden, QStringLiteral("Txtinfo"));
    TxtRow = box(hidden, QStringLiteral("TxtRow"));
    Text26 = box(hidden, QStringLiteral("Text26"), QStringLiteral("0"));
    TxtAdminVat = box(hidden, QStringLiteral("TxtAdminVat"));
    TxtMTrack = box(hidden, QStringLiteral("TxtMTrack"));
    Text36 = new QPlainTextEdit(hidden);
    Text36->setObjectName(QStringLiteral("Text36"));
    TabStrip1 = new QTabBar(hidden);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(QStringLiteral("Wizard"));
    TabStrip1->addTab(QStringLiteral("Sub Total"));
    CmdCurOptions =
        named<QPushButton>(hidden, QStringLiteral("CmdCurOptions"), QStringLiteral("&Set Preferences"));
    CmdOptions = named<QPushButton>(hidden, QStringLiteral("CmdOptions"), QStringLiteral("List &Options"));
    Cmdwizard = named<QPushButton>(hidden, QStringLiteral("Cmdwizard"), QStringLiteral("&Wizard"));
    CopyTo = named<QPushButton>(hidden, QStringLiteral("CopyTo"), QStringLiteral("Copy To Clipboard"));
    HelpLabel = named<QLabel>(hidden, QStringLiteral("HelpLabel"), QString());
    Text17 = box(hidden, QStringLiteral("Text17"));
    // The trims always use the curtains' widths; nothing offers the other choice.
    Check2 = named<QCheckBox>(hidden, QStringLiteral("Check2"), QString());
    Check2->setChecked(true);

    wizard1 = new QWidget(this);
    wizard1->setObjectName(QStringLiteral("wizard1"));
    options1 = new QWidget(this);
    options1->setObjectName(QStringLiteral("options1"));
    options1->setVisible(false);
    m_steps = new QStackedWidget(wizard1);
    const char* const titles[] = {"Room and Fabric", "Measurements",      "Tape and Tie Backs",
                                  "Lining",          "Borders and Trims", "Labour",
                                  "Summary"};
    for (int i = 0; i < 7; ++i) {
        Frame[size_t(i)] = new QGroupBox(QString::fromLatin1(titles[i]), m_steps);
        Frame[size_t(i)]->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
        m_steps->addWidget(Frame[size_t(i)]);
        stepWork(i).Build(Frame[size_t(i)], new QFormLayout(Frame[size_t(i)]));
    }

    // The page: steps, the right-hand totals column and the buttons.
    auto* right = new QVBoxLayout;
    TxtVat = box(wizard1, QStringLiteral("TxtVat"), QStringLiteral("20"));
    TotalCostingVat = box(wizard1, QStringLiteral("TotalCostingVat"), QStringLiteral("0.00"));
    TotalCostingVat->setReadOnly(true);
    TxtTotal = box(wizard1, QStringLiteral("TxtTotal"), QStringLiteral("0.00"));
    // Worked out by the summary: typed over, it would print a total nothing priced.
    TxtTotal->setReadOnly(true);
    TxtViewOnly = box(wizard1, QStringLiteral("TxtViewOnly"), QStringLiteral("0"));
    TxtViewOnly->setMaximumWidth(24);
    TxtVat->setToolTip(QStringLiteral("Vat/Tax rate %"));
    TotalCostingVat->setToolTip(QStringLiteral("Vat/Tax"));
    TxtTotal->setToolTip(QStringLiteral("Total with Vat/Tax"));
    for (QWidget* w : {static_cast<QWidget*>(TxtVat), static_cast<QWidget*>(TotalCostingVat),
                       static_cast<QWidget*>(TxtTotal)})
        right->addWidget(w);
    right->addStretch();
    right->addWidget(TxtViewOnly);
    auto* body = new QHBoxLayout;
    body->addWidget(m_steps, 1);
    body->addLayout(right);
    PreviousStep = named<QPushButton>(wizard1, QStringLiteral("PreviousStep"), QStringLiteral("<< &Back"));
    NextStep = named<QPushButton>(wizard1, QStringLiteral("NextStep"), QStringLiteral("&Next >>"));
    CmdFinishTwo = named<QPushButton>(wizard1, QStringLiteral("CmdFinishTwo"),
                                      QStringLiteral("&Save New Order and Close"));
    CmdUpdateAndClose = named<QPushButton>(wizard1, QStringLiteral("CmdUpdateAndClose"),
                                           QStringLiteral("&Update Order and Close"));
    CmdFinishTwo->setVisible(false);
    CmdUpdateAndClose->setVisible(false);
    CmdUpdateAndClose->setEnabled(false);
    CmdCalculator =
        named<QPushButton>(wizard1, QStringLiteral("CmdCalculator"), QStringLiteral("Calcu&lator"));
    CmdConverter = named<QPushButton>(wizard1, QStringLiteral("CmdConverter"), QStringLiteral("Converter"));
    CmdClose = named<QPushButton>(wizard1, QStringLiteral("CmdClose"), QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CmdCalculator, CmdConverter, CmdClose})
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {PreviousStep, NextStep, CmdFinishTwo, CmdUpdateAndClose})
        buttons->addWidget(b);
    auto* page = new QVBoxLayout(wizard1);
    page->addLayout(body, 1);
    page->addLayout(buttons);
    auto* window = new QVBoxLayout(this);
    window->addWidget(wizard1);
    window->addWidget(options1);
    buildOptionsPage();
}

void MainWizard::connectHandlers() {
    connect(NextStep, &QPushButton::clicked, this, &MainWizard::NextStep_Click);
    connect(PreviousStep, &QPushButton::clicked, this, &MainWizard::PreviousStep_Click);
    connect(CmdClose, &QPushButton::clicked, this, &MainWizard::CmdClose_Click);
    connect(CmdCalculator, &QPushButton::clicked, this, &MainWizard::CmdCalculator_Click);
    connect(CmdConverter, &QPushButton::clicked, this, &MainWizard::CmdConverter_Click);
    connect(CmdCurOptions, &QPushButton::clicked, this, &MainWizard::CmdCurOptions_Click);
    connect(Cmdwizard, &QPushButton::clicked, this, &MainWizard::Cmdwizard_Click);
    connect(CmdFinishTwo, &QPushButton::clicked, this, &MainWizard::SaveWizardItem);
    connect(CmdUpdateAndClose, &QPushButton::clicked, this, &MainWizard::UpdateWizardItem);
    connect(CmdOptions, &QPushButton::clicked, this, &MainWizard::CmdOptions_Click);
    connect(CMDLOAD, &QPushButton::clicked, this, &MainWizard::CMDLOAD_Click);
    connect(CMDADD, &QPushButton::clicked, this, &MainWizard::CMDADD_Click);
    connect(CMDDELETE, &QPushButton::clicked, this, &MainWizard::CMDDELETE_Click);
    connect(CMDSAVE, &QPushButton::clicked, this, &MainWizard::CMDSAVE_Click);
    connect(CMDNEW, &QPushButton::clicked, this, &MainWizard::CMDNEW_Click);
    // A reopened item keeps its stored figures until the user changes what they come from.
    for (QLineEdit* b :
         {Text1, Text2, Text3, Text4, Text5, Text9, Text11, Text12, Text13, Text14, Text19, Text20})
        connect(b, &QLineEdit::textEdited, this, &MainWizard::userChanged);
    for (QComboBox* c : {Combo1, Combo2, Combo3, Combo4, Combo7, Combo12}) {
        connect(c, &QComboBox::activated, this, &MainWizard::userChanged);
        connect(c->lineEdit(), &QLineEdit::textEdited, this, &MainWizard::userChanged);
    }
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{Option3, Option4, OptionCancel, Check3})
        connect(b, &QAbstractButton::clicked, this, &MainWizard::userChanged);
    for (QRadioButton* o : {Option10, Option9, Option8, Option7, Option5, Option6})
        connect(o, &QRadioButton::clicked, this, [this, o] { ListOption_Click(o); });
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int tab) { Frame13->setVisible(tab == 1); });
    for (int i = 0; i < 7; ++i)
        stepWork(i).Connect();
}

void MainWizard::LoadWizardDefaults() {
    SSTab1->setCurrentIndex(0);
    Frame8->setVisible(true);
    for (QGroupBox* g : {Frame9, Frame10, Frame11})
        g->setVisible(false);
    Command9->setEnabled(false);
    wizard1->setVisible(true);
    options1->setVisible(false);
    m_step = 0;
    CmdFinishTwo->setEnabled(false);
    HelpLabel->setText(QString::fromLatin1(stepWork(0).Help()));
    MSFlexGrid2->SetCols(4);
    MSFlexGrid2->SetRows(2);
    const char* const headers[] = {"I-No", "Item", "Description", "Price"};
    const int widths[] = {500, 1000, 4200, 1000};
    for (int c = 0; c < 4; ++c) {
        MSFlexGrid2->SetTextMatrix(0, c, QString::fromLatin1(headers[c]));
        MSFlexGrid2->setColumnWidth(c, widths[c] / 15);
    }

    const QString money = QStringLiteral("0.00");
    fillNumbers(Combo1, 0, 500, 1, money);
    Combo1->setEditText(money);
    fillNumbers(Combo2, 0, 250, 0.5, money);
    Combo2->setEditText(QStringLiteral("0.50"));
    for (QComboBox* c : {Combo4, Combo12, Combo7}) {
        fillNumbers(c, 0, 250, 0.5, money);
        c->setEditText(money);
    }
    fillNumbers(Combo3, 0, 500, 1, money);
    Combo3->setEditText(money);

    // The built-in lists; a prompt or a stored text stands in the box over them.
    CboCurtainStyle->clear();
    CboCurtainStyle->addItems(builtInList(kCurtainStyles));
    Combo9->clear();
    Combo9->addItems(builtInList(kTieBackStyles));
    CboTieBacks->clear();
    CboTieBacks->addItems(builtInList(kTieBackSizes));
    CboTrims->clear();
    CboTrims->addItems(builtInList(kTrims));
    CboTieBacks->setEditText(QStringLiteral("No Tie Backs Size Selected"));
    CboTrims->setEditText(QStringLiteral("Select Description"));
    FText46->setText(QStringLiteral("Enter Trim or Fabric Name Etc Here"));
    Text16->setText(QStringLiteral("Enter Fabric Name Here"));
    Combo11->clear();
    Combo11->addItems({QStringLiteral("Border"), QStringLiteral("Trimming")});
    Combo11->setEditText(QStringLiteral("Border"));
    fillNumbers(cboVAT, 0, 50, 0.5, QStringLiteral("0.0"));
    cboVAT->setEditText(QStringLiteral("17.5"));
    m_tapeStep.Option1_Click();
    enableBoxes({Text22, Combo4, Text23, Text42, Combo12, Text43}, false);

    const std::optional<QStringList> options = curtain_options::Load();
    if (!options) {
        CboCurtainStyle->setEditText(QStringLiteral("Enter Curtain / Valance Style"));
        Combo9->setEditText(QStringLiteral("Select Tie back Style "));
        return;
    }
    CboCurtainStyle->setEditText(QStringLiteral("Enter Curtain / Valance Style "));
    Combo9->setEditText(QStringLiteral("Select Tie back Style _______________ "));
    const QStringList& lines = *options;
    CurtainPreferences p{lines[0], lines[1], lines[2], lines[3],
                         lines[4], lines[5], lines[6], curtain_options::Centimetres(lines[6]),
                         lines[7]};
    // Line 8 is the preferences dialog's to push: at load the ex-VAT rate is the hidden admin
    // box's (empty), so the file's VAT line does not cut every picked fabric price.
    p.vat = TxtAdminVat->text();
    ApplyCurtainPreferences(p);
}

void MainWizard::ApplyCurtainPreferences(const CurtainPreferences& p) {
    Combo3->setEditText(p.labour);
    Combo4->setEditText(p.lining);
    Combo12->setEditText(p.interlining);
    Combo2->setEditText(p.tape);
    Text3->setText(p.fullness);
    Text20->setText(p.fullness);
    Text9->setText(p.hemInches);
    Text19->setText(p.hemCentimetres);
    cboVAT->setEditText(p.vat);
}

void MainWizard::OpenForJob(const ItemWizardOpening& opening) {
    m_sink = opening.sink;
    State = opening.State;
    Txtinfo->setText(opening.Txtinfo.trimmed());
    TxtRow->setText(opening.TxtRow);
    TxtViewOnly->setText(opening.viewOnly ? QStringLiteral("1") : QStringLiteral("0"));
    CmdFinishTwo->setVisible(m_sink != nullptr);
    m_job = {opening.job.customerName, opening.job.customerCode, opening.job.address,
             opening.job.orderNumber};
}

void MainWizard::OpenWithoutJob() {
    Text26->setText(QStringLiteral("1"));
}

void MainWizard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once per opening: coming back from the converter must keep what was typed.
    if (!m_prepared)
        PrepareWizardMode();
}

void MainWizard::PrepareWizardMode() {
    m_prepared = true;
    const bool viewOnly = TxtViewOnly->text() == QLatin1String("1");
    if (viewOnly) {
        for (int i = 0; i < 6; ++i)
            Frame[size_t(i)]->setEnabled(false);
        Frame[6]->setEnabled(true);
        Cmdwizard->setEnabled(false);
        CmdOptions->setEnabled(false);
        CmdFinishTwo->setVisible(false);
        CmdUpdateAndClose->setVisible(false);
        LoadWizardRecord();
        setWindowTitle(QStringLiteral("View and Printing Only"));
    }
    if (State == 1 && !viewOnly) {
        setWindowTitle(QStringLiteral("Edit Entry"));
        m_editing = true;
        CmdFinishTwo->setText(QStringLiteral("Save As New Order and Close"));
        // The save buttons need the job the item goes back to.
        CmdFinishTwo->setVisible(m_sink != nullptr);
        CmdUpdateAndClose->setVisible(m_sink != nullptr);
        LoadWizardRecord();
    }
    Frame[0]->setVisible(true);
    wizard1->setVisible(true);
    options1->setVisible(false);
    m_listChanged = false;
    SetUpPickers();
    m_measureStep.PriceExVat();
    m_trimStep.Check10_Click();
    m_measureStep.Check1_Click();
    if (HPtxtFields[1]->text().isEmpty())
        NewItemNumber();
    ShowStep();
}

void MainWizard::ShowStep() {
    PreviousStep->setEnabled(m_step != 0);
    NextStep->setEnabled(m_step != 6);
    CmdFinishTwo->setEnabled(false);
    CmdUpdateAndClose->setEnabled(false);
    m_steps->setCurrentIndex(m_step);
    stepWork(m_step).Enter();
    HelpLabel->setText(QString::fromLatin1(stepWork(m_step).Help()));
}

void MainWizard::NextStep_Click() {
    if (m_step < 6 && CheckInputs(m_step)) {
        ++m_step;
        ShowStep();
    }
}

void MainWizard::PreviousStep_Click() {
    if (m_step > 0) {
        --m_step;
        ShowStep();
    }
}

bool MainWizard::askToClose() {
    return MsgBox(QStringLiteral("Closing wizard. Are you sure?."),
                  vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2,
                  QStringLiteral("Closing Wizard")) == vb::vbYes;
}

void MainWizard::CmdClose_Click() {
    if (askToClose())
        reject();
}

void MainWizard::CmdCalculator_Click() {
    shell::StartProgram(QStringLiteral("Calculator"));
}

void MainWizard::CmdConverter_Click() {
    if (ui::IMdiHost* host = ui::MdiHost())
        host->ShowModalForm(QStringLiteral("FrmConvert"));
}

void MainWizard::Command5_Click() {
    FrmGoblet pleats(this, this);
    ui::ShowModal(pleats);
}

void MainWizard::CmdCurOptions_Click() {
    if (ui::IMdiHost* host = ui::MdiHost())
        host->ShowModalForm(QStringLiteral("FrmPreferences"));
}

void MainWizard::Cmdwizard_Click() {
    wizard1->setVisible(true);
    options1->setVisible(false);
}

void MainWizard::showMessage(const QString& text, int icon, const QString& title) {
    if (!text.isEmpty() && !m_loadingRecord)
        MsgBox(text, icon, title);
}

void MainWizard::userChanged() {
    m_keepStored = false;
}

// Enabled boxes take the window colour, disabled ones the menu-bar colour.
void MainWizard::enableBoxes(std::initializer_list<QWidget*> boxes, bool enabled) {
    for (QWidget* w : boxes) {
        w->setEnabled(enabled);
        QPalette colours = w->palette();
        colours.setColor(QPalette::Base,
                         enabled ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
        w->setPalette(colours);
    }
}

bool MainWizard::eventFilter(QObject* watched, QEvent* event) {
    // The border cut size is retyped whole: its text is selected whenever it takes the focus
    // (after the click that gave the focus has placed the cursor).
    if (watched == TxtBorderCutSize && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, TxtBorderCutSize, [b = TxtBorderCutSize] { b->selectAll(); });
    // Runs before the box takes the key.
    if (watched == Text2 && event->type() == QEvent::KeyPress)
        m_measureStep.Text2_KeyPress();
    return QDialog::eventFilter(watched, event);
}

namespace {

struct CheckedBox {
    QWidget* box;
    QString caption;
    QWidget* partner = nullptr; // the box of the other measurement set that mirrors this one
    FigureKind kind = FigureKind::Amount;
};

QString boxText(const QWidget* w) {
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    return static_cast<const QLineEdit*>(w)->text();
}

// The measurements are checked in the set the user types into first, so the message names the
// box that was typed into; a figure only copied into the other set is mended in its partner.
std::vector<CheckedBox> measurementChecks(const MainWizard& w, costing::MetricUnit unit) {
    const QString metric = QStringLiteral(" (") + costing::UnitCaption(unit) + QLatin1Char(')');
    const QString inches = QStringLiteral(" (Inches)");
    struct Pair {
        const char* caption;
        QLineEdit *inch, *metric;
        bool unitless;
    };
    const Pair pairs[] = {
        {"Track Width", w.Text1, w.Text11, false},    {"Fabric Width", w.Text2, w.Text12, false},
        {"Fullness", w.Text3, w.Text20, true},        {"Drop", w.Text4, w.Text13, false},
        {"Pattern Repeat", w.Text5, w.Text14, false}, {"Hem Allowance", w.Text9, w.Text19, false}};
    const bool typedInInches = w.Check1->isChecked();
    std::vector<CheckedBox> typed, copied;
    for (const Pair& p : pairs) {
        const QString caption = QString::fromLatin1(p.caption);
        const CheckedBox inch{p.inch, p.unitless ? caption : caption + inches, p.metric};
        const CheckedBox centimetres{p.metric, p.unitless ? caption : caption + metric, p.inch};
        typed.push_back(typedInInches ? inch : centimetres);
        copied.push_back(typedInInches ? centimetres : inch);
    }
    typed.insert(typed.end(), copied.begin(), copied.end());
    return typed;
}

// The refusal of a box's figure, in the wizard's own words.
QString refusal(const CheckedBox& c, FigureFault fault) {
    if (c.kind == FigureKind::Rate)
        return QStringLiteral("The box \"%1\" must hold a number from 0 to 100.").arg(c.caption);
    if (fault == FigureFault::TooLarge)
        return QStringLiteral("The box \"%1\" must hold a number from 0 to %2.")
            .arg(c.caption, FormatMoney(kLargestFigure));
    return QStringLiteral("The box \"%1\" must hold a number of 0 or more.").arg(c.caption);
}

} // namespace

bool MainWizard::CheckInputs(int step) {
    // A view only item cannot be changed, so it must not be held on a step either; only the
    // summary's VAT rate, which stays open, is checked.
    const bool viewOnly = TxtViewOnly->text() == QLatin1String("1");
    const auto checks = [](std::initializer_list<std::pair<QWidget*, const char*>> boxes) {
        std::vector<CheckedBox> list;
        for (const auto& [box, caption] : boxes)
            list.push_back({box, QString::fromLatin1(caption)});
        return list;
    };
    std::vector<CheckedBox> measurements = measurementChecks(*this, m_unit);
    for (const CheckedBox& c : checks({{Text10, "Metres"}, {Combo1, "Price per Metre"}}))
        measurements.push_back(c);
    // Every box whose figure enters the price, the costs the steps work out included: each
    // stays open to typing.
    const std::vector<std::vector<CheckedBox>> steps = {
        checks({{Combo1, "Price per Metre"}}),
        measurements,
        checks({{Combo2, "Tape Price per Metre"},
                {TxtTape, "Tape Metres"},
                {Text21, "Tape Cost"},
                {TxtNoOfTieBacks, "Tie Backs Quantity"},
                {TxtTieBacksUnitPrice, "Tie Backs Unit Price"}}),
        checks({{Text22, "Lining Amount"},
                {Combo4, "Lining Price"},
                {Text23, "Lining Cost"},
                {Text42, "Interlining Amount"},
                {Combo12, "Interlining Price"},
                {Text43, "Interlining Cost"}}),
        checks({{TxtBorderCutSize, "Border Cut Size"},
                {TxtFabricWidth, "Fabric Width"},
                {Combo7, "Trim Price per Metre"},
                {Text29, "Trim Cost"}}),
        checks({{Text34, "Widths"},
                {Combo3, "Price per Width"},
                {Text30, "Curtain Labour"},
                {Text31, "Tie Backs Labour"},
                {Text35, "Extra Labour Cost"}}),
        {{TxtVat, QStringLiteral("Vat/Tax rate %"), nullptr, FigureKind::Rate}}};
    for (int s = 0; s < int(steps.size()); ++s) {
        if ((step >= 0 && s != step) || (viewOnly && s != 6))
            continue;
        for (const CheckedBox& c : steps[size_t(s)]) {
            const FigureFault fault = CheckFigure(boxText(c.box), c.kind);
            if (fault == FigureFault::None)
                continue;
            MsgBox(refusal(c, fault), vb::vbExclamation);
            (c.box->isEnabled() || !c.partner ? c.box : c.partner)->setFocus();
            return false;
        }
    }
    return true;
}

// --- Hand-over -------------------------------------------------------------------------------------

bool MainWizard::NewItemNumber() {
    const QString number = wizarditems::NewItemNumber(QStringLiteral("MainWizard"), m_today());
    // The user has been told why no number came; the box keeps what it held.
    if (number.isEmpty())
        return false;
    HPtxtFields[1]->setText(number);
    return true;
}

QString MainWizard::Description() const {
    costing::DescriptionBoxes d;
    d.TxtRoom = TxtRoom->text();
    d.CboCurtainStyle = CboCurtainStyle->currentText();
    d.TxtDescription = TxtDescription->text();
    d.Text11 = Text11->text();
    d.unitCaption = Label60->text();
    d.Text1 = Text1->text();
    d.Text13 = Text13->text();
    d.Text4 = Text4->text();
    d.Text16 = Text16->text();
    d.Text10 = Text10->text();
    d.tieBacks = Option2->isChecked();
    d.lined = Check11->isChecked();
    d.interlined = Check12->isChecked();
    d.Combo11 = Combo11->currentText();
    d.FText46 = FText46->text();
    return costing::CurtainDescription(d);
}

QStringList MainWizard::ItemColumns() const {
    // The price is the quote's: the boxes only show it.
    return {costing::Money(m_summaryStep.Quote().subTotal),
            Description(),
            Record(),
            QStringLiteral("CurtainWizard"),
            HPtxtFields[1]->text(),
            Text36->toPlainText()};
}

void MainWizard::SaveWizardItem() {
    if (!m_sink || !CheckInputs(-1))
        return;
    // No row is written without its own number; the window stays open to try again.
    if ((State == 1 || HPtxtFields[1]->text().isEmpty()) && !NewItemNumber())
        return;
    wizarditems::SaveItem(*m_sink, ItemColumns());
    closeAfterHandOver();
}

void MainWizard::UpdateWizardItem() {
    if (!m_sink || !CheckInputs(-1))
        return;
    if (!wizarditems::UpdateItem(*m_sink, TxtRow->text(), ItemColumns())) {
        MsgBox(QStringLiteral("The job no longer has this item's line: nothing was changed."),
               vb::vbExclamation);
        return;
    }
    closeAfterHandOver();
}

void MainWizard::closeAfterHandOver() {
    accept();
}

// --- Pleat calculator ----------------------------------------------------------------------------

void MainWizard::SetCurtainStyle(const QString& text) {
    CboCurtainStyle->setEditText(text);
}

void MainWizard::SetTrackInches(const QString& text) {
    Text1->setText(text);
}

void MainWizard::SelectTrackTimesTwoAndHalf(const QString& caption) {
    Option3->setText(caption);
    if (!Option3->isChecked()) {
        setOption(Option3, true);
        m_measureStep.AutoMeasure_Click(costing::AutoMeasure::TimesTwoAndHalf);
    }
}

// --- Pickers ---------------------------------------------------------------------------------------

void MainWizard::SetUpPickers() {
    nsdCustomer->SetUp(CN, pick::PricingGroups());
    NSDataCombo1->SetUp(CN, pick::TrimProducts());
    nsdProduct->SetUp(CN, pick::FabricProducts());
}
