/*
 * Shows the bank list through ReferenceListDialog. The settings given to the base name the window
 * and its captions, the BankList statement, six columns and the key field PK. The base dialog
 * calls back here to open the add or edit dialog, to remove a row and to record the picked bank.
 * Each row's key is read from its Tag.
 */
#include "sales/frmSelectBank.h"

#include "core/data/modFunction.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "sales/frmSelectBankAdd.h"
#include "sales/model/ReferenceLists.h"

namespace {

// The Tag is converted by MoneyVal and cut to int to give the bank's PK.
int rowKey(const ui::ListItem& row) {
    return int(MoneyVal(row.Tag()));
}

} // namespace

frmSelectBank::frmSelectBank(QWidget* parent)
    : ReferenceListDialog(
          {QStringLiteral("frmSelectBank"),
           QStringLiteral("List of Banks"),
           QStringLiteral("Select a Bank"),
           BankList::kStatement,
           {{QStringLiteral("Sort"), 600},
            {QStringLiteral("Bank Name"), 2400},
            {QStringLiteral("Address"), 2400},
            {QStringLiteral("City"), 1600},
            {QStringLiteral("Province"), 1600},
            {QStringLiteral("Zip Code"), 1200}},
           QStringLiteral("PK"),
           QStringLiteral("This bank is no longer exist in the record. Click ok to reload the "
                          "records!")},
          parent) {}

void frmSelectBank::openEditor(bool isNew, const ui::ListItem* selected) {
    frmSelectBankAdd editor(this);
    editor.srcList = this;
    // ADD_STATE -1 adds and 0 edits; with no row selected, PK is 0.
    editor.ADD_STATE = isNew ? -1 : 0;
    editor.PK = selected ? rowKey(*selected) : 0;
    if (editor.Form_Load())
        ui::ShowModal(editor);
}

std::optional<bool> frmSelectBank::removeRecord(const ui::ListItem& selected, rt::ErrorInfo* error) {
    // Remove gets the key and the five columns as the row shows them, not a freshly read record.
    return BankList::Remove({rowKey(selected), selected.SubItems(1), selected.SubItems(2),
                             selected.SubItems(3), selected.SubItems(4), selected.SubItems(5)},
                            error);
}

void frmSelectBank::pick(const ui::ListItem& selected) {
    // Sub-item 1 is the name; sub-items 2 to 5 are joined by BankAddress into one line.
    m_picked = PickedBank{selected.SubItems(1), BankAddress(selected.SubItems(2), selected.SubItems(3),
                                                            selected.SubItems(4), selected.SubItems(5))};
}
