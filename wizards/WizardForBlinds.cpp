/*
 * Sets up the single blind wizard on the item-wizard base by filling its style and made-from lists
 * and giving its boxes their starting texts. The public constructor passes its own traits to the
 * protected one, which WizardNewBlinds also calls with different traits. The same setup then
 * serves both. Seven own fields follow the common ones at record positions 16 to 22, written by
 * ownFields and read back by applyOwnFields in the same order.
 */
#include "wizards/WizardForBlinds.h"

#include "wizards/model/ItemCosting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// These traits set more members than the cushion wizard's do; the rest keep the struct's defaults.
constexpr ItemWizardTraits kTraits{
    "WizardForBlinds", "Single Blind Wizard", "Blinds", "1", "Blind", "Edit Entry", 1000, 31, true};

} // namespace

WizardForBlinds::WizardForBlinds(QWidget* parent) : WizardForBlinds(kTraits, parent) {}

WizardForBlinds::WizardForBlinds(const ItemWizardTraits& traits, QWidget* parent)
    : ItemWizardBase(traits, parent) {
    // The description box starts as "Blind", so a new entry already has one.
    HPtxtFields[0]->setText(QStringLiteral("Blind"));
    Combo9->addItems(BlindStyles());
    // Both lists show a prompt text rather than a first entry until a choice is made.
    setComboText(Combo9, QStringLiteral("Select Blind Info"));
    CboTieBacks->addItems(MadeFromList());
    setComboText(CboTieBacks, QStringLiteral("Select made from"));
}

// Both lists are static, so they can be had without a wizard; each call builds a fresh list.
QStringList WizardForBlinds::BlindStyles() {
    return {QStringLiteral("15mm Venetian Blind"),
            QStringLiteral("25mm Venetian Blind"),
            QStringLiteral("35mm Venetian Blind"),
            QStringLiteral("50mm Venetian Blind"),
            QStringLiteral("89mm Venetian Blind"),
            QStringLiteral("127mm Venetian Blind"),
            QStringLiteral("Roller Blind"),
            QStringLiteral("Roman Blinds"),
            QStringLiteral("Honeycomb Blinds"),
            QStringLiteral("20mm Pleated Blinds"),
            QStringLiteral("20mm Pleated Standard freehang Blinds"),
            QStringLiteral("20mm Pleated tab and cord Blinds"),
            QStringLiteral("20mm Pleated Rectangular Roof Blinds"),
            QStringLiteral("20mm Shaped Roof  Blinds"),
            QStringLiteral("25mm Pleated Blinds"),
            QStringLiteral("25mm Pleated Standard Blinds"),
            QStringLiteral("25mm Pleated Rectangular Roof Blinds"),
            QStringLiteral("25mm Shaped Roof  Blinds"),
            QStringLiteral("Special Effects Venetian Blind"),
            QStringLiteral("Wooden Venetian Blind"),
            QStringLiteral("Woodweave Blinds")};
}

QStringList WizardForBlinds::MadeFromList() {
    return {QStringLiteral("Adhesive buckram"), QStringLiteral("Buckram"), QStringLiteral("MDF Board"),
            QStringLiteral("Ply Wood"), QStringLiteral("Pelform")};
}

// The order is boxes 8 to 11, then the notes, Text1 and the supplier's name, and applyOwnFields
// must match it exactly.
QStringList WizardForBlinds::ownFields() const {
    return {HPtxtFields[8]->text(),  HPtxtFields[9]->text(),        HPtxtFields[10]->text(),
            HPtxtFields[11]->text(), btxtFields[20]->toPlainText(), Text1->text(),
            TxtSuppliersName->text()};
}

void WizardForBlinds::applyOwnFields(const QStringList& f) {
    // Entries 16 to 19 go to HPtxtFields[8] to [11], so f needs at least 23 entries in all.
    for (int i = 0; i < 4; ++i)
        HPtxtFields[size_t(8 + i)]->setText(f[16 + i]);
    btxtFields[20]->setPlainText(f[20]);
    Text1->setText(f[21]);
    TxtSuppliersName->setText(f[22]);
}

// Unlike the cushion wizard, this passes updateForm on to the costing.
QString WizardForBlinds::Description(bool updateForm) const {
    return costing::BlindDescription({TxtNoOfTieBacks->text(), HPtxtFields[0]->text(), Combo9->currentText(),
                                      HPtxtFields[2]->text(), HPtxtFields[4]->text(), HPtxtFields[8]->text(),
                                      HPtxtFields[9]->text(), HPtxtFields[10]->text(),
                                      TxtSuppliersName->text(), Text16->text()},
                                     updateForm);
}
