#include "wizards/MainWizard.h"
#include "core/CurtainOptions.h"
#include "core/data/PickerSources.h"

#include "core/model/Session.h"
#include "core/model/modADO.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/VbFormat.h"
#include "platform/shell/Shell.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/ListFilePrompts.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/UnsavedWorkGuard.h"
#include "wizards/FrmGoblet.h"
#include "wizards/WizardControls.h"
#include "wizards/WizardItemNumber.h"
#include "wizards/model/CurtainFile.h"
#include "wizards/model/CurtainRecord.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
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

// A box's text as the curtain record holds it, and the box set from it.
QString recordText(const QWidget* box) {
    if (const auto* c = qobject_cast<const QCheckBox*>(box))
        return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto* o = qobject_cast<const QRadioButton*>(box))
        return o->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    if (const auto* l = qobject_cast<const QComboBox*>(box))
        return l->currentText();
    return static_cast<const QLineEdit*>(box)->text();
}

void setRecordText(QWidget* box, const QString& text) {
    if (auto* c = qobject_cast<QCheckBox*>(box))
        c->setChecked(int(rt::Val(text)) != 0);
    else if (auto* o = qobject_cast<QRadioButton*>(box))
        setOption(o, text == QLatin1String("True"));
    else if (auto* l = qobject_cast<QComboBox*>(box))
        l->setEditText(text);
    else
        static_cast<QLineEdit*>(box)->setText(text);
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

void MainWizard::buildOptionsPage() {
    QWidget* f = options1;
    auto* title = named<QLabel>(f, QStringLiteral("lblListOptions"), QStringLiteral("List Options"));
    Option10 = named<QRadioButton>(f, QStringLiteral("Option10"),
                                   QStringLiteral("Curtains Style dropdown List on Curtains "));
    Option9 =
        named<QRadioButton>(f, QStringLiteral("Option9"), QStringLiteral("Tie Backs Size List on Curtains"));
    Option8 =
        named<QRadioButton>(f, QStringLiteral("Option8"), QStringLiteral("Tie Back StyleList on Curtains "));
    Option7 = named<QRadioButton>(f, QStringLiteral("Option7"), QStringLiteral("Trimmings List on Curtains"));
    Option5 = named<QRadioButton>(f, QStringLiteral("Option5"),
                                  QStringLiteral("Edit Check list on Main Dialog Box"));
    Option6 = named<QRadioButton>(f, QStringLiteral("Option6"),
                                  QStringLiteral("Edit Sales Persons List (Main Dialog Box)"));
    lstData = new QListWidget(f);
    lstData->setObjectName(QStringLiteral("lstData"));
    txtLog = box(f, QStringLiteral("txtLog"));
    txtLog->setReadOnly(true);
    CMDLOAD = named<QPushButton>(f, QStringLiteral("CMDLOAD"), QStringLiteral("&Load"));
    CMDADD = named<QPushButton>(f, QStringLiteral("CMDADD"), QStringLiteral("&Add Entry"));
    CMDDELETE = named<QPushButton>(f, QStringLiteral("CMDDELETE"), QStringLiteral("&Delete Entry"));
    CMDSAVE = named<QPushButton>(f, QStringLiteral("CMDSAVE"), QStringLiteral("&Save"));
    CMDNEW = named<QPushButton>(f, QStringLiteral("CMDNEW"), QStringLiteral("&New"));
    CMDNEW->setVisible(false);
    for (QPushButton* b : {CMDADD, CMDDELETE, CMDSAVE})
        b->setEnabled(false);
    auto* page = new QGridLayout(f);
    page->addWidget(title, 0, 0, 1, 2);
    int row = 1;
    for (QRadioButton* o : {Option10, Option9, Option8, Option7, Option5, Option6})
        page->addWidget(o, row++, 0);
    page->addWidget(new QLabel(QStringLiteral("Select the list to change then click the Load button"), f),
                    row, 0, Qt::AlignTop);
    page->setRowStretch(row++, 1);
    page->addWidget(lstData, 1, 1, row - 1, 1);
    auto* location = new QHBoxLayout;
    location->addWidget(new QLabel(QStringLiteral("List Location: "), f));
    location->addWidget(txtLog, 1);
    page->addLayout(location, row++, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CMDLOAD, CMDADD, CMDDELETE, CMDSAVE, CMDNEW})
        buttons->addWidget(b);
    page->addLayout(buttons, row, 0, 1, 2);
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
    Option1_Click();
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
    m_job = {};
    // The job editor's customer boxes, for the costing sheet.
    if (const auto* job = dynamic_cast<const QObject*>(m_sink)) {
        auto jobBox = [job](const char* name, int index) {
            for (const QLineEdit* b : job->findChildren<QLineEdit*>(QString::fromLatin1(name)))
                if (index < 0 || b->property("Index") == index)
                    return b->text();
            return QString();
        };
        m_job = {jobBox("txtEntry", 1), jobBox("CusID", -1), jobBox("txtCusAdd", -1), jobBox("txtEntry", 0)};
    }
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
    PriceExVat();
    Check10_Click();
    Check1_Click();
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
        Text2_KeyPress();
    return QDialog::eventFilter(watched, event);
}

namespace {

struct CheckedBox {
    QWidget* box;
    QString caption;
    QWidget* partner = nullptr; // the box of the other measurement set that mirrors this one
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

} // namespace

bool MainWizard::CheckInputs(int step) {
    // A view only item cannot be changed, so it must not be held on a step either.
    if (TxtViewOnly->text() == QLatin1String("1"))
        return true;
    const auto checks = [](std::initializer_list<std::pair<QWidget*, const char*>> boxes) {
        std::vector<CheckedBox> list;
        for (const auto& [box, caption] : boxes)
            list.push_back({box, QString::fromLatin1(caption)});
        return list;
    };
    std::vector<CheckedBox> measurements = measurementChecks(*this, m_unit);
    for (const CheckedBox& c : checks({{Text10, "Metres"}, {Combo1, "Price per Metre"}}))
        measurements.push_back(c);
    const std::vector<std::vector<CheckedBox>> steps = {
        checks({{Combo1, "Price per Metre"}}),
        measurements,
        checks({{Combo2, "Tape Price per Metre"},
                {TxtTape, "Tape Metres"},
                {TxtNoOfTieBacks, "Tie Backs Quantity"},
                {TxtTieBacksUnitPrice, "Tie Backs Unit Price"}}),
        checks({{Text22, "Lining Amount"},
                {Combo4, "Lining Price"},
                {Text42, "Interlining Amount"},
                {Combo12, "Interlining Price"}}),
        checks({{TxtBorderCutSize, "Border Cut Size"},
                {TxtFabricWidth, "Fabric Width"},
                {Combo7, "Trim Price per Metre"}}),
        checks({{Combo3, "Price per Width"}, {Text31, "Tie Backs Labour"}, {Text35, "Extra Labour Cost"}}),
        {}};
    for (int s = 0; s < int(steps.size()); ++s) {
        if (step >= 0 && s != step)
            continue;
        for (const CheckedBox& c : steps[size_t(s)]) {
            const double value = costing::BoxNumber(boxText(c.box));
            if (value >= 0 && std::isfinite(value))
                continue;
            MsgBox(QStringLiteral("The box \"%1\" must hold a number of 0 or more.").arg(c.caption),
                   vb::vbExclamation);
            (c.box->isEnabled() || !c.partner ? c.box : c.partner)->setFocus();
            return false;
        }
    }
    return true;
}

// --- Step handlers: each step does its own work -----------------------------------------------

void MainWizard::CalculateFabric() {
    m_measureStep.CalculateFabric();
}

void MainWizard::RoundUpCheck() {
    m_measureStep.RoundUpCheck();
}

void MainWizard::CmdRoundUp_Click() {
    m_measureStep.CmdRoundUp_Click();
}

void MainWizard::AutoMeasure_Click(costing::AutoMeasure measure) {
    m_measureStep.AutoMeasure_Click(measure);
}

void MainWizard::Option11_Click(int index) {
    m_measureStep.Option11_Click(index);
}

void MainWizard::Command12_Click() {
    m_measureStep.Command12_Click();
}

void MainWizard::Check1_Click() {
    m_measureStep.Check1_Click();
}

void MainWizard::InchBox_LostFocus(costing::Measure measure) {
    m_measureStep.InchBox_LostFocus(measure);
}

void MainWizard::Text2_KeyPress() {
    m_measureStep.Text2_KeyPress();
}

void MainWizard::MetricBox_LostFocus(costing::Measure measure) {
    m_measureStep.MetricBox_LostFocus(measure);
}

void MainWizard::Fullness_LostFocus(bool metricBox) {
    m_measureStep.Fullness_LostFocus(metricBox);
}

void MainWizard::Text10_Change() {
    m_measureStep.Text10_Change();
}

void MainWizard::Fullness_Change(bool metricBox) {
    m_measureStep.Fullness_Change(metricBox);
}

void MainWizard::Text9_Change() {
    m_measureStep.Text9_Change();
}

void MainWizard::FabricCost() {
    m_measureStep.FabricCost();
}

void MainWizard::PriceExVat() {
    m_measureStep.PriceExVat();
}

void MainWizard::TapeCost() {
    m_tapeStep.TapeCost();
}

void MainWizard::Option1_Click() {
    m_tapeStep.Option1_Click();
}

void MainWizard::Option2_Click() {
    m_tapeStep.Option2_Click();
}

void MainWizard::TieBacks_Change() {
    m_tapeStep.TieBacks_Change();
}

void MainWizard::TieBacks_LostFocus() {
    m_tapeStep.TieBacks_LostFocus();
}

void MainWizard::Check11_Click() {
    m_liningStep.Check11_Click();
}

void MainWizard::Check12_Click() {
    m_liningStep.Check12_Click();
}

void MainWizard::LiningCost() {
    m_liningStep.LiningCost();
}

void MainWizard::InterliningCost() {
    m_liningStep.InterliningCost();
}

void MainWizard::CalculateLining() {
    m_liningStep.CalculateLining();
}

void MainWizard::Combo11_Click() {
    m_trimStep.Combo11_Click();
}

void MainWizard::Placement_Click(QCheckBox* placement) {
    m_trimStep.Placement_Click(placement);
}

void MainWizard::Combo7_Click() {
    m_trimStep.Combo7_Click();
}

void MainWizard::Command9_Click() {
    m_trimStep.Command9_Click();
}

void MainWizard::Command10_Click() {
    m_trimStep.Command10_Click();
}

void MainWizard::Check2_Click() {
    m_trimStep.Check2_Click();
}

void MainWizard::Check10_Click() {
    m_trimStep.Check10_Click();
}

void MainWizard::CurtainLabour() {
    m_labourStep.CurtainLabour();
}

void MainWizard::LabourCosting() {
    m_labourStep.LabourCosting();
}

// --- Record ---------------------------------------------------------------------------------------

// Each record field and the box it is read from and set back into.
std::vector<std::pair<CurtainRecord::Field, QWidget*>> MainWizard::recordBoxes() const {
    using R = CurtainRecord;
    return {{&R::room, TxtRoom},
            {&R::style, CboCurtainStyle},
            {&R::description, TxtDescription},
            {&R::track, Text1},
            {&R::drop, Text4},
            {&R::fabricWidth, Text2},
            {&R::fullness, Text3},
            {&R::repeat, Text5},
            {&R::patternsPerDrop, Text6},
            {&R::widths, Text7},
            {&R::totalInches, Text8},
            {&R::hem, Text9},
            {&R::trackMetric, Text11},
            {&R::fabricWidthMetric, Text12},
            {&R::dropMetric, Text13},
            {&R::repeatMetric, Text14},
            {&R::fabricName, Text16},
            {&R::hemMetric, Text19},
            {&R::fullnessMetric, Text20},
            {&R::cutDrop, Text40},
            {&R::cutDropMetric, Text41},
            {&R::inchesInput, Check1},
            {&R::liningByMetres, Check3},
            {&R::allSides, Check5},
            {&R::top, Check6},
            {&R::bottom, Check7},
            {&R::twoSides, Check8},
            {&R::fourSides, Check9},
            {&R::lining, Check11},
            {&R::interlining, Check12},
            {&R::fabricPrice, Combo1},
            {&R::tapePrice, Combo2},
            {&R::labourPrice, Combo3},
            {&R::trimPrice, Combo7},
            {&R::tieBackStyle, Combo9},
            {&R::trimKind, Combo11},
            {&R::noTieBacks, Option1},
            {&R::tieBacks, Option2},
            {&R::tieBackSize, CboTieBacks},
            {&R::tieBackCount, TxtNoOfTieBacks},
            {&R::tieBackPrice, TxtTieBacksUnitPrice},
            {&R::trimDescription, CboTrims},
            {&R::trimName, FText46},
            {&R::metres, Text10},
            {&R::autoTrack, TxtAutoTrack},
            {&R::timesTwoAndHalf, Option3},
            {&R::timesThree, Option4},
            {&R::cancelAutoMeasure, OptionCancel},
            {&R::borderCutSize, TxtBorderCutSize},
            {&R::trimCostMetres, Text28},
            {&R::trimInches, TxtAmountInches},
            {&R::trimMetres, TxtAmountMetres},
            {&R::trimCost, Text29},
            {&R::tieBackLabour, Text31},
            {&R::labourDescription, Text32},
            {&R::extraLabour, Text35},
            {&R::centimetres, Option11[0]},
            {&R::millimetres, Option11[1]},
            {&R::autoRoundUp, Check13},
            {&R::liningPrice, Combo4},
            {&R::interliningPrice, Combo12},
            {&R::vatRate, TxtVatRate}};
}

CurtainRecord MainWizard::CurtainRecordOfBoxes() const {
    CurtainRecord r;
    for (const auto& [field, box] : recordBoxes())
        r.*field = recordText(box);
    return r;
}

QString MainWizard::Record() const {
    return CurtainRecordOfBoxes().Write();
}

void MainWizard::CompileTxtInfo() {
    if (State == 1)
        NewItemNumber();
    Txtinfo->setText(Record());
}

void MainWizard::LoadWizardRecord() {
    const int row = int(rt::Val(TxtRow->text()));
    if (m_sink && row >= 1 && row <= m_sink->ItemCount())
        HPtxtFields[1]->setText(m_sink->ItemLine(row).value(4));
    m_loadingRecord = true;
    applyRecord(CurtainRecord::Read(Txtinfo->text()));
    m_loadingRecord = false;
    m_keepStored = true;
}

// Sets the boxes in the record's read order; each box's own behaviour runs as it would when
// the user set it, so later fields are worked out with the earlier ones in place.
void MainWizard::applyRecord(const CurtainRecord& r) {
    using R = CurtainRecord;
    const auto bound = recordBoxes();
    const auto boxOf = [&bound](R::Field field) {
        return std::find_if(bound.begin(), bound.end(), [field](const auto& b) { return b.first == field; })
            ->second;
    };
    // A record that selects neither unit leaves the options as they were.
    m_unit = Option11[1]->isChecked() ? costing::MetricUnit::Millimetres : costing::MetricUnit::Centimetres;
    for (R::Field field : R::ReadOrder()) {
        const QString& value = r.*field;
        if (field == &R::room) {
            TxtRoom->setText(value.isEmpty() ? QStringLiteral("Room No") : value);
        } else if (field == &R::centimetres) {
            if (value == QLatin1String("True") || value.isEmpty())
                m_unit = costing::MetricUnit::Centimetres;
        } else if (field == &R::millimetres) {
            if (value == QLatin1String("True"))
                m_unit = costing::MetricUnit::Millimetres;
            // The unit as stored: the metric boxes already hold their values in it.
            setOption(Option11[0], m_unit == costing::MetricUnit::Centimetres);
            setOption(Option11[1], m_unit == costing::MetricUnit::Millimetres);
            for (QLabel* l : {Label60, Label62})
                l->setText(costing::UnitCaption(m_unit));
        } else if (field == &R::autoRoundUp) {
            if (value == QLatin1String("1"))
                Check13->setChecked(true);
        } else {
            setRecordText(boxOf(field), value);
        }
        if (field == &R::trimKind && value == QLatin1String("Trimming")) {
            Frame10->setVisible(true);
            Frame8->setVisible(false);
        }
        // The stored option sets the mode the next calculation uses; the stored figures stand.
        const std::pair<R::Field, const char*> modes[] = {
            {&R::timesTwoAndHalf, "2.5"}, {&R::timesThree, "3"}, {&R::cancelAutoMeasure, "1"}};
        for (const auto& [option, mode] : modes)
            if (field == option && value == QLatin1String("True"))
                TxtMTrack->setText(QString::fromLatin1(mode));
    }
    // What the ticks and options set from the record open up, as their clicks would.
    if (Option2->isChecked())
        Option2_Click();
    else
        Option1_Click();
    Check11_Click();
    Check12_Click();
    if (Check5->isChecked())
        Placement_Click(Check5);
    Command9->setEnabled(Check5->isChecked() || Check6->isChecked() || Check7->isChecked() ||
                         Check8->isChecked() || Check9->isChecked());
    Check3->setText(Check3->isChecked() ? QStringLiteral("Metres") : QStringLiteral("Widths"));
    Check1_Click();
    ApplyVatRate();
}

// --- Summary handlers: the summary step does the work ------------------------------------------

void MainWizard::BuildCostingSummary() {
    m_summaryStep.BuildCostingSummary();
}

void MainWizard::ApplyVatRate() {
    m_summaryStep.ApplyVatRate();
}

void MainWizard::TxtVatRate_LostFocus() {
    m_summaryStep.TxtVatRate_LostFocus();
}

void MainWizard::CopySummaryToClipboard() {
    m_summaryStep.CopySummaryToClipboard();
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
    return {GrandTotal->text(),     Description(),        Record(), QStringLiteral("CurtainWizard"),
            HPtxtFields[1]->text(), Text36->toPlainText()};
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
        AutoMeasure_Click(costing::AutoMeasure::TimesTwoAndHalf);
    }
}

// --- Pickers ---------------------------------------------------------------------------------------

namespace {

// A product's name as the wizard writes it: the name, and its code after " - " when it has one.
QString productName(const ui::NSDataCombo& picker) {
    const QString code = picker.Column(2);
    return code.isEmpty() ? picker.Column(1) : picker.Column(1) + QStringLiteral(" - ") + code;
}

} // namespace

void MainWizard::SetUpPickers() {
    nsdCustomer->SetUp(CN, pick::PricingGroups());
    NSDataCombo1->SetUp(CN, pick::TrimProducts());
    nsdProduct->SetUp(CN, pick::FabricProducts());
}

void MainWizard::ApplyPricingGroup() {
    if (nsdCustomer->Hold())
        return;
    const ui::NSDataCombo& g = *nsdCustomer;
    CboCurtainStyle->setEditText(g.Text());
    Combo3->setEditText(g.Column(3));
    Combo4->setEditText(g.Column(4));
    Combo12->setEditText(g.Column(5));
    Combo2->setEditText(g.Column(6));
    // The fullness goes into both boxes, as the preferences put it.
    Text3->setText(g.Column(7));
    Text20->setText(g.Column(7));
    Text9->setText(g.Column(8));
    if (g.Column(9) == QLatin1String("ON"))
        Check13->setChecked(true);
    else if (g.Column(9) == QLatin1String("OFF"))
        Check13->setChecked(false);
}

void MainWizard::nsdProduct_Click() {
    for (QLabel* remark : {Label30, Label31, Label11})
        remark->clear();
    // A choice the picker holds back fills nothing; pricing it again would take the VAT
    // off the current price a second time.
    const bool picked = !nsdProduct->Hold();
    if (picked) {
        const ui::NSDataCombo& p = *nsdProduct;
        Combo1->setEditText(p.Column(4));
        Text16->setText(productName(p));
        Text12->setText(p.Column(5).isEmpty() ? QStringLiteral("0") : p.Column(5));
        Text14->setText(p.Column(6).isEmpty() ? QStringLiteral("0") : p.Column(6));
        // Product sizes are in centimetres, whatever unit the metric boxes show.
        const auto inches = [](const QString& cm, costing::Measure m) {
            return costing::MetricToInch(cm, costing::MetricUnit::Centimetres, m)
                .value_or(QStringLiteral("0.0"));
        };
        Text2->setText(inches(Text12->text(), costing::Measure::FabricWidth));
        Text5->setText(inches(Text14->text(), costing::Measure::Repeat));
        Label11->setText(p.Column(7));
        Label30->setText(QStringLiteral("Fabric width of ") + Text12->text() + QStringLiteral("cm (") +
                         Text2->text() + QStringLiteral("ins) has been entered in automatically."));
        Label31->setText(QStringLiteral("P-Repeat of ") + Text14->text() + QStringLiteral("cm (") +
                         Text5->text() + QStringLiteral("ins) has been entered in automatically."));
    }
    CalculateFabric();
    if (picked)
        PriceExVat();
}

void MainWizard::ResetFabric_Click() {
    nsdProduct->Clear();
    nsdProduct->SetHold(false);
}

void MainWizard::NSDataCombo1_Click() {
    if (NSDataCombo1->Hold())
        return;
    const ui::NSDataCombo& p = *NSDataCombo1;
    Combo7->setEditText(p.Column(4));
    FText46->setText(productName(p));
}

// --- Costing sheet ---------------------------------------------------------------------------------

QString MainWizard::CostingSheet(bool withPrices) const {
    costingsheet::Inputs in;
    in.withPrices = withPrices;
    in.withJob = Text26->text() != QLatin1String("1");
    in.job = m_job;
    in.date = QLocale::system().toString(m_today(), QLocale::ShortFormat);
    in.itemNumber = HPtxtFields[1]->text();
    in.room = TxtRoom->text();
    in.description = TxtDescription->text();
    in.summary = crlf((withPrices ? Text24 : Text25)->toPlainText());
    in.subTotal = GrandTotal->text();
    in.vatTotal = TotalCostingVat->text();
    in.total = TxtTotal->text();
    return costingsheet::Compose(in);
}

void MainWizard::printCosting(bool withPrices) {
    const QString sheet = CostingSheet(withPrices);
    if (ui::IMdiHost* host = ui::MdiHost())
        host->ShowModalForm(QStringLiteral("FrmPrintDB"), [&sheet](QWidget& print) {
            ui::SetFormValue(print, "TxtTab", QStringLiteral("curtainwizard"));
            ui::SetFormValue(print, "RichTextBox1", sheet);
        });
}

void MainWizard::PrintCostingWithPrices() {
    printCosting(true);
}

void MainWizard::PrintCostingWithoutPrices() {
    printCosting(false);
}

// --- Pick lists --------------------------------------------------------------------------------------

namespace {

struct ListOption {
    QRadioButton* MainWizard::*option;
    const char* file;
};
const ListOption kListOptions[] = {
    {&MainWizard::Option10, "Curtainlist.Dat"},      {&MainWizard::Option9, "TieBackslist.Dat"},
    {&MainWizard::Option8, "TieBacksStylelist.Dat"}, {&MainWizard::Option7, "Trimmingslist.Dat"},
    {&MainWizard::Option5, "Checklist.Dat"},         {&MainWizard::Option6, "SalesPersonslist.Dat"}};

} // namespace

void MainWizard::CmdOptions_Click() {
    wizard1->setVisible(false);
    options1->setVisible(true);
}

void MainWizard::ListOption_Click(QRadioButton* option) {
    if (option == Option5)
        MsgBox(QStringLiteral("The Check List system only reads the first 12 items in the list"),
               vb::vbInformation, QStringLiteral("Veltora List Admin"));
    CMDLOAD_Click();
}

void MainWizard::CMDLOAD_Click() {
    if (m_listChanged) {
        MsgBox(QStringLiteral("This list box has change please save before loading the next list."),
               vb::vbExclamation, QStringLiteral("Veltora Listed"));
        return;
    }
    for (const ListOption& o : kListOptions)
        if ((this->*o.option)->isChecked())
            txtLog->setText(rt::ResolvePath(QString::fromLatin1(o.file)));
    lstData->clear();
    if (!txtLog->text().isEmpty())
        LoadListFile(txtLog->text(), lstData);
    for (QPushButton* b : {CMDADD, CMDDELETE, CMDLOAD, CMDSAVE})
        b->setEnabled(true);
}

void MainWizard::CMDADD_Click() {
    const QString entry = InputBox(QStringLiteral("List Entry:"), QStringLiteral("User Input"));
    if (entry.isEmpty())
        return;
    lstData->addItem(entry);
    m_listChanged = true;
}

void MainWizard::CMDDELETE_Click() {
    const int row = lstData->currentRow();
    if (row < 0 || !lstData->currentItem() || !lstData->currentItem()->isSelected())
        return;
    delete lstData->takeItem(row);
    m_listChanged = true;
}

void MainWizard::CMDSAVE_Click() {
    if (txtLog->text().isEmpty())
        return;
    QStringList entries;
    for (int i = 0; i < lstData->count(); ++i)
        entries << lstData->item(i)->text();
    // A failed write keeps the changes marked, so loading another list still warns.
    if (SaveListFile(txtLog->text(), entries))
        m_listChanged = false;
}

void MainWizard::CMDNEW_Click() {
    for (QPushButton* b : {CMDADD, CMDDELETE, CMDLOAD, CMDSAVE})
        b->setEnabled(true);
    lstData->clear();
}

// --- Curtain files -------------------------------------------------------------------------------------

namespace {

const QString kVexFilter = QStringLiteral("Veltora Files (*.vex)");

} // namespace

// The text boxes of lines 1 to 12.
std::array<QLineEdit*, 12> MainWizard::fileTextBoxes() const {
    return {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text40, Text41};
}

QStringList MainWizard::CurtainFileValues() const {
    QStringList v;
    for (const QLineEdit* b : fileTextBoxes())
        v << b->text();
    v << recordText(Option4) << recordText(Option5) << recordText(OptionCancel) << TxtAutoTrack->text()
      << Text16->text() << Combo1->currentText() << Combo2->currentText() << recordText(Option1)
      << recordText(Option2) << CboTieBacks->currentText() << TxtNoOfTieBacks->text()
      << TxtTieBacksUnitPrice->text() << Combo9->currentText() << recordText(Check11) << recordText(Check12)
      << Combo4->currentText() << Combo12->currentText() << Combo11->currentText() << CboTrims->currentText();
    for (const QCheckBox* c : {Check5, Check6, Check7, Check8, Check9})
        v << recordText(c);
    v << FText46->text() << TxtBorderCutSize->text() << Combo3->currentText() << Combo3->currentText();
    return v;
}

void MainWizard::ApplyCurtainFile(const QStringList& v) {
    auto on = [&v](int line) { return v.value(line - 1) == QLatin1String("True"); };
    auto ticked = [&v](int line) { return v.value(line - 1).toInt() != 0; };
    const std::array<QLineEdit*, 12> texts = fileTextBoxes();
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i]->setText(v.value(int(i)));
    setOption(Option4, on(13));
    if (on(13))
        AutoMeasure_Click(costing::AutoMeasure::TimesThree);
    setOption(Option5, on(14));
    if (on(14))
        ListOption_Click(Option5);
    setOption(OptionCancel, on(15));
    if (on(15))
        AutoMeasure_Click(costing::AutoMeasure::Cancel);
    TxtAutoTrack->setText(v.value(15));
    Text16->setText(v.value(16));
    Combo1->setEditText(v.value(17));
    Combo2->setEditText(v.value(18));
    setOption(Option1, on(20));
    setOption(Option2, on(21));
    CboTieBacks->setEditText(v.value(21));
    TxtNoOfTieBacks->setText(v.value(22));
    TxtTieBacksUnitPrice->setText(v.value(23));
    Combo9->setEditText(v.value(24));
    Check11->setChecked(ticked(26));
    Check12->setChecked(ticked(27));
    Combo4->setEditText(v.value(27));
    Combo12->setEditText(v.value(28));
    CalculateLining();
    Combo11->setEditText(v.value(29));
    CboTrims->setEditText(v.value(30));
    QCheckBox* const placements[] = {Check5, Check6, Check7, Check8, Check9};
    for (int i = 0; i < 5; ++i)
        placements[i]->setChecked(ticked(32 + i));
    Command9->setEnabled(Check5->isChecked() || Check6->isChecked() || Check7->isChecked() ||
                         Check8->isChecked() || Check9->isChecked());
    FText46->setText(v.value(36));
    TxtBorderCutSize->setText(v.value(37));
    Combo3->setEditText(v.value(38));
    Combo3->setEditText(v.value(39));
}

void MainWizard::OpenCurtainFile() {
    Cmdwizard_Click();
    const QString folder = m_curtainFile.isEmpty() ? rt::AppPath() : QFileInfo(m_curtainFile).absolutePath();
    const QString path = GetOpenFileName(QStringLiteral("Open Link..."), folder, kVexFilter);
    if (path.isEmpty())
        return;
    QStringList values;
    rt::ErrorInfo error;
    // Every line is checked before any box changes: a bad file leaves the wizard as it was.
    if (!curtainfile::Read(path, values, &error)) {
        MsgBox(QStringLiteral("Error:  ") + error.description);
        return;
    }
    m_curtainFile = path;
    ApplyCurtainFile(values);
}

bool MainWizard::writeCurtainFile(const QString& chosen, bool beepOnError) {
    QString path = chosen;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".vex");
    if (Text1->text().isEmpty())
        Text1->setText(QStringLiteral("0"));
    rt::ErrorInfo error;
    if (!curtainfile::Write(path, CurtainFileValues(), &error)) {
        if (beepOnError)
            QApplication::beep();
        MsgBox(QStringLiteral("Error:  ") + error.description);
        return false;
    }
    m_curtainFile = path;
    return true;
}

void MainWizard::SaveCurtainFile() {
    Cmdwizard_Click();
    QString path = m_curtainFile;
    if (path.isEmpty())
        path = GetSaveFileName(QStringLiteral("Save..."), rt::AppPath(), kVexFilter);
    if (!path.isEmpty())
        writeCurtainFile(path, false);
}

void MainWizard::SaveCurtainFileAs() {
    Cmdwizard_Click();
    const QString path = GetSaveFileName(QStringLiteral("Save As..."),
                                         m_curtainFile.isEmpty() ? rt::AppPath() : m_curtainFile, kVexFilter);
    if (!path.isEmpty())
        writeCurtainFile(path, true);
}
