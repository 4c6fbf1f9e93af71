/*
 * Builds the tie-backs form from the shared item wizard. It hides the pelmet and supplier boxes of
 * the base and puts two new lists, size (Combo2) and style (Combo3), at the top of the costing
 * form. Both lists are filled from pick-list files when the form is built. OpenForJob turns an
 * edit of a line with no record into a new item before handing it to the base. Description joins
 * the quantity, box 0, and the size and style choices.
 */
#include "wizards/WizardTemp.h"

#include "platform/files/ListFile.h"
#include "platform/ui/NSDataCombo.h"
#include "wizards/model/ItemCosting.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

constexpr ItemWizardTraits kTraits{"WizardTemp", "Wizard Temp", "Tie Backs", "2",  "Hard Pelmet",
                                   "Edit Entry", 1000,          30,          false};

} // namespace

WizardTemp::WizardTemp(QWidget* parent) : ItemWizardBase(kTraits, parent) {
    useFabricCaptions(QStringLiteral("Add Labour Costing:"));
    hideBoxes({HPtxtFields[8], HPtxtFields[9], HPtxtFields[10], btxtFields[20], TxtSuppliersName, Text1,
               TxtSubTotal, Combo9, CboTieBacks});
    // Both lists are made on Frame3 and then placed as rows 0 and 1 of the costing form, so they
    // stand above the base's rows.
    Combo2 = NewListBox(Frame3, QStringLiteral("Combo2"));
    Combo3 = NewListBox(Frame3, QStringLiteral("Combo3"));
    costingForm()->insertRow(0, QString(), Combo2);
    costingForm()->insertRow(1, QStringLiteral("Style"), Combo3);
    moveQuantityBeside(HPtxtFields[3]);
    nsdProduct->SetTitle(QStringLiteral("Customer Records"));
    setCaption(Text17, QStringLiteral("Metres "));

    // A missing list leaves both lists empty with their prompts, without a message.
    QStringList sizes, styles;
    // The && stops at the first failure, so the styles file is only read if the sizes file loaded.
    // Because items are added only when both loaded, one bad file leaves both lists empty rather
    // than half filled.
    const bool loaded = LoadListFile(QStringLiteral("TieBackslist.dat"), sizes, nullptr) &&
                        LoadListFile(QStringLiteral("TieBacksStylelist.dat"), styles, nullptr);
    if (loaded) {
        Combo2->addItems(sizes);
        Combo3->addItems(styles);
    }
    setComboText(Combo2, QStringLiteral("No Tie Backs Size Selected"));
    // The prompt text differs depending on whether the files loaded, even though both lists show a
    // prompt either way.
    setComboText(Combo3, loaded ? QStringLiteral("Select Tie back Style _______________ ")
                                : QStringLiteral("Select Tie back Style "));
}

void WizardTemp::OpenForJob(const ItemWizardOpening& opening) {
    // A line without a record has nothing to reopen: it is made again as a new item.
    ItemWizardOpening reopened = opening;
    // A record made only of spaces counts as missing. The copy keeps every other setting of the
    // opening and resets only the mode, the number and the record.
    if (opening.mode == OpenMode::Edit && opening.Txtinfo.trimmed().isEmpty())
        reopened.Open(OpenMode::New, 0, QString());
    ItemWizardBase::OpenForJob(reopened);
}

QString WizardTemp::Description(bool) const {
    return costing::QuantityDescription(
        TxtNoOfTieBacks->text(), {HPtxtFields[0]->text(), Combo2->currentText(), Combo3->currentText()});
}
