/*
 * Runs the administration security check on top of KeyCodeLockForm. The user answers a drawn
 * challenge and then takes one of two paths: Admin Options shows a frame that grants admin rights
 * for the session, or Change Security PW opens the formula boxes, and FormulaConfirmed stores the
 * new formula in the lock file. The lock file is opened by Form_Load on the first show; if that
 * fails, the dialog rejects itself. openingState resets the buttons, frames and answer boxes and
 * draws new numbers; it runs at construction, after loading, on Cancel and after a formula change.
 */
#include "core/FrmSecurityCheck.h"

#include "core/AdminRights.h"
#include "core/Main.h"
#include "core/data/ShowAndLogError.h"
#include "platform/ui/Prompts.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

FrmSecurityCheck::FrmSecurityCheck(QWidget* parent)
    : KeyCodeLockForm(QStringLiteral("FrmSecurityCheck"),
                      QStringLiteral("Veltora Administration Security Check"),
                      QStringLiteral("Enter Security Code:"), parent) {
    fraOptions = new QGroupBox(QStringLiteral("Admin Options For Veltora"), this);
    fraOptions->setObjectName(QStringLiteral("fraOptions"));
    Command9 = new QPushButton(QStringLiteral("Allow admin rights for this &session"), fraOptions);
    Command9->setObjectName(QStringLiteral("Command9"));
    auto* options = new QVBoxLayout(fraOptions);
    options->addWidget(Command9);
    // Further options of this frame that the program has never offered.
    for (const char* caption : {"Edit Invoicing Database", "Delete Item in Cash Book",
                                "Change Rep Database / Password Etc", "Change Preferences"}) {
        auto* spare = new QPushButton(QString::fromLatin1(caption), fraOptions);
        spare->setVisible(false);
        options->addWidget(spare);
    }
    // Placed at position 1 of the base form's body layout, ahead of the button row added below.
    m_body->insertWidget(1, fraOptions);

    Command1 = new QPushButton(QStringLiteral("&Admin Options"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // With auto-default off, Enter does not press these buttons.
    Command1->setDefault(false);
    Command1->setAutoDefault(false);
    Command3 = new QPushButton(QStringLiteral("Change &Security PW"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setAutoDefault(false);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    buttons->addStretch();
    // Command4 belongs to the base form; it is only placed in this row.
    buttons->addWidget(Command4);
    buttons->addWidget(Command2);
    m_body->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    // The constructor sets the opening state before any load, so the window is consistent even if
    // loading never happens.
    openingState();
}

QString FrmSecurityCheck::DefaultFormula() const {
    return KeyCodeChallenge::DefaultFormula(QStringLiteral("KeyCodeFormula"), kDefaultFormula);
}

bool FrmSecurityCheck::Form_Load() {
    // m_loaded makes showEvent load only once. m_loadFailed stays true until the very end, so any
    // early return counts as a failure.
    m_loaded = true;
    m_loadFailed = true;
    rt::ErrorInfo error;
    if (!m_lock.Open(&error)) {
        MsgBox(
            QStringLiteral("Databse Password Error. The lock file Dat\\Vsecurity.mdb cannot be opened:\r\n") +
                error.description +
                QStringLiteral(
                    "\r\nAdmin rights cannot be given now. Contact your supplier or the help files "
                    "for more information."),
            vb::vbCritical);
        return false;
    }
    const std::optional<QStringList> stored = m_lock.Formula();
    // Uses the stored formula if the lock file holds one, and the default formula split into its
    // boxes otherwise.
    SetFormulaBoxes(stored ? *stored : KeyCodeChallenge::Boxes(DefaultFormula()));
    openingState();
    m_loadFailed = false;
    return true;
}

// Each reset draws new numbers, so returning to this state always gives a fresh challenge.
void FrmSecurityCheck::openingState() {
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    Command3->setEnabled(true);
    Command4->setEnabled(true);
    fraGiven->setVisible(true);
    fraOptions->setVisible(false);
    fraChange->setVisible(false);
    Text1->clear();
    Text8->clear();
    SetFormulaBoxesEnabled(false);
    SetFormulaBoxesVisible(false);
    ChangeRequested = false;
    lblAnswer->setVisible(true);
    Text1->setVisible(true);
    Label5->setVisible(false);
    DrawNumbers();
}

void FrmSecurityCheck::checkAnswer() {
    // A wrong answer changes nothing else here; ChangeRequested keeps whatever value it had.
    if (!AnswerIsRight()) {
        WrongAnswer();
        return;
    }
    // Admin path: the options frame appears and the password change is disabled. Granting rights
    // is then left to Command9.
    if (!ChangeRequested) {
        fraOptions->setVisible(true);
        Command3->setEnabled(false);
        return;
    }
    // Change path: only the formula boxes and the change frame stay usable, because Admin Options
    // and Cancel are disabled.
    SetFormulaBoxesEnabled(true);
    SetFormulaBoxesVisible(true);
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    fraChange->setVisible(true);
}

void FrmSecurityCheck::Command1_Click() {
    checkAnswer();
}

void FrmSecurityCheck::Command3_Click() {
    // The flag is set before the check, so checkAnswer takes the change path.
    ChangeRequested = true;
    checkAnswer();
}

void FrmSecurityCheck::Command2_Click() {
    // The dialog is reset before closing, so the next show starts from fresh numbers.
    openingState();
    reject();
}

void FrmSecurityCheck::Command9_Click() {
    // Rights are granted before Main is told. Main is told only when an instance exists.
    GrantAdminRights();
    MsgBox(QStringLiteral("You now have Admin Rights"), vb::vbInformation);
    if (Main* main = Main::Instance())
        main->AdminRightsGranted();
    accept();
}

void FrmSecurityCheck::FormulaConfirmed(const QString&) {
    rt::ErrorInfo error;
    // On failure, the error is logged under the handler name given and the dialog stays open with
    // the boxes as typed.
    if (!m_lock.SetFormula(FormulaBoxes(), &error)) {
        // The old formula stays in force; the new one was not kept.
        ShowAndLogError(error, objectName(), QStringLiteral("Command5_Click"));
        return;
    }
    openingState();
    // The lock file is closed only after a successful change.
    m_lock.Close();
    accept();
}

void FrmSecurityCheck::LockButtonsForChange() {
    Command1->setEnabled(false);
    Command2->setEnabled(false);
}

QString FrmSecurityCheck::EnterReminder() const {
    return QStringLiteral("Please Click 'Admin Options' or 'Change Security Password' (Use this option with "
                          "care!!) to continue.");
}

void FrmSecurityCheck::showEvent(QShowEvent* event) {
    KeyCodeLockForm::showEvent(event);
    // Loading happens on the first show only. After a failed load, every later show rejects at
    // once without trying again.
    if (!m_loaded)
        Form_Load();
    // The reject is deferred to the event loop, so it runs after the show has finished rather than
    // inside showEvent.
    if (m_loadFailed)
        QTimer::singleShot(0, this, [this] { reject(); });
}
