#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
namespace ui {
class NSDataCombo;
}

// "Schedule": the day planner. For the chosen staff member and day it shows the thirty
// slots, coloured by what they hold, with the slot editor beside them; bookings, blocks
// and deletions go into schedule.mdb on the planner's own connection (CN is only read,
// to refresh the planner's staff and customer copies). Without staff, or without its
// schedule file, it says so and does not open.
class FrmDataEntry2 : public QDialog {
    Q_OBJECT
public:
    explicit FrmDataEntry2(QWidget* parent = nullptr);
    ~FrmDataEntry2() override;

    enum class SlotAction { Block, Unblock, Delete };

    QComboBox* Combo1;      // the staff
    QTreeWidget* ListView4; // the staff list
    QTreeWidget* ListView2; // the day's thirty slots
    QCalendarWidget* Calendar1;
    QLabel* lblDate;
    QPushButton* cmdPrevDay;
    QPushButton* cmdNextDay;
    QPushButton* cmdToday;
    QPushButton* cmdBook;
    QPushButton* cmdPrint; // "&Print List": the day sheet
    QPushButton* cmdClose;
    // The slot editor.
    QLineEdit* First; // name
    QLineEdit* Last;  // address
    QLineEdit* Telephone;
    QComboBox* Combo2;             // the slot time: one of the thirty
    QLineEdit* Curr_Employer;      // reason
    QLineEdit* mnote;              // file ID
    ui::NSDataCombo* nsdCustomer;  // fills the editor from the planner's customer copy
    ui::NSDataCombo* NSDataCombo1; // fills the editor from a job of the main database

    // Opens the files, refreshes the staff and customer copies and shows today for the
    // first staff member. False when the planner cannot run (the user has been told).
    bool Form_Load();
    void RefreshDay();
    void Combo1_Click();
    void Calendar1_Click();
    // The calendar's date changed, by the mouse, the keys or the day buttons.
    void Calendar1_SelChange();
    void cmdPrevDay_Click();
    void cmdNextDay_Click();
    void cmdToday_Click();
    void cmdBook_Click();
    // Previews the day's sheet; the planner takes no input meanwhile.
    void cmdPrint_Click();
    void cmdClose_Click();
    void ListView2_ItemClick(QTreeWidgetItem* item);
    void First_Change();
    void nsdCustomer_Chosen();
    void NSDataCombo1_Chosen();
    // A click on a staff row, or an arrow key released in the list: that staff member's day.
    void ListView4_Click(QTreeWidgetItem* item);
    // Sorts the staff list: ascending on a new column, the other way on the same one.
    void ListView4_ColumnClick(int column);
    // The slot menu's entries, on the current slot.
    void SlotMenu_Click(SlotAction action);

    QString DayKey() const { return m_dayKey; }
    QDate Day() const { return m_day; }

    // Each time the window becomes active: the day of the staff member chosen (the first one
    // when none is).
    void Form_Activate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void nameSetAsideBookings();
    void fillStaff();
    void loadSlot(QTreeWidgetItem* row);
    QTreeWidgetItem* currentRow() const;
    void showSlotMenu(const QPoint& at);
    // Asks before replacing a typed name; false when the user keeps it (the picker is emptied).
    bool mayReplaceDetails(ui::NSDataCombo* picker);
    // Address and telephone boxes from a picker's columns 3, 4, 6 and 7, 8.
    void takeAddress(const ui::NSDataCombo* picker);
    // Looks the editor's slot up in the book when it is not the slot looked up last.
    void lookUpSlot();
    void fitGridToDay();

    db::Connection m_book;
    db::Connection m_staff;
    db::Connection m_customers;
    db::Connection m_jobs; // the main database, read by the job picker
    // The day the grid shows and its key, set together by RefreshDay.
    QDate m_day;
    QString m_dayKey;
    bool m_clearing = false;
    QString m_slotKey;        // the slot the editor looked up last
    bool m_slotTaken = false; // that slot holds a row
    bool m_gridFitted = false;
    int m_staffSortColumn = -1;
    Qt::SortOrder m_staffSortOrder = Qt::AscendingOrder;
};
