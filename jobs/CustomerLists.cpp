#include "jobs/CustomerLists.h"

#include "jobs/frmCustomerAE.h"

#include <QLineEdit>

void OpenCustomerEditor(int state, int pk, const QString& txtinfo) {
    frmCustomerAE editor;
    editor.State = state;
    editor.PK = pk;
    editor.Txtinfo->setText(txtinfo);
    editor.ShowModal();
}
