#include "wizards/WizardTemp.h"

#include "platform/files/ListFile.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Named.h"
#include "wizards/ItemCosting.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

constexpr ItemWizardTraits kTraits{"WizardTemp", "Wizard Temp", "Tie Backs", "2",  "Hard Pelmet",
                                   "Edit Entry", 1000,          30,          false};

QComboBox* listBox(QWidget* parent, const QString& name) {
    auto* c = ui::Named(new QComboBox(parent), name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

} // namespace

WizardTemp::WizardTemp(QWidget* parent) : ItemWizardBase(kTraits, parent) {
    setCaption(HPtxtFields[5], QStringLiteral("Curtain No/Ref:"));
    HPtxtFields[5]->clear();
    for (int i : {8, 9, 10})
        setBoxVisible(HPtxtFields[size_t(i)], false);
    for (QWidget* b : {static_cast<QWidget*>(btxtFields[20]), static_cast<QWidget*>(TxtSuppliersName),
                       static_cast<QWidget*>(Text1), static_cast<QWidget*>(TxtSubTotal),
                       static_cast<QWidget*>(Combo9), static_cast<QWidget*>(CboTieBacks)})
        setBoxVisible(b, false);
    Combo2 = listBox(Frame3, QStringLiteral("Combo2"));
    Combo3 = listBox(Frame3, QStringLiteral("Combo3"));
    costingForm()->insertRow(0, QString(), Combo2);
    costingForm()->insertRow(1, QStringLiteral("Style"), Combo3);
    setCaption(nsdProduct, QStringLiteral("Enter in your Fabric from database or manually"));
    nsdProduct->SetTitle(QStringLiteral("Customer Records"));
    setCaption(Text16, QStringLiteral("Fabric Name"));
    setCaption(Text17, QStringLiteral("Metres "));
    setCaption(TxtDeliveryCosting, QStringLiteral("Fabric Delivery Costing:"));
    setCaption(TxtLabour, QStringLiteral("Add Labour Costing:"));
    setCaption(TxtGrandTotal, QStringLiteral("Grand Total Price Inc Vat/tax:"));

    // A missing list leaves both lists empty with their prompts, without a message.
    QStringList sizes, styles;
    QString error;
    const bool loaded = LoadListFile(QStringLiteral("TieBackslist.dat"), sizes, error) &&
                        LoadListFile(QStringLiteral("TieBacksStylelist.dat"), styles, error);
    if (loaded) {
        Combo2->addItems(sizes);
        Combo3->addItems(styles);
    }
    setComboText(Combo2, QStringLiteral("No Tie Backs Size Selected"));
    setComboText(Combo3, loaded ? QStringLiteral("Select Tie back Style _______________ ")
                                : QStringLiteral("Select Tie back Style "));
}

QString WizardTemp::Description(bool) const {
    return costing::QuantityDescription(
        TxtNoOfTieBacks->text(), {HPtxtFields[0]->text(), Combo2->currentText(), Combo3->currentText()});
}
