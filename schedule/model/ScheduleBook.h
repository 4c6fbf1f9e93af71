#pragma once

#include "core/model/DatabaseFiles.h"
#include "platform/db/Connection.h"
#include "platform/runtime/ErrorInfo.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// The planner's data, without widgets: the thirty half-hour slots of a day, the keys a
// day and a slot are stored under, and the appointments of schedule.mdb (booked and
// blocked slots). A day belongs to one whole staff ID and one ISO date, so that two staff
// members never share a day book and one day never matches another. Every key is bound;
// a call the database refuses gives nothing (false) with the error in `error`.
namespace schedule {

// "07:00", "07:30" ... "21:30".
const QStringList& SlotTimes();

// The staff ID of a staff combo entry "<ID> - <name>": everything before " - ".
QString StaffId(const QString& staffEntry);
// "yyyy-MM-dd <staff ID>".
QString DayKey(const QDate& date, const QString& staffId);
// The day key followed by the slot time.
QString SlotKey(const QString& dayKey, const QString& slotTime);

inline const QString kUnavailable = QStringLiteral("UNAVAILABLE");
inline const QString kNoFileId = QStringLiteral("000000-000");
// Whether `word` (a slot's name or reason) is the word that blocks a slot.
inline bool IsBlockWord(const QString& word) {
    return word == kUnavailable;
}

// One row of `appointments` as the planner reads and writes it.
struct Appointment {
    QDate date;        // Ctrl#
    QString address;   // Last Name
    QString name;      // First Name
    QString dayKey;    // MI
    QString slotTime;  // Address
    QString telephone; // Telephone
    QString status;    // Weight: "Active" or "Completed"
    QString reason;    // Curr_Employer
    QString fileId;    // mnote
    bool blocked() const { return IsBlockWord(name); }
};

struct StaffMember {
    QString id;
    QString name;
    QString telephone;
    QString mobile;
    QString entry() const { return id + QStringLiteral(" - ") + name; }
};

// The staff of staff.mdb, sorted by their combo entry.
std::optional<QList<StaffMember>> LoadStaff(db::Connection& staff, rt::ErrorInfo* error = nullptr);

// The day's appointments by slot time; a row whose time is no slot time is left out,
// and of two rows for one slot the later one stands.
std::optional<QMap<QString, Appointment>> DayAppointments(db::Connection& book, const QString& dayKey,
                                                          rt::ErrorInfo* error = nullptr);

// The bookings a file of the first version held for a slot already booked, which its upgrade
// set aside in `waiting` (kSetAsideBooking) and the user has not been shown yet, in order.
std::optional<QList<Appointment>> SetAsideBookings(db::Connection& book, rt::ErrorInfo* error = nullptr);
// Marks the set-aside bookings shown, so that they are named once.
bool MarkSetAsideNamed(db::Connection& book, rt::ErrorInfo* error = nullptr);

// Whether a row is stored for the slot.
std::optional<bool> SlotTaken(db::Connection& book, const QString& dayKey, const QString& slotTime,
                              rt::ErrorInfo* error = nullptr);

// Adds the row; false (nothing written) when the slot already holds one. The store's
// unique slot key refuses a second row even when two bookings race.
std::optional<bool> AddAppointment(db::Connection& book, const Appointment& appointment,
                                   rt::ErrorInfo* error = nullptr);
// The row that blocks a slot.
Appointment BlockedSlot(const QDate& date, const QString& dayKey, const QString& slotTime);
// Removes every row of the slot; the number removed.
std::optional<int> RemoveSlot(db::Connection& book, const QString& dayKey, const QString& slotTime,
                              rt::ErrorInfo* error = nullptr);
// Removes the slot's row only while it is the row that blocks it; the number removed (0
// when the slot has been unblocked or booked meanwhile).
std::optional<int> RemoveBlock(db::Connection& book, const QString& dayKey, const QString& slotTime,
                               rt::ErrorInfo* error = nullptr);

// Fills the planner's own copies from the main database: staff.mdb from the
// salespersons, Customers.mdb from the customers. Each copy is replaced whole, in one
// transaction.
bool RefreshPlannerCopies(db::Connection& main, db::Connection& staff, db::Connection& customers,
                          rt::ErrorInfo* error = nullptr);

} // namespace schedule
