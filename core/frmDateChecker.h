#pragma once

#include <QDialog>
#include <QTimer>
#include <array>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

// "Current Date and Time Checker": shows today's date and the time as they run and asks
// the user to confirm them and give a name. Ticking "No,Let me adjust it!" frees a picker
// for editing. The system clock cannot be set by an ordinary program on Linux, so the
// adjust step only says so and changes nothing.
class frmDateChecker : public QDialog {
    Q_OBJECT
public:
    explicit frmDateChecker(QWidget* parent = nullptr);

    std::array<QGroupBox*, 2> Frames{}; // 0 the date, 1 the time
    QDateEdit* dtpDate;
    QTimeEdit* dpTime;
    QCheckBox* Check1; // adjust the date
    QCheckBox* Check2; // adjust the time
    QLineEdit* Text1;  // the user's name
    QLabel* lblWarning;
    QPushButton* btnOK;
    QTimer tmrCurrDate;
    QTimer tmrCurrTime;
    QTimer tmrBlink;

    void Form_Load();
    void tmrCurrDate_Timer();
    void tmrCurrTime_Timer();
    void tmrBlink_Timer();
    void Check1_Click();
    void Check2_Click();
    void btnOK_Click();

private:
    void adjustOne(QCheckBox* box, QGroupBox* frame, QTimer& timer);
};
