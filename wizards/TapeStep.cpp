/*
 * Builds the tape and tie-back step of the curtain wizard: the tape price and cost, a choice
 * between no tie backs and tie backs, and the tie backs' size, style, quantity, unit price and
 * total. Build creates and lays out the boxes and Connect wires their edits to handlers that
 * redisplay costs read from the document's worked figures. TakeDefaults fills the lists and
 * prompts, and Bindings ties each box to a CurtainRecord field. Option1_Click and Option2_Click
 * share one list of four tie-back inputs, turning them off or on, and Restored re-applies
 * whichever choice was loaded.
 */
#include "wizards/CurtainSteps.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/NSDataCombo.h"
#include "wizards/WizardControls.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace wizardcontrols;

namespace {

// Style texts that TakeDefaults loads into Combo9.
const char* const kTieBackStyles[] = {"Crescent Shaped Stiff (Buckram)",
                                      "Plaited Tie Backs",
                                      "Ruched Tie Backs (With rushed bound edge)",
                                      "Straight Tie Backs (With ruffle)",
                                      "Box Pleated Tie Backs (with bound edge)",
                                      "Tie Backs with piping edge",
                                      "Tie backs with fringed edge"};
// Size texts for CboTieBacks; the first entry is itself the no-tie-backs choice.
const char* const kTieBackSizes[] = {"No Tie Backs Needed", "1 - 1.5 Widths 50.8cm (20in)",
                                     "2 - 2.5 Widths 60.9cm (24in)", "3 - 3.5 Widths 71.1cm (28in)",
                                     "4 + Widths 81.2cm (32in)"};

} // namespace

// Every box is created here, so Build must run before Connect, TakeDefaults or Bindings use the
// pointers. The quantity starts at 2 and the prices at 0.00, and each box gets one form row in
// display order.
void TapeStep::Build(QGroupBox* frame, QFormLayout* form) {
    QWidget* f = frame;
    TxtTape = box(f, QStringLiteral("TxtTape"));
    Combo2 = combo(f, QStringLiteral("Combo2"));
    Text21 = box(f, QStringLiteral("Text21"));
    Option1 = named<QRadioButton>(f, QStringLiteral("Option1"),
                                  QStringLiteral("No Tie Backs Needed in Same Fabric"));
    Option2 = named<QRadioButton>(f, QStringLiteral("Option2"), QStringLiteral("Tie Backs Needed"));
    // No tie backs is the starting choice; TakeDefaults calls Option1_Click to disable the
    // tie-back inputs to match.
    Option1->setChecked(true);
    CboTieBacks = combo(f, QStringLiteral("CboTieBacks"));
    Combo9 = combo(f, QStringLiteral("Combo9"));
    TxtNoOfTieBacks = box(f, QStringLiteral("TxtNoOfTieBacks"), QStringLiteral("2"));
    TxtTieBacksUnitPrice = box(f, QStringLiteral("TxtTieBacksUnitPrice"), QStringLiteral("0.00"));
    TieBackTotal = box(f, QStringLiteral("TieBackTotal"), QStringLiteral("0.00"));
    // Worked out by the curtain from figures its record keeps: shown, not typed, so a reopened
    // curtain is priced as it was saved.
    for (QLineEdit* worked : {TxtTape, Text21, TieBackTotal})
        worked->setReadOnly(true);
    form->addRow(QStringLiteral("Tape Metres"), TxtTape);
    form->addRow(QStringLiteral("Tape Price per Metre"), Combo2);
    form->addRow(QStringLiteral("Tape Cost"), Text21);
    form->addRow(Option1);
    form->addRow(Option2);
    form->addRow(QStringLiteral("Tie Back Size"), CboTieBacks);
    form->addRow(QStringLiteral("Tie Back Style"), Combo9);
    form->addRow(QStringLiteral("Tie Backs Quantity"), TxtNoOfTieBacks);
    form->addRow(QStringLiteral("Tie Backs Unit Price"), TxtTieBacksUnitPrice);
    form->addRow(QStringLiteral("Tie Backs Total"), TieBackTotal);
}

void TapeStep::Connect() {
    // The tape cost is not computed here: either edit only redisplays the figure the document has
    // worked out.
    QObject::connect(Combo2, &QComboBox::currentTextChanged, &w.Window(), [this] { TapeCost(); });
    QObject::connect(TxtTape, &QLineEdit::textChanged, &w.Window(), [this] { TapeCost(); });
    QObject::connect(Option1, &QRadioButton::clicked, &w.Window(), [this] { Option1_Click(); });
    QObject::connect(Option2, &QRadioButton::clicked, &w.Window(), [this] { Option2_Click(); });
    // The total shows what the summary charges: the quantity reprices as the unit price does.
    for (QLineEdit* b : {TxtNoOfTieBacks, TxtTieBacksUnitPrice})
        QObject::connect(b, &QLineEdit::textChanged, &w.Window(), [this] { TieBacks_Change(); });
}

void TapeStep::Enter() {
    // Tape metres are read-only here, so they are refreshed from the document each time the step
    // is entered.
    TxtTape->setText(w.Document().Work().tapeMetresText);
}

void TapeStep::TakeDefaults(bool preferencesSaved) {
    fillNumbers(Combo2, 0, 250, 0.5, QStringLiteral("0.00"));
    ShowListText(Combo2, QStringLiteral("0.50"));
    // The built-in lists; a prompt or a stored text stands in the box over them.
    Combo9->clear();
    Combo9->addItems(builtInList(kTieBackStyles));
    CboTieBacks->clear();
    CboTieBacks->addItems(builtInList(kTieBackSizes));
    // Set after the items are added, so this prompt stands in the edit box without becoming a list
    // entry.
    CboTieBacks->setEditText(QStringLiteral("No Tie Backs Size Selected"));
    Option1_Click();
    // preferencesSaved only picks which of two prompt texts is shown.
    Combo9->setEditText(preferencesSaved ? QStringLiteral("Select Tie back Style _______________ ")
                                         : QStringLiteral("Select Tie back Style "));
}

void TapeStep::Restored() {
    // Runs the click handler of the checked radio, so the tie-back inputs' enabled state matches
    // the restored choice.
    if (Option2->isChecked())
        Option2_Click();
    else
        Option1_Click();
}

std::vector<QWidget*> TapeStep::Sources() const {
    // Only the tape price combo is offered as a source.
    return {Combo2};
}

const char* TapeStep::Help() const {
    return "Step 3 Costing for Tape";
}

void TapeStep::TapeCost() {
    // Shows the tape figure from the document's work as money.
    Text21->setText(costing::Money(w.Document().Work().tape));
}

void TapeStep::Option1_Click() {
    enableBoxes({CboTieBacks, Combo9, TxtNoOfTieBacks, TxtTieBacksUnitPrice}, false);
}

void TapeStep::Option2_Click() {
    enableBoxes({CboTieBacks, Combo9, TxtNoOfTieBacks, TxtTieBacksUnitPrice}, true);
}

void TapeStep::TieBacks_Change() {
    // Shows the tie-back total the document has worked out, whichever input changed.
    TieBackTotal->setText(costing::Money(w.Document().Work().tieBacks));
}

std::vector<CurtainStep::Binding> TapeStep::Bindings() const {
    using R = CurtainRecord;
    // The three numeric fields go through priced(); the rest bind directly, and each radio binds
    // to its own field.
    return {priced(&R::tapePrice, Combo2),
            priced(&R::tieBackCount, TxtNoOfTieBacks),
            priced(&R::tieBackPrice, TxtTieBacksUnitPrice),
            {&R::tieBackStyle, Combo9},
            {&R::noTieBacks, Option1},
            {&R::tieBacks, Option2},
            {&R::tieBackSize, CboTieBacks}};
}
