#include "jobs/frmStatus.h"

#include "jobs/frmStatusAE.h"
#include "platform/ui/ModalRunner.h"

namespace {

ListConfig statusList() {
    ListConfig config;
    config.name = QStringLiteral("frmStatus");
    config.caption = QStringLiteral("Status List");
    config.fields = QStringLiteral("StatusName,Description,PK");
    config.tables = QStringLiteral("tbl_IC_Status");
    config.sortOrder = QStringLiteral("StatusName ASC");
    config.pageSize = 75;
    config.columns = {{QStringLiteral("StatusName"), 6288}, {QStringLiteral("Description"), 10708}};
    config.mask = QStringLiteral("tttttft");
    config.table = QStringLiteral("tbl_IC_Status");
    // Statuses are no one's records: anyone may delete one, and the editor refreshes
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

void frmStatus::OpenEditor(int state, int pk) {
    frmStatusAE editor(this);
    editor.srcList = this;
    editor.State = state;
    editor.PK = pk;
    editor.Form_Load();
    ui::ShowModal(editor);
}
