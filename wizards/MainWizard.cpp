#include "wizards/MainWizard.h"
#include "core/CurtainOptions.h"

#include "core/data/Session.h"
#include "core/data/modADO.h"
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
#include "wizards/CurtainFile.h"
#include "wizards/CurtainRecord.h"
#include "wizards/CurtainSummary.h"
#include "wizards/FrmGoblet.h"
#include "wizards/WizardItems.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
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
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Veltora Curtain Wizard");
const char* const kHelp[] = {
    "Welcome to the Veltora Window Wizard. Enter in your curtain details to get the amount of fabric needed.",
    "Step 2 Costing for Fabric.",
    "Step 3 Costing for Tape",
    "Step 4 Costing for Lining",
    "Step 5 Costing for Trims",
    "Step 6 Costing for Labour and the markup cost for the curtains.",
    "Step 7 Printing or saving the information.",
};

QLineEdit* box(QWidget* parent, const QString& name, const QString& text = QString()) {
    auto* b = new QLineEdit(text, parent);
    b->setObjectName(name);
    return b;
}

QComboBox* combo(QWidget* parent, const QString& name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

template <typename T> T* named(QWidget* parent, const QString& name, const QString& caption) {
    auto* w = new T(caption, parent);
    w->setObjectName(name);
    return w;
}

// A price list from `from` to `to` by `step`, each entry in `format`.
void fillNumbers(QComboBox* list, double from, double to, double step, const QString& format) {
    list->clear();
    for (int i = 0; from + i * step <= to + 1e-9; ++i)
        list->addItem(rt::Format(from + i * step, format));
}

// An option button set or cleared without its group forcing another on.
void setOption(QRadioButton* option, bool on) {
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(on);
    option->setAutoExclusive(exclusive);
}

QString tick(const QCheckBox* b) {
    return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}
QString truth(const QRadioButton* b) {
    return b->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

MainWizard::MainWizard(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MainWizard"));
    setWindowTitle(kCaption);
    buildControls();
    connectHandlers();
    LoadWizardDefaults();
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

    wizard1 = new QWidget(this);
    wizard1->setObjectName(QStringLiteral("wizard1"));
    options1 = new QWidget(this);
    options1->setObjectName(QStringLiteral("options1"));
    options1->setVisible(false);
    m_steps = new QStackedWidget(wizard1);
    const char* const titles[] = {"Room and Fabric", "Measurements",      "Tape and Tie Backs",
                                  "Lining",          "Borders and Trims", "Labour",
                                  "Summary"};
    QList<QFormLayout*> forms;
    for (int i = 0; i < 7; ++i) {
        Frame[size_t(i)] = new QGroupBox(QString::fromLatin1(titles[i]), m_steps);
        Frame[size_t(i)]->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
        m_steps->addWidget(Frame[size_t(i)]);
        forms << new QFormLayout(Frame[size_t(i)]);
    }

    // Step 0.
    QWidget* f = Frame[0];
    TxtRoom = box(f, QStringLiteral("TxtRoom"));
    TxtDescription = box(f, QStringLiteral("TxtDescription"));
    CboCurtainStyle = combo(f, QStringLiteral("CboCurtainStyle"));
    Text16 = box(f, QStringLiteral("Text16"));
    Combo1 = combo(f, QStringLiteral("Combo1"));
    HPtxtFields[1] = box(f, QStringLiteral("HPtxtFields"));
    HPtxtFields[1]->setProperty("Index", 1);
    cmdGenerate = named<QPushButton>(f, QStringLiteral("cmdGenerate"), QStringLiteral("Generate"));
    cmdGenerate->setToolTip(QStringLiteral("Generate"));
    auto* number = new QHBoxLayout;
    number->addWidget(HPtxtFields[1]);
    number->addWidget(cmdGenerate);
    nsdCustomer = new ui::NSDataCombo(f);
    nsdCustomer->setObjectName(QStringLiteral("nsdCustomer"));
    nsdProduct = new ui::NSDataCombo(f);
    nsdProduct->setObjectName(QStringLiteral("nsdProduct"));
    ResetFabric = named<QPushButton>(f, QStringLiteral("ResetFabric"), QStringLiteral("Reset"));
    ResetFabric->setToolTip(QStringLiteral("Reset the fabric picker"));
    auto* fabricPicker = new QHBoxLayout;
    fabricPicker->addWidget(nsdProduct, 1);
    fabricPicker->addWidget(ResetFabric);
    forms[0]->addRow(QStringLiteral("Select from pricing groups"), nsdCustomer);
    forms[0]->addRow(QStringLiteral("Enter in your Fabric from database or manually"), fabricPicker);
    forms[0]->addRow(QStringLiteral("Room No"), TxtRoom);
    forms[0]->addRow(QStringLiteral("Room Description"), TxtDescription);
    forms[0]->addRow(QStringLiteral("Curtain Style"), CboCurtainStyle);
    forms[0]->addRow(QStringLiteral("Fabric Name"), Text16);
    forms[0]->addRow(QStringLiteral("Price per Metre"), Combo1);
    forms[0]->addRow(QStringLiteral("ItemNo:"), number);

    // Step 1.
    f = Frame[1];
    auto* grid = new QGridLayout;
    forms[1]->addRow(grid);
    Check1 = named<QCheckBox>(f, QStringLiteral("Check1"), QStringLiteral("Input in Inches"));
    Check1->setChecked(true);
    Label60 = named<QLabel>(f, QStringLiteral("Label60"), QStringLiteral("Cms"));
    Option11[0] = named<QRadioButton>(f, QStringLiteral("Option11"), QStringLiteral("Cms"));
    Option11[1] = named<QRadioButton>(f, QStringLiteral("Option11"), QStringLiteral("mm"));
    Option11[0]->setChecked(true);
    auto* units = new QGroupBox(f);
    auto* unitRow = new QHBoxLayout(units);
    for (QRadioButton* o : Option11) {
        o->setParent(units);
        unitRow->addWidget(o);
    }
    grid->addWidget(Check1, 0, 0);
    grid->addWidget(units, 0, 1, 1, 2);
    grid->addWidget(Label60, 0, 3);
    struct Pair {
        const char* caption;
        QLineEdit** inch;
        const char* inchName;
        const char* inchText;
        QLineEdit** metric;
        const char* metricName;
        const char* metricText;
    };
    const Pair pairs[] = {{"Track Width", &Text1, "Text1", "", &Text11, "Text11", ""},
                          {"Fabric Width", &Text2, "Text2", "54", &Text12, "Text12", "139.7"},
                          {"Fullness", &Text3, "Text3", "2", &Text20, "Text20", "2"},
                          {"Drop", &Text4, "Text4", "", &Text13, "Text13", ""},
                          {"Pattern Repeat", &Text5, "Text5", "", &Text14, "Text14", ""},
                          {"Hem Allowance", &Text9, "Text9", "9", &Text19, "Text19", "20.32"}};
    int row = 1;
    for (const Pair& p : pairs) {
        *p.inch = box(f, QString::fromLatin1(p.inchName), QString::fromLatin1(p.inchText));
        *p.metric = box(f, QString::fromLatin1(p.metricName), QString::fromLatin1(p.metricText));
        grid->addWidget(new QLabel(QString::fromLatin1(p.caption), f), row, 0);
        grid->addWidget(*p.inch, row, 1);
        grid->addWidget(*p.metric, row, 2);
        ++row;
    }
    auto* measure = new QGroupBox(QStringLiteral("Auto Measure"), f);
    auto* measureRow = new QHBoxLayout(measure);
    Option3 =
        named<QRadioButton>(measure, QStringLiteral("Option3"), QStringLiteral("Goblet - Track X by 2.5"));
    Option4 =
        named<QRadioButton>(measure, QStringLiteral("Option4"), QStringLiteral("Box Pleated Track X by 3"));
    OptionCancel = named<QRadioButton>(measure, QStringLiteral("OptionCancel"), QStringLiteral("Cancel"));
    for (QRadioButton* o : {Option3, Option4, OptionCancel})
        measureRow->addWidget(o);
    grid->addWidget(measure, row++, 0, 1, 4);
    Command1 = named<QPushButton>(f, QStringLiteral("Command1"), QStringLiteral("Click to Calculate "));
    CmdGoblet = named<QPushButton>(f, QStringLiteral("CmdGoblet"), QStringLiteral("Pleats"));
    Check13 = named<QCheckBox>(f, QStringLiteral("Check13"), QStringLiteral("Auto Roundup"));
    grid->addWidget(Command1, row, 0);
    grid->addWidget(CmdGoblet, row, 1);
    grid->addWidget(Check13, row++, 2);
    Text7 = box(f, QStringLiteral("Text7"));
    Text6 = box(f, QStringLiteral("Text6"));
    Text40 = box(f, QStringLiteral("Text40"), QStringLiteral("0"));
    Text41 = box(f, QStringLiteral("Text41"), QStringLiteral("0"));
    Text8 = box(f, QStringLiteral("Text8"));
    Text10 = box(f, QStringLiteral("Text10"));
    TxtAutoTrack = box(f, QStringLiteral("TxtAutoTrack"), QStringLiteral("0"));
    Text17 = box(f, QStringLiteral("Text17"));
    Text18 = box(f, QStringLiteral("Text18"));
    Label14 = named<QLabel>(f, QStringLiteral("Label14"), QString());
    Check4 = named<QCheckBox>(f, QStringLiteral("Check4"), QStringLiteral("Price includes Vat/Tax"));
    cboVAT = combo(f, QStringLiteral("cboVAT"));
    cboVAT->setVisible(false);
    const std::pair<const char*, QLineEdit*> results[] = {{"Widths", Text7},
                                                          {"Patterns per Drop", Text6},
                                                          {"Cut Drop (in)", Text40},
                                                          {"Cut Drop (metric)", Text41},
                                                          {"Total Length (in)", Text8},
                                                          {"Metres", Text10},
                                                          {"Multiplied Track", TxtAutoTrack},
                                                          {"Fabric Metres", Text17},
                                                          {"Fabric Cost", Text18}};
    for (const auto& [caption, b] : results) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), f), row, 0);
        grid->addWidget(b, row++, 1);
    }
    grid->addWidget(Label14, row++, 0, 1, 4);
    Label30 = named<QLabel>(f, QStringLiteral("Label30"), QString());
    Label31 = named<QLabel>(f, QStringLiteral("Label31"), QString());
    Label11 = named<QLabel>(f, QStringLiteral("Label11"), QString());
    for (QLabel* remark : {Label30, Label31, Label11})
        grid->addWidget(remark, row++, 0, 1, 4);
    grid->addWidget(Check4, row, 0);
    grid->addWidget(cboVAT, row, 1);

    // Step 2.
    f = Frame[2];
    TxtTape = box(f, QStringLiteral("TxtTape"));
    Combo2 = combo(f, QStringLiteral("Combo2"));
    Text21 = box(f, QStringLiteral("Text21"));
    Option1 = named<QRadioButton>(f, QStringLiteral("Option1"),
                                  QStringLiteral("No Tie Backs Needed in Same Fabric"));
    Option2 = named<QRadioButton>(f, QStringLiteral("Option2"), QStringLiteral("Tie Backs Needed"));
    Option1->setChecked(true);
    CboTieBacks = combo(f, QStringLiteral("CboTieBacks"));
    Combo9 = combo(f, QStringLiteral("Combo9"));
    TxtNoOfTieBacks = box(f, QStringLiteral("TxtNoOfTieBacks"));
    TxtTieBacksUnitPrice = box(f, QStringLiteral("TxtTieBacksUnitPrice"));
    TieBackTotal = box(f, QStringLiteral("TieBackTotal"));
    forms[2]->addRow(QStringLiteral("Tape Metres"), TxtTape);
    forms[2]->addRow(QStringLiteral("Tape Price per Metre"), Combo2);
    forms[2]->addRow(QStringLiteral("Tape Cost"), Text21);
    forms[2]->addRow(Option1);
    forms[2]->addRow(Option2);
    forms[2]->addRow(QStringLiteral("Tie Back Size"), CboTieBacks);
    forms[2]->addRow(QStringLiteral("Tie Back Style"), Combo9);
    forms[2]->addRow(QStringLiteral("Quantity"), TxtNoOfTieBacks);
    forms[2]->addRow(QStringLiteral("Unit Price"), TxtTieBacksUnitPrice);
    forms[2]->addRow(QStringLiteral("Tie Backs Total"), TieBackTotal);

    // Step 3.
    f = Frame[3];
    Check11 = named<QCheckBox>(f, QStringLiteral("Check11"), QStringLiteral("Lining"));
    Check12 = named<QCheckBox>(f, QStringLiteral("Check12"), QStringLiteral("Interlining"));
    Check3 = named<QCheckBox>(f, QStringLiteral("Check3"), QStringLiteral("Widths"));
    Combo4 = combo(f, QStringLiteral("Combo4"));
    Combo12 = combo(f, QStringLiteral("Combo12"));
    Text22 = box(f, QStringLiteral("Text22"));
    Text23 = box(f, QStringLiteral("Text23"));
    Text42 = box(f, QStringLiteral("Text42"));
    Text43 = box(f, QStringLiteral("Text43"));
    forms[3]->addRow(Check11);
    forms[3]->addRow(Check12);
    forms[3]->addRow(Check3);
    forms[3]->addRow(QStringLiteral("Lining Price"), Combo4);
    forms[3]->addRow(QStringLiteral("Lining Amount"), Text22);
    forms[3]->addRow(QStringLiteral("Lining Cost"), Text23);
    forms[3]->addRow(QStringLiteral("Interlining Price"), Combo12);
    forms[3]->addRow(QStringLiteral("Interlining Amount"), Text42);
    forms[3]->addRow(QStringLiteral("Interlining Cost"), Text43);

    // Step 4.
    f = Frame[4];
    Combo11 = combo(f, QStringLiteral("Combo11"));
    CboTrims = combo(f, QStringLiteral("CboTrims"));
    FText46 = box(f, QStringLiteral("FText46"));
    Frame8 = named<QGroupBox>(f, QStringLiteral("Frame8"), QStringLiteral("Borders"));
    Frame9 = named<QGroupBox>(f, QStringLiteral("Frame9"), QStringLiteral("Frill"));
    Frame10 = named<QGroupBox>(f, QStringLiteral("Frame10"), QStringLiteral("Trimmings"));
    Frame11 = named<QGroupBox>(f, QStringLiteral("Frame11"), QStringLiteral("Manual"));
    auto* placements = new QVBoxLayout(Frame8);
    Check5 = named<QCheckBox>(Frame8, QStringLiteral("Check5"), QStringLiteral("All Sides Top and Bottom"));
    Check6 = named<QCheckBox>(Frame8, QStringLiteral("Check6"), QStringLiteral("Top"));
    Check7 = named<QCheckBox>(Frame8, QStringLiteral("Check7"), QStringLiteral("Bottom"));
    Check8 = named<QCheckBox>(Frame8, QStringLiteral("Check8"), QStringLiteral("Two Sides"));
    Check9 = named<QCheckBox>(Frame8, QStringLiteral("Check9"), QStringLiteral("Four Sides"));
    for (QCheckBox* c : {Check5, Check6, Check7, Check8, Check9})
        placements->addWidget(c);
    Check2 = named<QCheckBox>(f, QStringLiteral("Check2"), QStringLiteral("Copy Widths"));
    Check10 = named<QCheckBox>(f, QStringLiteral("Check10"), QStringLiteral("Recalculate Cost"));
    TxtCurtainWidths = box(f, QStringLiteral("TxtCurtainWidths"));
    TxtBorderCutSize = box(f, QStringLiteral("TxtBorderCutSize"), QStringLiteral("0"));
    TxtFabricWidth = box(f, QStringLiteral("TxtFabricWidth"), QStringLiteral("54"));
    TxtDropCuts = box(f, QStringLiteral("TxtDropCuts"), QStringLiteral("0"));
    TxtAmountInches = box(f, QStringLiteral("TxtAmountInches"), QStringLiteral("0"));
    TxtAmountMetres = box(f, QStringLiteral("TxtAmountMetres"), QStringLiteral("0"));
    Text28 = box(f, QStringLiteral("Text28"), QStringLiteral("0"));
    Combo7 = combo(f, QStringLiteral("Combo7"));
    Text29 = box(f, QStringLiteral("Text29"), QStringLiteral("0.00"));
    Command9 = named<QPushButton>(f, QStringLiteral("Command9"), QStringLiteral("&Calcurlate"));
    Command10 = named<QPushButton>(f, QStringLiteral("Command10"), QStringLiteral("&Round Up"));
    NSDataCombo1 = new ui::NSDataCombo(f);
    NSDataCombo1->setObjectName(QStringLiteral("NSDataCombo1"));
    forms[4]->addRow(QStringLiteral("Access database to Enter in Fabric or Trim"), NSDataCombo1);
    forms[4]->addRow(QStringLiteral("Trim Kind"), Combo11);
    forms[4]->addRow(QStringLiteral("Description"), CboTrims);
    forms[4]->addRow(QStringLiteral("Trim/Fabric"), FText46);
    forms[4]->addRow(Frame8);
    forms[4]->addRow(Frame9);
    forms[4]->addRow(Frame10);
    forms[4]->addRow(Frame11);
    forms[4]->addRow(Check2, TxtCurtainWidths);
    forms[4]->addRow(QStringLiteral("Border Cut Size"), TxtBorderCutSize);
    forms[4]->addRow(QStringLiteral("Fabric Width"), TxtFabricWidth);
    forms[4]->addRow(QStringLiteral("Drop Cuts"), TxtDropCuts);
    forms[4]->addRow(QStringLiteral("Amount (in)"), TxtAmountInches);
    forms[4]->addRow(QStringLiteral("Amount (m)"), TxtAmountMetres);
    forms[4]->addRow(QStringLiteral("Metres for Costing"), Text28);
    forms[4]->addRow(QStringLiteral("Price per Metre"), Combo7);
    forms[4]->addRow(QStringLiteral("Trim Cost"), Text29);
    forms[4]->addRow(Command9, Command10);
    forms[4]->addRow(Check10);

    // Step 5.
    f = Frame[5];
    Text34 = box(f, QStringLiteral("Text34"));
    Combo3 = combo(f, QStringLiteral("Combo3"));
    Text30 = box(f, QStringLiteral("Text30"));
    Text31 = box(f, QStringLiteral("Text31"));
    Text32 = box(f, QStringLiteral("Text32"), QStringLiteral("N/A"));
    Text35 = box(f, QStringLiteral("Text35"));
    Text33 = box(f, QStringLiteral("Text33"));
    forms[5]->addRow(QStringLiteral("Widths"), Text34);
    forms[5]->addRow(QStringLiteral("Price per Width"), Combo3);
    forms[5]->addRow(QStringLiteral("Curtain Labour"), Text30);
    forms[5]->addRow(QStringLiteral("Tie Backs Labour"), Text31);
    forms[5]->addRow(QStringLiteral("Extra Labour"), Text32);
    forms[5]->addRow(QStringLiteral("Extra Labour Cost"), Text35);
    forms[5]->addRow(QStringLiteral("Total Labour"), Text33);

    // Step 6.
    f = Frame[6];
    SSTab1 = new QTabWidget(f);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    MSFlexGrid2 = new ui::FlexGrid(SSTab1);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    Text24 = new QPlainTextEdit(SSTab1);
    Text24->setObjectName(QStringLiteral("Text24"));
    Text25 = new QPlainTextEdit(SSTab1);
    Text25->setObjectName(QStringLiteral("Text25"));
    SSTab1->addTab(MSFlexGrid2, QStringLiteral("Grid Info"));
    SSTab1->addTab(Text24, QStringLiteral("Text Info with Prices"));
    SSTab1->addTab(Text25, QStringLiteral("Text Info Without Prices"));
    CmdGetInfo = named<QPushButton>(f, QStringLiteral("CmdGetInfo"), QStringLiteral("Get Info"));
    CmdPrint = named<QPushButton>(f, QStringLiteral("CmdPrint"), QStringLiteral("&Print With Prices"));
    Cmdprintwithoutprices = named<QPushButton>(f, QStringLiteral("Cmdprintwithoutprices"),
                                               QStringLiteral("Print &Without Prices"));
    CmdPrint->setEnabled(false);
    Cmdprintwithoutprices->setEnabled(false);
    GrandTotal = box(f, QStringLiteral("GrandTotal"), QStringLiteral("0.00"));
    GrandTotal->setReadOnly(true);
    Frame13 = named<QGroupBox>(f, QStringLiteral("Frame13"), QString());
    Frame13->setVisible(false);
    totalCostingWiz = box(Frame13, QStringLiteral("totalCostingWiz"), QStringLiteral("0.00"));
    totalCostingWiz->setReadOnly(true);
    TxtVatRate = box(Frame13, QStringLiteral("TxtVatRate"), QStringLiteral("0"));
    auto* frame13 = new QFormLayout(Frame13);
    frame13->addRow(QStringLiteral("Costing Exc Vat/Tax"), totalCostingWiz);
    frame13->addRow(QStringLiteral("Vat/Tax Rate"), TxtVatRate);
    forms[6]->addRow(SSTab1);
    auto* info = new QHBoxLayout;
    info->addWidget(CmdGetInfo);
    info->addWidget(CmdPrint);
    info->addWidget(Cmdprintwithoutprices);
    forms[6]->addRow(info);
    forms[6]->addRow(QStringLiteral("Sub Total"), GrandTotal);
    forms[6]->addRow(Frame13);

    // The page: steps, the right-hand totals column and the buttons.
    auto* right = new QVBoxLayout;
    TxtVat = box(wizard1, QStringLiteral("TxtVat"), QStringLiteral("20"));
    TotalCostingVat = box(wizard1, QStringLiteral("TotalCostingVat"), QStringLiteral("0.00"));
    TotalCostingVat->setReadOnly(true);
    TxtTotal = box(wizard1, QStringLiteral("TxtTotal"), QStringLiteral("0.00"));
    TxtViewOnly = box(wizard1, QStringLiteral("TxtViewOnly"), QStringLiteral("0"));
    TxtViewOnly->setMaximumWidth(24);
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
    connect(CmdGoblet, &QPushButton::clicked, this, &MainWizard::CmdGoblet_Click);
    connect(CmdCurOptions, &QPushButton::clicked, this, &MainWizard::CmdCurOptions_Click);
    connect(Cmdwizard, &QPushButton::clicked, this, &MainWizard::Cmdwizard_Click);
    connect(cmdGenerate, &QPushButton::clicked, this, &MainWizard::NewItemNumber);
    connect(CmdFinishTwo, &QPushButton::clicked, this, &MainWizard::SaveWizardItem);
    connect(CmdUpdateAndClose, &QPushButton::clicked, this, &MainWizard::UpdateWizardItem);
    connect(CmdGetInfo, &QPushButton::clicked, this, &MainWizard::BuildCostingSummary);
    connect(CopyTo, &QPushButton::clicked, this, &MainWizard::CopySummaryToClipboard);
    connect(TxtVatRate, &QLineEdit::textChanged, this, &MainWizard::ApplyVatRate);
    connect(TxtVatRate, &QLineEdit::editingFinished, this, &MainWizard::TxtVatRate_LostFocus);
    connect(Command1, &QPushButton::clicked, this, &MainWizard::CalculateFabric);
    connect(Option3, &QRadioButton::clicked, this,
            [this] { AutoMeasure_Click(costing::AutoMeasure::TimesTwoAndHalf); });
    connect(Option4, &QRadioButton::clicked, this,
            [this] { AutoMeasure_Click(costing::AutoMeasure::TimesThree); });
    connect(OptionCancel, &QRadioButton::clicked, this,
            [this] { AutoMeasure_Click(costing::AutoMeasure::Cancel); });
    for (int i = 0; i < 2; ++i)
        connect(Option11[size_t(i)], &QRadioButton::clicked, this, [this, i] { Option11_Click(i); });
    connect(Check1, &QCheckBox::clicked, this, &MainWizard::Check1_Click);
    const std::pair<QLineEdit*, costing::Measure> inches[] = {{Text1, costing::Measure::Track},
                                                              {Text2, costing::Measure::FabricWidth},
                                                              {Text4, costing::Measure::Drop},
                                                              {Text5, costing::Measure::Repeat},
                                                              {Text9, costing::Measure::Hem}};
    for (const auto& box : inches)
        connect(box.first, &QLineEdit::editingFinished, this,
                [this, m = box.second] { InchBox_LostFocus(m); });
    const std::pair<QLineEdit*, costing::Measure> metric[] = {{Text11, costing::Measure::Track},
                                                              {Text12, costing::Measure::FabricWidth},
                                                              {Text13, costing::Measure::Drop},
                                                              {Text14, costing::Measure::Repeat},
                                                              {Text19, costing::Measure::Hem}};
    for (const auto& box : metric)
        connect(box.first, &QLineEdit::editingFinished, this,
                [this, m = box.second] { MetricBox_LostFocus(m); });
    connect(Text3, &QLineEdit::editingFinished, this, [this] { Fullness_LostFocus(false); });
    connect(Text20, &QLineEdit::editingFinished, this, [this] { Fullness_LostFocus(true); });
    connect(Text9, &QLineEdit::textChanged, this, &MainWizard::Text9_Change);
    connect(Text10, &QLineEdit::textChanged, this, &MainWizard::Text10_Change);
    connect(Combo1, &QComboBox::currentTextChanged, this, &MainWizard::FabricCost);
    connect(Text17, &QLineEdit::textChanged, this, &MainWizard::FabricCost);
    connect(Combo2, &QComboBox::currentTextChanged, this, &MainWizard::TapeCost);
    connect(TxtTape, &QLineEdit::textChanged, this, &MainWizard::TapeCost);
    connect(TxtNoOfTieBacks, &QLineEdit::textChanged, this, &MainWizard::TieBacks_Change);
    connect(TxtTieBacksUnitPrice, &QLineEdit::textChanged, this, &MainWizard::TieBacks_Change);
    connect(TxtTieBacksUnitPrice, &QLineEdit::editingFinished, this,
            [this] { TieBackTotal->setText(costing::Money(costing::BoxNumber(TieBackTotal->text()))); });
    for (QCheckBox* c : {Check3, Check11, Check12})
        connect(c, &QCheckBox::clicked, this, &MainWizard::CalculateLining);
    for (QComboBox* c : {Combo4, Combo12})
        connect(c, &QComboBox::currentTextChanged, this, &MainWizard::CalculateLining);
    connect(Combo11, &QComboBox::currentTextChanged, this, &MainWizard::Combo11_Click);
    connect(Command9, &QPushButton::clicked, this, &MainWizard::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &MainWizard::Command10_Click);
    connect(Check2, &QCheckBox::clicked, this, &MainWizard::Check2_Click);
    connect(Check10, &QCheckBox::clicked, this, &MainWizard::Check10_Click);
    connect(Check4, &QCheckBox::clicked, this, &MainWizard::PriceExVat);
    for (QCheckBox* c : {Check5, Check6, Check7, Check8, Check9})
        connect(c, &QCheckBox::clicked, this, [this] {
            Command9->setEnabled(Check5->isChecked() || Check6->isChecked() || Check7->isChecked() ||
                                 Check8->isChecked() || Check9->isChecked());
        });
    for (QLineEdit* b : {Text34, Text31, Text35})
        connect(b, &QLineEdit::textChanged, this, &MainWizard::LabourCosting);
    connect(Combo3, &QComboBox::currentTextChanged, this, &MainWizard::LabourCosting);
    connect(nsdCustomer, &ui::NSDataCombo::Chosen, this, &MainWizard::ApplyPricingGroup);
    connect(nsdProduct, &ui::NSDataCombo::Chosen, this, &MainWizard::nsdProduct_Click);
    connect(NSDataCombo1, &ui::NSDataCombo::Chosen, this, &MainWizard::NSDataCombo1_Click);
    connect(ResetFabric, &QPushButton::clicked, this, &MainWizard::ResetFabric_Click);
    connect(CmdPrint, &QPushButton::clicked, this, &MainWizard::PrintCostingWithPrices);
    connect(Cmdprintwithoutprices, &QPushButton::clicked, this, &MainWizard::PrintCostingWithoutPrices);
    connect(CmdOptions, &QPushButton::clicked, this, &MainWizard::CmdOptions_Click);
    for (QRadioButton* o : {Option10, Option9, Option8, Option7, Option5, Option6})
        connect(o, &QRadioButton::clicked, this, [this, o] { ListOption_Click(o); });
    connect(CMDLOAD, &QPushButton::clicked, this, &MainWizard::CMDLOAD_Click);
    connect(CMDADD, &QPushButton::clicked, this, &MainWizard::CMDADD_Click);
    connect(CMDDELETE, &QPushButton::clicked, this, &MainWizard::CMDDELETE_Click);
    connect(CMDSAVE, &QPushButton::clicked, this, &MainWizard::CMDSAVE_Click);
    connect(CMDNEW, &QPushButton::clicked, this, &MainWizard::CMDNEW_Click);
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int tab) { Frame13->setVisible(tab == 1); });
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
    HelpLabel->setText(QString::fromLatin1(kHelp[0]));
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

    CboTieBacks->setEditText(QStringLiteral("No Tie Backs Size Selected"));
    CboTrims->setEditText(QStringLiteral("Select Description"));
    FText46->setText(QStringLiteral("Enter Trim or Fabric Name Etc Here"));
    Text16->setText(QStringLiteral("Enter Fabric Name Here"));
    Combo11->clear();
    Combo11->addItems({QStringLiteral("Border"), QStringLiteral("Trimming")});
    Combo11->setEditText(QStringLiteral("Border"));
    fillNumbers(cboVAT, 0, 50, 0.5, QStringLiteral("0.0"));
    cboVAT->setEditText(QStringLiteral("17.5"));

    const std::optional<QStringList> options = curtain_options::Load();
    if (!options) {
        CboCurtainStyle->setEditText(QStringLiteral("Enter Curtain / Valance Style"));
        Combo9->setEditText(QStringLiteral("Select Tie back Style "));
        return;
    }
    CboCurtainStyle->setEditText(QStringLiteral("Enter Curtain / Valance Style "));
    Combo9->setEditText(QStringLiteral("Select Tie back Style _______________ "));
    const QStringList& lines = *options;
    const CurtainPreferences p{lines[0], lines[1], lines[2], lines[3],
                               lines[4], lines[5], lines[6], curtain_options::Centimetres(lines[6]),
                               lines[7]};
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
    PriceExVat();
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
    switch (m_step) {
    case 1:
        if (Text10->text().isEmpty())
            Text10->setText(QStringLiteral("0"));
        Text17->setText(costing::FabricCostMetres(Text10->text()));
        Label14->setText(QStringLiteral("Fabric price per metre = ") + Combo1->currentText() +
                         QStringLiteral(" This is the total for fabric and excludes Vat/Tax."));
        break;
    case 2:
        CalculateFabric();
        RoundUpCheck();
        TxtTape->setText(costing::TapeMetres(Text2->text(), Text7->text()));
        break;
    case 3:
        CalculateLining();
        break;
    case 4:
        if (costing::BoxNumber(Text29->text()) > 0)
            Command9_Click();
        Check2_Click();
        TxtDropCuts->setText(Text40->text());
        break;
    case 5:
        if (costing::BoxNumber(Text29->text()) > 0)
            Command9_Click();
        if (Check13->isChecked())
            Command10_Click();
        Text34->setText(Text7->text());
        CmdGetInfo->setEnabled(true);
        CmdPrint->setEnabled(false);
        Cmdprintwithoutprices->setEnabled(false);
        Text24->clear();
        for (QLineEdit* b : {totalCostingWiz, TotalCostingVat, GrandTotal})
            b->setText(QStringLiteral("0.00"));
        MSFlexGrid2->SetRows(2);
        for (int c = 0; c < 4; ++c)
            MSFlexGrid2->SetTextMatrix(1, c, QString());
        break;
    default:
        break;
    }
    HelpLabel->setText(QString::fromLatin1(kHelp[m_step]));
}

void MainWizard::NextStep_Click() {
    if (m_step < 6) {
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

void MainWizard::CmdClose_Click() {
    if (MsgBox(QStringLiteral("Closing wizard. Are you sure?."),
               vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2,
               QStringLiteral("Closing Wizard")) == vb::vbYes)
        reject();
}

void MainWizard::CmdCalculator_Click() {
    shell::StartProgram(QStringLiteral("Calculator"));
}

void MainWizard::CmdConverter_Click() {
    if (ui::IMdiHost* host = ui::MdiHost())
        host->ShowModalForm(QStringLiteral("FrmConvert"));
}

void MainWizard::CmdGoblet_Click() {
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

void MainWizard::showMessage(const QString& text, const QString& title) {
    if (!text.isEmpty() && !m_loadingRecord)
        MsgBox(text, vb::vbOKOnly, title);
}

// --- Fabric and measurements ------------------------------------------------------------------

costing::MetricUnit MainWizard::unit() const {
    return Option11[1]->isChecked() ? costing::MetricUnit::Millimetres : costing::MetricUnit::Centimetres;
}

costing::FabricBoxes MainWizard::fabricBoxes() const {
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

void MainWizard::setFabricBoxes(const costing::FabricBoxes& b) {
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
    for (const auto& [box, text] : boxes)
        if (box->text() != *text)
            box->setText(*text);
    Option3->setText(b.Option3Caption);
    Option4->setText(b.Option4Caption);
    Label60->setText(costing::UnitCaption(b.unit));
}

void MainWizard::CalculateFabric() {
    costing::FabricBoxes b = fabricBoxes();
    const QString message = costing::CalculateFabric(b);
    setFabricBoxes(b);
    showMessage(message, QString::fromLatin1(costing::kAutoMeasureTitle));
}

void MainWizard::RoundUpCheck() {
    Text10->setText(costing::RoundUpCheck(Check13->isChecked(), Text10->text()));
}

void MainWizard::AutoMeasure_Click(costing::AutoMeasure measure) {
    costing::FabricBoxes b = fabricBoxes();
    b.autoMeasure = measure;
    const QString message =
        measure == costing::AutoMeasure::Cancel ? costing::CancelAutoMeasure(b) : costing::CalculateFabric(b);
    setFabricBoxes(b);
    showMessage(message, QString::fromLatin1(costing::kAutoMeasureTitle));
}

void MainWizard::Option11_Click(int index) {
    costing::FabricBoxes b = fabricBoxes();
    const costing::MetricUnit wanted =
        index == 1 ? costing::MetricUnit::Millimetres : costing::MetricUnit::Centimetres;
    QString message;
    if (costing::SetMetricUnit(b, wanted, &message)) {
        setFabricBoxes(b);
        showMessage(message, QString::fromLatin1(costing::kAutoMeasureTitle));
    }
    setOption(Option11[0], b.unit == costing::MetricUnit::Centimetres);
    setOption(Option11[1], b.unit == costing::MetricUnit::Millimetres);
    Label60->setText(costing::UnitCaption(b.unit));
}

// Ticked: measurements are typed in inches and the metric set follows; else the other way.
void MainWizard::Check1_Click() {
    const bool inches = Check1->isChecked();
    for (QLineEdit* b : {Text1, Text2, Text4, Text5, Text9})
        b->setReadOnly(!inches);
    for (QLineEdit* b : {Text11, Text12, Text13, Text14, Text19})
        b->setReadOnly(inches);
}

void MainWizard::InchBox_LostFocus(costing::Measure measure) {
    costing::FabricBoxes b = fabricBoxes();
    costing::ConvertInchToMetric(b, measure);
    setFabricBoxes(b);
}

void MainWizard::MetricBox_LostFocus(costing::Measure measure) {
    costing::FabricBoxes b = fabricBoxes();
    costing::ConvertMetricToInch(b, measure);
    setFabricBoxes(b);
}

void MainWizard::Fullness_LostFocus(bool metricBox) {
    costing::FabricBoxes b = fabricBoxes();
    costing::LeaveFullness(b, metricBox);
    setFabricBoxes(b);
}

// The fabric cost follows the metres however they change (calculated, rounded or typed).
void MainWizard::Text10_Change() {
    if (Text10->text().isEmpty())
        Text10->setText(QStringLiteral("0"));
    Text17->setText(Text10->text());
}

void MainWizard::Text9_Change() {
    if (const std::optional<QString> metric = costing::InchToMetric(Text9->text(), unit()))
        Text19->setText(*metric);
}

void MainWizard::FabricCost() {
    Text18->setText(costing::Cost(Text17->text(), Combo1->currentText()));
}

void MainWizard::PriceExVat() {
    if (Check4->isChecked())
        Combo1->setEditText(costing::PriceExVat(Combo1->currentText(), cboVAT->currentText(), m_editing));
}

// --- Tape, tie-backs, lining -------------------------------------------------------------------

void MainWizard::TapeCost() {
    Text21->setText(costing::Cost(TxtTape->text(), Combo2->currentText()));
}

void MainWizard::TieBacks_Change() {
    TieBackTotal->setText(costing::TieBackTotal(TxtNoOfTieBacks->text(), TxtTieBacksUnitPrice->text()));
}

void MainWizard::CalculateLining() {
    costing::LiningBoxes b;
    b.Text4 = Text4->text();
    b.Text9 = Text9->text();
    b.Text7 = Text7->text();
    b.Combo4 = Combo4->currentText();
    b.Combo12 = Combo12->currentText();
    costing::CalculateLining(b, Check3->isChecked());
    Text22->setText(b.Text22);
    Text23->setText(b.Text23);
    Text42->setText(b.Text42);
    Text43->setText(b.Text43);
    Check3->setText(b.Check3Caption);
}

// --- Trims and labour ----------------------------------------------------------------------------

costing::TrimBoxes MainWizard::trimBoxes() const {
    costing::TrimBoxes b;
    b.Combo11 = Combo11->currentText();
    b.Check5 = Check5->isChecked();
    b.Check6 = Check6->isChecked();
    b.Check7 = Check7->isChecked();
    b.Check8 = Check8->isChecked();
    b.Check9 = Check9->isChecked();
    b.TxtCurtainWidths = TxtCurtainWidths->text();
    b.TxtBorderCutSize = TxtBorderCutSize->text();
    b.TxtFabricWidth = TxtFabricWidth->text();
    b.TxtDropCuts = TxtDropCuts->text();
    b.TxtAmountInches = TxtAmountInches->text();
    b.TxtAmountMetres = TxtAmountMetres->text();
    b.Text28 = Text28->text();
    b.Combo7 = Combo7->currentText();
    b.Text29 = Text29->text();
    return b;
}

void MainWizard::setTrimBoxes(const costing::TrimBoxes& b) {
    TxtAmountInches->setText(b.TxtAmountInches);
    TxtAmountMetres->setText(b.TxtAmountMetres);
    Text28->setText(b.Text28);
    Text29->setText(b.Text29);
}

void MainWizard::Combo11_Click() {
    const bool trimming = Combo11->currentText() == QLatin1String("Trimming");
    Frame10->setVisible(trimming);
    Frame8->setVisible(!trimming);
}

void MainWizard::Command9_Click() {
    costing::TrimBoxes b = trimBoxes();
    const QString message = costing::CalculateTrims(b);
    setTrimBoxes(b);
    showMessage(message);
}

void MainWizard::Command10_Click() {
    costing::TrimBoxes b = trimBoxes();
    if (costing::TrimRoundUp(b))
        setTrimBoxes(b);
}

void MainWizard::Check2_Click() {
    TxtCurtainWidths->setText(Text7->text());
}

void MainWizard::Check10_Click() {
    if (costing::BoxNumber(Text28->text()) > 0)
        Text29->setText(costing::Cost(Text28->text(), Combo7->currentText()));
}

void MainWizard::LabourCosting() {
    Text30->setText(costing::Cost(Text34->text(), Combo3->currentText()));
    Text33->setText(costing::LabourCosting(Text30->text(), Text31->text(), Text35->text()));
}

// --- Record ---------------------------------------------------------------------------------------

QString MainWizard::Record() const {
    const QStringList values = {TxtRoom->text(),
                                CboCurtainStyle->currentText(),
                                TxtDescription->text(),
                                Text1->text(),
                                Text4->text(),
                                Text2->text(),
                                Text3->text(),
                                Text5->text(),
                                Text6->text(),
                                Text7->text(),
                                Text8->text(),
                                Text9->text(),
                                Text11->text(),
                                Text12->text(),
                                Text13->text(),
                                Text14->text(),
                                Text16->text(),
                                Text19->text(),
                                Text20->text(),
                                Text40->text(),
                                Text41->text(),
                                tick(Check1),
                                tick(Check3),
                                tick(Check5),
                                tick(Check6),
                                tick(Check7),
                                tick(Check8),
                                tick(Check9),
                                tick(Check11),
                                tick(Check12),
                                Combo1->currentText(),
                                Combo2->currentText(),
                                Combo3->currentText(),
                                Combo7->currentText(),
                                Combo9->currentText(),
                                Combo11->currentText(),
                                truth(Option1),
                                truth(Option2),
                                CboTieBacks->currentText(),
                                TxtNoOfTieBacks->text(),
                                TxtTieBacksUnitPrice->text(),
                                CboTrims->currentText(),
                                FText46->text(),
                                Text10->text(),
                                TxtAutoTrack->text(),
                                truth(Option3),
                                truth(Option4),
                                truth(OptionCancel),
                                TxtBorderCutSize->text(),
                                Text28->text(),
                                TxtAmountInches->text(),
                                TxtAmountMetres->text(),
                                Text29->text(),
                                Text31->text(),
                                Text32->text(),
                                Text35->text(),
                                truth(Option11[0]),
                                truth(Option11[1]),
                                tick(Check13),
                                Combo4->currentText(),
                                Combo12->currentText(),
                                TxtVatRate->text()};
    return curtainrecord::Write(values);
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
    applyRecord(curtainrecord::Read(Txtinfo->text()));
    m_loadingRecord = false;
}

// Sets the boxes in the record's read order; each box's own behaviour runs as it would when
// the user set it, so later fields are worked out with the earlier ones in place.
void MainWizard::applyRecord(const QStringList& v) {
    auto field = [&v](int n) { return v.value(n - 1); };
    TxtRoom->setText(field(1).isEmpty() ? QStringLiteral("Room No") : field(1));
    CboCurtainStyle->setEditText(field(2));
    TxtDescription->setText(field(3));
    QLineEdit* const inchesAndMetric[] = {Text1,  Text4,  Text2,  Text3,  Text5,  Text6,
                                          Text7,  Text8,  Text9,  Text11, Text12, Text13,
                                          Text14, Text16, Text19, Text20, Text40, Text41};
    for (int i = 0; i < 18; ++i)
        inchesAndMetric[i]->setText(field(4 + i));
    QCheckBox* const ticks[] = {Check1, Check3, Check5, Check6, Check7, Check8, Check9, Check11, Check12};
    for (int i = 0; i < 9; ++i)
        ticks[i]->setChecked(int(rt::Val(field(22 + i))) != 0);
    Check1_Click();
    QComboBox* const lists[] = {Combo1, Combo2, Combo3, Combo7, Combo9, Combo11};
    for (int i = 0; i < 6; ++i)
        lists[i]->setEditText(field(31 + i));
    if (Combo11->currentText() == QLatin1String("Trimming")) {
        Frame10->setVisible(true);
        Frame8->setVisible(false);
    }
    QLineEdit* const trims[] = {TxtBorderCutSize, Text28, TxtAmountInches, TxtAmountMetres, Text29};
    for (int i = 0; i < 5; ++i)
        trims[i]->setText(field(49 + i));
    setOption(Option1, field(37) == QLatin1String("True"));
    setOption(Option2, field(38) == QLatin1String("True"));
    CboTieBacks->setEditText(field(39));
    TxtNoOfTieBacks->setText(field(40));
    TxtTieBacksUnitPrice->setText(field(41));
    CboTrims->setEditText(field(42));
    FText46->setText(field(43));
    Text10->setText(field(44));
    TxtAutoTrack->setText(field(45));
    const std::pair<QRadioButton*, costing::AutoMeasure> measures[] = {
        {Option3, costing::AutoMeasure::TimesTwoAndHalf},
        {Option4, costing::AutoMeasure::TimesThree},
        {OptionCancel, costing::AutoMeasure::Cancel}};
    for (int i = 0; i < 3; ++i) {
        const bool on = field(46 + i) == QLatin1String("True");
        setOption(measures[i].first, on);
        if (on)
            AutoMeasure_Click(measures[i].second);
    }
    Text31->setText(field(54));
    Text32->setText(field(55));
    Text35->setText(field(56));
    // The unit as stored: the metric boxes already hold their values in it.
    if (field(57) == QLatin1String("True") || field(57).isEmpty()) {
        setOption(Option11[0], true);
        setOption(Option11[1], false);
    }
    if (field(58) == QLatin1String("True")) {
        setOption(Option11[0], false);
        setOption(Option11[1], true);
    }
    Label60->setText(costing::UnitCaption(unit()));
    if (field(59) == QLatin1String("1"))
        Check13->setChecked(true);
    Combo4->setEditText(field(60));
    Combo12->setEditText(field(61));
    TxtVatRate->setText(field(62));
    ApplyVatRate();
}

// --- Summary ---------------------------------------------------------------------------------------

void MainWizard::BuildCostingSummary() {
    curtainsummary::Inputs in;
    in.CboCurtainStyle = CboCurtainStyle->currentText();
    in.Text11 = Text11->text();
    in.Text1 = Text1->text();
    in.Text13 = Text13->text();
    in.Text4 = Text4->text();
    in.Text3 = Text3->text();
    in.Text14 = Text14->text();
    in.Text5 = Text5->text();
    in.Text6 = Text6->text();
    in.Text7 = Text7->text();
    in.Text40 = Text40->text();
    in.Text41 = Text41->text();
    in.Text16 = Text16->text();
    in.Text10 = Text10->text();
    in.Combo1 = Combo1->currentText();
    in.Text18 = Text18->text();
    in.TxtTape = TxtTape->text();
    in.Text21 = Text21->text();
    in.Option1 = Option1->isChecked();
    in.Option2 = Option2->isChecked();
    in.CboTieBacks = CboTieBacks->currentText();
    in.Combo9 = Combo9->currentText();
    in.TxtNoOfTieBacks = TxtNoOfTieBacks->text();
    in.TxtTieBacksUnitPrice = TxtTieBacksUnitPrice->text();
    in.Check11 = Check11->isChecked();
    in.Check12 = Check12->isChecked();
    in.Text22 = Text22->text();
    in.Text23 = Text23->text();
    in.Text42 = Text42->text();
    in.Text43 = Text43->text();
    in.Check3Caption = Check3->text();
    in.Text29 = Text29->text();
    in.Combo11 = Combo11->currentText();
    in.CboTrims = CboTrims->currentText();
    in.FText46 = FText46->text();
    in.TxtAmountMetres = TxtAmountMetres->text();
    in.TxtBorderCutSize = TxtBorderCutSize->text();
    in.Text28 = Text28->text();
    in.Combo7 = Combo7->currentText();
    in.Text34 = Text34->text();
    in.Combo3 = Combo3->currentText();
    in.Text30 = Text30->text();
    in.Text31 = Text31->text();
    in.Text32 = Text32->text();
    in.Text35 = Text35->text();
    in.unit = Label60->text();
    in.currency = CurrentSession().BusinessInfo.Ext2;
    in.TxtVat = TxtVat->text();
    const curtainsummary::Summary s = curtainsummary::Build(in);

    MSFlexGrid2->SetRows(2);
    for (int c = 0; c < 4; ++c)
        MSFlexGrid2->SetTextMatrix(1, c, QString());
    for (const curtainsummary::Line& line : s.lines) {
        const int row = MSFlexGrid2->Rows();
        MSFlexGrid2->SetRows(row + 1);
        MSFlexGrid2->SetTextMatrix(row, 0, line.number);
        MSFlexGrid2->SetTextMatrix(row, 1, line.label);
        MSFlexGrid2->SetTextMatrix(row, 2, line.description);
        MSFlexGrid2->SetTextMatrix(row, 3, line.price);
    }
    CmdGetInfo->setEnabled(false);
    for (QPushButton* b : {CmdPrint, CmdFinishTwo, CmdUpdateAndClose, Cmdprintwithoutprices})
        b->setEnabled(true);
    Text24->setPlainText(s.Text24);
    Text25->setPlainText(s.Text25);
    Text36->setPlainText(s.Text36);
    totalCostingWiz->setText(s.totalCostingWiz);
    GrandTotal->setText(s.GrandTotal);
    TotalCostingVat->setText(s.TotalCostingVat);
    TxtTotal->setText(s.TxtTotal);
}

void MainWizard::ApplyVatRate() {
    const curtainsummary::Vat v = curtainsummary::ApplyVatRate(totalCostingWiz->text(), TxtVatRate->text());
    TotalCostingVat->setText(v.TotalCostingVat);
    GrandTotal->setText(v.GrandTotal);
}

void MainWizard::TxtVatRate_LostFocus() {
    const QString formatted = curtainsummary::FormatVatRate(TxtVatRate->text());
    if (formatted != TxtVatRate->text())
        TxtVatRate->setText(formatted);
}

void MainWizard::CopySummaryToClipboard() {
    const QString text = curtainsummary::ClipboardText(Text24->toPlainText(), totalCostingWiz->text(),
                                                       TotalCostingVat->text(), GrandTotal->text());
    if (text.isEmpty()) {
        MsgBox(QStringLiteral("Nothing to copy"), vb::vbInformation);
        return;
    }
    QApplication::clipboard()->setText(text);
    MsgBox(QStringLiteral(
               "This Information has been copied to the clipboard. Use a text editor to print it out."),
           vb::vbInformation);
}

// --- Hand-over -------------------------------------------------------------------------------------

void MainWizard::NewItemNumber() {
    HPtxtFields[1]->setText(wizarditems::NewItemNumber(QStringLiteral("MainWizard"), m_today()));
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
    if (!m_sink)
        return;
    if (State == 1)
        NewItemNumber();
    wizarditems::SaveItem(*m_sink, ItemColumns());
    closeAfterHandOver();
}

void MainWizard::UpdateWizardItem() {
    if (!m_sink)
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
    using Columns = std::initializer_list<std::pair<const char*, int>>;
    struct Picker {
        ui::NSDataCombo* picker;
        Columns columns;
        const char* fields;
        const char* table;
        const char* order;
        const char* title;
    };
    const char* const products =
        "SName, ProductNameCode, Category, SellingPrice, Width, PRepeat ,RepeatInfo,  PK";
    const Picker pickers[] = {{nsdCustomer,
                               {{"Reference", 1995},
                                {"Description", 1165},
                                {"Labour", 1070},
                                {"Lining", 1070},
                                {"InterLining", 1070},
                                {"Tape", 1071},
                                {"Fullness", 1071},
                                {"Hems", 1071},
                                {"Auto R/Up", 800}},
                               "Reference, Description, Ext1,Ext2,Ext3,Ext4,Ext5,Ext6,Ext7",
                               "tbl_AP_Database1",
                               "Reference ASC",
                               "Pricing Group Records."},
                              {NSDataCombo1,
                               {{"Suppiler", 1594},
                                {"ProductNameCode", 3595},
                                {"Cateqory", 1094},
                                {"SellingPrice", 1501},
                                {"Width", 1025},
                                {"PRepeat", 1100},
                                {"RepeatInfo", 2175}},
                               products,
                               "tbl_AR_Products",
                               "SName ASC",
                               "Product Records"},
                              {nsdProduct,
                               {{"Suppiler", 1594},
                                {"ProductNameCode", 3595},
                                {"Cateqory", 1094},
                                {"SellingPrice", 1501},
                                {"Width", 1025},
                                {"PRepeat", 1100},
                                {"RepeatInfo", 1100}},
                               products,
                               "tbl_AR_Products",
                               "SName ASC",
                               "Product Records"}};
    for (const Picker& p : pickers)
        ui::SetUpPicker(*p.picker, CN, p.columns, p.fields, p.table, p.order, p.title);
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
    in.summary =
        (withPrices ? Text24 : Text25)->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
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
    v << truth(Option4) << truth(Option5) << truth(OptionCancel) << TxtAutoTrack->text() << Text16->text()
      << Combo1->currentText() << Combo2->currentText() << truth(Option1) << truth(Option2)
      << CboTieBacks->currentText() << TxtNoOfTieBacks->text() << TxtTieBacksUnitPrice->text()
      << Combo9->currentText() << tick(Check11) << tick(Check12) << Combo4->currentText()
      << Combo12->currentText() << Combo11->currentText() << CboTrims->currentText();
    for (const QCheckBox* c : {Check5, Check6, Check7, Check8, Check9})
        v << tick(c);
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
    QString error;
    // Every line is checked before any box changes: a bad file leaves the wizard as it was.
    if (!curtainfile::Read(path, values, error)) {
        MsgBox(QStringLiteral("Error:  ") + error);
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
    QString error;
    if (!curtainfile::Write(path, CurtainFileValues(), error)) {
        if (beepOnError)
            QApplication::beep();
        MsgBox(QStringLiteral("Error:  ") + error);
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
