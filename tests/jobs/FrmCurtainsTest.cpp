// The job list on the main database, opened from the main window.
#include "jobs/FrmCurtains.h"
#include "core/AdminRights.h"
#include "core/data/AutoSearch.h"
#include "core/data/frmSearch.h"
#include "core/frmShortcuts.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"
#include "jobs/JobNotesView.h"
#include "jobs/JobTotalsView.h"
#include "jobs/frmCustomerAE.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ListView.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/VbInput.h"
#include "tests/support/ErrorLogFile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/JobTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class FrmCurtainsTest : public test::JobTest {
protected:
    void SetUp() override {
        JobTest::SetUp();
        start();
    }
    // Triggers the "mnuOrders" menu item and returns the window that is then the main window's
    // active child. EXPECT_NE is used here because gtest's ASSERT macros only work in functions
    // returning void. Calling open() again while the list is open brings the same window forward,
    // which the menu-keys test checks by comparing addresses.
    FrmCurtains& open() {
        main->MenuItem("mnuOrders")->trigger();
        auto* list = qobject_cast<FrmCurtains*>(main->ActiveChild());
        EXPECT_NE(list, nullptr);
        return *list;
    }
    // One column of the rows on screen, columns numbered from 1; the order id by default.
    static QStringList rows(const FrmCurtains& list, int column = 1) {
        // Items and columns are both numbered from 1. Column 1 is the item's own text, and any
        // other column n is SubItems(n - 1). For example, rows(list, 2) reads SubItems(1), which
        // the tests use for the customer name.
        QStringList out;
        for (int i = 1; i <= list.lvList->ListItems().Count(); ++i) {
            const ui::ListItem* item = list.lvList->ListItems().Item(i);
            out << (column == 1 ? item->Text() : item->SubItems(column - 1));
        }
        return out;
    }
    // The preset search the next quick search opens: checked, then applied.
    static void expectQuickSearch(const QString& field, const QString& value) {
        // Queues a handler for the next modal dialog, so it must be called before the key or click
        // that opens the quick search. The handler casts the dialog to AutoSearch and checks the
        // preset. The field must be fixed to `field` and disabled, out of 4 fields in all. The
        // operation must be "contains" and locked, and the filter must hold `value`. Form_Activate
        // then runs the search, and the dialog's result is handed back as the modal outcome.
        ui::PushModalHandler([field, value](QDialog& d) {
            auto& search = dynamic_cast<AutoSearch&>(d);
            EXPECT_EQ(search.cmbFields->currentText(), field);
            EXPECT_FALSE(search.cmbFields->isEnabled());
            EXPECT_EQ(search.cmbFields->count(), 4);
            EXPECT_EQ(search.cmbOperation[0]->currentText(), "contains");
            EXPECT_FALSE(search.cmbOperation[0]->isEnabled());
            EXPECT_EQ(search.txtFilter[0]->text(), value);
            search.Form_Activate();
            return search.result();
        });
    }
    // Setting the selection alone does not run the form's click handling, so lvList_Click is
    // called directly. This updates what a user's click would, such as lblCurrentRecord and Text5
    // in the selection test.
    static void select(FrmCurtains& list, int row) {
        list.lvList->SetSelectedItem(list.lvList->ListItems().Item(row));
        list.lvList_Click();
    }
};

TEST_F(FrmCurtainsTest, F2OpensTheOrdersWithTheirColumnsAndVerbs) {
    // F2 is pressed as a key sequence on the main window, so this checks the global shortcut
    // rather than a direct call.
    press(QKeySequence(Qt::Key_F2));
    auto* list = qobject_cast<FrmCurtains*>(main->ActiveChild());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), "Orders");
    QStringList headers;
    for (int i = 1; i <= list->lvList->ColumnHeaders().Count(); ++i)
        headers << list->lvList->ColumnHeaders().Item(i)->Text();
    // Thirteen headers in display order, including both "OrderID" at the front and "Order ID" at
    // the end.
    EXPECT_EQ(headers,
              (QStringList{"OrderID", "Name", "cusID", "Description", "Status", "TotalPrice", "Paid To Date",
                           "Balance", "Created", "Fitting Date", "Completion Date", "Source", "Order ID"}));
    EXPECT_EQ(list->Config().pageSize, 200);
    EXPECT_FALSE(list->Text1->isVisible());
    QString shown;
    // Toolbar buttons 3 to 9 are encoded one letter each, 't' for visible and 'f' for hidden.
    // "tttttft" therefore means every one of them is shown except button 8.
    for (int b = 3; b <= 9; ++b)
        shown += main->tbMenu->Button(b)->isVisible() ? QLatin1Char('t') : QLatin1Char('f');
    EXPECT_EQ(shown, "tttttft");
    main->mnuRAC_Click();
    // settle() lets the events queued by mnuRAC_Click run before the shortcuts window is opened.
    settle();

    main->ShowShortcuts();
    auto* shortcuts = qobject_cast<frmShortcuts*>(main->ActiveChild());
    ASSERT_NE(shortcuts, nullptr);
    // Looks for the shortcuts entry keyed "FrmCurtains", checks its caption carries the key, and
    // double-clicks it. If no entry had that key, the shortcuts window would stay active and the
    // final check would fail.
    for (int i = 0; i < shortcuts->lvMenu->count(); ++i)
        if (frmShortcuts::EntryKey(shortcuts->lvMenu->item(i)) == "FrmCurtains") {
            EXPECT_EQ(shortcuts->lvMenu->item(i)->text(), "Orders F2");
            shortcuts->lvMenu_DblClick(shortcuts->lvMenu->item(i));
        }
    EXPECT_NE(qobject_cast<FrmCurtains*>(main->ActiveChild()), nullptr);
}

TEST_F(FrmCurtainsTest, QuickSearchesFindTheTextAnywhereAndTakeItLiterally) {
    // Job numbers become order ids as "OR-" plus five digits, so job 12 shows as OR-00012 and job
    // 120 as OR-00120.
    addJob(12, "Smith");
    addJob(13, "Smithers");
    addJob(120, "Brown");
    addJob(5, "50% Off");
    addJob(6, "500 Club");
    FrmCurtains& list = open();

    expectQuickSearch("OrderID", "12");
    // The box holds " 12 " with spaces, yet the preset dialog must show "12", so the text is
    // trimmed before it reaches the search.
    list.Text2->setText(" 12 ");
    QTest::keyClick(list.Text2, Qt::Key_Return);
    // The search is "contains", not "equals", so "12" finds both OR-00120 and OR-00012.
    EXPECT_EQ(rows(list), (QStringList{"OR-00120", "OR-00012"}));

    expectQuickSearch("Name", "Smi");
    list.Text3->setText("Smi");
    QTest::keyClick(list.Text3, Qt::Key_Return);
    EXPECT_EQ(rows(list, 2), (QStringList{"Smith", "Smithers"}));

    expectQuickSearch("Name", "50%");
    list.Text3->setText("50%");
    // Calls the key-press handler directly, covering the same Return path that a real key click
    // takes in the Name search above.
    list.Text3_KeyPress(vb::vbKeyReturn);
    // "50%" is matched as written, so "500 Club" is left out. The percent sign is not treated as a
    // wildcard.
    EXPECT_EQ(rows(list, 2), QStringList{"50% Off"});

    expectQuickSearch("OrderID", "OR-00013");
    list.Text4->setText("OR-00013");
    // The Command1 button runs the order id search on Text4's text, the same as Return does in the
    // other boxes.
    list.Command1->click();
    EXPECT_EQ(rows(list), QStringList{"OR-00013"});

    // Other keys are typed as usual.
    QTest::keyClicks(list.Text2, "7");
    // The search leaves Text2 as typed, so " 12 " is still there and the "7" is appended after it.
    EXPECT_EQ(list.Text2->text(), " 12 7");
}

// The main menu's keys reach their items from the list's search box, as the menu shows them,
// also the keys a box takes for its own editing where the desktop's key scheme has them (Ctrl+E
// "end of line", Ctrl+A "select all"): typed there, Ctrl+E asks the exit question and ends the
// program on Yes, and Ctrl+A opens the customer accounts. The box is left as it was.
TEST_F(FrmCurtainsTest, MenuKeysTypedInTheSearchBoxReachTheMenu) {
    FrmCurtains& list = open();
    // Menu shortcuts only fire in the active window, so the main window is shown and the test
    // waits until it is active before any key is sent.
    main->show();
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    // Each call puts "Smith" in the search box with the cursor after the first letter and then
    // types Ctrl plus `key`. Afterwards the text, cursor and empty selection must be unchanged.
    // This shows the box did not take the key for its own "end of line" or "select all".
    const auto typeInSearchBox = [&](Qt::Key key) {
        list.Text3->setFocus();
        list.Text3->setText("Smith");
        list.Text3->setCursorPosition(1);
        QTest::keyClick(list.Text3, key, Qt::ControlModifier);
        EXPECT_EQ(list.Text3->text(), "Smith");
        EXPECT_EQ(list.Text3->cursorPosition(), 1);
        EXPECT_FALSE(list.Text3->hasSelectedText());
    };
    const QString exitQuestion = "This will close the application.Do you want to proceed?";

    // Answering No first shows that the exit question is asked and that the program keeps running.
    prompts().answerMsg(vb::vbNo);
    typeInSearchBox(Qt::Key_E);
    EXPECT_EQ(prompts().messages(), QStringList{exitQuestion});
    prompts().clear();

    typeInSearchBox(Qt::Key_A);
    // Ctrl+A opens the "FrmPayments" form; the window's name is checked, not its contents.
    EXPECT_NE(ui::FindForm("FrmPayments"), nullptr);
    EXPECT_EQ(&open(), &list); // brought forward again

    prompts().answerMsg(vb::vbYes);
    // With Yes, the test support raises ProgramEnded where the program would end.
    EXPECT_THROW(typeInSearchBox(Qt::Key_E), test::ProgramEnded);
    EXPECT_EQ(prompts().messages(), QStringList{exitQuestion});
}

TEST_F(FrmCurtainsTest, EveryCaptionSearchesItsColumn) {
    addJob(1, "Able");
    addJob(2, "Baker");
    // Only job 2 gets values in the Payments, Marketing, Ext16 and Ext15 fields. Each caption's
    // search can therefore only find "Baker" if that caption reads the matching field.
    setJob(2, "Payments", "150.00");
    setJob(2, "Marketing", "Web");
    setJob(2, "Ext16", "03-Mar-2026");
    setJob(2, "Ext15", "04-Apr-2026");
    FrmCurtains& list = open();
    for (const auto& [caption, value] : {std::pair{"Paid To Date", "150"},
                                         {"Source", "web"},
                                         {"Fitting Date", "Mar"},
                                         {"Completion Date", "Apr"}}) {
        // Refresh comes first in each round so every search starts from the refreshed list rather
        // than the previous round's result.
        list.CommandPass("Refresh");
        // The modal handler picks the caption in frmSearch, types the value in the first filter
        // and presses OK.
        ui::PushModalHandler([caption, value](QDialog& d) {
            auto& search = dynamic_cast<frmSearch&>(d);
            search.cmbFields->setCurrentText(caption);
            search.txtFilter[0]->setText(value);
            search.cmdOk_Click();
            return search.result();
        });
        list.CommandPass("Search");
        EXPECT_EQ(rows(list, 2), QStringList{"Baker"}) << caption;
    }
}

TEST_F(FrmCurtainsTest, TheSelectionNamesItsPlaceInTheWholeListAndItsOrder) {
    // The 201 inserts run inside one transaction.
    CN.Execute("BEGIN");
    for (int pk = 1; pk <= 201; ++pk)
        addJob(pk, QStringLiteral("Name %1").arg(pk, 3, 10, QLatin1Char('0')));
    CN.Execute("COMMIT");
    FrmCurtains& list = open();
    // With a page size of 200, the first page holds rows 1 to 200 and btnNext leaves only the
    // 201st.
    EXPECT_EQ(list.lvList->ListItems().Count(), 200);
    list.btnNext_Click();
    ASSERT_EQ(list.lvList->ListItems().Count(), 1);
    select(list, 1);
    // The label gives the row's place in the whole list, 201, not its place on the page, which is
    // 1.
    EXPECT_EQ(list.lblCurrentRecord->text(), "Selected Record: 201");
    EXPECT_EQ(list.Text5->text(), "OR-00201");
}

TEST_F(FrmCurtainsTest, TheTotalAddsThePricesOnScreen) {
    FrmCurtains& list = open();
    prompts().clear();
    EXPECT_EQ(list.Text1->text(), "0.00");
    // The jobs are added after the list has loaded, so they are not yet on screen.
    addJob(1, "Able", "1,920.00");
    addJob(2, "Baker", "80.00");
    list.CommandPass("Print");
    EXPECT_EQ(list.Text1->text(), "0.00"); // Print only totals what is on screen
    list.CommandPass("Refresh");
    // 1,920.00 plus 80.00 totals 2,000.00 once Refresh has loaded both rows.
    EXPECT_EQ(list.Text1->text(), "2,000.00");
    EXPECT_TRUE(prompts().shown().empty());
}

TEST_F(FrmCurtainsTest, DeletingAJobAsksForAnAdministratorAJobNotPostedAndAYes) {
    // One deletion attempt per case. `level` is the user level set first and `rows` says whether
    // job 1 exists. `posted` is that job's posted flag, and `removed` deletes the job after it is
    // selected. `answers` are queued for the prompts in order, `last` is the final prompt expected
    // and `left` is the PKs still in the table.
    struct Case {
        const char* name;
        const char* level;
        bool rows;
        const char* posted;
        bool removed;
        std::vector<int> answers;
        const char* last;
        QStringList left;
    };
    const Case cases[] = {
        {"operator",
         "Operator",
         true,
         "N",
         false,
         {vb::vbOK},
         "Admin rights are needed to use this option.",
         {"1"}},
        {"operator, empty",
         "Operator",
         false,
         "N",
         false,
         {vb::vbOK},
         "Admin rights are needed to use this option.",
         {}},
        {"empty", "Admin", false, "N", false, {vb::vbOK}, "No record to delete.", {}},
        {"posted",
         "Admin",
         true,
         "Y",
         false,
         {vb::vbOK},
         "The selected estimate record cannot be delete because it "
         "has already been posted to a customers invoice.",
         {"1"}},
        {"removed",
         "Admin",
         true,
         "N",
         true,
         {vb::vbOK},
         "This record has been removed by other user.Click 'OK' "
         "button to refresh the records.",
         {}},
        {"answered no",
         "Admin",
         true,
         "N",
         false,
         {vb::vbNo},
         "Are you sure you want to delete the selected "
         "record?\r\n\r\nWARNING: You cannot undo this operation.",
         {"1"}},
        {"deleted",
         "Admin",
         true,
         "N",
         false,
         {vb::vbYes, vb::vbOK},
         "Record has been successfully deleted.",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case shares one database and one list window, so the table is emptied first.
        CN.Execute("DELETE FROM tbl_AR_Curtains");
        if (c.rows)
            addJob(1, "Able", "10.00", QString::fromLatin1(c.posted));
        SetUserLevel(QString::fromLatin1(c.level));
        FrmCurtains& list = open();
        // open() may return the list left from the previous case, so Refresh reloads it from the
        // table as this case prepared it.
        list.CommandPass("Refresh");
        if (c.rows)
            select(list, 1);
        if (c.removed)
            CN.Execute("DELETE FROM tbl_AR_Curtains");
        prompts().clear();
        for (int a : c.answers)
            prompts().answerMsg(a);
        list.CommandPass("Delete");
        EXPECT_EQ(lastPrompt(), QString::fromLatin1(c.last));
        EXPECT_EQ(column("SELECT PK FROM tbl_AR_Curtains"), c.left);
        // Only the operator cases are checked for the "Access Denied" title.
        if (QString::fromLatin1(c.level) == "Operator") {
            EXPECT_EQ(prompts().shown().back().title, "Access Denied");
        }
    }
}

// On a full disk a job's delete and a new job's number are said to find the disk full, in the
// user's words, and nothing changes; the error log keeps the detail of each.
TEST_F(FrmCurtainsTest, AFullDiskIsSaidToBeFullWhenAJobIsDeletedOrANewOneNumbered) {
    setNextJobNumber(40);
    addJob(1, "Able");
    SetUserLevel("Admin");
    FrmCurtains& list = open();
    select(list, 1);
    {
        // The full disk applies to tbl_AR_Curtains only for the life of `full`. The block ends it,
        // so the checks after it run against a writable database.
        const test::FullDisk full("tbl_AR_Curtains");
        prompts().clear();
        // Yes answers the delete confirmation and OK dismisses the disk-full message.
        prompts().answerMsg(vb::vbYes);
        prompts().answerMsg(vb::vbOK);
        main->tbMenu_ButtonClick("Delete");
    }
    EXPECT_EQ(lastPrompt(),
              "The disk is full, so the deletion of the job was not saved; free some space and try again");
    EXPECT_EQ(prompts().shown().back().style, vb::vbExclamation);
    EXPECT_EQ(column("SELECT PK FROM tbl_AR_Curtains"), QStringList{"1"});
    {
        // This time the number table is full. The New button then cannot advance the next job
        // number, which must stay at 40.
        const test::FullDisk full("TBL_GENERATOR");
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        main->tbMenu_ButtonClick("New"); // the strict modal runner fails on any editor
    }
    EXPECT_EQ(prompts().messages(),
              QStringList{
                  "The disk is full, so the new job's number was not saved; free some space and try again"});
    EXPECT_EQ(column("SELECT NextNo FROM TBL_GENERATOR WHERE TableName = 'tbl_AR_Curtains'"),
              QStringList{"40"});
    // Splitting on '\n' keeps each line's '\r' and leaves an empty element after the final
    // newline. The two newest entries are therefore the third-last and second-last elements.
    const QList<QByteArray> logged = test::ErrorLogText().split('\n');
    ASSERT_GE(logged.size(), 3);
    // Each log entry ends with the database's error text, the form and the method, separated by
    // "~~~~~".
    EXPECT_TRUE(logged[logged.size() - 3].endsWith(
        "~~~~~database or disk is full~~~~~FrmCurtains~~~~~CommandPass\r"));
    EXPECT_TRUE(logged[logged.size() - 2].endsWith(
        "~~~~~database or disk is full~~~~~FrmCurtainsAE~~~~~NewOrderID\r"));
}

TEST_F(FrmCurtainsTest, EditingAJobRemovedMeanwhileRefreshesTheListWithoutAnEditor) {
    addJob(1, "Able");
    addJob(2, "Baker");
    FrmCurtains& list = open();
    select(list, 2);
    // Job 2 is removed after it was selected, as if by another user.
    CN.Execute("DELETE FROM tbl_AR_Curtains WHERE PK = 2");
    prompts().answerMsg(vb::vbOK);
    list.CommandPass("Edit"); // the strict modal runner fails on any editor
    EXPECT_EQ(lastPrompt(),
              "This record has been removed by other user.Click 'OK' button to refresh the records.");
    // After the message the list is refreshed, so only job 1 remains on screen.
    EXPECT_EQ(rows(list, 2), QStringList{"Able"});
}

TEST_F(FrmCurtainsTest, EnterAndADoubleClickInTheListEditTheSelectedJob) {
    addJob(4, "Able");
    FrmCurtains& list = open();
    select(list, 1);
    // Two handlers are queued, one for Enter and one for the double-click. Each expects the editor
    // in State 1 on PK 4 and rejects it so nothing is saved.
    for (int i = 0; i < 2; ++i)
        ui::PushModalHandler([](QDialog& d) {
            auto& editor = dynamic_cast<FrmCurtainsAE&>(d);
            EXPECT_EQ(editor.State, 1);
            EXPECT_EQ(editor.PK, 4);
            return int(QDialog::Rejected);
        });
    QTest::keyClick(list.lvList, Qt::Key_Return);
    list.lvList_DblClick();
    // Zero pending handlers proves both gestures opened the editor.
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
}

// A job's life through the main window: made for a new customer, found and reopened.
TEST_F(FrmCurtainsTest, AJobForANewCustomerIsSavedFoundAndReopenedWithEveryValue) {
    // The next job number 40 becomes both "OR-00040" and PK 40. The next customer number 8 becomes
    // the new customer's "C00008", and the company rate 20 becomes the job's fixed VAT rate.
    setNextJobNumber(40);
    setNextCustomerNumber(8);
    setCompanyRate("20");
    addJob(3, "Other");
    main->MenuItem("mnuOrders")->trigger();
    auto* list = qobject_cast<FrmCurtains*>(main->ActiveChild());
    ASSERT_NE(list, nullptr);

    ui::PushModalHandler([](QDialog& d) {
        auto& e = dynamic_cast<FrmCurtainsAE&>(d);
        EXPECT_EQ(e.Details->txtEntry[0]->text(), "OR-00040");
        // cmdNew_Click opens the customer editor while the job editor is still open. Its handler,
        // queued by expectNewCustomerForJob, is taken second.
        e.Details->cmdNew_Click(); // the customer editor below
        e.Details->TxtDes->setText("Lounge curtains");
        e.Details->TxtSource->setText("Web");
        e.Details->TxtCompletionDate->setText("01-Mar-2026");
        e.Details->TxtFittingDate->setText("02-Mar-2026");
        e.Notes->txtEntry7->setPlainText("Measure twice\nCut once");
        e.Details->CheckList1[2]->setChecked(true);
        e.Details->Option1[2]->click();
        e.txtBudget->setText("1250");
        // setText does not move focus, so the lost-focus handler is called directly. This is what
        // turns "1250" into the "1,250.00" found when the job is reopened.
        e.txtBudget_LostFocus();
        e.cmdSave_Click();
        return e.result();
    });
    expectNewCustomerForJob();
    main->tbMenu_ButtonClick("New");
    // After the save, Text4 holds the new order id. The quick search below takes it as its preset
    // value.
    EXPECT_EQ(list->Text4->text(), "OR-00040");
    EXPECT_EQ(rows(*list, 2), (QStringList{"Other", "Zoe Brown"}));

    expectQuickSearch("OrderID", "OR-00040");
    list->Command1_Click();
    ASSERT_EQ(rows(*list), QStringList{"OR-00040"});
    select(*list, 1);

    // Reopening checks each value the first editor typed or the customer editor supplied, read
    // back from the database. This includes the address joined as house number, road and post
    // code, the status "JOB LIVE" and the posted flag "N".
    ui::PushModalHandler([](QDialog& d) {
        auto& e = dynamic_cast<FrmCurtainsAE&>(d);
        EXPECT_EQ(e.PK, 40);
        const std::pair<QLineEdit*, const char*> expected[] = {{e.Details->txtEntry[0], "OR-00040"},
                                                               {e.Details->txtEntry[1], "Zoe Brown"},
                                                               {e.Details->TxtTitle, "Mrs"},
                                                               {e.Details->CusID, "C00008"},
                                                               {e.txtNCus, "8"},
                                                               {e.Details->HouseNo, "4"},
                                                               {e.Details->Address1, "Elm Road"},
                                                               {e.Details->PostCode, "ZZ1 1ZZ"},
                                                               {e.Details->TxtCusTN, "0456"},
                                                               {e.Details->Text15, "zoe@example.com"},
                                                               {e.txtCusAdd, "4, Elm Road, ZZ1 1ZZ"},
                                                               {e.Details->TxtDes, "Lounge curtains"},
                                                               {e.Details->TxtSource, "Web"},
                                                               {e.Details->TxtCompletionDate, "01-Mar-2026"},
                                                               {e.Details->TxtFittingDate, "02-Mar-2026"},
                                                               {e.txtBudget, "1,250.00"},
                                                               {e.Details->TextStatus, "JOB LIVE"},
                                                               {e.Totals->TxtFixedVatRate, "20"},
                                                               {e.TxtPosted, "N"}};
        for (const auto& [box, value] : expected)
            EXPECT_EQ(box->text(), value) << box->objectName().toStdString();
        EXPECT_EQ(e.Notes->txtEntry7->toPlainText(), "Measure twice\nCut once");
        EXPECT_TRUE(e.Details->CheckList1[2]->isChecked());
        EXPECT_TRUE(e.Details->Option1[2]->isChecked());
        // The customer picker stays hidden because the job already has a customer.
        EXPECT_TRUE(e.Details->nsdCustomer->isHidden());
        return int(QDialog::Rejected);
    });
    main->tbMenu_ButtonClick("Edit");
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
}

} // namespace
