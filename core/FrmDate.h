#pragma once

#include "core/PickerTargets.h"

#include <QDate>
#include <QDialog>
#include <optional>

class QCalendarWidget;
class QPushButton;

// "Get a Date": a calendar whose clicked day is the picked date of the caller's completion,
// fitting or document date. When the caller's date is already set, it is replaced only
// after the user confirms. Accepted once a day was picked; the caller reads it (Picked)
// and puts it where it belongs.
class FrmDate : public QDialog {
    Q_OBJECT
public:
    explicit FrmDate(QWidget* parent = nullptr);

    // Which date is picked, and whether the caller has one already (the user is asked
    // before it is replaced), before the window is shown.
    void OpenFor(DateFor which, bool replacing);
    DateFor Mode() const { return m_which; }
    // The day picked; nothing until one was.
    std::optional<QDate> Picked() const { return m_picked; }

    QCalendarWidget* MonthView1;
    QPushButton* Command1; // "Cancel"

    void MonthView1_DateClick(const QDate& DateClicked);
    void Command1_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    DateFor m_which = DateFor::Completion;
    bool m_replacing = false;
    std::optional<QDate> m_picked;
};
