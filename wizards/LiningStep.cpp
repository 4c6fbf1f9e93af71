#include "wizards/CurtainSteps.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/NSDataCombo.h"
#include "wizards/MainWizard.h"
#include "wizards/WizardControls.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace wizardcontrols;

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
    QObject::connect(w.Check11, &QCheckBox::clicked, &w, [this] { Check11_Click(); });
    QObject::connect(w.Check12, &QCheckBox::clicked, &w, [this] { Check12_Click(); });
    QObject::connect(w.Check3, &QCheckBox::clicked, &w, [this] { CalculateLining(); });
    QObject::connect(w.Text22, &QLineEdit::textChanged, &w, [this] { LiningCost(); });
    QObject::connect(w.Text42, &QLineEdit::textChanged, &w, [this] { InterliningCost(); });
    onChoose(w.Combo4, &w, [this] { LiningCost(); });
    onChoose(w.Combo12, &w, [this] { InterliningCost(); });
}

void LiningStep::Enter() {
    CalculateLining();
}

const char* LiningStep::Help() const {
    return "Step 4 Costing for Lining";
}

void LiningStep::Check11_Click() {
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
