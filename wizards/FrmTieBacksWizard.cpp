/*
 * Sets up the tie-backs form on the shared item wizard: the constructor recaptions, hides and
 * shows the base class's boxes, then fills the size and style lists. Description builds the job
 * line from the quantity box, the item word and the chosen size and style.
 */
#include "wizards/FrmTieBacksWizard.h"

#include "platform/ui/NSDataCombo.h"
#include "wizards/model/ItemCosting.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

constexpr ItemWizardTraits kTraits{"FrmTieBacksWizard", "Tie Backs Wizard", "Tie Backs", "2",
                                   "Hard Pelmet",       "Edit Entry",       100};

} // namespace

FrmTieBacksWizard::FrmTieBacksWizard(QWidget* parent) : ItemWizardBase(kTraits, parent) {
    setCaption(HPtxtFields[2], QStringLiteral("Room:"));
    useFabricCaptions(QStringLiteral("Add Labour Costing:"));
    setCaption(TxtGrandTotal, QStringLiteral("Grand Total Price Inc Vat/Tax:"));
    // Hides width, drop, draw position, notes, supplier and fitting cost; a hidden cost box drops
    // out of costBoxes, so it adds nothing to the price.
    hideBoxes({HPtxtFields[8], HPtxtFields[9], HPtxtFields[10], btxtFields[20], TxtSuppliersName, Text1});
    // buildControls hides this list; only this form shows it.
    setBoxVisible(CboTieBacks, true);
    setCaption(CboTieBacks, QString());
    setCaption(Combo9, QStringLiteral("Style"));
    setCaption(Text17, QStringLiteral("Metres "));
    CboTieBacks->addItems(Sizes());
    // The prompt goes in as edit text, so it is shown without being one of the list's items.
    setComboText(CboTieBacks, QStringLiteral("No Tie Backs Size Selected"));
    Combo9->addItems(Styles());
    setComboText(Combo9, QStringLiteral("Select Tie back Style _______________ "));
}

QStringList FrmTieBacksWizard::Sizes() {
    return {QStringLiteral("No Tie Backs Needed"), QStringLiteral("1 - 1.5 Widths 50.8cm (20in)"),
            QStringLiteral("2 - 2.5 Widths 60.9cm (24in)"), QStringLiteral("3 - 3.5 Widths 71.1cm (28in)"),
            QStringLiteral("4 + Widths 81.2cm (32in)")};
}

QStringList FrmTieBacksWizard::Styles() {
    return {QStringLiteral("Crescent Shaped Stiff (Buckram)"),
            QStringLiteral("Plaited Tie Backs"),
            QStringLiteral("Ruched Tie Backs (With rushed bound edge)"),
            QStringLiteral("Straight Tie Backs (With ruffle)"),
            QStringLiteral("Box Pleated Tie Backs (with bound edge)"),
            QStringLiteral("Tie Backs with piping edge"),
            QStringLiteral("Tie backs with fringed edge")};
}

// The updateForm flag is ignored, so saving and updating give the same line.
QString FrmTieBacksWizard::Description(bool) const {
    return costing::QuantityDescription(
        TxtNoOfTieBacks->text(), {HPtxtFields[0]->text(), CboTieBacks->currentText(), Combo9->currentText()});
}
