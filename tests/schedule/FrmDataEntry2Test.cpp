// The planner window on the program's own files: the staff refusal, booking with its
// refusals, the slot menu and what a reopened planner shows.
#include "schedule/FrmDataEntry2.h"
#include "core/model/DatabaseFiles.h"
#include "core/model/modADO.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/NSDataCombo.h"
#include "schedule/model/ScheduleBook.h"
#include "tests/support/ErrorLogFile.h"
#include "tests/support/MainDatabase.h"
#include "tests/support/PickerSetUp.h"
#include "tests/support/ProgramDatabases.h"
#include "tests/support/ProgramFolderTest.h"
#include "tests/support/WindowKeys.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <functional>

using schedule::kUnavailable;
using Action = FrmDataEntry2::SlotAction;

namespace {

class PlannerTest : public test::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(test::CopyProgramDatabases());
        db::Connection staff;
        staff.OpenOrCreate(rt::ResolvePath("Data\\staff.mdb"));
        staff.Execute("INSERT INTO tbl_AR_Salesman (SalesmanID, Name) VALUES ('SM-00034', 'Bea'), "
                      "('SM-00012', 'Al')");
        // The salespersons of the main file, whom the planner's staff copy stands for.
        db::Connection main;
        main.Open(rt::ResolvePath("JobsData\\MainData\\Db.mdb"));
        main.Execute("INSERT INTO tbl_AR_Salesman (PK, SalesmanID, Name) VALUES (34, 'SM-00034', 'Bea'), "
                     "(12, 'SM-00012', 'Al')");
    }
    // A planner on 1 Feb 2026, at the slot `time`.
    std::unique_ptr<FrmDataEntry2> open(const QString& time = QStringLiteral("09:30")) {
        auto planner = std::make_unique<FrmDataEntry2>();
        EXPECT_TRUE(planner->Form_Load());
        planner->Calendar1->setSelectedDate(QDate(2026, 2, 1));
        planner->Calendar1_Click();
        planner->ListView2_ItemClick(planner->ListView2->topLevelItem(schedule::SlotTimes().indexOf(time)));
        return planner;
    }
    // A planner opened while the main database holds `row`; the main connection is closed
    // again, so the pickers read on connections of their own.
    std::unique_ptr<FrmDataEntry2> openOnMain(const char* row) {
        db::Connection main;
        main.OpenOrCreate(rt::ResolvePath("JobsData\\MainData\\Db.mdb"));
        main.Execute(row);
        // The planner's staff copy is refreshed from here while the main database is open.
        main.Execute("DELETE FROM tbl_AR_Salesman WHERE SalesmanID <> 'SM-00012'");
        DbPath = test::MainDatabase::Name();
        EXPECT_TRUE(OpenMainConnection());
        auto planner = open();
        CloseMainConnection();
        return planner;
    }
    // With a name typed, answering No at "Replace Details..." empties the picker.
    void chooseAndKeep(FrmDataEntry2& p, ui::NSDataCombo* picker) {
        p.First->setText("Someone");
        prompts().answerMsg(vb::vbNo);
        picker->DropDown();
        picker->ChooseRow(0);
        EXPECT_EQ(prompts().shown().back().title, "Replace Details...");
        EXPECT_EQ(p.First->text(), "Someone");
        EXPECT_EQ(picker->Text(), "");
    }
    static void fill(FrmDataEntry2& p, const QString& name, const QString& address) {
        p.First->setText(name);
        p.Last->setText(address);
        p.Telephone->setText("T: 1");
    }
    // Every stored row as its date and day key, in the order written.
    static QStringList bookedDays() {
        db::Connection book;
        book.Open(rt::ResolvePath("Data\\schedule.mdb"));
        db::Recordset rs;
        rs.Open("SELECT \"Ctrl#\", MI FROM appointments ORDER BY rowid", book);
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out << rs.Fields(0).Value().Text().left(10) + "|" + rs.Fields(1).Value().Text();
        return out;
    }
    static QString row(const FrmDataEntry2& p, const QString& time) {
        const QTreeWidgetItem* r = p.ListView2->topLevelItem(schedule::SlotTimes().indexOf(time));
        QStringList cells;
        for (int c = 1; c < 7; ++c)
            cells << r->text(c);
        return cells.join('|');
    }
};

} // namespace

TEST_F(PlannerTest, ThePickersListTheCustomersAndJobsAsTheyAlwaysDid) {
    FrmDataEntry2 planner;
    test::ExpectPickers({
        {"nsdCustomer",
         planner.nsdCustomer,
         {"tbl_AR_Customer / Name ASC / PK / Customer Records / 0x0",
          "CustomerID, Name, Address, Town, County, PostCode, HomeT, MobileT",
          "Customer ID 1795, Name 2265, Address 2190, Town 2025, County 1300, Post Code 1300, HomeT 2175, "
          "MobileT 2175"}},
        {"NSDataCombo1",
         planner.NSDataCombo1,
         {"(SELECT OrderID AS JobID, Name, TRIM(COALESCE(HouseNo, '') || ' ' || COALESCE(Address1, '')) AS "
          "Address, Address2 AS Town, Address3 AS County, PostCode, '' AS HomeT, '' AS Mobile, PK FROM "
          "tbl_AR_Curtains) / JobID ASC / PK / Jobs Records / 0x0",
          "JobID, Name, Address, Town, County, PostCode, HomeT, Mobile, PK",
          "JobID 1594, Name 2095, Address 2190, Town 2025, County 1300, PostCode 1300, HomeT 2175, Mobile "
          "2175, "
          "PK 1494"}},
    });
}

TEST_F(PlannerTest, WithoutStaffThePlannerRefusesToOpen) {
    db::Connection staff;
    staff.OpenOrCreate(rt::ResolvePath("Data\\staff.mdb"));
    staff.Execute("DELETE FROM tbl_AR_Salesman");
    FrmDataEntry2 planner;
    prompts().answerMsg(vb::vbOK);
    EXPECT_FALSE(planner.Form_Load());
    EXPECT_EQ(planner.Combo1->currentText(), "");
    EXPECT_EQ(planner.Combo1->placeholderText(), "NO AVAILABLE STAFF");
    EXPECT_EQ(prompts().messages(),
              QStringList{"There are no available staff records setup to use this scheduling option \n"
                          "Please setup your staff/Outworkers records first, then run this option again"});
}

TEST_F(PlannerTest, TheGridShowsEveryColumnAndSlotWithoutScrollingAtTheOpeningSize) {
    auto p = open();
    p->show();
    p->layout()->activate();
    QCoreApplication::processEvents();
    EXPECT_EQ(p->ListView2->horizontalScrollBar()->maximum(), 0) << p->ListView2->width();
    EXPECT_EQ(p->ListView2->verticalScrollBar()->maximum(), 0) << p->ListView2->height();
    EXPECT_LE(p->ListView2->header()->length(), p->ListView2->viewport()->width());
}

TEST_F(PlannerTest, ABookingShowsInItsSlotAfterReopeningAndOnlyOnItsDayAndStaff) {
    {
        auto p = open();
        EXPECT_EQ(p->Combo1->currentText(), "SM-00012 - Al"); // the first in order
        EXPECT_EQ(p->DayKey(), "2026-02-01 SM-00012");
        EXPECT_EQ(p->ListView2->topLevelItemCount(), 30);
        fill(*p, "Ann", "1 High St");
        p->cmdBook_Click();
        EXPECT_EQ(row(*p, "09:30"), "Ann|1 High St|T: 1|x|000000-000|Active");
    }
    auto p = open();
    EXPECT_EQ(row(*p, "09:30"), "Ann|1 High St|T: 1|x|000000-000|Active");
    EXPECT_EQ(p->ListView2->topLevelItem(5)->background(1).color(), QColor(255, 255, 255)); // no file ID
    p->Calendar1->setSelectedDate(QDate(2026, 2, 11));
    p->Calendar1_Click();
    EXPECT_EQ(row(*p, "09:30"), "|||||");
    p->Calendar1->setSelectedDate(QDate(2026, 2, 1));
    p->Combo1->setCurrentIndex(1); // SM-00034: its own day book
    p->Combo1_Click();
    EXPECT_EQ(row(*p, "09:30"), "|||||");
}

// A booking names its staff member, a salesperson of the main file: one another copy has
// deleted since the planner read its staff is refused, in the words of the relation, and
// nothing is stored.
TEST_F(PlannerTest, ABookingForASalespersonAnotherCopyDeletedIsRefused) {
    auto p = open();
    p->show();
    {
        db::Connection other;
        other.Open(rt::ResolvePath("JobsData\\MainData\\Db.mdb"));
        other.Execute("DELETE FROM tbl_AR_Salesman WHERE SalesmanID = 'SM-00012'");
    }
    fill(*p, "Ann", "1 High St");
    prompts().answerMsg(vb::vbOK);
    p->cmdBook->setFocus();
    QTest::keyClick(p->cmdBook, Qt::Key_Space);
    EXPECT_EQ(prompts().messages(),
              QStringList{"The salesperson SM-00012 has been deleted by another user, so "
                          "this booking cannot be saved for it."});
    EXPECT_EQ(row(*p, "09:30"), "|||||");
    EXPECT_EQ(bookedDays(), QStringList());
}

// The first staff member is chosen as the planner loads; leaving the window and coming back
// keeps the one chosen since, with what was typed, and the booking goes into that diary.
TEST_F(PlannerTest, ComingBackToTheWindowKeepsTheChosenStaffMember) {
    auto p = open("10:30");
    ASSERT_EQ(p->Combo1->currentText(), "SM-00012 - Al");
    p->Combo1->setFocus();
    QTest::keyClick(p->Combo1, Qt::Key_Down);
    ASSERT_EQ(p->Combo1->currentText(), "SM-00034 - Bea");
    QTest::keyClicks(p->First, "Ann");
    QTest::keyClicks(p->Last, "1 High St");
    for (const QEvent::Type type : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
        QEvent event(type);
        QCoreApplication::sendEvent(p.get(), &event);
    }
    EXPECT_EQ(p->Combo1->currentText(), "SM-00034 - Bea");
    EXPECT_EQ(p->DayKey(), "2026-02-01 SM-00034");
    EXPECT_EQ(p->First->text(), "Ann");
    QTest::mouseClick(p->cmdBook, Qt::LeftButton);
    EXPECT_EQ(bookedDays(), QStringList{"2026-02-01|2026-02-01 SM-00034"});
    EXPECT_EQ(row(*p, "10:30").section('|', 0, 0), "Ann");
}

// A schedule file of the first version could hold two entries for one slot. Its upgrade,
// whether at the program's start or as the planner opens, keeps the first entry of the slot
// in the diary and the later one whole in the waiting list; the planner opens and names the
// later ones, once: a booking to book again, a block as a block.
TEST_F(PlannerTest, AFirstVersionFileWithTwoEntriesOfOneSlotOpensAndNamesTheLaterOnes) {
    for (const bool atStart : {false, true}) {
        SCOPED_TRACE(atStart ? "upgraded at start" : "upgraded by the planner");
        prompts().clear();
        const QString path = rt::ResolvePath("Data\\schedule.mdb");
        ASSERT_TRUE(QFile::remove(path));
        db::SchemaDef first = ScheduleSchema();
        first.steps.clear();
        first.keyedNames.clear();
        ASSERT_TRUE(db::CreateDatabase(path, first));
        {
            db::Connection book;
            book.Open(path);
            for (const char* values :
                 {"'Ann', '1 High St', 'T: 1', '10:30', 'x', '2026-02-01 SM-0001210:30'",
                  "'Cy', '3 Oak Rd', 'T: 3', '11:00', 'x', '2026-02-01 SM-0001211:00'",
                  "'UNAVAILABLE', 'UNAVAILABLE', '00000000000', '11:00', 'UNAVAILABLE', "
                  "'2026-02-01 SM-0001211:00'",
                  "'Bob', '2 Low St', 'T: 2', '10:30', 'Fitting', '2026-02-01 SM-0001210:30'"})
                book.Execute(QStringLiteral("INSERT INTO appointments (\"Ctrl#\", MI, Weight, mnote, "
                                            "\"First Name\", \"Last Name\", Telephone, Address, "
                                            "Curr_Employer, School) VALUES ('2026-02-01', '2026-02-01 "
                                            "SM-00012', 'Active', '000000-000', %1)")
                                 .arg(QLatin1String(values)));
        }
        if (atStart) {
            ASSERT_TRUE(CreateMissingDatabases());
        }
        prompts().answerMsg(vb::vbOK);
        auto p = open("10:30");
        EXPECT_EQ(prompts().messages(),
                  QStringList{"The schedule held two entries for one time slot. The first entry of each "
                              "slot has been kept; the later ones are no longer in the schedule and have "
                              "been kept in its waiting list.\r\n\r\nPlease book these again:\r\n\r\n"
                              "2026-02-01 SM-00012 10:30: Bob, 2 Low St, T: 2, Fitting\r\n\r\n"
                              "These were blocks, not bookings: each slot keeps its first entry and there "
                              "is nothing to book again:\r\n\r\n2026-02-01 SM-00012 11:00 (blocked)"});
        EXPECT_EQ(row(*p, "10:30"), "Ann|1 High St|T: 1|x|000000-000|Active");
        EXPECT_EQ(row(*p, "11:00").section('|', 0, 0), "Cy");
        db::Connection book;
        book.Open(path);
        const auto names = [&book](const char* table) {
            db::Recordset rs;
            rs.Open(QStringLiteral("SELECT \"First Name\", School, Curr_Employer FROM %1 ORDER BY rowid")
                        .arg(QLatin1String(table)),
                    book);
            QStringList out;
            for (; !rs.IsEOF(); rs.MoveNext())
                out << rs.Fields(0).Value().Text() + "|" + rs.Fields(1).Value().Text() + "|" +
                           rs.Fields(2).Value().Text();
            return out;
        };
        EXPECT_EQ(names("appointments"),
                  QStringList({"Ann|2026-02-01 SM-0001210:30|x", "Cy|2026-02-01 SM-0001211:00|x"}));
        EXPECT_EQ(names("waiting"), QStringList({"UNAVAILABLE|2026-02-01 SM-0001211:00|UNAVAILABLE",
                                                 "Bob|2026-02-01 SM-0001210:30|Fitting"}));
        // The slot now holds one booking for good: a second is refused.
        fill(*p, "Dee", "4 Elm Rd");
        prompts().answerMsg(vb::vbOK);
        p->cmdBook_Click();
        EXPECT_EQ(names("appointments").size(), 2);
        p.reset();
        const qsizetype shown = prompts().messages().size();
        auto again = open("10:30");
        EXPECT_EQ(prompts().messages().size(), shown); // named once
    }
}

// The staff box picks from the staff list only: a name typed into it (and Enter) neither
// joins the list nor keys a day, so the booking goes to the staff member shown.
TEST_F(PlannerTest, ATypedStaffNameBooksNobody) {
    auto p = open();
    p->Combo1->setFocus();
    QTest::keyClicks(p->Combo1, "Zed");
    QTest::keyClick(p->Combo1, Qt::Key_Return);
    EXPECT_EQ(p->Combo1->count(), 2);
    EXPECT_EQ(p->Combo1->currentText(), "SM-00012 - Al");
    EXPECT_EQ(p->DayKey(), "2026-02-01 SM-00012");
    fill(*p, "Ann", "1 High St");
    p->cmdBook_Click();
    EXPECT_EQ(bookedDays(), QStringList{"2026-02-01|2026-02-01 SM-00012"});
}

// A day changed with the keys moves the caption, the grid and the booking with it: the date
// and the day key come from the one day shown.
TEST_F(PlannerTest, AnArrowKeyDayChangeMovesTheGridAndTheBooking) {
    auto p = open();
    fill(*p, "Ann", "1 High St");
    p->cmdBook_Click();
    auto* days = p->Calendar1->findChild<QAbstractItemView*>();
    ASSERT_NE(days, nullptr);
    QTest::keyClick(days, Qt::Key_Right);
    ASSERT_EQ(p->Calendar1->selectedDate(), QDate(2026, 2, 2));
    EXPECT_EQ(p->lblDate->text(), "Monday, February 02, 2026");
    EXPECT_EQ(p->DayKey(), "2026-02-02 SM-00012");
    EXPECT_EQ(row(*p, "09:30"), "|||||");
    fill(*p, "Bob", "2 Low St");
    p->cmdBook_Click();
    EXPECT_EQ(row(*p, "09:30").section('|', 0, 0), "Bob");
    EXPECT_EQ(bookedDays(),
              QStringList({"2026-02-01|2026-02-01 SM-00012", "2026-02-02|2026-02-02 SM-00012"}));
    // The day buttons move the calendar, and the day follows it the same way.
    p->cmdPrevDay_Click();
    EXPECT_EQ(p->DayKey(), "2026-02-01 SM-00012");
    EXPECT_EQ(row(*p, "09:30").section('|', 0, 0), "Ann");
}

// With two copies open, an unblock removes only the block its grid showed: a slot that
// another copy unblocked and booked meanwhile keeps the booking.
TEST_F(PlannerTest, AnUnblockAfterAnotherCopyBookedTheSlotDeletesNothing) {
    auto p = open("08:00");
    p->SlotMenu_Click(Action::Block);
    auto other = open("08:00");
    other->SlotMenu_Click(Action::Unblock);
    fill(*other, "Cy", "3 Oak Rd");
    other->cmdBook_Click();
    EXPECT_EQ(row(*p, "08:00").section('|', 0, 0), kUnavailable); // p still shows the block
    prompts().answerMsg(vb::vbOK);
    p->SlotMenu_Click(Action::Unblock);
    EXPECT_EQ(prompts().messages(), QStringList{"This time slot is no longer blocked: another user has "
                                                "changed it. The schedule has been refreshed."});
    EXPECT_EQ(row(*p, "08:00").section('|', 0, 0), "Cy");
    EXPECT_EQ(bookedDays(), QStringList{"2026-02-01|2026-02-01 SM-00012"});
}

TEST_F(PlannerTest, BookingRefusesWhatIsMissingOrTakenInItsOrder) {
    auto p = open();
    struct Case {
        const char* name;
        const char* address;
        const char* message;
        bool lookUp = false; // the slot is clicked first, so the editor knows what it holds
    };
    const Case cases[] = {{"", "1 High St", "You must enter a First Name!"},
                          {"Ann", "", "You must enter a address !"},
                          {"Ann", "1 High St", nullptr},
                          {"Bob", "2 Low St", "This time slot is already booked!"},
                          {"Bob", "2 Low St", "This time slot has already been taken!", true}};
    for (const Case& c : cases) {
        if (c.lookUp)
            p->ListView2_ItemClick(p->ListView2->topLevelItem(schedule::SlotTimes().indexOf("09:30")));
        fill(*p, c.name, c.address);
        if (c.message)
            prompts().answerMsg(vb::vbOK);
        p->cmdBook_Click();
        if (c.message) {
            EXPECT_EQ(prompts().messages().last(), c.message);
        }
    }
    EXPECT_EQ(row(*p, "09:30").section('|', 0, 0), "Ann");
}

TEST_F(PlannerTest, TheSlotMenuBlocksUnblocksAndDeletesTheCurrentSlot) {
    auto p = open("08:00");
    struct Step {
        const char* time;
        Action action;
        int answer; // a question's answer; 0 for none
        const char* message;
        const char* after; // the slot's name afterwards
    };
    fill(*p, "Ann", "1 High St");
    p->Combo2->setCurrentText("10:00");
    p->cmdBook_Click(); // 10:00 booked
    const Step steps[] = {
        {"08:00", Action::Unblock, 0, "This time slot is not blocked!", ""},
        {"08:00", Action::Delete, 0, "There is no appointment to delete!", ""},
        {"08:00", Action::Block, 0, nullptr, "UNAVAILABLE"},
        {"08:00", Action::Block, 0, "This time slot has already been blocked!", "UNAVAILABLE"},
        {"08:00", Action::Delete, 0, "This slot has been blocked. There is no appointment to delete!",
         "UNAVAILABLE"},
        {"10:00", Action::Block, 0,
         "There is an appointment booked. You must cancel this appointment slot before blocking it!", "Ann"},
        {"10:00", Action::Unblock, 0, "This time slot is not blocked!", "Ann"},
        {"10:00", Action::Delete, vb::vbNo, "Are you sure you want to delete this appointment?", "Ann"},
        {"10:00", Action::Delete, vb::vbYes, "Are you sure you want to delete this appointment?", ""},
        {"08:00", Action::Unblock, 0, nullptr, ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.time) + " " + std::to_string(int(s.action)));
        prompts().clear();
        p->ListView2_ItemClick(p->ListView2->topLevelItem(schedule::SlotTimes().indexOf(s.time)));
        if (s.message)
            prompts().answerMsg(s.answer ? s.answer : vb::vbOK);
        p->SlotMenu_Click(s.action);
        EXPECT_EQ(prompts().messages(), s.message ? QStringList{s.message} : QStringList());
        EXPECT_EQ(row(*p, s.time).section('|', 0, 0), s.after);
    }
}

// A schedule file that refuses a change: booking and the slot menu show the error and log
// it, and the grid stays as it was.
TEST_F(PlannerTest, AChangeTheScheduleFileRefusesIsShownAndLogged) {
    struct Case {
        const char* trigger;
        const char* procedure;
        std::function<void(FrmDataEntry2&)> act;
    };
    const Case cases[] = {
        {"BEFORE INSERT", "cmdBook_Click",
         [](FrmDataEntry2& p) {
             fill(p, "Ann", "1 High St");
             p.cmdBook_Click();
         }},
        {"BEFORE INSERT", "SlotMenu_Click", [](FrmDataEntry2& p) { p.SlotMenu_Click(Action::Block); }},
        {"BEFORE DELETE", "SlotMenu_Click", [](FrmDataEntry2& p) {
             p.SlotMenu_Click(Action::Block);
             p.ListView2_ItemClick(p.ListView2->topLevelItem(schedule::SlotTimes().indexOf("09:30")));
             p.SlotMenu_Click(Action::Unblock);
         }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.trigger) + " " + c.procedure);
        auto p = open();
        db::Connection book;
        book.Open(rt::ResolvePath("Data\\schedule.mdb"));
        book.Execute(QString("CREATE TRIGGER refuse %1 ON appointments "
                             "BEGIN SELECT RAISE(ABORT, 'disk says no'); END")
                         .arg(c.trigger));
        QFile::remove(path("Error.log"));
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        c.act(*p);
        ASSERT_EQ(prompts().shown().size(), 1u);
        EXPECT_EQ(prompts().shown()[0].title, "Application Error");
        EXPECT_EQ(prompts().shown()[0].prompt,
                  QString("Error From: FrmDataEntry2\r\nOccur In: %1\r\n"
                          "Error Number: -2147467259\r\nDescription: disk says no")
                      .arg(c.procedure));
        EXPECT_TRUE(test::ErrorLogText().endsWith(
            QByteArray("~~~~~-2147467259~~~~~disk says no~~~~~FrmDataEntry2~~~~~") + c.procedure + "\r\n"))
            << test::ErrorLogText().toStdString();
        book.Execute("DROP TRIGGER refuse");
        book.Execute("DELETE FROM appointments");
    }
}

TEST_F(PlannerTest, LoadingABlockedSlotEmptiesTheEditorAndShowsItRed) {
    auto p = open("08:00");
    fill(*p, "Ann", "1 High St");
    p->SlotMenu_Click(Action::Block);
    EXPECT_EQ(p->ListView2->topLevelItem(2)->background(1).color(), QColor(255, 0, 0));
    EXPECT_EQ(p->First->text() + "|" + p->Last->text() + "|" + p->Curr_Employer->text(), "||");
    EXPECT_EQ(p->Telephone->text(), "000-000-0000");
    EXPECT_EQ(p->mnote->text(), "000000-000");
    p->First->setText(kUnavailable); // typed: the same rule
    EXPECT_EQ(p->First->text(), "");
}

TEST_F(PlannerTest, TheCustomerPickerFillsTheEditorAndAsksBeforeReplacingAName) {
    auto p =
        openOnMain("INSERT INTO tbl_AR_Customer (PK, CustomerID, Name, Address, Address1, Address2, "
                   "PostCode, ContactNo, MobileNumber) VALUES (7, 'C00007', 'Ann', '12 High St', 'Town', "
                   "'County', 'PC1', '0123', '0777')");
    ASSERT_EQ(p->nsdCustomer->DropDown(), 1);
    p->nsdCustomer->ChooseRow(0);
    EXPECT_EQ(p->First->text() + "|" + p->Last->text() + "|" + p->Telephone->text(),
              "Ann|12 High St Town PC1,|T: 0123 M: 0777,");
    chooseAndKeep(*p, p->nsdCustomer);
}

TEST_F(PlannerTest, TheJobPickerReadsTheMainDatabaseAndCutsTheReasonToForty) {
    auto p =
        openOnMain("INSERT INTO tbl_AR_Curtains (PK, OrderID, Name, HouseNo, Address1, Address2, PostCode) "
                   "VALUES (3, 'OR-00003', 'Bartholomew Featherstonehaugh-Smythe', '12', 'High St', "
                   "'Town', 'PC1')");
    ASSERT_EQ(p->NSDataCombo1->DropDown(), 1);
    p->NSDataCombo1->ChooseRow(0);
    EXPECT_EQ(p->NSDataCombo1->Text(), "OR-00003");
    EXPECT_EQ(p->First->text() + "|" + p->Last->text() + "|" + p->Telephone->text(),
              "Bartholomew Featherstonehaugh-Smythe|12 High St Town PC1,|T:  M: ,");
    EXPECT_EQ(p->Curr_Employer->text(), "OR-00003 Bartholomew Featherstonehaugh-S");
    chooseAndKeep(*p, p->NSDataCombo1);
    EXPECT_EQ(p->Curr_Employer->text(), "OR-00003 Bartholomew Featherstonehaugh-S");
}

TEST_F(PlannerTest, TheStaffListSortsByItsHeadersAndItsArrowKeysChooseTheStaff) {
    auto p = open();
    const auto ids = [&] {
        QStringList out;
        for (int i = 0; i < p->ListView4->topLevelItemCount(); ++i)
            out << p->ListView4->topLevelItem(i)->text(0);
        return out;
    };
    const struct {
        int column;
        QStringList expected;
    } clicks[] = {{1, {"SM-00012", "SM-00034"}},  // Al, Bea
                  {1, {"SM-00034", "SM-00012"}},  // the same column again: reversed
                  {0, {"SM-00012", "SM-00034"}}}; // another column: ascending
    for (const auto& c : clicks) {
        p->ListView4_ColumnClick(c.column);
        EXPECT_EQ(ids(), c.expected) << c.column;
    }
    p->ListView4->setCurrentItem(p->ListView4->topLevelItem(1));
    QKeyEvent other(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(p->ListView4, &other);
    EXPECT_EQ(p->DayKey(), "2026-02-01 SM-00012");
    QKeyEvent down(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(p->ListView4, &down);
    EXPECT_EQ(p->Combo1->currentText(), "SM-00034 - Bea");
    EXPECT_EQ(p->DayKey(), "2026-02-01 SM-00034");
}

// Enter in either picker chooses its row and the planner stays open; elsewhere Enter presses
// no button (the planner names no default); Tab reaches every control; Esc closes.
TEST_F(PlannerTest, EnterInAPickerChoosesItsRowAndThePlannerStaysOpen) {
    auto p = openOnMain("INSERT INTO tbl_AR_Customer (PK, CustomerID, Name) VALUES (7, 'C00007', 'Ann')");
    db::Connection main;
    main.OpenOrCreate(rt::ResolvePath("JobsData\\MainData\\Db.mdb"));
    main.Execute("INSERT INTO tbl_AR_Curtains (PK, OrderID, Name) VALUES (3, 'OR-00003', 'Bart')");
    struct Case {
        const char* picker;
        const char* typed;
        const char* result;
        bool replaces; // a name is there already: the planner asks before replacing it
    };
    const Case cases[] = {
        {"nsdCustomer", "An", "chosen: Ann, open", false},
        {"NSDataCombo1", "OR-0", "chosen: OR-00003, open", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker);
        if (c.replaces)
            prompts().answerMsg(vb::vbYes);
        EXPECT_EQ(test::EnterInPicker(*p, QString::fromLatin1(c.picker), QString::fromLatin1(c.typed)),
                  QString::fromLatin1(c.result));
    }
    p->hide();
}

TEST_F(PlannerTest, EnterPressesNoButtonTabReachesEveryControlAndEscapeCloses) {
    const test::KeysWindow planner{"FrmDataEntry2", [this] { return open().release(); }};
    test::ExpectEnterPressesOnlyTheDefault(planner, {"nsdCustomer", "NSDataCombo1"});
    test::ExpectTabReachesEveryControl(planner);
    test::ExpectEscapeCloses(planner);
}
