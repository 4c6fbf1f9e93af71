#include "wizards/CurtainSteps.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/NSDataCombo.h"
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
    TxtRoom = box(f, QStringLiteral("TxtRoom"));
    TxtDescription = box(f, QStringLiteral("TxtDescription"));
    CboCurtainStyle = combo(f, QStringLiteral("CboCurtainStyle"));
    Text16 = box(f, QStringLiteral("Text16"));
    Combo1 = combo(f, QStringLiteral("Combo1"));
    HPtxtFields[1] = box(f, QStringLiteral("HPtxtFields"));
    HPtxtFields[1]->setProperty("Index", 1);
    // Picture buttons: what they do is in their tool tips.
    cmdGenerate = named<QPushButton>(f, QStringLiteral("cmdGenerate"), QString());
    cmdGenerate->setIcon(f->style()->standardIcon(QStyle::SP_BrowserReload));
    cmdGenerate->setToolTip(QStringLiteral("Generate"));
    auto* number = new QHBoxLayout;
    number->addWidget(HPtxtFields[1]);
    number->addWidget(cmdGenerate);
    nsdCustomer = new ui::NSDataCombo(f);
    nsdCustomer->setObjectName(QStringLiteral("nsdCustomer"));
    nsdProduct = new ui::NSDataCombo(f);
    nsdProduct->setObjectName(QStringLiteral("nsdProduct"));
    ResetFabric = named<QPushButton>(f, QStringLiteral("ResetFabric"), QString());
    ResetFabric->setIcon(f->style()->standardIcon(QStyle::SP_DialogResetButton));
    ResetFabric->setToolTip(QStringLiteral("Reset the fabric picker"));
    auto* fabricPicker = new QHBoxLayout;
    fabricPicker->addWidget(nsdProduct, 1);
    fabricPicker->addWidget(ResetFabric);
    form->addRow(QStringLiteral("Select from pricing groups"), nsdCustomer);
    form->addRow(QStringLiteral("Enter in your Fabric from database or manually"), fabricPicker);
    form->addRow(QStringLiteral("Room No"), TxtRoom);
    form->addRow(QStringLiteral("Room Description"), TxtDescription);
    form->addRow(QStringLiteral("Curtain Style"), CboCurtainStyle);
    form->addRow(QStringLiteral("Fabric Name"), Text16);
    form->addRow(QStringLiteral("Price per Metre"), Combo1);
    form->addRow(QStringLiteral("ItemNo:"), number);
}

void RoomStep::Connect() {
    QObject::connect(cmdGenerate, &QPushButton::clicked, &w.Window(), [this] { w.NewItemNumber(); });
    QObject::connect(nsdCustomer, &ui::NSDataCombo::Chosen, &w.Window(), [this] { ApplyPricingGroup(); });
    QObject::connect(nsdProduct, &ui::NSDataCombo::Chosen, &w.Window(), [this] { nsdProduct_Click(); });
    QObject::connect(ResetFabric, &QPushButton::clicked, &w.Window(), [this] { ResetFabric_Click(); });
}

std::vector<CheckedFigure> RoomStep::Figures() const {
    return {{Combo1, QStringLiteral("Price per Metre")}};
}

void RoomStep::Describe(curtainsummary::Item& item) const {
    item.style = CboCurtainStyle->currentText();
    item.fabricName = Text16->text();
    item.fabricPrice = Combo1->currentText();
}

const char* RoomStep::Help() const {
    return "Welcome to the Veltora Window Wizard. Enter in your curtain details to get the amount of fabric "
           "needed.";
}

// --- Pickers: a pricing group fills the make-up prices, a fabric product the fabric boxes ---

void RoomStep::ApplyPricingGroup() {
    if (nsdCustomer->Hold())
        return;
    const ui::NSDataCombo& g = *nsdCustomer;
    CboCurtainStyle->setEditText(g.Text());
    w.labourStep().Combo3->setEditText(g.Column(3));
    w.liningStep().Combo4->setEditText(g.Column(4));
    w.liningStep().Combo12->setEditText(g.Column(5));
    w.tapeStep().Combo2->setEditText(g.Column(6));
    // The fullness goes into both boxes, as the preferences put it.
    w.measureStep().Text3->setText(g.Column(7));
    w.measureStep().Text20->setText(g.Column(7));
    w.measureStep().Text9->setText(g.Column(8));
    if (g.Column(9) == QLatin1String("ON"))
        w.measureStep().Check13->setChecked(true);
    else if (g.Column(9) == QLatin1String("OFF"))
        w.measureStep().Check13->setChecked(false);
}

void RoomStep::nsdProduct_Click() {
    for (QLabel* remark : {w.measureStep().Label30, w.measureStep().Label31, w.measureStep().Label11})
        remark->clear();
    // A choice the picker holds back fills nothing; pricing it again would take the VAT
    // off the current price a second time.
    const bool picked = !nsdProduct->Hold();
    if (picked) {
        const ui::NSDataCombo& p = *nsdProduct;
        Combo1->setEditText(p.Column(4));
        Text16->setText(productName(p));
        w.measureStep().Text12->setText(p.Column(5).isEmpty() ? QStringLiteral("0") : p.Column(5));
        w.measureStep().Text14->setText(p.Column(6).isEmpty() ? QStringLiteral("0") : p.Column(6));
        // Product sizes are in centimetres, whatever unit the metric boxes show.
        const auto inches = [](const QString& cm, costing::Measure m) {
            return costing::MetricToInch(cm, costing::MetricUnit::Centimetres, m)
                .value_or(QStringLiteral("0.0"));
        };
        w.measureStep().Text2->setText(inches(w.measureStep().Text12->text(), costing::Measure::FabricWidth));
        w.measureStep().Text5->setText(inches(w.measureStep().Text14->text(), costing::Measure::Repeat));
        w.measureStep().Label11->setText(p.Column(7));
        w.measureStep().Label30->setText(QStringLiteral("Fabric width of ") + w.measureStep().Text12->text() +
                                         QStringLiteral("cm (") + w.measureStep().Text2->text() +
                                         QStringLiteral("ins) has been entered in automatically."));
        w.measureStep().Label31->setText(QStringLiteral("P-Repeat of ") + w.measureStep().Text14->text() +
                                         QStringLiteral("cm (") + w.measureStep().Text5->text() +
                                         QStringLiteral("ins) has been entered in automatically."));
    }
    w.measureStep().CalculateFabric();
    if (picked)
        w.measureStep().PriceExVat();
}

void RoomStep::ResetFabric_Click() {
    nsdProduct->Clear();
    nsdProduct->SetHold(false);
}
