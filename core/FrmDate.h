#pragma once

#include <QDate>
#include <QDialog>

class IDateTarget;
class QCalendarWidget;
class QLineEdit;
class QPushButton;

// "Get a Date": a calendar whose clicked day is written as "dd-MMM-yyyy" into the caller's
// date box chosen by the mode in Text1 ("0" completion, "1" fitting, "2" document date).
// A box that already holds a date is changed only after the user confirms. The caller
// hands its boxes over in srcTarget before showing the window.
class FrmDate : public QDialog {
    Q_OBJECT
public:
    explicit FrmDate(QWidget* parent = nullptr);

    IDateTarget* srcTarget = nullptr;
    // The caller's boxes and the mode ("0" completion, "1" fitting, "2" document date),
    // before the window is shown.
    void OpenFor(IDateTarget* target, const QString& mode);

    QCalendarWidget* MonthView1;
    QPushButton* Command1; // "Cancel"
    QLineEdit* Text1;      // hidden: the mode

    void MonthView1_DateClick(const QDate& DateClicked);
    void Command1_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_written = false;
};
