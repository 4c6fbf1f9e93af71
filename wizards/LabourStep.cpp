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
    QObject::connect(w.Text34, &QLineEdit::textChanged, &w, [this] { CurtainLabour(); });
    onChoose(w.Combo3, &w, [this] { CurtainLabour(); });
    QObject::connect(w.Combo3->lineEdit(), &QLineEdit::editingFinished, &w, [this] { CurtainLabour(); });
    for (QLineEdit* b : {w.Text31, w.Text35})
        QObject::connect(b, &QLineEdit::textChanged, &w, [this] { LabourCosting(); });
}

void LabourStep::Enter() {
    if (!w.m_keepStored && costing::BoxNumber(w.Text29->text()) > 0)
        w.m_trimStep.Command9_Click();
    if (!w.m_keepStored && w.Check13->isChecked())
        w.m_trimStep.Command10_Click();
    w.Text34->setText(w.Text7->text());
    w.CmdGetInfo->setEnabled(true);
    w.CmdPrint->setEnabled(false);
    w.Cmdprintwithoutprices->setEnabled(false);
    w.Text24->clear();
    w.m_summaryStep.ClearTotals();
    w.MSFlexGrid2->SetRows(2);
    for (int c = 0; c < 4; ++c)
        w.MSFlexGrid2->SetTextMatrix(1, c, QString());
}

const char* LabourStep::Help() const {
    return "Step 6 Costing for Labour and the markup cost for the curtains.";
}

void LabourStep::CurtainLabour() {
    w.Text30->setText(costing::Cost(w.Text34->text(), w.Combo3->currentText()));
    LabourCosting();
}

void LabourStep::LabourCosting() {
    w.Text33->setText(costing::LabourCosting(w.Text30->text(), w.Text31->text(), w.Text35->text()));
}
