#include "wizards/CurtainSteps.h"

#include "core/data/PickerSources.h"
#include "core/data/modFunction.h"
#include "core/model/modADO.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"
#include "wizards/WizardControls.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace wizardcontrols;

namespace {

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

} // namespace

void TrimStep::BuildHidden(QWidget* hidden) {
    // The trims always use the curtains' widths; nothing offers the other choice.
    Check2 = named<QCheckBox>(hidden, QStringLiteral("Check2"), QString());
    Check2->setChecked(true);
}

void TrimStep::Build(QGroupBox* frame, QFormLayout* form) {
    QWidget* f = frame;
    Combo11 = combo(f, QStringLiteral("Combo11"));
    CboTrims = combo(f, QStringLiteral("CboTrims"));
    FText46 = box(f, QStringLiteral("FText46"));
    Frame8 = named<QGroupBox>(f, QStringLiteral("Frame8"), QStringLiteral("Borders"));
    Frame9 = named<QGroupBox>(f, QStringLiteral("Frame9"), QStringLiteral("Frill"));
    Frame10 = named<QGroupBox>(f, QStringLiteral("Frame10"), QStringLiteral("Trimmings"));
    Frame11 = named<QGroupBox>(f, QStringLiteral("Frame11"), QStringLiteral("Manual"));
    // Borders and trimmings alike are placed by the same ticks, so they stand outside the
    // kinds' frames; the border's frame holds what only a border is worked from, its cut size.
    auto* placements = new QWidget(f);
    auto* placementTicks = new QVBoxLayout(placements);
    placementTicks->setContentsMargins(0, 0, 0, 0);
    Check5 =
        named<QCheckBox>(placements, QStringLiteral("Check5"), QStringLiteral("All Sides Top and Bottom"));
    Check6 = named<QCheckBox>(placements, QStringLiteral("Check6"), QStringLiteral("Top"));
    Check7 = named<QCheckBox>(placements, QStringLiteral("Check7"), QStringLiteral("Bottom"));
    Check8 = named<QCheckBox>(placements, QStringLiteral("Check8"), QStringLiteral("Two Sides"));
    Check9 = named<QCheckBox>(placements, QStringLiteral("Check9"), QStringLiteral("Four Sides"));
    for (QCheckBox* c : {Check5, Check6, Check7, Check8, Check9})
        placementTicks->addWidget(c);
    TxtBorderCutSize = box(Frame8, QStringLiteral("TxtBorderCutSize"), QStringLiteral("0"));
    Check10 = named<QCheckBox>(f, QStringLiteral("Check10"), QStringLiteral("Recalculate Cost"));
    TxtCurtainWidths = box(f, QStringLiteral("TxtCurtainWidths"));
    auto* border = new QFormLayout(Frame8);
    border->addRow(QStringLiteral("Border Cut Size"), TxtBorderCutSize);
    auto* trimming = new QVBoxLayout(Frame10);
    auto* trimmingNote = new QLabel(
        QStringLiteral("A trimming runs the fabric width across each curtain width at the top or bottom "
                       "and a cut drop down each side."),
        Frame10);
    trimmingNote->setWordWrap(true);
    trimming->addWidget(trimmingNote);
    TxtFabricWidth = box(f, QStringLiteral("TxtFabricWidth"), QStringLiteral("54"));
    TxtDropCuts = box(f, QStringLiteral("TxtDropCuts"), QStringLiteral("0"));
    TxtAmountInches = box(f, QStringLiteral("TxtAmountInches"), QStringLiteral("0"));
    TxtAmountMetres = box(f, QStringLiteral("TxtAmountMetres"), QStringLiteral("0"));
    Text28 = box(f, QStringLiteral("Text28"), QStringLiteral("0"));
    Combo7 = combo(f, QStringLiteral("Combo7"));
    Text29 = box(f, QStringLiteral("Text29"), QStringLiteral("0.00"));
    // The amounts "&Calcurlate" works out and the cost are shown, not typed: the price is
    // worked from the metres for costing and the price. The widths and cut drop it works from
    // are the curtain's, copied in, and may be typed over (a border cut from a longer drop).
    for (QLineEdit* worked : {TxtAmountInches, TxtAmountMetres, Text29})
        worked->setReadOnly(true);
    Command9 = named<QPushButton>(f, QStringLiteral("Command9"), QStringLiteral("Calcurla&te"));
    Command10 = named<QPushButton>(f, QStringLiteral("Command10"), QStringLiteral("&Round Up"));
    NSDataCombo1 = new ui::NSDataCombo(f);
    NSDataCombo1->setObjectName(QStringLiteral("NSDataCombo1"));
    form->addRow(QStringLiteral("Access database to Enter in Fabric or Trim"), NSDataCombo1);
    form->addRow(QStringLiteral("Trim Kind"), Combo11);
    form->addRow(QStringLiteral("Description"), CboTrims);
    form->addRow(QStringLiteral("Trim/Fabric"), FText46);
    form->addRow(placements);
    form->addRow(Frame8);
    form->addRow(Frame9);
    form->addRow(Frame10);
    form->addRow(Frame11);
    form->addRow(QStringLiteral("Curtain Widths"), TxtCurtainWidths);
    form->addRow(QStringLiteral("Fabric Width"), TxtFabricWidth);
    form->addRow(QStringLiteral("Drop Cuts"), TxtDropCuts);
    form->addRow(QStringLiteral("Amount (in)"), TxtAmountInches);
    form->addRow(QStringLiteral("Amount (m)"), TxtAmountMetres);
    form->addRow(QStringLiteral("Metres for Costing"), Text28);
    form->addRow(QStringLiteral("Trim Price per Metre"), Combo7);
    form->addRow(QStringLiteral("Trim Cost"), Text29);
    form->addRow(Command9, Command10);
    form->addRow(Check10);
}

void TrimStep::Connect() {
    onChoose(Combo7, &w.Window(), [this] { Combo7_Click(); });
    // The cost shown follows the metres it is priced on, as the curtain's price does.
    QObject::connect(Text28, &QLineEdit::textEdited, &w.Window(), [this] { Combo7_Click(); });
    onChoose(Combo11, &w.Window(), [this] { Combo11_Click(); });
    TxtBorderCutSize->installEventFilter(&w.Window());
    QObject::connect(Command9, &QPushButton::clicked, &w.Window(), [this] { Calculate_Click(); });
    QObject::connect(Command10, &QPushButton::clicked, &w.Window(), [this] { Command10_Click(); });
    QObject::connect(Check2, &QCheckBox::clicked, &w.Window(), [this] { Check2_Click(); });
    QObject::connect(Check10, &QCheckBox::clicked, &w.Window(), [this] { Check10_Click(); });
    for (QCheckBox* c : {Check5, Check6, Check7, Check8, Check9})
        QObject::connect(c, &QCheckBox::clicked, &w.Window(), [this, c] { Placement_Click(c); });
    QObject::connect(NSDataCombo1, &ui::NSDataCombo::Chosen, &w.Window(), [this] { NSDataCombo1_Click(); });
}

// Entering the labour step prices the trims again, rounded up when "Auto Roundup" is ticked
// (a reopened item keeps its stored figures).
void TrimStep::Entering(int step) {
    if (step != 5 || w.Shared().keepStored)
        return;
    if (figure(Text29->text()) > 0)
        Command9_Click();
    if (w.Text(&CurtainRecord::autoRoundUp) == QLatin1String("1"))
        Command10_Click();
}

void TrimStep::Enter() {
    if (!w.Shared().keepStored && figure(Text29->text()) > 0)
        Command9_Click();
    Check2_Click();
    // A cut drop typed over here stands until the curtain's own changes.
    const QString cutDrop = w.Text(&CurtainRecord::cutDrop);
    if (cutDrop != m_cutDropCopied) {
        TxtDropCuts->setText(cutDrop);
        m_cutDropCopied = cutDrop;
    }
}

void TrimStep::TakeDefaults(bool preferencesSaved) {
    (void)preferencesSaved;
    Frame8->setVisible(true);
    for (QGroupBox* g : {Frame9, Frame10, Frame11})
        g->setVisible(false);
    Command9->setEnabled(false);
    fillNumbers(Combo7, 0, 250, 0.5, QStringLiteral("0.00"));
    ShowListText(Combo7, QStringLiteral("0.00"));
    // The built-in lists; a prompt or a stored text stands in the box over them.
    CboTrims->clear();
    CboTrims->addItems(builtInList(kTrims));
    CboTrims->setEditText(QStringLiteral("Select Description"));
    FText46->setText(QStringLiteral("Enter Trim or Fabric Name Etc Here"));
    Combo11->clear();
    Combo11->addItems({QStringLiteral("Border"), QStringLiteral("Trimming")});
    Combo11->setEditText(QStringLiteral("Border"));
}

void TrimStep::Prepare() {
    NSDataCombo1->SetUp(CN, pick::TrimProducts());
    Check10_Click();
}

bool TrimStep::Restore(CurtainRecord::Field field, const QString& value) {
    if (field != &CurtainRecord::trimKind)
        return false;
    SetBoxText(Combo11, value);
    if (value == QLatin1String("Trimming")) {
        Frame10->setVisible(true);
        Frame8->setVisible(false);
    }
    return true;
}

void TrimStep::Restored() {
    if (Check5->isChecked())
        Placement_Click(Check5);
    PlacementsChanged();
}

void TrimStep::PlacementsChanged() {
    Command9->setEnabled(Check5->isChecked() || Check6->isChecked() || Check7->isChecked() ||
                         Check8->isChecked() || Check9->isChecked());
}

std::vector<QWidget*> TrimStep::Sources() const {
    return {Combo7};
}

// The border cut size is retyped whole: its text is selected whenever it takes the focus
// (after the click that gave the focus has placed the cursor).
void TrimStep::Filter(QObject* watched, QEvent* event) {
    if (watched == TxtBorderCutSize && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, TxtBorderCutSize, [b = TxtBorderCutSize] { b->selectAll(); });
}

const char* TrimStep::Help() const {
    return "Step 5 Costing for Trims";
}

costing::TrimBoxes TrimStep::trimBoxes() const {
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

void TrimStep::setTrimBoxes(const costing::TrimBoxes& b) {
    TxtAmountInches->setText(b.TxtAmountInches);
    TxtAmountMetres->setText(b.TxtAmountMetres);
    Text28->setText(b.Text28);
    Text29->setText(b.Text29);
}

void TrimStep::Combo11_Click() {
    TxtAmountInches->setText(QStringLiteral("0"));
    TxtAmountMetres->setText(QStringLiteral("0"));
    const QString kind = Combo11->currentText();
    if (kind != QLatin1String("Border") && kind != QLatin1String("Trimming"))
        return;
    const bool trimming = kind == QLatin1String("Trimming");
    Frame8->setVisible(!trimming);
    Frame10->setVisible(trimming);
    Frame9->setVisible(false);
    Frame11->setVisible(false);
}

// "All Sides" stands alone; "Two Sides" and "Four Sides" exclude each other.
void TrimStep::Placement_Click(QCheckBox* placement) {
    if (placement == Check5) {
        for (QCheckBox* c : {Check6, Check7, Check8, Check9}) {
            if (Check5->isChecked())
                c->setChecked(false);
            c->setEnabled(!Check5->isChecked());
        }
    } else if (placement == Check8 || (placement == Check9 && Check9->isChecked())) {
        (placement == Check8 ? Check9 : Check8)->setChecked(false);
    }
    Command9->setEnabled(true);
}

// The trim's cost as the curtain prices it: its metres for costing at its price.
void TrimStep::showTrimCost() {
    Text29->setText(costing::Money(w.Document().Work().trims));
}

void TrimStep::Combo7_Click() {
    showTrimCost();
}

// "&Calcurlate" pressed: the placement first, then the figures the trim is worked from, each
// refused by its name before anything is worked from it.
void TrimStep::Calculate_Click() {
    const bool placed = Check5->isChecked() || Check6->isChecked() || Check7->isChecked() ||
                        Check8->isChecked() || Check9->isChecked();
    QList<FigureBox> figures;
    for (const Binding& b : Bindings())
        if (b.box == TxtCurtainWidths || b.box == TxtBorderCutSize || b.box == TxtFabricWidth ||
            b.box == TxtDropCuts)
            figures.append({b.box, b.caption, b.kind});
    if (placed && !FiguresUsable(figures))
        return;
    Command9_Click();
}

void TrimStep::Command9_Click() {
    costing::TrimBoxes b = trimBoxes();
    const QString message = costing::CalculateTrims(b);
    setTrimBoxes(b);
    showMessage(message, vb::vbExclamation);
}

void TrimStep::Command10_Click() {
    costing::TrimBoxes b = trimBoxes();
    if (costing::TrimRoundUp(b))
        setTrimBoxes(b);
}

// The trims take the curtains' widths, and the trim metres standing are priced again (a
// reopened item keeps its stored cost until something changes).
void TrimStep::Check2_Click() {
    if (w.Text(&CurtainRecord::widths).isEmpty())
        w.Set(&CurtainRecord::widths, QStringLiteral("0"));
    // Widths typed over here stand until the curtain's own change.
    const QString widths = w.Text(&CurtainRecord::widths);
    if (widths != m_widthsCopied) {
        TxtCurtainWidths->setText(widths);
        m_widthsCopied = widths;
    }
    if (!w.Shared().keepStored)
        showTrimCost();
}

void TrimStep::Check10_Click() {
    if (w.Shared().editing || w.Shared().keepStored)
        return;
    if (figure(Text28->text()) > 0)
        showTrimCost();
}

void TrimStep::NSDataCombo1_Click() {
    if (NSDataCombo1->Hold())
        return;
    const ui::NSDataCombo& p = *NSDataCombo1;
    Combo7->setEditText(p.Column(4));
    FText46->setText(productName(p));
}

std::vector<CurtainStep::Binding> TrimStep::Bindings() const {
    using R = CurtainRecord;
    // The widths and cut drop are the trim's working figures, not kept by the record.
    return {{nullptr, TxtCurtainWidths, QStringLiteral("Curtain Widths")},
            priced(&R::borderCutSize, TxtBorderCutSize),
            {nullptr, TxtFabricWidth, QStringLiteral("Fabric Width")},
            {nullptr, TxtDropCuts, QStringLiteral("Drop Cuts")},
            priced(&R::trimCostMetres, Text28),
            priced(&R::trimPrice, Combo7),
            {&R::allSides, Check5},
            {&R::top, Check6},
            {&R::bottom, Check7},
            {&R::twoSides, Check8},
            {&R::fourSides, Check9},
            {&R::trimKind, Combo11},
            {&R::trimDescription, CboTrims},
            {&R::trimName, FText46},
            {&R::trimInches, TxtAmountInches},
            {&R::trimMetres, TxtAmountMetres},
            {&R::trimCost, Text29}};
}
