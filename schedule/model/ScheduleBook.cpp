/*
 * Reads and writes the planner's appointment book and refreshes its staff and customer copies from
 * the main database. Each query runs inside db::Try, and the functions give an empty optional or
 * false when it reports a failure into the caller's error. A day's rows share its day key (ISO
 * date, a space, the staff ID cut from a staff entry) in MI and hold the slot time in Address, and
 * SlotTimes lists the thirty valid times. AddAppointment checks SlotTaken before inserting and
 * checks again when the insert fails.
 */
#include "schedule/model/ScheduleBook.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QTime>

namespace schedule {

namespace {

// A NULL cell gives a null QString instead of whatever Text would return for it.
QString textOf(const db::Recordset& rs, const char* field) {
    const db::Variant v = rs.Fields(QString::fromLatin1(field)).Value();
    return v.IsNull() ? QString() : v.Text();
}

// The planner's fields of an appointment row, as readAppointment reads them.
const QString kAppointmentFields = QStringLiteral(
    "\"Ctrl#\", \"Last Name\", \"First Name\", MI, Address, Telephone, Weight, Curr_Employer, mnote");

// Columns map to Appointment fields by position: Last Name holds the address, First Name the name,
// MI the day key, Address the slot time, Weight the status, Curr_Employer the reason and mnote the
// file ID. Only the first ten characters of Ctrl# are parsed as an ISO date, so anything else
// yields an invalid QDate.
Appointment readAppointment(const db::Recordset& rs) {
    return Appointment{QDate::fromString(textOf(rs, "Ctrl#").left(10), Qt::ISODate),
                       textOf(rs, "Last Name"),
                       textOf(rs, "First Name"),
                       textOf(rs, "MI"),
                       textOf(rs, "Address"),
                       textOf(rs, "Telephone"),
                       textOf(rs, "Weight"),
                       textOf(rs, "Curr_Employer"),
                       textOf(rs, "mnote")};
}

// A set-aside booking once the user has been shown it.
QString setAsideNamed() {
    return kSetAsideBooking + QStringLiteral(" (NAMED)");
}

} // namespace

// Built once on first call: thirty half-hour steps from 07:00, so i = 0 gives "07:00" and i = 29
// adds 870 minutes, giving "21:30".
const QStringList& SlotTimes() {
    static const QStringList times = [] {
        QStringList out;
        for (int i = 0; i < 30; ++i)
            out << QTime(7, 0).addSecs(i * 30 * 60).toString(QStringLiteral("HH:mm"));
        return out;
    }();
    return times;
}

// Cuts at the first " - ": "S01 - Smith" gives "S01"; an entry without the separator is returned
// whole.
QString StaffId(const QString& staffEntry) {
    const qsizetype dash = staffEntry.indexOf(QLatin1String(" - "));
    return dash < 0 ? staffEntry : staffEntry.left(dash);
}

QString DayKey(const QDate& date, const QString& staffId) {
    return date.toString(Qt::ISODate) + QLatin1Char(' ') + staffId;
}

// Plain concatenation with no separator: the day key followed directly by, say, "09:30".
QString SlotKey(const QString& dayKey, const QString& slotTime) {
    return dayKey + slotTime;
}

std::optional<QList<StaffMember>> LoadStaff(db::Connection& staff, rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT SalesmanID, Name, ContactNo, MobileNo FROM tbl_AR_Salesman"), staff);
        QList<StaffMember> out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out.append({textOf(rs, "SalesmanID"), textOf(rs, "Name"), textOf(rs, "ContactNo"),
                        textOf(rs, "MobileNo")});
        // Case-insensitive on the combined entry text; stable, so entries that compare equal keep
        // the table's order.
        std::stable_sort(out.begin(), out.end(), [](const StaffMember& a, const StaffMember& b) {
            return a.entry().compare(b.entry(), Qt::CaseInsensitive) < 0;
        });
        return out;
    });
}

// Keyed by slot time. Rows whose Address is not one of the thirty times are dropped, and when a
// slot holds several rows the last by rowid wins, since insert replaces the earlier one.
std::optional<QMap<QString, Appointment>> DayAppointments(db::Connection& book, const QString& dayKey,
                                                          rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        db::Recordset rs;
        rs.Open(
            QStringLiteral("SELECT %1 FROM appointments WHERE MI = ? ORDER BY rowid").arg(kAppointmentFields),
            book, {dayKey});
        QMap<QString, Appointment> out;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const Appointment a = readAppointment(rs);
            if (SlotTimes().contains(a.slotTime))
                out.insert(a.slotTime, a);
        }
        return out;
    });
}

// Set-aside rows live in the waiting table, flagged by kSetAsideBooking in Highest_Educ_attain,
// and come back in rowid order.
std::optional<QList<Appointment>> SetAsideBookings(db::Connection& book, rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT %1 FROM waiting WHERE Highest_Educ_attain = ? ORDER BY rowid")
                    .arg(kAppointmentFields),
                book, {kSetAsideBooking});
        QList<Appointment> out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out.append(readAppointment(rs));
        return out;
    });
}

// Re-flags every set-aside row with the " (NAMED)" suffix, so SetAsideBookings no longer returns
// them; call it after they have been shown.
bool MarkSetAsideNamed(db::Connection& book, rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        book.Update(QStringLiteral("waiting"), {{QStringLiteral("Highest_Educ_attain"), setAsideNamed()}},
                    QStringLiteral("WHERE Highest_Educ_attain = ?"), {kSetAsideBooking});
    });
}

// Any row for the day key and slot time counts, so a blocked slot is taken as well as a booked
// one.
std::optional<bool> SlotTaken(db::Connection& book, const QString& dayKey, const QString& slotTime,
                              rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) FROM appointments WHERE MI = ? AND Address = ?"), book,
                {dayKey, slotTime});
        return rs.Fields(0).Value().ToLong() > 0;
    });
}

// True when inserted, false when the slot is already taken, empty when a query fails. The check
// and the insert are separate statements, so a clashing booking can land between them; the
// re-check after a general failure turns that case into false.
std::optional<bool> AddAppointment(db::Connection& book, const Appointment& a, rt::ErrorInfo* error) {
    const std::optional<bool> taken = SlotTaken(book, a.dayKey, a.slotTime, error);
    if (!taken)
        return std::nullopt;
    if (*taken)
        return false;
    // The ISO date goes into both Ctrl# and Height, the slot time into both Address and
    // Curr_Position, and School gets the combined slot key.
    const QString date = a.date.toString(Qt::ISODate);
    rt::ErrorInfo failure;
    if (db::Try(&failure, [&] {
            book.Insert(QStringLiteral("appointments"),
                        {{QStringLiteral("Ctrl#"), date},
                         {QStringLiteral("Last Name"), a.address},
                         {QStringLiteral("First Name"), a.name},
                         {QStringLiteral("MI"), a.dayKey},
                         {QStringLiteral("Address"), a.slotTime},
                         {QStringLiteral("Telephone"), a.telephone},
                         {QStringLiteral("Cell"), QString("")},
                         {QStringLiteral("Age"), 0},
                         {QStringLiteral("Gender"), QString("")},
                         {QStringLiteral("Height"), date},
                         {QStringLiteral("Weight"), a.status},
                         {QStringLiteral("Curr_Employer"), a.reason},
                         {QStringLiteral("Curr_Position"), a.slotTime},
                         {QStringLiteral("Highest_Educ_attain"), QString("")},
                         {QStringLiteral("School"), SlotKey(a.dayKey, a.slotTime)},
                         {QStringLiteral("isLicensed"), 0},
                         {QStringLiteral("Years_Of_Exp"), 0},
                         {QStringLiteral("mnote"), a.fileId}});
        }))
        return true;
    // Another booking of the slot got in between the check and the insert.
    if (failure.number == db::kGeneralFailure && SlotTaken(book, a.dayKey, a.slotTime) == true)
        return false;
    // The insert's own failure is reported; the re-check above passes no error, so its failure
    // only makes this path be taken.
    if (error)
        *error = failure;
    return std::nullopt;
}

// Name and address are both kUnavailable, and the First Name match in RemoveBlock depends on that.
Appointment BlockedSlot(const QDate& date, const QString& dayKey, const QString& slotTime) {
    return {date,        kUnavailable, kUnavailable, dayKey, slotTime, QStringLiteral("00000000000"),
            QString(""), kUnavailable, QString("")};
}

// Deletes every row of the slot, booking or block alike, and returns how many went; zero for a
// free slot.
std::optional<int> RemoveSlot(db::Connection& book, const QString& dayKey, const QString& slotTime,
                              rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        return int(book.Delete(QStringLiteral("appointments"), QStringLiteral("WHERE MI = ? AND Address = ?"),
                               {dayKey, slotTime}));
    });
}

// Matches only rows whose First Name is kUnavailable, so a real booking in the slot is left in
// place.
std::optional<int> RemoveBlock(db::Connection& book, const QString& dayKey, const QString& slotTime,
                               rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        return int(book.Delete(QStringLiteral("appointments"),
                               QStringLiteral("WHERE MI = ? AND Address = ? AND \"First Name\" = ?"),
                               {dayKey, slotTime, kUnavailable}));
    });
}

// The two copies are replaced one after the other, each wiped and refilled under its own
// transaction; if the customer step fails, the staff copy has already been committed.
bool RefreshPlannerCopies(db::Connection& main, db::Connection& staff, db::Connection& customers,
                          rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        {
            db::Recordset rs;
            rs.Open(QStringLiteral("SELECT SalesmanID, Name, ContactNo FROM tbl_AR_Salesman"), main);
            db::Transaction tx(staff);
            staff.Delete(QStringLiteral("tbl_AR_Salesman"));
            for (; !rs.IsEOF(); rs.MoveNext())
                staff.Insert(QStringLiteral("tbl_AR_Salesman"),
                             {{QStringLiteral("SalesmanID"), rs.Fields(0).Value()},
                              {QStringLiteral("Name"), rs.Fields(1).Value()},
                              {QStringLiteral("ContactNo"), rs.Fields(2).Value()},
                              {QStringLiteral("MobileNo"), QString("")}});
            // MobileNo is not read from the main database and is written empty for every staff
            // row.
            tx.Commit();
        }
        db::Recordset rs;
        rs.Open(
            QStringLiteral("SELECT PK, CustomerID, Name, Address, Address1, Address2, PostCode, ContactNo, "
                           "MobileNumber FROM tbl_AR_Customer"),
            main);
        db::Transaction tx(customers);
        customers.Delete(QStringLiteral("tbl_AR_Customer"));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // Source columns are copied by position: Address1 lands in Town, Address2 in County,
            // ContactNo in HomeT and MobileNumber in MobileT.
            static const char* const kColumns[] = {"PK",     "CustomerID", "Name",  "Address", "Town",
                                                   "County", "PostCode",   "HomeT", "MobileT"};
            QList<db::WrittenCell> cells;
            for (int i = 0; i < 9; ++i)
                cells.append({QString::fromLatin1(kColumns[i]), rs.Fields(i).Value()});
            customers.Insert(QStringLiteral("tbl_AR_Customer"), cells);
        }
        tx.Commit();
    });
}

} // namespace schedule
