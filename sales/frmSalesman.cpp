/*
 * Lists the salespersons from tbl_AR_Salesman, sorted by name, 75 rows to a page, and opens
 * frmSalesmanAE to add or edit one. ListWindow does the listing and runs the commands. This class
 * adds a rights check in front of Delete and builds the editor, handing it the list so that the
 * editor can refresh it after a save.
 */
#include "sales/frmSalesman.h"

#include "core/data/UserRights.h"
#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"
#include "sales/frmSalesmanAE.h"

namespace {

ListConfig salesmanList() {
    ListConfig config;
    config.name = QStringLiteral("frmSalesman");
    // Nine fields are read, ending with PK; the eight captions below pair with the first eight
    // fields.
    config.fields =
        QStringLiteral("SalesmanID, Name, Address, Address1, Address2, PostCode, ContactNo, Email,PK");
    config.tables = QStringLiteral("tbl_AR_Salesman");
    config.sortOrder = QStringLiteral("Name ASC");
    config.pageSize = 75;
    config.columns = {{QStringLiteral("Salesman ID"), 1300}, {QStringLiteral("Name"), 2500},
                      {QStringLiteral("Address"), 2500},     {QStringLiteral("Address1"), 1800},
                      {QStringLiteral("Address2"), 1800},    {QStringLiteral("Post Code"), 1100},
                      {QStringLiteral("Contact No"), 1600},  {QStringLiteral("Email"), 2200}};
    config.table = QStringLiteral("tbl_AR_Salesman");
    // The editor refreshes the list itself after a save.
    config.refreshAfterEditor = false;
    config.updateInfoAfterDelete = false;
    config.editOnDoubleClick = true;
    return config;
}

} // namespace

frmSalesman::frmSalesman(QWidget* parent) : ListWindow(salesmanList(), parent) {
    Form_Load();
}

// A Delete without admin rights stops here with a message and never reaches ListWindow. Any other
// command, and a Delete by an administrator, goes on to the base class.
void frmSalesman::CommandPass(const QString& srcPerformWhat) {
    // The rights come first here, before the list is looked at.
    if (srcPerformWhat == QLatin1String("Delete") && !AdminRightsHeld(AdminCheck::Level)) {
        MsgBox(msg::kAdminNeeded, vb::vbCritical, msg::kAccessDenied);
        return;
    }
    ListWindow::CommandPass(srcPerformWhat);
}

// The editor lives on the stack for one run and gets the list's state (0 new, 1 edit) and key. It
// is shown only when Form_Load returns true, so a failed read or a number that could not be taken
// shows nothing.
void frmSalesman::OpenEditor(int state, int pk) {
    frmSalesmanAE editor(this);
    editor.srcList = this;
    editor.State = state;
    editor.PK = pk;
    if (editor.Form_Load())
        ui::ShowModal(editor);
}
