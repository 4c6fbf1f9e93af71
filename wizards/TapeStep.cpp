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
    QObject::connect(w.Combo2, &QComboBox::currentTextChanged, &w, [this] { TapeCost(); });
    QObject::connect(w.TxtTape, &QLineEdit::textChanged, &w, [this] { TapeCost(); });
    QObject::connect(w.Option1, &QRadioButton::clicked, &w, [this] { Option1_Click(); });
    QObject::connect(w.Option2, &QRadioButton::clicked, &w, [this] { Option2_Click(); });
    // The total shows what the summary charges: the quantity reprices as the unit price does.
    for (QLineEdit* b : {w.TxtNoOfTieBacks, w.TxtTieBacksUnitPrice}) {
        QObject::connect(b, &QLineEdit::textChanged, &w, [this] { TieBacks_Change(); });
        QObject::connect(b, &QLineEdit::editingFinished, &w, [this] { TieBacks_LostFocus(); });
    }
}

void TapeStep::Enter() {
    if (!w.m_keepStored) {
        w.m_measureStep.CalculateFabric();
        w.m_measureStep.RoundUpCheck();
    }
    w.TxtTape->setText(costing::TapeMetres(w.Text2->text(), w.Text7->text()));
}

const char* TapeStep::Help() const {
    return "Step 3 Costing for Tape";
}

void TapeStep::TapeCost() {
    w.Text21->setText(costing::Cost(w.TxtTape->text(), w.Combo2->currentText()));
}

void TapeStep::Option1_Click() {
    w.enableBoxes({w.CboTieBacks, w.Combo9, w.TxtNoOfTieBacks, w.TxtTieBacksUnitPrice}, false);
}

void TapeStep::Option2_Click() {
    w.enableBoxes({w.CboTieBacks, w.Combo9, w.TxtNoOfTieBacks, w.TxtTieBacksUnitPrice}, true);
}

void TapeStep::TieBacks_Change() {
    w.TieBackTotal->setText(costing::TieBackTotal(w.TxtNoOfTieBacks->text(), w.TxtTieBacksUnitPrice->text()));
}

void TapeStep::TieBacks_LostFocus() {
    w.TieBackTotal->setText(costing::Money(costing::BoxNumber(w.TieBackTotal->text())));
}
