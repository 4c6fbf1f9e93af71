#include "core/data/EditorControls.h"

#include "platform/shell/Shell.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

QLineEdit* NewTextBox(QWidget* parent, const QString& name, int index) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    if (index >= 0)
        e->setProperty("Index", index);
    return e;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption, bool visible) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setVisible(visible);
    return b;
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

void ShowPostCodeOnMap(const QString& postCode, const QString& mapAddress) {
    if (postCode.isEmpty()) {
        QApplication::beep();
        MsgBox(QStringLiteral("I Need a Post Code"));
        return;
    }
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(postCode);
    MsgBox(QStringLiteral("Post Code has been copied to the clipboard. ") + postCode, vb::vbInformation);
    shell::OpenWebPage(mapAddress);
}
