#include "core/FrmEnterInName.h"

#include "core/AdminRights.h"
#include "core/CurrentUser.h"
#include "platform/runtime/EndProgram.h"
#include "platform/ui/Prompts.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FrmEnterInName::FrmEnterInName(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmEnterInName"));
    setWindowTitle(QStringLiteral("Enter in your user name..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    auto* label = new QLabel(QStringLiteral("Please enter in your user name..."), this);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    cmdLogin = new QPushButton(QStringLiteral("&Login"), this);
    cmdLogin->setObjectName(QStringLiteral("cmdLogin"));
    cmdLogin->setDefault(true);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdLogin);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(Text1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Text1->setFocus();
    connect(cmdLogin, &QPushButton::clicked, this, [this] { cmdLogin_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void FrmEnterInName::cmdLogin_Click() {
    if (Text1->text().isEmpty()) {
        MsgBox(QStringLiteral("We will need your name."), vb::vbInformation);
        return;
    }
    CurrentUser.Name = Text1->text();
    SetLevelPanel(QStringLiteral("Opertor"));
    SetUserPanel(Text1->text());
    accept();
}

void FrmEnterInName::cmdClose_Click() {
    rt::EndProgram();
}

void FrmEnterInName::closeEvent(QCloseEvent* event) {
    // No control box: the prompt is left through its buttons only.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void FrmEnterInName::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
