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
    QObject::connect(w.nsdCustomer, &ui::NSDataCombo::Chosen, &w, &MainWizard::ApplyPricingGroup);
    QObject::connect(w.nsdProduct, &ui::NSDataCombo::Chosen, &w, &MainWizard::nsdProduct_Click);
    QObject::connect(w.ResetFabric, &QPushButton::clicked, &w, &MainWizard::ResetFabric_Click);
}

const char* RoomStep::Help() const {
    return "Welcome to the Veltora Window Wizard. Enter in your curtain details to get the amount of fabric "
           "needed.";
}
