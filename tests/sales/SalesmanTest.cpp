// The salesperson list and editor: codes, saving with the hidden wage box, the delete
// rules and the contact buttons.
#include "tests/sales/SalesFixture.h"

#include "core/model/CurrentUser.h"
#include "core/model/DatabaseFiles.h"
#include "core/model/EditorMessages.h"
#include "sales/frmSalesman.h"
#include "sales/frmSalesmanAE.h"
#include "sales/frmSelectZipCode.h"
#include "sales/model/SalesmanStore.h"

#include "platform/runtime/AppPath.h"
#include "platform/ui/KeyedToolBar.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class SalesmanTest : public test::SalesFixture {
protected:
    // Sets the admin flag before the menu handler runs, then takes the main window's active child
    // as the list; tests that need other rights call setLevel afterwards.
    frmSalesman& open() {
        CurrentUser.IsAdmin = true;
        main->mnuManageSalesman_Click();
        auto* list = qobject_cast<frmSalesman*>(main->ActiveChild());
        EXPECT_NE(list, nullptr);
        return *list;
    }
    // Inserts a row directly, building the code from the key with SalesmanCode and putting the
    // wage in Memo1; the default Variant leaves the wage null.
    static void addSalesman(int pk, const QString& name, const db::Variant& wage = db::Variant()) {
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_Salesman (PK, SalesmanID, Name, Memo1) VALUES (?,?,?,?)"),
            {pk, SalesmanCode(pk), name, wage});
    }
    // Reads one column of one row as text by pasting the field name and key into the SQL, so
    // callers pass only fixed column names; a null reads back as "<null>".
    static QString stored(int pk, const char* field) {
        return column(QStringLiteral("SELECT %1 FROM tbl_AR_Salesman WHERE PK = %2")
                          .arg(QString::fromLatin1(field))
                          .arg(pk))
            .value(0);
    }
};

} // namespace

// Keys shorter than five digits are zero-padded after the prefix, while a six-digit key such as
// 123456 keeps all six digits.
TEST(SalesmanCodeTest, PadsTheKeyToFiveDigitsAndNeverCutsIt) {
    const std::pair<int, const char*> cases[] = {
        {1, "SM-00001"}, {12, "SM-00012"}, {99999, "SM-99999"}, {123456, "SM-123456"}};
    for (const auto& [pk, code] : cases)
        EXPECT_EQ(SalesmanCode(pk), QString::fromLatin1(code)) << pk;
}

// Creates two salespeople from one editor: the first save answers Yes to adding another, which
// resets the form and advances the code, and the second answers No, which closes it.
TEST_F(SalesmanTest, NewSavesOneAfterAnotherAndTheNextOneHasNoWage) {
    CurrentUser.PK = 4;
    frmSalesman& list = open();
    EXPECT_EQ(list.windowTitle(), "Salesman Records");
    EXPECT_EQ(list.lvList->ColumnHeaders().Item(6)->Text(), "Post Code");
    // The generator's next number is read before the editor opens, so the codes are
    // SalesmanCode(first) and SalesmanCode(first + 1); for first = 7 that gives SM-00007 and then
    // SM-00008.
    const int first =
        column("SELECT NextNo FROM TBL_GENERATOR WHERE TableName = 'tbl_AR_Salesman'")[0].toInt();
    // The handler runs once the list opens the editor modally, which happens only at
    // CommandPass("New") below; the answers queued before that call are used in order inside it.
    withModal<frmSalesmanAE>([&](frmSalesmanAE& e) {
        EXPECT_EQ(e.windowTitle(), "Create New Entry");
        EXPECT_FALSE(e.cmdUsrHistory->isEnabled());
        EXPECT_EQ(e.txtEntry[0]->text(), SalesmanCode(first));
        EXPECT_TRUE(e.txtEntry[0]->isReadOnly());
        // Box 9 holds the hidden wage; a new entry starts it at "0.00", and that value is stored
        // for the first person.
        EXPECT_FALSE(e.txtEntry[9]->isVisibleTo(&e));
        EXPECT_EQ(e.txtEntry[9]->text(), "0.00");
        e.cmdSave_Click();
        // A save with an empty name is refused before anything is written, and it uses the first
        // queued OK.
        EXPECT_EQ(lastPrompt(), "The field 'Name' is required.Please check it!");
        e.txtEntry[1]->setText("Ann Lee");
        e.txtEntry7->setPlainText("line one\nline two");
        e.cmdSave_Click(); // "Yes": another
        // After "Yes" the form resets and the hidden wage becomes empty rather than "0.00", so the
        // second row stores an empty Memo1.
        EXPECT_TRUE(e.txtEntry[9]->text().isEmpty());
        EXPECT_EQ(e.txtEntry[0]->text(), SalesmanCode(first + 1));
        e.txtEntry[1]->setText("Bob Hale");
        e.cmdSave_Click(); // "No": closes
    });
    prompts().answerMsg(vb::vbOK); // the required name
    // Each successful save shows an OK message and then asks about another entry, so the answers
    // queue in pairs: OK then Yes, and OK then No.
    for (int answer : {vb::vbYes, vb::vbNo}) {
        prompts().answerMsg(vb::vbOK);
        prompts().answerMsg(answer);
    }
    list.CommandPass(QStringLiteral("New"));
    // Joining the code, name, wage and AddedByFK with '|' checks each row in one comparison;
    // AddedByFK comes from CurrentUser.PK = 4.
    EXPECT_EQ(
        column("SELECT SalesmanID || '|' || Name || '|' || Memo1 || '|' || AddedByFK FROM tbl_AR_Salesman "
               "ORDER BY PK"),
        (QStringList{SalesmanCode(first) + "|Ann Lee|0.00|4", SalesmanCode(first + 1) + "|Bob Hale||4"}));
    // The memo is typed with LF but stored with CR LF.
    EXPECT_EQ(stored(first, "Memo"), "line one\r\nline two");
    // Only the name was entered, so the other six columns of Ann Lee's row are empty.
    EXPECT_EQ(rowTexts(*list.lvList, 1).first(), "Ann Lee||||||");
}

// The first row has a null wage, the second a stored wage, and the third the same wage after the
// wage box's lost-focus handler runs.
TEST_F(SalesmanTest, TheHiddenWageKeepsZeroForNullAndIsFormattedOnceABoxLosesTheFocus) {
    addSalesman(1, "Null wage");
    addSalesman(2, "Wage", "12.5");
    addSalesman(3, "Typed", "12.5");
    for (int pk : {1, 2, 3}) {
        frmSalesmanAE e;
        // State 1 with a key opens an existing row for editing rather than creating one.
        e.State = 1;
        e.PK = pk;
        ASSERT_TRUE(e.Form_Load());
        EXPECT_EQ(e.windowTitle(), "Edit Entry");
        // Only the third row runs the lost-focus handler for box 6, which formats the wage, so
        // "12.5" becomes "12.50"; the second row keeps "12.5" and the null wage saves as "0.00".
        if (pk == 3)
            e.txtEntry_LostFocus(6);
        prompts().answerMsg(vb::vbOK);
        e.cmdSave_Click();
        EXPECT_EQ(prompts().messages().last(), msg::kChangesSaved);
    }
    EXPECT_EQ(column("SELECT Memo1 FROM tbl_AR_Salesman ORDER BY PK"),
              (QStringList{"0.00", "12.5", "12.50"}));
    // Saving an edit stamps DateModified, so it is no longer null.
    EXPECT_NE(stored(2, "DateModified"), "<null>");
}

TEST_F(SalesmanTest, DeleteNeedsAnAdministratorFirstThenARowAndIsRefusedWhileAnotherRowUsesIt) {
    frmSalesman& list = open();
    setLevel(QStringLiteral("Operator"));
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Delete"));
    // Exactly one prompt shows that the denied delete stopped before asking for any confirmation.
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt, "Admin rights are needed to use this option.");
    EXPECT_EQ(prompts().shown()[0].title, "Access Denied");

    setLevel(QStringLiteral("Admin"));
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Delete"));
    // With admin rights but no row selected, the delete only reports that there is nothing to
    // delete.
    EXPECT_EQ(lastPrompt(), "No record to delete.");

    addSalesman(1, "Used");
    addSalesman(2, "Free");
    // A table with a foreign key to the salesperson makes row 1 referenced, so deleting that row
    // is refused.
    CN.Execute("CREATE TABLE test_Sales (PK INTEGER PRIMARY KEY, SalesmanFK INTEGER REFERENCES "
               "tbl_AR_Salesman(PK))");
    CN.Execute("INSERT INTO test_Sales (PK, SalesmanFK) VALUES (1, 1)");
    list.CommandPass(QStringLiteral("Refresh"));
    select(*list.lvList, 2); // "Used", after "Free"
    // Each delete first asks Yes/No and then shows an OK message with the outcome, so both answers
    // are queued beforehand.
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().shown().back().title, "Delete Operation Failed!");
    EXPECT_TRUE(prompts().shown().back().prompt.startsWith("You cannot delete this record because"));
    // The refused delete leaves both rows in place.
    EXPECT_EQ(column("SELECT COUNT(*) FROM tbl_AR_Salesman"), QStringList{"2"});

    select(*list.lvList, 1);
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(lastPrompt(), "Record has been successfully deleted.");
    EXPECT_EQ(column("SELECT Name FROM tbl_AR_Salesman"), QStringList{"Used"});
}

// With their boxes empty, the map and email buttons each show a message and open no URL.
TEST_F(SalesmanTest, TheMapNeedsAPostCodeAndTheMailAddressIsEncoded) {
    frmSalesmanAE e;
    ASSERT_TRUE(e.Form_Load());
    prompts().answerMsg(vb::vbOK);
    e.cmdMap_Click();
    prompts().answerMsg(vb::vbOK);
    e.cmdEmail_Click();
    EXPECT_EQ(prompts().messages(), (QStringList{"I Need a Post Code", "I Need an Email Address"}));
    // shellFake records each URL the code asks to open.
    EXPECT_TRUE(shellFake->urls.isEmpty());

    // Box 5 is the post code: the map button copies it to the clipboard and quotes it in the
    // message, and the URL it opens does not contain it.
    e.txtEntry[5]->setText("AB1 2CD");
    prompts().answerMsg(vb::vbOK);
    e.cmdMap_Click();
    EXPECT_EQ(lastPrompt(), "Post Code has been copied to the clipboard. AB1 2CD");
    EXPECT_EQ(QApplication::clipboard()->text(), "AB1 2CD");
    // Box 8 is the mail address; the space is encoded as %20 and '?' as %3F, so "cc=x" stays part
    // of the address instead of starting a mailto header.
    e.txtEntry[8]->setText("ann lee@example.com?cc=x");
    e.cmdEmail_Click();
    ASSERT_EQ(shellFake->urls.size(), 2);
    EXPECT_EQ(shellFake->urls[0], "https://www.openstreetmap.org/"); // the code goes by the clipboard
    EXPECT_EQ(shellFake->urls[1], "mailto:ann%20lee@example.com%3Fcc=x");

    // When the fake shell refuses to open the URL, the email button reports a sending error.
    shellFake->opens = false;
    prompts().answerMsg(vb::vbOK);
    e.cmdEmail_Click();
    EXPECT_EQ(lastPrompt(), "Error in sending Email..");
}

// The picker's select button takes the only row in the post code list, and browse copies its two
// address fields and code into boxes 3, 4 and 5.
TEST_F(SalesmanTest, BrowseFillsTheTownAreaAndPostCodeFromTheBook) {
    CN.Execute(
        "INSERT INTO tbl_SM_ZipCodeList (Address1, Address2, PostCode) VALUES ('Leeds', 'Yorks', 'LS1 1AA')");
    frmSalesmanAE e;
    ASSERT_TRUE(e.Form_Load());
    withModal<frmSelectZipCode>([](frmSelectZipCode& picker) {
        EXPECT_EQ(picker.lblTitle->text(), "Select a Post Code");
        picker.cmdSelect_Click();
    });
    e.cmdBrowse_Click();
    EXPECT_EQ(e.txtEntry[3]->text() + "|" + e.txtEntry[4]->text() + "|" + e.txtEntry[5]->text(),
              "Leeds|Yorks|LS1 1AA");
}

// The planner's bookings name a salesperson by the code in their day key, in a file of their
// own: the salesperson is kept and the refusal names the bookings; one no booking names goes.
TEST_F(SalesmanTest, ASalespersonTheSchedulesBookingsNameIsKeptAndTheRefusalNamesThem) {
    addSalesman(1, "Fitter");
    addSalesman(2, "Spare");
    // The schedule is a separate database file resolved under the application path; both of its
    // booking tables are emptied before the test rows go in.
    const QString schedule = rt::ResolvePath(QStringLiteral("Data\\schedule.mdb"));
    ASSERT_TRUE(db::CreateDatabase(schedule, ScheduleSchema()));
    {
        db::Connection book;
        ASSERT_TRUE(db::OpenDatabase(book, schedule, ScheduleSchema()));
        for (const char* table : {"appointments", "waiting"})
            book.Execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        // Three bookings for the first salesperson: two appointments, inserted later one first,
        // and one waiting-list entry.
        const struct {
            const char *table, *day, *time;
        } rows[] = {{"appointments", "2026-12-17", "09:30"},
                    {"appointments", "2026-12-16", "07:00"},
                    {"waiting", "2026-12-18", "10:00"}};
        for (const auto& r : rows) {
            const QString day = QString::fromLatin1(r.day);
            const QString dayKey = day + QStringLiteral(" sm-00001"); // the code in any case
            book.Insert(QString::fromLatin1(r.table),
                        {{QStringLiteral("Ctrl#"), day},
                         {QStringLiteral("First Name"), QStringLiteral("Smith")},
                         {QStringLiteral("MI"), dayKey},
                         {QStringLiteral("Address"), QString::fromLatin1(r.time)},
                         {QStringLiteral("School"), dayKey + QString::fromLatin1(r.time)}});
        }
    }
    frmSalesman& list = open();
    setLevel(QStringLiteral("Admin"));
    list.CommandPass(QStringLiteral("Refresh"));
    // Delete is reached by a real mouse click on the toolbar button found by its key; indexes
    // start at 1, and the loop ends when Button(i) returns null.
    QAction* remove = nullptr;
    for (int i = 1; main->tbMenu->Button(i); ++i)
        if (main->tbMenu->Key(i) == QLatin1String("Delete"))
            remove = main->tbMenu->Button(i);
    ASSERT_NE(remove, nullptr);
    // Selects the row, queues Yes for the confirmation and OK for the outcome, then clicks the
    // toolbar button.
    const auto deleteRow = [&](int row) {
        select(*list.lvList, row);
        prompts().answerMsg(vb::vbYes);
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(main->tbMenu->widgetForAction(remove), Qt::LeftButton);
    };

    deleteRow(1); // "Fitter"
    EXPECT_EQ(prompts().shown().back().title, "Delete Operation Failed!");
    // The refusal lists the appointments earliest first with reformatted dates, uses a singular or
    // plural count for each table, and separates the lines with CR LF.
    EXPECT_TRUE(prompts().shown().back().prompt.endsWith(
        "2 bookings (16-Dec-2026 07:00, 17-Dec-2026 09:30) use this record\r\n"
        "1 waiting-list booking (18-Dec-2026 10:00) uses this record"))
        << prompts().shown().back().prompt.toStdString();
    EXPECT_EQ(column("SELECT Name FROM tbl_AR_Salesman ORDER BY PK"), (QStringList{"Fitter", "Spare"}));

    deleteRow(2); // "Spare"
    EXPECT_EQ(lastPrompt(), "Record has been successfully deleted.");
    EXPECT_EQ(column("SELECT Name FROM tbl_AR_Salesman"), QStringList{"Fitter"});
}
