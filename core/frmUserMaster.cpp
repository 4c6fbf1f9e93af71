#include "core/frmUserMaster.h"

#include "core/frmUserRecAE.h"
#include "platform/ui/Prompts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmUserMaster::frmUserMaster(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmUserMaster"));
    setWindowTitle(QStringLiteral("Password"));
    // No control box: the prompt is left by its buttons only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    auto* label = new QLabel(QStringLiteral("Enter in Password to edit details."), this);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setEchoMode(QLineEdit::Password);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(Text1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Text1->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmUserMaster::cmdOK_Click() {
    if (!srcEditor || !srcEditor->PasswordMatches(Text1->text())) {
        MsgBox(QStringLiteral("Invalid password."), vb::vbExclamation);
        if (srcEditor)
            srcEditor->Frame1->setVisible(false);
    }
    accept();
}

void frmUserMaster::cmdCancel_Click() {
    reject();
}

void frmUserMaster::reject() {
    // Cancel, and Esc as well, leave the editor with Cancel only.
    if (srcEditor)
        srcEditor->Frame1->setVisible(false);
    QDialog::reject();
}
