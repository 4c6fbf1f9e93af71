#include "jobs/frmStatus.h"

#include "jobs/frmStatusAE.h"
#include "platform/ui/ModalRunner.h"

namespace {

ListSpec statusList() {
    ListSpec spec;
    spec.name = QStringLiteral("frmStatus");
    spec.caption = QStringLiteral("Status List");
    spec.fields = QStringLiteral("StatusName,Description,PK");
    spec.tables = QStringLiteral("tbl_IC_Status");
    spec.sortOrder = QStringLiteral("StatusName ASC");
    spec.pageSize = 75;
    spec.columns = {{QStringLiteral("StatusName"), 6288}, {QStringLiteral("Description"), 10708}};
    spec.mask = QStringLiteral("tttttft");
    spec.table = QStringLiteral("tbl_IC_Status");
    // Statuses are no one's records: anyone may delete one, and the editor refreshes
    // the list itself after a save.
    spec.deleteNeedsAdmin = false;
    spec.refreshAfterEditor = false;
    spec.updateInfoAfterDelete = false;
    spec.editOnDoubleClick = true;
    return spec;
}

} // namespace

frmStatus::frmStatus(QWidget* parent) : ListWindow(statusList(), parent) {
    Form_Load();
}

void frmStatus::OpenEditor(int state, int pk) {
    frmStatusAE editor(this);
    editor.srcList = this;
    editor.State = state;
    editor.PK = pk;
    editor.Form_Load();
    ui::ShowModal(editor);
}
