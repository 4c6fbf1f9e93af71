// The planner's data: slot times, keys, the day's appointments and the store's
// refusals, on the program's own schedule files.
#include "schedule/model/ScheduleBook.h"
#include "core/model/DatabaseFiles.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/AppPath.h"
#include "tests/support/ProgramDatabases.h"
#include "tests/support/ProgramFolderBaseTest.h"

using namespace schedule;

namespace {

class ScheduleBookTest : public test::ProgramFolderBaseTest {
protected:
    // If copying the program databases fails, ASSERT_NO_FATAL_FAILURE ends SetUp there, before any
    // connection is opened.
    void SetUp() override {
        ProgramFolderBaseTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(test::CopyProgramDatabases());
        // Each connection opens its file under the program folder: book on the schedule, staff and
        // customers on the planner's copies, and main on the main database.
        for (auto [conn, name] : {std::pair{&book, "Data\\schedule.mdb"},
                                  {&staff, "Data\\staff.mdb"},
                                  {&customers, "Data\\Customers.mdb"},
                                  {&main, "JobsData\\MainData\\Db.mdb"}})
            conn->OpenOrCreate(rt::ResolvePath(QString::fromLatin1(name)));
    }
    // Only the day key, the slot and the name vary. The date stays 1 February even for a key of
    // another day, so lookups match on the key and not on this date.
    Appointment booking(const QString& dayKey, const QString& slot,
                        const QString& name = QStringLiteral("Ann")) {
        return {QDate(2026, 2, 1),
                QStringLiteral("1 High St"),
                name,
                dayKey,
                slot,
                QStringLiteral("T: 1"),
                QStringLiteral("Active"),
                QStringLiteral("Fitting"),
                QStringLiteral("F-1")};
    }
    // DayAppointments is keyed by slot time, so the "slot=name" strings come out in time order.
    QStringList names(const QString& dayKey) {
        QStringList out;
        const QMap<QString, Appointment> day = DayAppointments(book, dayKey).value();
        for (auto it = day.begin(); it != day.end(); ++it)
            out << it.key() + QLatin1Char('=') + it->name;
        return out;
    }
    db::Connection book, staff, customers, main;
};

} // namespace

TEST(ScheduleKeysTest, ThirtySlotsAndKeysOfTheWholeStaffIdAndAnIsoDate) {
    // There are thirty half-hour slots: 07:00 plus 5 × 30 minutes is 09:30, and 07:00 plus 29 × 30
    // minutes is 21:30.
    ASSERT_EQ(SlotTimes().size(), 30);
    EXPECT_EQ(SlotTimes().first(), "07:00");
    EXPECT_EQ(SlotTimes()[5], "09:30");
    EXPECT_EQ(SlotTimes().last(), "21:30");
    // StaffId keeps the text before " - ", and DayKey puts the ISO date, a blank and that ID
    // together.
    EXPECT_EQ(StaffId("SM-00012 - A Fitter"), "SM-00012");
    const QString day = DayKey(QDate(2026, 12, 12), StaffId("SM-00012 - A Fitter"));
    EXPECT_EQ(day, "2026-12-12 SM-00012");
    // SlotKey appends the time with no separator, so "09:30" follows the staff ID directly.
    EXPECT_EQ(SlotKey(day, "09:30"), "2026-12-12 SM-0001209:30");
}

TEST_F(ScheduleBookTest, StaffSharingTheirFirstSixCharactersKeepSeparateDaysAndDaysDoNotMatchOthers) {
    // SM-00012 and SM-00034 share the first six characters "SM-000". The later key is the same
    // staff member on 11 February.
    const QString a = DayKey(QDate(2026, 2, 1), "SM-00012");
    const QString b = DayKey(QDate(2026, 2, 1), "SM-00034");
    const QString later = DayKey(QDate(2026, 2, 11), "SM-00012");
    ASSERT_EQ(AddAppointment(book, booking(a, "09:30", "Ann")), true);
    ASSERT_EQ(AddAppointment(book, booking(b, "09:30", "Bob")), true);
    ASSERT_EQ(AddAppointment(book, booking(later, "10:00", "Cy")), true);
    // Each day key returns only its own booking, and removing a's 09:30 slot deletes one row and
    // leaves b's booking in place.
    EXPECT_EQ(names(a), QStringList{"09:30=Ann"});
    EXPECT_EQ(names(b), QStringList{"09:30=Bob"});
    EXPECT_EQ(names(later), QStringList{"10:00=Cy"});
    EXPECT_EQ(RemoveSlot(book, a, "09:30"), 1);
    EXPECT_EQ(names(b), QStringList{"09:30=Bob"});
}

TEST_F(ScheduleBookTest, ASecondBookingOfASlotIsRefusedByTheStoreAndATimeOutsideTheSlotsIsNotShown) {
    const QString day = DayKey(QDate(2026, 2, 1), "SM-00012");
    ASSERT_EQ(AddAppointment(book, booking(day, "09:30", "Ann")), true);
    // A second booking of the slot makes AddAppointment return false and not throw.
    EXPECT_EQ(AddAppointment(book, booking(day, "09:30", "Bob")), false);
    // Even written past the check, the slot key stays unique.
    EXPECT_THROW(book.Execute("INSERT INTO appointments (MI, Address, School) VALUES (?, '09:30', ?)",
                              {day, SlotKey(day, "09:30")}),
                 db::DbError);
    // The time '0930' is not one of SlotTimes, so DayAppointments leaves this row out.
    book.Execute(
        "INSERT INTO appointments (MI, Address, School, \"First Name\") VALUES (?, '0930', 'x', 'Odd')",
        {day});
    EXPECT_EQ(names(day), QStringList{"09:30=Ann"});
}

TEST_F(ScheduleBookTest, ABlockedSlotIsStoredAsUnavailableAndOneRemoveEmptiesTheSlot) {
    const QString day = DayKey(QDate(2026, 2, 1), "SM-00012");
    // BlockedSlot stores eleven zeros as the telephone, kUnavailable as the reason and an empty
    // file ID, and blocked() reports it.
    ASSERT_EQ(AddAppointment(book, BlockedSlot(QDate(2026, 2, 1), day, "08:00")), true);
    const Appointment blocked = DayAppointments(book, day)->value("08:00");
    EXPECT_TRUE(blocked.blocked());
    EXPECT_EQ(blocked.telephone, "00000000000");
    EXPECT_EQ(blocked.reason, kUnavailable);
    EXPECT_EQ(blocked.fileId, "");
    // Rows written by older copies without the slot key: both go together.
    book.Execute("INSERT INTO appointments (MI, Address) VALUES (?, '10:00'), (?, '10:00')", {day, day});
    // RemoveSlot matches on the day key and the time, so both keyless rows go at once; a second
    // call on the now empty slot returns 0.
    EXPECT_EQ(RemoveSlot(book, day, "10:00"), 2);
    EXPECT_EQ(RemoveSlot(book, day, "10:00"), 0);
}

TEST_F(ScheduleBookTest, ThePlannerCopiesAreRefreshedFromTheMainDatabase) {
    // SM-00002 has the lower PK, yet the loaded list starts with SM-00001 - Amy.
    main.Execute(
        "INSERT INTO tbl_AR_Salesman (PK, SalesmanID, Name, ContactNo) VALUES (1, 'SM-00002', 'Zed', '1'),"
        " (2, 'SM-00001', 'Amy', '2')");
    main.Execute("INSERT INTO tbl_AR_Customer (PK, CustomerID, Name, Address, Address1, Address2, PostCode, "
                 "ContactNo, MobileNumber) VALUES (7, 'C00007', 'Ann', '1 High St', 'Town', 'County', 'PC1', "
                 "'0123', '0777')");
    // After the refresh this old row is gone, so the staff copy is replaced and not added to.
    staff.Execute("INSERT INTO tbl_AR_Salesman (SalesmanID, Name) VALUES ('OLD', 'Gone')");
    ASSERT_TRUE(RefreshPlannerCopies(main, staff, customers));
    QStringList entries;
    const std::optional<QList<StaffMember>> loaded = LoadStaff(staff);
    ASSERT_TRUE(loaded);
    for (const StaffMember& m : *loaded)
        entries << m.entry() + "/" + m.telephone;
    EXPECT_EQ(entries, (QStringList{"SM-00001 - Amy/2", "SM-00002 - Zed/1"}));
    db::Recordset rs;
    rs.Open(
        "SELECT PK || '|' || Town || '|' || County || '|' || HomeT || '|' || MobileT FROM tbl_AR_Customer",
        customers);
    // The customer copy keeps the PK and moves Address1 to Town, Address2 to County, ContactNo to
    // HomeT and MobileNumber to MobileT.
    EXPECT_EQ(rs.Fields(0).Value().Text(), "7|Town|County|0123|0777");
}
