#pragma once

#include "core/KeyCodeLockForm.h"
#include "core/model/KeyCodeStore.h"

// "Veltora Administration Security Check": the key-code lock whose formula is kept in
// the lock file Dat\Vsecurity.mdb. A right answer offers administrator rights for the
// session, or (after "Change &Security PW") a new formula. A lock file that cannot be
// opened is reported and the window closes without granting anything.
class FrmSecurityCheck : public KeyCodeLockForm {
    Q_OBJECT
public:
    explicit FrmSecurityCheck(QWidget* parent = nullptr);

    // The formula while the lock file holds none: veltora.ini [Security] KeyCodeFormula.
    static inline const QString kDefaultFormula = QStringLiteral("QVX");

    QPushButton* Command1; // "&Admin Options"
    QPushButton* Command3; // "Change &Security PW"
    QPushButton* Command2; // "&Cancel"
    QGroupBox* fraOptions; // "Admin Options For Veltora"
    QPushButton* Command9; // "Allow admin rights for this &session"

    // Opens the lock file, reads the formula and puts the challenge. False when the
    // lock file cannot be opened (the user has been told).
    bool Form_Load();
    void Command1_Click();
    void Command3_Click();
    void Command2_Click();
    void Command9_Click();

protected:
    QString DefaultFormula() const override;
    void FormulaConfirmed(const QString& formula) override;
    void LockButtonsForChange() override;
    QString EnterReminder() const override;
    void showEvent(QShowEvent* event) override;

private:
    void openingState();
    void checkAnswer();

    SecurityLockFile m_lock;
    bool m_loaded = false;
    bool m_loadFailed = false;
};
