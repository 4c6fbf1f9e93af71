/*
 * Asks for the password of the account open in srcEditor and tells the editor the outcome through
 * IPasswordGuarded. OK always accepts the dialog, but a wrong password first shows a message and
 * calls KeepClosed. Cancel and Esc both reach reject, which calls KeepClosed before closing.
 */
#include "core/frmUserMaster.h"

#include "core/PromptDialog.h"
#include "platform/ui/Prompts.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

frmUserMaster::frmUserMaster(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmUserMaster"));
    setWindowTitle(QStringLiteral("Password"));
    const PromptParts parts =
        BuildPrompt(*this, QStringLiteral("Enter in Password to edit details."), QStringLiteral("&OK"),
                    "cmdOK", QStringLiteral("&Cancel"), "cmdCancel");
    Text1 = parts.box;
    Text1->setEchoMode(QLineEdit::Password);
    cmdOK = parts.ok;
    cmdCancel = parts.cancel;
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmUserMaster::cmdOK_Click() {
    // A null srcEditor counts as a wrong password.
    if (!srcEditor || !srcEditor->PasswordMatches(Text1->text())) {
        MsgBox(QStringLiteral("Invalid password."), vb::vbExclamation);
        if (srcEditor)
            srcEditor->KeepClosed();
    }
    accept();
}

void frmUserMaster::cmdCancel_Click() {
    reject();
}

void frmUserMaster::reject() {
    // Cancel, and Esc as well, leave the editor with Cancel only.
    if (srcEditor)
        srcEditor->KeepClosed();
    QDialog::reject();
}
