#include "core/frmLogin.h"

#include "core/AdminRights.h"
#include "core/Main.h"
#include "core/data/EditorSave.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/modProcedure.h"
#include "core/model/CurrentUser.h"
#include "core/model/UserStore.h"
#include "platform/db/DbError.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TabOrder.h"

#include <QCloseEvent>
#include <QCompleter>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPasswordLength = 100;
const QString kInvalid = QStringLiteral("Invalid password.Please try again!");

} // namespace

frmLogin::frmLogin(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Label1 = new QLabel(
        QStringLiteral("Please select your username and enter your password in the space provided bellow."),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    dcUser = new ui::DataCombo(this);
    dcUser->setObjectName(QStringLiteral("dcUser"));
    // Names are told apart by their case ("Sam" and "sam" are two accounts), so the box
    // completes only what matches the case typed, and Tab or Enter never changes it.
    dcUser->completer()->setCaseSensitivity(Qt::CaseSensitive);
    txtPass = new QLineEdit(this);
    txtPass->setObjectName(QStringLiteral("txtPass"));
    txtPass->setEchoMode(QLineEdit::Password);
    txtPass->setMaxLength(kPasswordLength);
    lblPassAgain = new QLabel(QStringLiteral("Again:"), this);
    lblPassAgain->setObjectName(QStringLiteral("lblPassAgain"));
    txtPassAgain = new QLineEdit(this);
    txtPassAgain->setObjectName(QStringLiteral("txtPassAgain"));
    txtPassAgain->setEchoMode(QLineEdit::Password);
    txtPassAgain->setMaxLength(kPasswordLength);
    lblPassAgain->setVisible(false);
    txtPassAgain->setVisible(false);
    cmdLog = new QPushButton(QStringLiteral("Log-in"), this);
    cmdLog->setObjectName(QStringLiteral("cmdLog"));
    cmdLog->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    tmrPause.setObjectName(QStringLiteral("tmrPause"));
    tmrPause.setSingleShot(true);
    tmrPause.setInterval(kPauseMilliseconds);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Username:"), this), 0, 0);
    fields->addWidget(dcUser, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Password:"), this), 1, 0);
    fields->addWidget(txtPass, 1, 1);
    fields->addWidget(lblPassAgain, 2, 0);
    fields->addWidget(txtPassAgain, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdLog);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    dcUser->setMinimumWidth(240);
    ui::SetTabOrder({dcUser, txtPass, txtPassAgain, cmdLog, cmdCancel});
    dcUser->setFocus();

    txtPass->installEventFilter(this);
    txtPassAgain->installEventFilter(this);
    connect(txtPass, &QLineEdit::textChanged, this, [this] { txtPass_Change(); });
    connect(cmdLog, &QPushButton::clicked, this, [this] { cmdLog_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(&tmrPause, &QTimer::timeout, this, [this] { tmrPause_Timer(); });
}

void frmLogin::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_loaded)
        Form_Load();
}

void frmLogin::Form_Load() {
    m_loaded = true;
    if (!fillUsers())
        return;
    if (dcUser->ListCount() > 0)
        return;
    const std::optional<bool> has = UserStore::HasUsers();
    if (!has || *has)
        return;
    m_firstAccount = true;
    Label1->setText(QStringLiteral("No user exists yet. Enter the password of the \"admin\" account twice; "
                                   "it will be created."));
    dcUser->SetText(UserStore::kAdminName);
    dcUser->setEnabled(false);
    lblPassAgain->setVisible(true);
    txtPassAgain->setVisible(true);
}

void frmLogin::cmdLog_Click() {
    if (!cmdLog->isEnabled())
        return;
    if (dcUser->Text().isEmpty()) {
        dcUser->setFocus();
        return;
    }
    if (txtPass->text().isEmpty()) {
        txtPass->setFocus();
        return;
    }
    if (m_firstAccount) {
        if (!createFirstAccount() || !fillUsers())
            return;
        dcUser->SetText(UserStore::kAdminName);
    }
    // The name must match an account exactly, as the password must: "ADMIN" is not
    // "admin". Accounts saved before names were kept apart may hold "Sam" and "sam", each
    // with its own password. A typed name that matches no account has no key and is refused
    // like a wrong password.
    bool numeric = false;
    const int pk = dcUser->ExactBoundText().toInt(&numeric);
    rt::ErrorInfo error;
    const std::optional<UserStore::LogIn> user =
        numeric ? UserStore::CheckLogIn(pk, txtPass->text(), &error) : std::nullopt;
    if (!user) {
        if (error.number != 0)
            ShowAndLogError(error, objectName(), QStringLiteral("cmdLog_Click"));
        refuse();
        return;
    }
    m_failures = 0;
    logIn(user->pk, dcUser->Text(), user->admin);
}

bool frmLogin::fillUsers() {
    try {
        // The names and keys only: the password hashes stay in the table.
        FillDataCombo(QStringLiteral("SELECT PK,UserID FROM tbl_SM_Users"), QStringLiteral("UserID"), *dcUser,
                      QStringLiteral("PK"), 0);
        return true;
    } catch (const db::DbError& e) {
        ShowAndLogError(e.Info(), objectName(), QStringLiteral("Form_Load"));
        return false;
    }
}

bool frmLogin::createFirstAccount() {
    // A password of blanks only is none.
    if (txtPass->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("A password cannot be blanks only. Please enter another."), vb::vbExclamation);
        txtPass->clear();
        txtPassAgain->clear();
        txtPass->setFocus();
        return false;
    }
    if (txtPassAgain->text().isEmpty()) {
        txtPassAgain->setFocus();
        return false;
    }
    if (txtPassAgain->text() != txtPass->text()) {
        MsgBox(QStringLiteral("The two passwords differ. Please enter them again."), vb::vbExclamation);
        txtPass->clear();
        txtPassAgain->clear();
        txtPass->setFocus();
        return false;
    }
    if (!ReportSave(UserStore::CreateFirstAdmin(txtPass->text()), objectName()))
        return false;
    m_firstAccount = false;
    Label1->setText(
        QStringLiteral("Please select your username and enter your password in the space provided bellow."));
    dcUser->setEnabled(true);
    lblPassAgain->setVisible(false);
    txtPassAgain->setVisible(false);
    return true;
}

void frmLogin::refuse() {
    MsgBox(kInvalid, vb::vbExclamation | vb::vbOKOnly);
    txtPass->setFocus();
    // The box may have kept the focus behind the message: select its text all the same,
    // so that the next try replaces it.
    SelectAllText(txtPass);
    // Guessing is slowed, not stopped: after a run of wrong passwords Log-in rests a while.
    if (++m_failures >= kTriesBeforePause) {
        m_failures = 0;
        cmdLog->setEnabled(false);
        tmrPause.start();
    }
}

void frmLogin::tmrPause_Timer() {
    cmdLog->setEnabled(true);
}

void frmLogin::logIn(int pk, const QString& name, bool admin) {
    CurrentUser.PK = pk;
    CurrentUser.IsAdmin = admin;
    CurrentUser.RightsFromAccount = true;
    // Not had only while another copy deletes the account: the log-in then finds it gone.
    CurrentUser.LogInLock = UserStore::HoldLoggedIn(pk);
    SetUserName(name);
    SetUserLevel(QStringLiteral("Admin"));
    if (name == UserStore::kAdminName)
        administratorPath();
    accept();
}

void frmLogin::administratorPath() {
    MsgBox(QStringLiteral("Admin mode this option is used to add or change a user information only\n\n"
                          "Enter in a new user then close the box and Veltora will Log out automaticlly. \n\n"
                          "Now enter veltora using the name you have just entered."),
           vb::vbInformation, QStringLiteral("Admin Mode"));
    Main* main = Main::Instance();
    if (!main)
        return;
    main->ShowModalForm(QStringLiteral("frmUserRec"));
    MsgBox(QStringLiteral("Logging Out of Veltora"), vb::vbInformation);
    // Unloads this window too; whatever the nested log-in decides, the log-out command
    // that opened this window reads it once this window is gone.
    main->LogOutAndLogIn();
}

void frmLogin::cmdCancel_Click() {
    if (Main* main = Main::Instance())
        main->closeme = true;
    reject();
}

void frmLogin::txtPass_GotFocus() {
    SelectAllText(txtPass);
}

void frmLogin::txtPass_Change() {
    txtPass->setCursorPosition(int(txtPass->text().size()));
}

bool frmLogin::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == txtPass || watched == txtPassAgain))
        SelectAllText(static_cast<QWidget*>(watched));
    return QDialog::eventFilter(watched, event);
}

void frmLogin::closeEvent(QCloseEvent* event) {
    // The close box is Cancel: nobody gets past the log-in by closing it. A close by the
    // program (the log-out unloading its windows) is no Cancel.
    if (event->spontaneous()) {
        event->ignore();
        cmdCancel_Click();
        return;
    }
    QDialog::closeEvent(event);
}

void frmLogin::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}
