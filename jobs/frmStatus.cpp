/*
 * Shows tbl_IC_Status names and descriptions in a ListWindow and opens frmStatusAE to add or edit
 * one. Before a delete it asks StatusStore for a verdict and reports it.
 */
#include "jobs/frmStatus.h"

#include "core/data/EditorSave.h"
#include "core/data/UserRights.h"
#include "core/model/CurrentUser.h"
#include "jobs/frmStatusAE.h"
#include "jobs/model/StatusStore.h"

namespace {

ListConfig statusList() {
    ListConfig config;
    config.name = QStringLiteral("frmStatus");
    config.fields = QStringLiteral("StatusName,Description,PK");
    config.tables = QStringLiteral("tbl_IC_Status");
    config.sortOrder = QStringLiteral("StatusName ASC");
    config.pageSize = 75;
    config.columns = {{QStringLiteral("StatusName"), 6288}, {QStringLiteral("Description"), 10708}};
    config.table = QStringLiteral("tbl_IC_Status");
    // The store's delete check decides who may delete a status; the editor refreshes
    // the list itself after a save.
    config.deleteNeedsAdmin = false;
    config.refreshAfterEditor = false;
    config.updateInfoAfterDelete = false;
    config.editOnDoubleClick = true;
    return config;
}

} // namespace

frmStatus::frmStatus(QWidget* parent) : ListWindow(statusList(), parent) {
    Form_Load();
}

// The editor lives on the stack and is destroyed when this returns. It gets this list through
// ShowFor.
void frmStatus::OpenEditor(int state, int pk) {
    frmStatusAE editor(this);
    editor.ShowFor(this, state, pk);
}

// StatusStore decides with the user's administrator rights at AdminCheck::Level.
// ReportDeleteVerdict reports any refusal and gives back the answer the list acts on.
bool frmStatus::DeleteAllowed(int pk) {
    return ReportDeleteVerdict(StatusStore::CheckDelete(pk, AdminRightsHeld(AdminCheck::Level)));
}
