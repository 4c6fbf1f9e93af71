#pragma once

#include "core/KeyCodeLockForm.h"
#include "core/model/KeyCodeStore.h"

// "Access Veltora Admin": the key-code lock whose formula is kept in REG of the main
// database. A right answer grants administrator access for the session, or (after
// "&Change key code") a new formula, saved with a question and the hash of its answer.
// The answer resets a forgotten formula to the default one.
class FrmAdminSession : public KeyCodeLockForm {
    Q_OBJECT
public:
    explicit FrmAdminSession(QWidget* parent = nullptr);

    // The formula while REG holds none, and after a reset: veltora.ini [Security] AccessFormula.
    static inline const QString kDefaultFormula = QStringLiteral("VKTR");

    QPushButton* CmdResetKeyCode; // "..."
    QGroupBox* fraAccess;         // "Access admin areas for this session"
    QPushButton* CmdAllow;
    QPushButton* Command3;     // "&Allow Admin"
    QPushButton* CmdkeyChange; // "&Change key code"
    QPushButton* Command2;     // "&Cancel"
    QGroupBox* fraForgot;      // "Forgot key code password letters"
    QLabel* lblForgot;
    QLineEdit* Text9; // the question
    QLabel* lblAnswer10;
    QLineEdit* Text10; // the answer, when saving
    QLabel* lblAnswer11;
    QLineEdit* Text11;     // the answer, when resetting (masked)
    QPushButton* cmdReset; // "Save" or "Reset"

    void Form_Load();
    void CheckAdminKeyCode();
    void Command3_Click();
    void CmdkeyChange_Click();
    void CmdAllow_Click();
    void Command2_Click();
    void CmdResetKeyCode_Click();
    void cmdReset_Click();

protected:
    QString DefaultFormula() const override;
    void FormulaConfirmed(const QString& formula) override;
    void LockButtonsForChange() override;
    QString EnterReminder() const override;
    void showEvent(QShowEvent* event) override;

private:
    // The buttons enabled and "Given Numbers" shown, the other frames hidden.
    void restoreButtons();
    void openingState();
    void save();
    void reset();

    AccessLockRow m_row;
    bool m_loaded = false;
    bool m_resetting = false; // "Reset key code" asked for the answer: cmdReset resets
};
