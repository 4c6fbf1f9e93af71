#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The user editor as its password prompt sees it: the check against the open account,
// and what a wrong password or Cancel leaves: the editor with Cancel only.
class IPasswordGuarded {
public:
    virtual ~IPasswordGuarded() = default;
    virtual bool PasswordMatches(const QString& typed) const = 0;
    virtual void KeepClosed() = 0;
};

// "Password": the password of the account open in the user editor, asked before its
// boxes are offered. A wrong password or Cancel leaves the editor with Cancel only.
class frmUserMaster : public QDialog {
    Q_OBJECT
public:
    explicit frmUserMaster(QWidget* parent = nullptr);

    IPasswordGuarded* srcEditor = nullptr;

    QLineEdit* Text1;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void cmdOK_Click();
    void cmdCancel_Click();

    void reject() override;
};
