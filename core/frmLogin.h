#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class DataCombo;
}

// "Login": the user picks a name and types the password. A right password fills
// CurrentUser and the status bar; the account "admin" (exactly so) then manages the
// users and logs out again. Cancel, Esc and the close box end the program (closeme).
// While no account exists the window asks for the "admin" account's password twice and
// creates that account. After five wrong passwords in a row "Log-in" rests a few seconds.
class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    static constexpr int kTriesBeforePause = 5;
    static constexpr int kPauseMilliseconds = 5000;

    QLabel* Label1;
    ui::DataCombo* dcUser;
    QLineEdit* txtPass;
    QLabel* lblPassAgain;
    QLineEdit* txtPassAgain; // shown only while no account exists
    QPushButton* cmdLog;
    QPushButton* cmdCancel;
    QTimer tmrPause;

    void Form_Load();
    void cmdLog_Click();
    void cmdCancel_Click();
    void txtPass_GotFocus();
    void txtPass_Change();
    void tmrPause_Timer();

    // True while the window sets up the first account.
    bool FirstAccount() const { return m_firstAccount; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The user names into dcUser; false (reported) when they cannot be read.
    bool fillUsers();
    bool createFirstAccount();
    void refuse();
    void logIn(int pk, const QString& name, bool admin);
    void administratorPath();

    bool m_loaded = false;
    bool m_firstAccount = false;
    int m_failures = 0;
};
