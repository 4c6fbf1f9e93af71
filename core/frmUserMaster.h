#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class frmUserRecAE;

// "Password": the password of the account open in the user editor, asked before its
// boxes are offered. A wrong password or Cancel leaves the editor with Cancel only.
class frmUserMaster : public QDialog {
    Q_OBJECT
public:
    explicit frmUserMaster(QWidget* parent = nullptr);

    frmUserRecAE* srcEditor = nullptr;

    QLineEdit* Text1;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void cmdOK_Click();
    void cmdCancel_Click();

    void reject() override;
};
