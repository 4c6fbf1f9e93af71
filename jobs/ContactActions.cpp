/*
 * Two contact-button handlers. Each one rejects an empty value with a beep and a message and
 * returns; otherwise it passes the value to the shell, as a web map or as a new mail.
 */
#include "jobs/ContactActions.h"

#include "platform/shell/Shell.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QClipboard>

void ShowPostCodeOnMap(const QString& postCode, const QString& mapAddress) {
    if (postCode.isEmpty()) {
        QApplication::beep();
        MsgBox(QStringLiteral("I Need a Post Code"));
        return;
    }
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(postCode);
    // This message shows before the map opens, so the post code is already on the clipboard while
    // the user reads it.
    MsgBox(QStringLiteral("Post Code has been copied to the clipboard. ") + postCode, vb::vbInformation);
    shell::OpenWebPage(mapAddress);
}

void SendMailTo(const QString& address) {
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
