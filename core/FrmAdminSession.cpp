/*
 * Builds the admin key-code lock on KeyCodeLockForm, adding an access frame, a question-and-answer
 * frame and its own buttons. On first show Form_Load reads the stored row, which sets the formula
 * and question. "Allow Admin" and "Change key code" both go through CheckAdminKeyCode. A right
 * answer opens either the access frame, whose button grants rights, or the formula boxes for a new
 * formula. After the base confirms a new formula, FormulaConfirmed shows the question frame, where
 * "Save" stores formula, question and answer. The "..." button turns that frame into reset mode:
 * the answer is checked against the stored hash and the formula is set back to the default.
 */
#include "core/FrmAdminSession.h"

#include "core/AdminRights.h"
#include "core/data/ShowAndLogError.h"
#include "core/model/PasswordHash.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Prompts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// CmdResetKeyCode_Click replaces this text with reset wording, and nothing shown here puts it
// back.
const QString kSetupText = QStringLiteral(
    "How change or  setup a question and answer so you can reset the Key Code should you forget it.");
}

// The widgets go into the base's fraGiven and m_body. The constructor ends with the default
// formula in the boxes until Form_Load puts in the stored one.
FrmAdminSession::FrmAdminSession(QWidget* parent)
    : KeyCodeLockForm(QStringLiteral("FrmAdminSession"), QStringLiteral("Access Veltora Admin"),
                      QStringLiteral("Enter Security Code Numbers Only:"), parent) {
    CmdResetKeyCode = new QPushButton(QStringLiteral("..."), fraGiven);
    CmdResetKeyCode->setObjectName(QStringLiteral("CmdResetKeyCode"));
    CmdResetKeyCode->setToolTip(QStringLiteral("Forgot Keycode try to reset"));
    CmdResetKeyCode->setAutoDefault(false);
    CmdResetKeyCode->setFixedWidth(32);
    fraGiven->layout()->addWidget(CmdResetKeyCode);

    fraAccess = new QGroupBox(QStringLiteral("Access admin areas for this session"), this);
    fraAccess->setObjectName(QStringLiteral("fraAccess"));
    CmdAllow = new QPushButton(QStringLiteral("Allow admin access for this session"), fraAccess);
    CmdAllow->setObjectName(QStringLiteral("CmdAllow"));
    (new QVBoxLayout(fraAccess))->addWidget(CmdAllow);
    // Placed second in the base's body layout.
    m_body->insertWidget(1, fraAccess);

    fraForgot = new QGroupBox(QStringLiteral("Forgot key code password letters"), this);
    fraForgot->setObjectName(QStringLiteral("fraForgot"));
    lblForgot = new QLabel(kSetupText, fraForgot);
    lblForgot->setWordWrap(true);
    // This example question stays in the box unless Form_Load finds a stored row.
    Text9 = new QLineEdit(QStringLiteral("Enter in your question (My Dogs Name)"), fraForgot);
    Text9->setObjectName(QStringLiteral("Text9"));
    lblAnswer10 = new QLabel(QStringLiteral("Answer:"), fraForgot);
    Text10 = new QLineEdit(fraForgot);
    Text10->setObjectName(QStringLiteral("Text10"));
    lblAnswer11 = new QLabel(QStringLiteral("Answer:"), fraForgot);
    Text11 = new QLineEdit(fraForgot);
    Text11->setObjectName(QStringLiteral("Text11"));
    Text11->setEchoMode(QLineEdit::Password);
    // The masked answer box appears only in reset mode.
    lblAnswer11->setVisible(false);
    Text11->setVisible(false);
    cmdReset = new QPushButton(QStringLiteral("Save"), fraForgot);
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    auto* forgot = new QVBoxLayout(fraForgot);
    forgot->addWidget(lblForgot);
    forgot->addWidget(Text9);
    forgot->addWidget(lblAnswer10);
    forgot->addWidget(Text10);
    forgot->addWidget(lblAnswer11);
    forgot->addWidget(Text11);
    forgot->addWidget(cmdReset);
    m_body->addWidget(fraForgot);
    fraForgot->setVisible(false);

    Command3 = new QPushButton(QStringLiteral("&Allow Admin"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setAutoDefault(false);
    CmdkeyChange = new QPushButton(QStringLiteral("&Change key code"), this);
    CmdkeyChange->setObjectName(QStringLiteral("CmdkeyChange"));
    CmdkeyChange->setAutoDefault(false);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command3);
    buttons->addWidget(CmdkeyChange);
    buttons->addStretch();
    buttons->addWidget(Command4);
    buttons->addWidget(Command2);
    m_body->addLayout(buttons);

    connect(CmdResetKeyCode, &QPushButton::clicked, this, [this] { CmdResetKeyCode_Click(); });
    connect(CmdAllow, &QPushButton::clicked, this, [this] { CmdAllow_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(CmdkeyChange, &QPushButton::clicked, this, [this] { CmdkeyChange_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    SetFormulaBoxes(KeyCodeChallenge::Boxes(DefaultFormula()));
    openingState();
}

// The constructor's boxes and reset() both use this value, so a reset returns to the formula a
// fresh dialog starts with.
QString FrmAdminSession::DefaultFormula() const {
    return KeyCodeChallenge::DefaultFormula(QStringLiteral("AccessFormula"), kDefaultFormula);
}

void FrmAdminSession::Form_Load() {
    m_loaded = true;
    // A row that cannot be read counts as none: the default formula stays in force.
    m_row = AccessLockStore::Read();
    if (m_row.exists) {
        SetFormulaBoxes(m_row.formula);
        Text9->setText(m_row.question);
    }
    // The stored answer is a hash: it is never put in a box.
    CmdResetKeyCode->setVisible(!m_row.answerHash.isEmpty());
    // Run again so the loaded formula boxes start locked and the given numbers are drawn anew.
    openingState();
}

void FrmAdminSession::restoreButtons() {
    CmdkeyChange->setEnabled(true);
    Command2->setEnabled(true);
    Command3->setEnabled(true);
    Command4->setEnabled(true);
    fraGiven->setVisible(true);
    fraChange->setVisible(false);
    fraAccess->setVisible(false);
}

// Clearing ChangeRequested here means a later "Allow Admin" grants access rather than starting a
// change.
void FrmAdminSession::openingState() {
    restoreButtons();
    Text1->clear();
    Text8->clear();
    SetFormulaBoxesEnabled(false);
    ChangeRequested = false;
    lblAnswer->setVisible(true);
    Text1->setVisible(true);
    Label5->setVisible(false);
    DrawNumbers();
}

// The ChangeRequested flag, set only by "Change key code", chooses between the access frame and
// the formula change.
void FrmAdminSession::CheckAdminKeyCode() {
    if (!AnswerIsRight()) {
        WrongAnswer();
        // A wrong answer also empties the question frame, including a question loaded by
        // Form_Load.
        Text9->clear();
        Text10->clear();
        Text11->clear();
        return;
    }
    if (!ChangeRequested) {
        fraAccess->setVisible(true);
        fraGiven->setVisible(false);
        fraChange->setVisible(false);
        return;
    }
    // Three buttons are disabled so the user stays in the change until it is confirmed.
    SetFormulaBoxesEnabled(true);
    SetFormulaBoxesVisible(true);
    CmdkeyChange->setEnabled(false);
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    fraGiven->setVisible(false);
    fraChange->setVisible(true);
}

void FrmAdminSession::Command3_Click() {
    CheckAdminKeyCode();
}

// A wrong answer does not clear the flag, so it stays set until openingState runs.
void FrmAdminSession::CmdkeyChange_Click() {
    ChangeRequested = true;
    CheckAdminKeyCode();
}

void FrmAdminSession::CmdAllow_Click() {
    GrantAdminRights();
    MsgBox(QStringLiteral("Admin Access Granted"), vb::vbInformation);
    accept();
}

void FrmAdminSession::Command2_Click() {
    restoreButtons();
    Text8->clear();
    reject();
}

// The formula argument is not used. save() reads the boxes again through FormulaBoxes.
void FrmAdminSession::FormulaConfirmed(const QString&) {
    restoreButtons();
    fraForgot->setVisible(true);
}

void FrmAdminSession::LockButtonsForChange() {
    CmdkeyChange->setEnabled(false);
    Command2->setEnabled(false);
    Command3->setEnabled(false);
}

// Empty while Text1 is empty. Otherwise it reminds the user which buttons continue.
QString FrmAdminSession::EnterReminder() const {
    if (Text1->text().isEmpty())
        return QString();
    return QStringLiteral("Please Click 'Change key code' or 'Allow Admin' to continue.");
}

// m_resetting is never cleared, so "Save" stays "Reset" for the rest of this dialog's life.
void FrmAdminSession::CmdResetKeyCode_Click() {
    lblForgot->setText(
        QStringLiteral("Enter in your answer to the question. Note: Answers are case Sensitive"));
    Text9->setReadOnly(true);
    lblAnswer10->setVisible(false);
    Text10->setVisible(false);
    lblAnswer11->setVisible(true);
    Text11->setVisible(true);
    m_resetting = true;
    cmdReset->setText(QStringLiteral("Reset"));
    fraForgot->setVisible(true);
}

void FrmAdminSession::cmdReset_Click() {
    if (m_resetting)
        reset();
    else
        save();
}

// Only the answer is required. The question is saved as it stands, even if it is still the example
// text. A failed save is logged and leaves the dialog open.
void FrmAdminSession::save() {
    if (Text10->text().isEmpty()) {
        MsgBox(QStringLiteral("I need an answer"), vb::vbInformation);
        return;
    }
    rt::ErrorInfo error;
    if (!AccessLockStore::Save(FormulaBoxes(), Text9->text(), Text10->text(), &error)) {
        ShowAndLogError(error, objectName(), QStringLiteral("cmdReset_Click"));
        return;
    }
    MsgBox(QStringLiteral("Information Saved"), vb::vbInformation);
    accept();
}

// An empty answer keeps the dialog open. A wrong answer or a failed reset closes it, so a new try
// needs it opened again. The answer is checked against the hash read in Form_Load.
void FrmAdminSession::reset() {
    if (Text11->text().isEmpty()) {
        MsgBox(QStringLiteral("I need an Answer!"), vb::vbInformation);
        return;
    }
    if (!VerifyPassword(m_row.answerHash, Text11->text())) {
        MsgBox(QStringLiteral("Incorrect answer please try again. Note: Answers are case Sensitive"),
               vb::vbInformation);
        reject();
        return;
    }
    rt::ErrorInfo error;
    if (!AccessLockStore::ResetFormula(DefaultFormula(), &error)) {
        ShowAndLogError(error, objectName(), QStringLiteral("cmdReset_Click"));
        reject();
        return;
    }
    // The support address is a setting; without one the message keeps its first line only.
    QString message =
        QStringLiteral("Default Password has been reset, Check your reg email for more information");
    // The support address, when set, goes on its own second line.
    if (const QString support = shell::VendorSupportEmail(); !support.isEmpty())
        message += QLatin1Char('\n') + support;
    MsgBox(message, vb::vbInformation);
    accept();
}

// The base's show handling runs first. Form_Load then runs once, because it sets m_loaded.
void FrmAdminSession::showEvent(QShowEvent* event) {
    KeyCodeLockForm::showEvent(event);
    if (!m_loaded)
        Form_Load();
}
