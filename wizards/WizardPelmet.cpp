/*
 * Sets up the pelmet form of the shared item wizard and adds the fields it saves. The constructor
 * relabels base boxes 8 to 11 as the pelmet measurements, hides the boxes this form does not use,
 * and fills the style list and the made-from list. ownFields and applyOwnFields carry those four
 * measurements and the fitting cost (Text1) to and from the saved record. Description builds the
 * item line from the quantity, box 0, the made-from and style choices, and boxes 2 and 4.
 */
#include "wizards/WizardPelmet.h"

#include "platform/ui/NSDataCombo.h"
#include "wizards/WizardForBlinds.h"
#include "wizards/model/ItemCosting.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

constexpr ItemWizardTraits kTraits{"WizardPelmet", "Pelmet Wizard", "Pelmet", "1", "Hard Pelmet"};

} // namespace

WizardPelmet::WizardPelmet(QWidget* parent) : ItemWizardBase(kTraits, parent) {
    useFabricCaptions(QStringLiteral("Add make up Costing:"));
    const char* const measures[] = {
        "Pelmet Front Edge Length:", "Pelmet Returns:", "Drop Finish:", "Back Lining:"};
    // The four captions go on boxes 8 to 11 in the order that ownFields saves them and
    // applyOwnFields restores them.
    for (int i = 0; i < 4; ++i)
        setCaption(HPtxtFields[size_t(8 + i)], QString::fromLatin1(measures[i]));
    setBoxVisible(HPtxtFields[11], true);
    moveQuantityBeside(HPtxtFields[0]);
    hideBoxes({btxtFields[20], TxtSuppliersName, TxtSubTotal});
    setBoxVisible(CboTieBacks, true);
    setCaption(Combo9, QStringLiteral("Select Style from list or type in style yourself"));
    Label63[3]->setText(QStringLiteral("Fitting Costing:"));
    Combo9->addItems({QStringLiteral("Straight Pelmet"), QStringLiteral("Shaped Pelmet"),
                      QStringLiteral("Appliqued Pelmet."), QStringLiteral("Awnings."),
                      QStringLiteral("Quilted Pelmet."), QStringLiteral("Bound Edged Pelmet"),
                      QStringLiteral("Rolled Edge Pelmet."), QStringLiteral("Buttonback Pelmet."),
                      QStringLiteral("Ruched Panel Pelmet."), QStringLiteral("Sawtooth Pelmet."),
                      QStringLiteral("Layered Pelmet."), QStringLiteral("Tab Top Pelmet."),
                      QStringLiteral("No Sew Pelmet."), QStringLiteral("Turreted Bottom Pelmet."),
                      QStringLiteral("Padded Pelmet."), QStringLiteral("Pagoda Pelmet.")});
    setComboText(Combo9, QStringLiteral("Select Pelmet style"));
    // The made-from choices come from the blinds wizard's list, so the two wizards offer the same
    // materials.
    CboTieBacks->addItems(WizardForBlinds::MadeFromList());
    setComboText(CboTieBacks, QStringLiteral("Select made from"));
}

// Order matters here. applyOwnFields reads these five values back from record fields 16 to 19 and
// 20, in this order.
QStringList WizardPelmet::ownFields() const {
    return {HPtxtFields[8]->text(), HPtxtFields[9]->text(), HPtxtFields[10]->text(), HPtxtFields[11]->text(),
            Text1->text()};
}

// The record needs at least 21 entries. The four measurements come from indexes 16 to 19 and the
// fitting cost from index 20. An empty fitting cost shows as 0.00 instead of a blank box.
void WizardPelmet::applyOwnFields(const QStringList& f) {
    for (int i = 0; i < 4; ++i)
        HPtxtFields[size_t(8 + i)]->setText(f[16 + i]);
    // Records written before the fitting cost was kept have no field 21.
    Text1->setText(f[20].isEmpty() ? QStringLiteral("0.00") : f[20]);
}

// The flag is ignored, so this only reads the boxes and never writes to the form.
QString WizardPelmet::Description(bool) const {
    return costing::QuantityDescription(
        TxtNoOfTieBacks->text(), {HPtxtFields[0]->text(), CboTieBacks->currentText(), Combo9->currentText(),
                                  HPtxtFields[2]->text(), HPtxtFields[4]->text()});
}
