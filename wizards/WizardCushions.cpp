/*
 * Sets up the cushion wizard on the shared item-wizard base by recaptioning and hiding the base's
 * boxes, filling the style list and recalculating whenever an identification box is left.
 * costBoxes names the boxes whose figures make up the price. ownFields and applyOwnFields carry
 * four values of their own, which are read back from record positions 16 to 19. The two must keep
 * the same order. Description passes the quantity and six box texts to
 * costing::QuantityDescription.
 */
#include "wizards/WizardCushions.h"

#include "platform/ui/NSDataCombo.h"
#include "wizards/model/ItemCosting.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// These are the traits handed to ItemWizardBase; any members after the five given take the
// struct's own defaults.
constexpr ItemWizardTraits kTraits{"WizardCushions", "Cushion Wizard", "Cushions", "1", "Cushion Estimate"};

} // namespace

WizardCushions::WizardCushions(QWidget* parent) : ItemWizardBase(kTraits, parent) {
    setCaption(HPtxtFields[8], QStringLiteral("Overall size 20insX20ins"));
    setCaption(HPtxtFields[9], QStringLiteral("Trim"));
    setCaption(HPtxtFields[10], QStringLiteral("Trim Costing"));
    setCaption(HPtxtFields[11], QStringLiteral("Back Lining:"));
    useFabricCaptions(QStringLiteral("Add Labour Costing:"));
    // Trim Costing is one of the cost boxes, so it starts as a figure rather than blank.
    HPtxtFields[10]->setText(QStringLiteral("0.00"));
    // Text1 is hidden here, yet it is still written and read back as the fourth own field.
    hideBoxes({HPtxtFields[4], HPtxtFields[5], HPtxtFields[11], btxtFields[20], TxtSuppliersName, Text1});
    setCaption(Combo9, QStringLiteral("Select Style from list or type in style yourself      "));
    setCaption(Combo1, QStringLiteral("Price Per Metre Inc Vat/tax"));
    Label63[3]->setText(QStringLiteral("Costing for fillings:"));
    Combo9->addItems({QStringLiteral("Piped square cushion."),
                      QStringLiteral("Beanbag."),
                      QStringLiteral("Pleated cushion."),
                      QStringLiteral("Belted cushion."),
                      QStringLiteral("Quartered cushion."),
                      QStringLiteral("Bolster cushion (simple)."),
                      QStringLiteral("Ribbon applique cushion."),
                      QStringLiteral("Bolster cushion (tailored) Roped cushion."),
                      QStringLiteral("Box cushion."),
                      QStringLiteral("Sag bag cushion."),
                      QStringLiteral("Buttoned cushion."),
                      QStringLiteral("Sash cushion."),
                      QStringLiteral("Cathedral Window cushion."),
                      QStringLiteral("Simple round cushion."),
                      QStringLiteral("Child 's cube cushion."),
                      QStringLiteral("Simple square cushion."),
                      QStringLiteral("Circular double lace cushion."),
                      QStringLiteral("Shirred cushion."),
                      QStringLiteral("Duvet cushion."),
                      QStringLiteral("Smocked cushion."),
                      QStringLiteral("Envelope cushion."),
                      QStringLiteral("Squab cushion."),
                      QStringLiteral("Frilled cushion."),
                      QStringLiteral("Sunburst cushion."),
                      QStringLiteral("Giant floor cushion."),
                      QStringLiteral("Woven ribbon cushion."),
                      QStringLiteral("Heart shaped cushion."),
                      QStringLiteral("Zipped round cushion."),
                      QStringLiteral("Piped round cushion."),
                      QStringLiteral("Zipped square cushion."),
                      QStringLiteral("Simple Scatter Cushion.")});
    // The style list shows a prompt that is not one of its entries until the user picks or types a
    // style.
    setComboText(Combo9, QStringLiteral("Select Cushion Style "));
    setComboText(CboTieBacks, QString());
    // Leaving any identification box re-prices through CostBox_LostFocus; the null test skips any
    // slot of the array that holds no box.
    for (QLineEdit* b : HPtxtFields)
        if (b)
            onLeft(b, [this, b] { CostBox_LostFocus(b); });
}

QList<QLineEdit*> WizardCushions::costBoxes() const {
    // The fillings (Text1) are recorded but not priced.
    return {Text18, TxtDeliveryCosting, TxtLabour, HPtxtFields[10]};
}

QStringList WizardCushions::ownFields() const {
    return {HPtxtFields[8]->text(), HPtxtFields[9]->text(), HPtxtFields[10]->text(), Text1->text()};
}

// Positions 16 to 19 match the order ownFields writes in, so f needs at least twenty entries;
// entries before 16 are not read here.
void WizardCushions::applyOwnFields(const QStringList& f) {
    HPtxtFields[8]->setText(f[16]);
    HPtxtFields[9]->setText(f[17]);
    HPtxtFields[10]->setText(f[18]);
    Text1->setText(f[19]);
}

// The updateForm flag is ignored. The quantity comes first, then six texts in this order, ending
// with the overall size.
QString WizardCushions::Description(bool) const {
    return costing::QuantityDescription(
        TxtNoOfTieBacks->text(), {HPtxtFields[0]->text(), CboTieBacks->currentText(), Combo9->currentText(),
                                  HPtxtFields[2]->text(), HPtxtFields[4]->text(), HPtxtFields[8]->text()});
}
