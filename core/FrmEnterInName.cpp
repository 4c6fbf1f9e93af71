/*
 * A user-name prompt made by BuildPrompt. "&Login" sets the user level and name and accepts.
 * "&Close" ends the program. Closing the window and Escape are both blocked, so only the buttons
 * leave it.
 */
#include "core/FrmEnterInName.h"

#include "core/AdminRights.h"
#include "core/PromptDialog.h"
#include "platform/runtime/EndProgram.h"
#include "platform/ui/Prompts.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

FrmEnterInName::FrmEnterInName(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmEnterInName"));
    setWindowTitle(QStringLiteral("Enter in your user name..."));
    const PromptParts parts =
        BuildPrompt(*this, QStringLiteral("Please enter in your user name..."), QStringLiteral("&Login"),
                    "cmdLogin", QStringLiteral("&Close"), "cmdClose");
    Text1 = parts.box;
    cmdLogin = parts.ok;
    cmdClose = parts.cancel;
    cmdLogin->setDefault(true);
    connect(cmdLogin, &QPushButton::clicked, this, [this] { cmdLogin_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void FrmEnterInName::cmdLogin_Click() {
    // An empty name keeps the prompt open.
    if (Text1->text().isEmpty()) {
        MsgBox(QStringLiteral("We will need your name."), vb::vbInformation);
        return;
    }
    SetUserLevel(QStringLiteral("Opertor"));
    SetUserName(Text1->text());
    accept();
}

void FrmEnterInName::cmdClose_Click() {
    rt::EndProgram();
}

// Spontaneous closes, such as the title-bar button, are ignored. close() called from code still
// goes through.
void FrmEnterInName::closeEvent(QCloseEvent* event) {
    // No control box: the prompt is left through its buttons only.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void FrmEnterInName::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject on Escape, so the key is swallowed.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
