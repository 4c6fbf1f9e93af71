/*
 * Shows the post-code book through ReferenceListDialog and also serves as the address picker that
 * other dialogs open through ShowToPick. Each row carries its key in the Tag and Address1,
 * Address2 and PostCode in sub-items 1 to 3. The overrides turn a row back into that entry in
 * order to edit, remove or pick it.
 */
#include "sales/frmSelectZipCode.h"

#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "sales/frmSelectZipCodeAdd.h"
#include "sales/model/ReferenceLists.h"

frmSelectZipCode::frmSelectZipCode(QWidget* parent)
    : ReferenceListDialog(
          {QStringLiteral("frmSelectZipCode"),
           QStringLiteral("List of Post Codes"),
           QStringLiteral("Select a Post Code"),
           PostCodeBook::kStatement,
           {{QStringLiteral("Sort"), 600},
            {QStringLiteral("Address1"), 2800},
            {QStringLiteral("Address2"), 2800},
            {QStringLiteral("PostCode"), 1400}},
           PostCodeBook::kKeyField,
           QStringLiteral("This zip code is no longer exist in the record. Click ok to reload "
                          "the records!")},
          parent) {}

// Sub-item 3 is the PostCode column.
QString frmSelectZipCode::RowPostCode(const ui::ListItem& row) {
    return row.SubItems(3);
}

namespace {

// The entry a row of the list shows, as it was read, with its row's key.
PostCodeBook::Row shownRow(const ui::ListItem& row) {
    // The Tag is read as a 64-bit key.
    return {row.Tag().toLongLong(), {row.SubItems(1), row.SubItems(2), row.SubItems(3)}};
}

} // namespace

void frmSelectZipCode::openEditor(bool isNew, const ui::ListItem* selected) {
    frmSelectZipCodeAdd editor(this);
    editor.srcList = this;
    editor.ADD_STATE = isNew ? -1 : 0;
    // The editor gets the row's code and key; a new entry gets an empty code and key 0.
    editor.CURR_ZIP = selected ? RowPostCode(*selected) : QString();
    editor.PK = selected ? shownRow(*selected).key : 0;
    if (editor.Form_Load())
        ui::ShowModal(editor);
}

// `prepare` runs on the picker before Form_Load, so the caller can set it up. The picker is then
// shown whatever Form_Load returns.
void frmSelectZipCode::ShowToPick(QWidget* parent, const std::function<void(QWidget&)>& prepare) {
    frmSelectZipCode picker(parent);
    prepare(picker);
    picker.Form_Load();
    ui::ShowModal(picker);
}

std::optional<bool> frmSelectZipCode::removeRecord(const ui::ListItem& selected, rt::ErrorInfo* error) {
    // The row is passed as shown, not read again.
    return PostCodeBook::Remove(shownRow(selected), error);
}

void frmSelectZipCode::pick(const ui::ListItem& selected) {
    m_picked = PostCodeEntry{selected.SubItems(1), selected.SubItems(2), selected.SubItems(3)};
}
