#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Setup Staff Password": changes the one staff password after the old one is given. The
// password is kept only as a salted hash, in veltora.ini [Security] StaffPassword; while
// none is kept, the old password is empty.
class Form3Passwords : public QDialog {
    Q_OBJECT
public:
    explicit Form3Passwords(QWidget* parent = nullptr);

    QLineEdit* Text1; // "Enter Old Password:"
    QLineEdit* Text2; // "Enter New Password:"
    QLineEdit* Text3; // "Enter Again to verify:"
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void cmdOK_Click();
    void cmdCancel_Click();
};
