#include "wizards/CurtainSteps.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/NSDataCombo.h"
#include "wizards/MainWizard.h"
#include "wizards/WizardControls.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

using namespace wizardcontrols;

void RoomStep::Build(QGroupBox* frame, QFormLayout* form) {
    QWidget* f = frame;
    w.TxtRoom = box(f, QStringLiteral("TxtRoom"));
    w.TxtDescription = box(f, QStringLiteral("TxtDescription"));
    w.CboCurtainStyle = combo(f, QStringLiteral("CboCurtainStyle"));
    w.Text16 = box(f, QStringLiteral("Text16"));
    w.Combo1 = combo(f, QStringLiteral("Combo1"));
    w.HPtxtFields[1] = box(f, QStringLiteral("HPtxtFields"));
    w.HPtxtFields[1]->setProperty("Index", 1);
    // Picture buttons: what they do is in their tool tips.
    w.cmdGenerate = named<QPushButton>(f, QStringLiteral("cmdGenerate"), QString());
    w.cmdGenerate->setIcon(f->style()->standardIcon(QStyle::SP_BrowserReload));
    w.cmdGenerate->setToolTip(QStringLiteral("Generate"));
    auto* number = new QHBoxLayout;
    number->addWidget(w.HPtxtFields[1]);
    number->addWidget(w.cmdGenerate);
    w.nsdCustomer = new ui::NSDataCombo(f);
    w.nsdCustomer->setObjectName(QStringLiteral("nsdCustomer"));
    w.nsdProduct = new ui::NSDataCombo(f);
    w.nsdProduct->setObjectName(QStringLiteral("nsdProduct"));
    w.ResetFabric = named<QPushButton>(f, QStringLiteral("ResetFabric"), QString());
    w.ResetFabric->setIcon(f->style()->standardIcon(QStyle::SP_DialogResetButton));
    w.ResetFabric->setToolTip(QStringLiteral("Reset the fabric picker"));
    auto* fabricPicker = new QHBoxLayout;
    fabricPicker->addWidget(w.nsdProduct, 1);
    fabricPicker->addWidget(w.ResetFabric);
    form->addRow(QStringLiteral("Select from pricing groups"), w.nsdCustomer);
    form->addRow(QStringLiteral("Enter in your Fabric from database or manually"), fabricPicker);
    form->addRow(QStringLiteral("Room No"), w.TxtRoom);
    form->addRow(QStringLiteral("Room Description"), w.TxtDescription);
    form->addRow(QStringLiteral("Curtain Style"), w.CboCurtainStyle);
    form->addRow(QStringLiteral("Fabric Name"), w.Text16);
    form->addRow(QStringLiteral("Price per Metre"), w.Combo1);
    form->addRow(QStringLiteral("ItemNo:"), number);
}

void RoomStep::Connect() {
    QObject::connect(w.cmdGenerate, &QPushButton::clicked, &w, &MainWizard::NewItemNumber);
    QObject::connect(w.nsdCustomer, &ui::NSDataCombo::Chosen, &w, [this] { ApplyPricingGroup(); });
    QObject::connect(w.nsdProduct, &ui::NSDataCombo::Chosen, &w, [this] { nsdProduct_Click(); });
    QObject::connect(w.ResetFabric, &QPushButton::clicked, &w, [this] { ResetFabric_Click(); });
}

const char* RoomStep::Help() const {
    return "Welcome to the Veltora Window Wizard. Enter in your curtain details to get the amount of fabric "
           "needed.";
}

// --- Pickers: a pricing group fills the make-up prices, a fabric product the fabric boxes ---

void RoomStep::ApplyPricingGroup() {
    if (w.nsdCustomer->Hold())
        return;
    const ui::NSDataCombo& g = *w.nsdCustomer;
    w.CboCurtainStyle->setEditText(g.Text());
    w.Combo3->setEditText(g.Column(3));
    w.Combo4->setEditText(g.Column(4));
    w.Combo12->setEditText(g.Column(5));
    w.Combo2->setEditText(g.Column(6));
    // The fullness goes into both boxes, as the preferences put it.
    w.Text3->setText(g.Column(7));
    w.Text20->setText(g.Column(7));
    w.Text9->setText(g.Column(8));
    if (g.Column(9) == QLatin1String("ON"))
        w.Check13->setChecked(true);
    else if (g.Column(9) == QLatin1String("OFF"))
        w.Check13->setChecked(false);
}

void RoomStep::nsdProduct_Click() {
    for (QLabel* remark : {w.Label30, w.Label31, w.Label11})
        remark->clear();
    // A choice the picker holds back fills nothing; pricing it again would take the VAT
    // off the current price a second time.
    const bool picked = !w.nsdProduct->Hold();
    if (picked) {
        const ui::NSDataCombo& p = *w.nsdProduct;
        w.Combo1->setEditText(p.Column(4));
        w.Text16->setText(productName(p));
        w.Text12->setText(p.Column(5).isEmpty() ? QStringLiteral("0") : p.Column(5));
        w.Text14->setText(p.Column(6).isEmpty() ? QStringLiteral("0") : p.Column(6));
        // Product sizes are in centimetres, whatever unit the metric boxes show.
        const auto inches = [](const QString& cm, costing::Measure m) {
            return costing::MetricToInch(cm, costing::MetricUnit::Centimetres, m)
                .value_or(QStringLiteral("0.0"));
        };
        w.Text2->setText(inches(w.Text12->text(), costing::Measure::FabricWidth));
        w.Text5->setText(inches(w.Text14->text(), costing::Measure::Repeat));
        w.Label11->setText(p.Column(7));
        w.Label30->setText(QStringLiteral("Fabric width of ") + w.Text12->text() + QStringLiteral("cm (") +
                           w.Text2->text() + QStringLiteral("ins) has been entered in automatically."));
        w.Label31->setText(QStringLiteral("P-Repeat of ") + w.Text14->text() + QStringLiteral("cm (") +
                           w.Text5->text() + QStringLiteral("ins) has been entered in automatically."));
    }
    w.m_measureStep.CalculateFabric();
    if (picked)
        w.m_measureStep.PriceExVat();
}

void RoomStep::ResetFabric_Click() {
    w.nsdProduct->Clear();
    w.nsdProduct->SetHold(false);
}
