/*
 * Shows the curtain wizard's pricing groups as a list window. pricingGroupList describes the
 * table, the fields, the column captions and widths, and which stored column each search caption
 * stands for. The constructor adds an explanatory note above the list before Form_Load runs.
 * OpenEditor opens frmDiaryAE modally for a new group or the chosen one and hands it this list to
 * refresh.
 */
#include "wizards/frmDiary.h"

#include "platform/ui/ModalRunner.h"
#include "wizards/frmDiaryAE.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

ListConfig pricingGroupList() {
    ListConfig config;
    config.name = QStringLiteral("frmDiary");
    // The key last: the page fill shows the first fields and tags each row with PK.
    config.fields = QStringLiteral("Reference, Description, Ext1,Ext2,Ext3,Ext4,Ext5,Ext6,Ext7, PK");
    config.tables = QStringLiteral("tbl_AP_Database1");
    config.sortOrder = QStringLiteral("PK ASC");
    config.pageSize = 75;
    // Each caption sits over the field in the same position: Labour Price over Ext1, and so on up
    // to Auto RoundUp over Ext7.
    config.columns = {{QStringLiteral("Reference"), 2000},    {QStringLiteral("Description"), 2500},
                      {QStringLiteral("Labour Price"), 1200}, {QStringLiteral("Lining"), 1000},
                      {QStringLiteral("InterLining"), 1000},  {QStringLiteral("Tape Price"), 1000},
                      {QStringLiteral("Fulness"), 900},       {QStringLiteral("Hems"), 900},
                      {QStringLiteral("Auto RoundUp"), 1200}};
    // The search dialogs search the columns behind the captions.
    config.searchFields = {{QStringLiteral("Labour Price"), QStringLiteral("Ext1")},
                           {QStringLiteral("Lining"), QStringLiteral("Ext2")},
                           {QStringLiteral("InterLining"), QStringLiteral("Ext3")},
                           {QStringLiteral("Tape Price"), QStringLiteral("Ext4")},
                           {QStringLiteral("Fulness"), QStringLiteral("Ext5")},
                           {QStringLiteral("Hems"), QStringLiteral("Ext6")},
                           {QStringLiteral("Auto RoundUp"), QStringLiteral("Ext7")}};
    config.table = QStringLiteral("tbl_AP_Database1");
    // The editor refreshes the list itself after a save.
    config.refreshAfterEditor = false;
    // A double-click on a row opens the editor for that row's PK, the key the page fill tags each
    // row with.
    config.editOnDoubleClick = true;
    return config;
}

} // namespace

frmDiary::frmDiary(QWidget* parent) : ListWindow(pricingGroupList(), parent) {
    auto* note = new QLabel(
        QStringLiteral("This database is used within the curtain wizard only, and is used to populate the "
                       "wizard quickly."),
        this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);
    TopArea()->addWidget(note);
    Form_Load();
}

// The editor lives on the stack and exists only while it is shown modally. It is not shown if its
// Form_Load fails. Setting srcList lets the editor's done() refresh this list after a save.
void frmDiary::OpenEditor(int state, int pk) {
    frmDiaryAE editor(this);
    editor.srcList = this;
    editor.State = state;
    editor.PK = pk;
    if (editor.Form_Load())
        ui::ShowModal(editor);
}
