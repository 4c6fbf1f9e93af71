/*
 * A dialog that changes the staff password, kept as a hash under [Security] StaffPassword in
 * veltora.ini. The constructor builds three masked boxes and OK/Cancel buttons and wires each
 * button to its handler. cmdOK_Click checks the old password against the stored hash, then checks
 * that both new entries agree, then writes the new hash. Only a successful write accepts the
 * dialog.
 */
#include "core/Form3Passwords.h"

#include "core/model/PasswordHash.h"
#include "platform/files/Ini.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/FileNotSaved.h"
#include "platform/ui/Prompts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSettings = QStringLiteral("veltora.ini");
const QString kSection = QStringLiteral("Security");
const QString kKey = QStringLiteral("StaffPassword");

bool isStaffPassword(const QString& typed) {
    const QByteArray stored = ReadINI(kSection, kKey, kSettings).toLatin1();
    // An empty stored value lets only an empty entry through; any other stored value goes to
    // VerifyPassword with the typed text.
    return stored.isEmpty() ? typed.isEmpty() : VerifyPassword(stored, typed);
}

} // namespace

Form3Passwords::Form3Passwords(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form3Passwords"));
    setWindowTitle(QStringLiteral("Setup Staff Password"));
    auto* form = new QFormLayout;
    // boxes and captions are parallel arrays: i walks captions in the same order, so Text1 gets
    // the old-password caption.
    const std::pair<QLineEdit**, const char*> boxes[] = {
        {&Text1, "Text1"}, {&Text2, "Text2"}, {&Text3, "Text3"}};
    const char* const captions[] = {"Enter Old Password:", "Enter New Password:", "Enter Again to verify:"};
    int i = 0;
    for (const auto& [box, name] : boxes) {
        *box = new QLineEdit(this);
        (*box)->setObjectName(QString::fromLatin1(name));
        (*box)->setEchoMode(QLineEdit::Password);
        (*box)->setMaxLength(10);
        // Each box is limited to ten characters, including the old password, so a longer password
        // could not be typed here.
        form->addRow(QString::fromLatin1(captions[i++]), *box);
    }
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &Form3Passwords::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &Form3Passwords::cmdCancel_Click);
}

void Form3Passwords::cmdOK_Click() {
    // A wrong old password closes the dialog as rejected, with no second try. Mismatched new
    // entries below keep it open instead.
    if (!isStaffPassword(Text1->text())) {
        MsgBox(
            QStringLiteral("Old Password did not match, Cannot Change Password.\r\n"
                           "If you have forgotten your password this can be amended though Administration."),
            vb::vbOKOnly);
        reject();
        return;
    }
    if (Text2->text() != Text3->text()) {
        MsgBox(QStringLiteral("New and Again Passwords did not match Enter them in again."), vb::vbOKOnly);
        return;
    }
    // An empty hash is handled like a failed write, so nothing is written and the stored password
    // stays.
    const QByteArray hash = HashPassword(Text2->text());
    rt::ErrorInfo error;
    if (hash.isEmpty() || !WriteINI(kSection, kKey, QString::fromLatin1(hash), kSettings, &error)) {
        // The old password stays; what was typed stays for another try.
        ReportFileNotSaved(QStringLiteral("The password could not be saved."), rt::ResolvePath(kSettings),
                           error, vb::vbExclamation);
        return;
    }
    // The dialog is accepted only after the hash has been written.
    MsgBox(QStringLiteral("Your Password as been updated."), vb::vbOKOnly);
    accept();
}

void Form3Passwords::cmdCancel_Click() {
    reject();
}
