#include "wizards/CurtainSteps.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"
#include "wizards/MainWizard.h"
#include "wizards/WizardControls.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace wizardcontrols;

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
    onChoose(w.Combo7, &w, [this] { Combo7_Click(); });
    onChoose(w.Combo11, &w, [this] { Combo11_Click(); });
    w.TxtBorderCutSize->installEventFilter(&w);
    QObject::connect(w.Command9, &QPushButton::clicked, &w, [this] { Command9_Click(); });
    QObject::connect(w.Command10, &QPushButton::clicked, &w, [this] { Command10_Click(); });
    QObject::connect(w.Check2, &QCheckBox::clicked, &w, [this] { Check2_Click(); });
    QObject::connect(w.Check10, &QCheckBox::clicked, &w, [this] { Check10_Click(); });
    for (QCheckBox* c : {w.Check5, w.Check6, w.Check7, w.Check8, w.Check9})
        QObject::connect(c, &QCheckBox::clicked, &w, [this, c] { Placement_Click(c); });
    QObject::connect(w.NSDataCombo1, &ui::NSDataCombo::Chosen, &w, [this] { NSDataCombo1_Click(); });
}

void TrimStep::Enter() {
    if (!w.m_keepStored && costing::BoxNumber(w.Text29->text()) > 0)
        Command9_Click();
    Check2_Click();
    w.TxtDropCuts->setText(w.Text40->text());
}

const char* TrimStep::Help() const {
    return "Step 5 Costing for Trims";
}

costing::TrimBoxes TrimStep::trimBoxes() const {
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
    w.TxtAmountInches->setText(b.TxtAmountInches);
    w.TxtAmountMetres->setText(b.TxtAmountMetres);
    w.Text28->setText(b.Text28);
    w.Text29->setText(b.Text29);
}

void TrimStep::Combo11_Click() {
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
    if (placement == w.Check5) {
        for (QCheckBox* c : {w.Check6, w.Check7, w.Check8, w.Check9}) {
            if (w.Check5->isChecked())
                c->setChecked(false);
            c->setEnabled(!w.Check5->isChecked());
        }
    } else if (placement == w.Check8 || (placement == w.Check9 && w.Check9->isChecked())) {
        (placement == w.Check8 ? w.Check9 : w.Check8)->setChecked(false);
    }
    w.Command9->setEnabled(true);
}

void TrimStep::Combo7_Click() {
    w.Text29->setText(costing::Cost(w.Combo7->currentText(), w.Text28->text()));
}

void TrimStep::Command9_Click() {
    costing::TrimBoxes b = trimBoxes();
    const QString message = costing::CalculateTrims(b);
    setTrimBoxes(b);
    w.showMessage(message, vb::vbExclamation);
}

void TrimStep::Command10_Click() {
    costing::TrimBoxes b = trimBoxes();
    if (costing::TrimRoundUp(b))
        setTrimBoxes(b);
}

// The trims take the curtains' widths, and the trim metres standing are priced again (a
// reopened item keeps its stored cost until something changes).
void TrimStep::Check2_Click() {
    if (w.Text7->text().isEmpty())
        w.Text7->setText(QStringLiteral("0"));
    w.TxtCurtainWidths->setText(w.Text7->text());
    if (!w.m_keepStored)
        w.Text29->setText(costing::Cost(w.Combo7->currentText(), w.Text28->text()));
}

void TrimStep::Check10_Click() {
    if (w.m_editing || w.m_keepStored)
        return;
    if (costing::BoxNumber(w.Text28->text()) > 0)
        w.Text29->setText(costing::Cost(w.Text28->text(), w.Combo7->currentText()));
}

void TrimStep::NSDataCombo1_Click() {
    if (w.NSDataCombo1->Hold())
        return;
    const ui::NSDataCombo& p = *w.NSDataCombo1;
    w.Combo7->setEditText(p.Column(4));
    w.FText46->setText(productName(p));
}
