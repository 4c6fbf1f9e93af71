#pragma once

#include "core/frmUserMaster.h"
#include "core/model/UserStore.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmUserRec;

// The editor of one user account: a new one (State 0) or the account PK (State 1). The
// stored password is never shown: on an edit the password box starts empty and an empty
// box keeps the password; a new account needs one. The accounts "user", "Veltora" and
// "TarnOakAdmin" open behind their own password (frmUserMaster). A successful save
// or a conflict reloads the list (srcList) when the editor closes; a failed save keeps
// the editor open with what was typed.
class frmUserRecAE : public QDialog, public IPasswordGuarded {
    Q_OBJECT
public:
    explicit frmUserRecAE(QWidget* parent = nullptr);

    int State = 0; // 0 new, otherwise edit
    int PK = 0;
    frmUserRec* srcList = nullptr;

    QGroupBox* Frame1;
    std::array<QLabel*, 3> Label1{};
    std::array<QLineEdit*, 3> txtEntry{}; // user name, password, complete name
    QCheckBox* Check1;                    // Admin
    QCheckBox* Check2;                    // Master Admin
    QPushButton* cmdSave;
    QPushButton* cmdUsrHistory;
    QPushButton* cmdCancel;

    // False when the editor cannot be used (no number for a new account, the table cannot
    // be read): the user has been told, and the editor closes as soon as it shows.
    bool Form_Load();
    void LoadUserRecord();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdUsrHistory_Click();

    // The password check of frmUserMaster, against the open account's stored hash.
    bool PasswordMatches(const QString& typed) const override { return m_store.PasswordMatches(typed); }
    // A wrong password or Cancel there: the boxes stay hidden.
    void KeepClosed() override;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UserStore m_store;
    bool m_loaded = false;
    bool m_loadFailed = false;
    bool m_refreshList = false;
};
