#include "jobs/CustomerLists.h"

#include "jobs/frmCustomerAE.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Prompts.h"

#include <QApplication>

#include <QLineEdit>

void OpenCustomerEditor(int state, int pk, const QString& txtinfo) {
    frmCustomerAE editor;
    editor.State = state;
    editor.PK = pk;
    editor.Txtinfo->setText(txtinfo);
    editor.ShowModal();
}

void MailCustomer(const QString& address) {
    if (address.isEmpty()) {
        QApplication::beep();
        MsgBox(QStringLiteral("I Need an Email Address"), vb::vbOKOnly);
        return;
    }
    if (!shell::OpenMail(address)) {
        QApplication::beep();
        MsgBox(QStringLiteral("Error in sending Email.."));
    }
}
