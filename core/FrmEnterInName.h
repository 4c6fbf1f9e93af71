#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Enter in your user name...": a name for the status bar without a password; it
// changes CurrentUser.Name only. "&Close" ends the program at once.
class FrmEnterInName : public QDialog {
    Q_OBJECT
public:
    explicit FrmEnterInName(QWidget* parent = nullptr);

    QLineEdit* Text1;
    QPushButton* cmdLogin;
    QPushButton* cmdClose;

    void cmdLogin_Click();
    void cmdClose_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
