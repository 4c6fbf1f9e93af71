/*
 * Builds and runs the lining step: ticks for lining and interlining, a Metres/Widths tick, two
 * price lists and read-only amount and cost boxes. Figures come from w.Document().Work();
 * CalculateLining fills all four worked boxes and the measure caption from one pricing, while
 * LiningCost and InterliningCost refresh one cost each. Check11_Click and Check12_Click enable a
 * part's boxes by its tick, and are rerun after the defaults and after a record is restored so the
 * enabled state matches the ticks.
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

void LiningStep::Build(QGroupBox* frame, QFormLayout* form) {
    QWidget* f = frame;
    Check11 = named<QCheckBox>(f, QStringLiteral("Check11"), QStringLiteral("Lining"));
    Check12 = named<QCheckBox>(f, QStringLiteral("Check12"), QStringLiteral("Interlining"));
    Check3 = named<QCheckBox>(f, QStringLiteral("Check3"), QStringLiteral("Metres"));
    // Starts ticked with the caption "Metres"; Restored and CalculateLining set the caption from
    // the state afterwards.
    Check3->setChecked(true);
    Combo4 = combo(f, QStringLiteral("Combo4"));
    Combo12 = combo(f, QStringLiteral("Combo12"));
    Text22 = box(f, QStringLiteral("Text22"));
    Text23 = box(f, QStringLiteral("Text23"));
    Text42 = box(f, QStringLiteral("Text42"));
    Text43 = box(f, QStringLiteral("Text43"));
    // Worked out by the curtain from figures its record keeps: shown, not typed, so a reopened
    // curtain is priced as it was saved.
    for (QLineEdit* worked : {Text22, Text23, Text42, Text43})
        worked->setReadOnly(true);
    form->addRow(Check11);
    form->addRow(Check12);
    form->addRow(Check3);
    form->addRow(QStringLiteral("Lining Price"), Combo4);
    form->addRow(QStringLiteral("Lining Amount"), Text22);
    form->addRow(QStringLiteral("Lining Cost"), Text23);
    form->addRow(QStringLiteral("Interlining Price"), Combo12);
    form->addRow(QStringLiteral("Interlining Amount"), Text42);
    form->addRow(QStringLiteral("Interlining Cost"), Text43);
}

void LiningStep::Connect() {
    // clicked fires for the user's click, not for setChecked, so a restored record does not run
    // these; Restored calls the click handlers itself for that reason.
    QObject::connect(Check11, &QCheckBox::clicked, &w.Window(), [this] { Check11_Click(); });
    QObject::connect(Check12, &QCheckBox::clicked, &w.Window(), [this] { Check12_Click(); });
    QObject::connect(Check3, &QCheckBox::clicked, &w.Window(), [this] { CalculateLining(); });
    // The amounts are read only, so these fire when CalculateLining sets them, and each cost
    // follows its amount.
    QObject::connect(Text22, &QLineEdit::textChanged, &w.Window(), [this] { LiningCost(); });
    QObject::connect(Text42, &QLineEdit::textChanged, &w.Window(), [this] { InterliningCost(); });
    onChoose(Combo4, &w.Window(), [this] { LiningCost(); });
    onChoose(Combo12, &w.Window(), [this] { InterliningCost(); });
}

void LiningStep::Enter() {
    // Entering reworks every lining figure from the record as it stands, so changes made on
    // earlier steps show here.
    CalculateLining();
}

void LiningStep::TakeDefaults(bool preferencesSaved) {
    (void)preferencesSaved;
    for (QComboBox* c : {Combo4, Combo12}) {
        // Both prices run 0 to 250 in steps of 0.5, shown "0.00".
        fillNumbers(c, 0, 250, 0.5, QStringLiteral("0.00"));
        ShowListText(c, QStringLiteral("0.00"));
    }
    // The lining boxes start enabled or greyed by the ticks' starting state.
    Check11_Click();
    Check12_Click();
}

void LiningStep::Restored() {
    Check11_Click();
    Check12_Click();
    // Unticked means widths, ticked means metres, matching the liningByMetres binding.
    Check3->setText(Check3->isChecked() ? QStringLiteral("Metres") : QStringLiteral("Widths"));
}

std::vector<QWidget*> LiningStep::Sources() const {
    return {Combo4, Combo12, Check3};
}

const char* LiningStep::Help() const {
    return "Step 4 Costing for Lining";
}

void LiningStep::Check11_Click() {
    enableBoxes({Text22, Combo4, Text23}, Check11->isChecked());
}

void LiningStep::Check12_Click() {
    enableBoxes({Text42, Combo12, Text43}, Check12->isChecked());
}

void LiningStep::LiningCost() {
    Text23->setText(costing::Money(w.Document().Work().lining));
}

void LiningStep::InterliningCost() {
    Text43->setText(costing::Money(w.Document().Work().interlining));
}

void LiningStep::CalculateLining() {
    // Priced once, so the five boxes below show figures of the same pricing.
    const CurtainDocument::Worked worked = w.Document().Work();
    Text22->setText(worked.liningAmountText);
    Text23->setText(costing::Money(worked.lining));
    Text42->setText(worked.interliningAmountText);
    Text43->setText(costing::Money(worked.interlining));
    Check3->setText(worked.liningMeasure);
}

std::vector<CurtainStep::Binding> LiningStep::Bindings() const {
    using R = CurtainRecord;
    // The ticks are bound as well as the prices, so a restored record brings back which parts are
    // lined and by which measure.
    return {{&R::liningByMetres, Check3},
            {&R::lining, Check11},
            {&R::interlining, Check12},
            priced(&R::liningPrice, Combo4),
            priced(&R::interliningPrice, Combo12)};
}
