// The three customer lists on the main database, opened from the main window.
#include "core/AdminRights.h"
#include "core/data/frmSearch.h"
#include "core/frmShortcuts.h"
#include "core/model/EditorMessages.h"
#include "jobs/frmCustomer.h"
#include "jobs/frmCustomerAE.h"
#include "jobs/frmCustomerWB.h"
#include "jobs/frmNCustomer.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusBar.h"
#include "tests/support/CustomerTest.h"
#include "tests/support/WhileAsked.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The base SetUp runs first and start() second, so every test begins with `main` ready to open
// lists from its menu.
class CustomerListsTest : public test::CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        start();
    }

    // EXPECT_NE is used instead of ASSERT_NE because gtest's ASSERT macros work only in functions
    // that return void.
    template <class List> List& open(const char* menuItem) {
        main->MenuItem(QString::fromLatin1(menuItem))->trigger();
        auto* list = qobject_cast<List*>(main->ActiveChild());
        EXPECT_NE(list, nullptr) << menuItem;
        return *list;
    }
    // One column of the rows on screen, columns numbered from 1; the name by default.
    static QStringList rows(const ListWindow& list, int column = 2) {
        QStringList out;
        // List items and column headers are numbered from 1. Column 1 is the item's own text, and
        // column n > 1 is SubItems(n - 1).
        for (int i = 1; i <= list.lvList->ListItems().Count(); ++i) {
            const ui::ListItem* item = list.lvList->ListItems().Item(i);
            out << (column == 1 ? item->Text() : item->SubItems(column - 1));
        }
        return out;
    }
    static QStringList headers(const ListWindow& list) {
        QStringList out;
        for (int i = 1; i <= list.lvList->ColumnHeaders().Count(); ++i)
            out << list.lvList->ColumnHeaders().Item(i)->Text();
        return out;
    }
    // This builds a seven-letter mask, t for visible and f for hidden, over toolbar buttons 3 to
    // 9. A list showing all but button 8 reads "tttttft".
    QString verbsShown() const {
        QString shown;
        for (int b = 3; b <= 9; ++b)
            shown += main->tbMenu->Button(b)->isVisible() ? QLatin1Char('t') : QLatin1Char('f');
        return shown;
    }
    // The search dialog the next verb opens: `value` searched in the column `field`.
    static void search(const QString& field, const QString& value) {
        // The handler is pushed for the next modal dialog, so it must be queued before the verb
        // that opens it. It picks the field, fills the first filter box, presses OK and hands back
        // the dialog's result.
        ui::PushModalHandler([field, value](QDialog& d) {
            auto& dialog = dynamic_cast<frmSearch&>(d);
            dialog.cmbFields->setCurrentText(field);
            dialog.txtFilter[0]->setText(value);
            dialog.cmdOk_Click();
            return dialog.result();
        });
    }
    // The customer editor the next verb opens, acted on by `act`.
    static void withEditor(std::function<void(frmCustomerAE&)> act) {
        // The editor's own result is returned, so whatever `act` pressed, Save or Cancel, decides
        // what the opening list sees.
        ui::PushModalHandler([act](QDialog& d) {
            act(dynamic_cast<frmCustomerAE&>(d));
            return d.result();
        });
    }
};

TEST_F(CustomerListsTest, EachListOpensFromItsMenuItemWithItsStatementColumnsAndVerbs) {
    struct Case {
        const char* menuItem;
        const char* name;
        const char* caption;
        const char* title;
        const char* statement;
        int pageSize;
        QStringList headers;
        const char* mask;
    };
    const Case cases[] = {
        {"mnuManageCustomers",
         "frmCustomer",
         "Customer Records",
         "Customer Records",
         "SELECT CustomerID, Title, Name, HouseNo, Address1, PostCode, ContactNo, ContactPerson, Email, PK "
         "FROM "
         "tbl_AR_Customer ORDER BY Name ASC",
         75,
         {"Customer ID", "Title", "Name", "HouseNo", "Address1", "Post Code", "ContactNo", "Contact Person",
          "Email"},
         "tttttft"},
        {"mnuCustomersWB",
         "frmCustomerWB",
         "Customers with Balance",
         "Customers with Balance",
         "SELECT CustomerID, Name, Address,PostCode, ContactPerson,TotalDebt,PrevPaid,Balance,ContactNo, PK "
         "FROM "
         "tbl_AR_Customer WHERE Balance>0 ORDER BY Name ASC",
         200,
         {"Customer ID", "Name", "Address", "PostCode", "Contact Person", "TotalDebt", "PrevPaid", "Balance",
          "ContactNo"},
         "fttftft"},
        {"mnuNewCustomers",
         "frmNCustomer",
         "New Customer Records",
         "New Customer  Records",
         "SELECT CustomerID, Name, Address, Address1, Address2, PostCode, ContactPerson,Status, PK FROM "
         "tbl_AR_Customer WHERE Status='New' ORDER BY Name ASC",
         75,
         {"Customer ID", "Name", "Address", "Address1", "Address2", "Post Code", "Contact Person", "Status"},
         "fftftft"},
    };
    // The two hidden items are hidden still; only their shortcuts and code reach them.
    EXPECT_FALSE(main->MenuItem("mnuCustomersWB")->isVisible());
    // Both items are still triggered below even though they are hidden.
    EXPECT_FALSE(main->MenuItem("mnuNewCustomers")->isVisible());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main->MenuItem(c.menuItem)->trigger();
        auto* list = qobject_cast<ListWindow*>(main->ActiveChild());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->objectName(), c.name);
        EXPECT_EQ(list->windowTitle(), c.caption);
        EXPECT_EQ(list->lblTitle->text(), c.title);
        // Each list's parent is its MDI sub-window, which opens maximized.
        EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(list->parentWidget())->isMaximized());
        // The statement and page size are checked as set, so any change to the SQL text, including
        // its odd spacing, must be made here too.
        EXPECT_EQ(list->Parser().SQLStatement(), c.statement);
        EXPECT_EQ(list->Config().pageSize, c.pageSize);
        EXPECT_EQ(headers(*list), c.headers);
        EXPECT_EQ(verbsShown(), c.mask);
        // The database starts with no customers, so every list shows an empty range.
        EXPECT_EQ(list->lblPageInfo->text(), "Record 0 - 0 of 0");
    }
    EXPECT_EQ(main->lvWin->topLevelItemCount(), 4); // the shortcut window and the three lists
}

TEST_F(CustomerListsTest, F4AndTheShortcutIconOpenTheCustomerRecords) {
    press(QKeySequence(Qt::Key_F4));
    ASSERT_NE(main->ActiveChild(), nullptr);
    EXPECT_EQ(main->ActiveChild()->objectName(), "frmCustomer");
    main->mnuRAC_Click();
    settle();

    main->ShowShortcuts();
    auto* shortcuts = qobject_cast<frmShortcuts*>(main->ActiveChild());
    ASSERT_NE(shortcuts, nullptr);
    // The icon is found by its entry key and not by its position in the shortcut list.
    QListWidgetItem* icon = nullptr;
    for (int i = 0; i < shortcuts->lvMenu->count(); ++i)
        if (frmShortcuts::EntryKey(shortcuts->lvMenu->item(i)) == "frmCustomer")
            icon = shortcuts->lvMenu->item(i);
    ASSERT_NE(icon, nullptr);
    // The icon's text joins the caption and the key that opens the same list.
    EXPECT_EQ(icon->text(), "Customer Records F4");
    // Double-clicking the icon must open the customer records again.
    shortcuts->lvMenu_DblClick(icon);
    EXPECT_NE(qobject_cast<frmCustomer*>(main->ActiveChild()), nullptr);
}

TEST_F(CustomerListsTest, TheBalanceListTotalsTheRowsOnScreenAfterEveryPageSearchAndRefresh) {
    auto& list = open<frmCustomerWB>("mnuCustomersWB");
    EXPECT_EQ(list.Text1->text(), "0.00");
    EXPECT_FALSE(list.btnNext->isEnabled());
    // On an empty list, Edit has no row to open, so no editor handler is queued.
    list.CommandPass("Edit"); // an empty list: no editor

    addCustomer(1, "Smith", 1250);
    addCustomer(2, "Adams", 50);
    addCustomer(3, "Nobody", 0);
    addCustomer(4, "Credit", -5);
    addCustomer(5, "Unknown"); // Null
    addCustomer(6, "Smithson", 0);
    // Only Balance > 0 passes, so just Smith (1250) and Adams (50) remain. Zero, -5, Null and
    // Smithson's 0 are left out. The rows are sorted by name and the total is 1,300.00.
    list.CommandPass("Refresh");
    EXPECT_EQ(rows(list), (QStringList{"Adams", "Smith"}));
    // SubItems(7) is the eighth column, Balance, on the second row, Smith. It is shown with a
    // thousands separator.
    EXPECT_EQ(list.lvList->ListItems().Item(2)->SubItems(7), "1,250.00");
    EXPECT_EQ(list.Text1->text(), "1,300.00");

    // A search stays among the customers with a balance.
    search("Name", "Smith");
    // mnuRAS_Click is the verb that opens the search queued above. Smithson also matches "Smith",
    // but with a balance of 0 it stays out.
    main->mnuRAS_Click();
    EXPECT_EQ(rows(list), QStringList{"Smith"});
    EXPECT_EQ(list.Text1->text(), "1,250.00");

    // A balance paid off still shows until the list is read again.
    CN.Execute("UPDATE tbl_AR_Customer SET Balance = 0 WHERE PK = 1");
    EXPECT_EQ(rows(list), QStringList{"Smith"});
    list.CommandPass("Refresh");
    // After the refresh Smith's balance is 0, so only Adams and his 50.00 remain.
    EXPECT_EQ(rows(list), QStringList{"Adams"});
    EXPECT_EQ(list.Text1->text(), "50.00");

    // 200 a page: the total is the page's.
    for (int pk = 10; pk < 210; ++pk)
        addCustomer(pk, QStringLiteral("Z%1").arg(pk), 1);
    list.CommandPass("Refresh");
    QCoreApplication::processEvents(); // the count that follows a full first page
    EXPECT_EQ(list.lblPageInfo->text(), "Record 1 - 200 of 201");
    EXPECT_EQ(list.Text1->text(), "249.00");
    list.btnNext_Click();
    EXPECT_EQ(list.Text1->text(), "1.00");
}

TEST_F(CustomerListsTest, TheBalanceListEditsTheRowsCustomerAndDoesNothingElse) {
    addCustomer(5, "Smith", 10);
    CN.Execute(
        "UPDATE tbl_AR_Customer SET CustomerID = 'C00009' WHERE PK = 5"); // the key, not the id, counts
    auto& list = open<frmCustomerWB>("mnuCustomersWB");
    // The editor opens in state 1 for the selected row in BalanceList mode, with the name in
    // txtEntry[2]. Saving there changes the stored name.
    withEditor([](frmCustomerAE& e) {
        EXPECT_EQ(e.State, 1);
        EXPECT_EQ(e.PK, 5);
        EXPECT_EQ(e.Mode(), CustomerEditorMode::BalanceList);
        EXPECT_EQ(e.txtEntry[2]->text(), "Smith");
        e.txtEntry[2]->setText("Smyth");
        e.cmdSave_Click();
    });
    // Answers are queued before the action that shows the box. This one acknowledges the save
    // message.
    prompts().answerMsg(vb::vbOK);
    list.lvList_DblClick();
    EXPECT_EQ(stored(5, "Name"), "Smyth");
    EXPECT_EQ(rows(list), QStringList{"Smith"}); // not read again after the editor

    for (const char* verb : {"New", "Delete", "Print"})
        list.CommandPass(verb); // no editor, no question

    // The rows are removed under the list. Edit on the stale row reports the removal and, after
    // OK, reads the list again to empty.
    CN.Execute("DELETE FROM tbl_AR_Customer");
    prompts().answerMsg(vb::vbOK);
    list.CommandPass("Edit");
    EXPECT_EQ(lastPrompt(),
              "This record has been removed by other user.Click 'OK' button to refresh the records.");
    EXPECT_TRUE(rows(list).isEmpty());
}

TEST_F(CustomerListsTest, TheNewCustomersListOnlySearchesRefreshesAndCloses) {
    // Smithers matches the search but is "Old", so the list, which holds only "New" customers,
    // never shows him.
    addCustomer(1, "Smith", db::Variant(), "New");
    addCustomer(2, "Smithers", db::Variant(), "Old");
    addCustomer(3, "Jones", db::Variant(), "New");
    auto& list = open<frmNCustomer>("mnuNewCustomers");
    EXPECT_EQ(rows(list), (QStringList{"Jones", "Smith"}));
    search("Name", "Smith");
    main->mnuRAS_Click();
    EXPECT_EQ(rows(list), QStringList{"Smith"}); // never a customer who is not new
    // The four verbs and the double-click do nothing on this list. No handler or answer is queued
    // for them.
    for (const char* verb : {"New", "Edit", "Delete", "Print"})
        list.CommandPass(verb);
    list.lvList_DblClick();
    // Refresh reads the list again without the earlier search, which brings back both new
    // customers.
    list.CommandPass("Refresh");
    EXPECT_EQ(rows(list).size(), 2);
    list.CommandPass("Close");
    // settle() lets the close finish before the active child is checked.
    settle();
    EXPECT_EQ(qobject_cast<frmNCustomer*>(main->ActiveChild()), nullptr);
}

TEST_F(CustomerListsTest, ACustomerWhoOwesMoneyCannotBeDeletedAndTheBalanceIsCheckedFirst) {
    struct Case {
        db::Variant balance;
        const char* level;
        QString refusal; // "" when the delete is confirmed
    };
    const QString owes = "The selected Customers record cannot be remove or void\n"
                         "because the customers account has an outstanding Balance.";
    const auto unread = [](const char* text) {
        return QStringLiteral(
                   "\"Balance\" of customer C00005 holds \"%1\", which is not a figure that can be "
                   "counted. Put it right before a total worked from it is saved or printed.")
            .arg(QLatin1String(text));
    };
    // The balance is checked before the rights, so an Operator whose customer owes 0.01 sees the
    // balance refusal. Only with nothing owed does the missing Admin right show. Zero, negative
    // and Null balances are deleted. Text that reads as a figure counts as one, but text that does
    // not is named in the refusal.
    const Case cases[] = {
        {0, "Admin", ""},
        {-5, "Admin", ""},
        {db::Variant(), "Admin", ""}, // an empty balance counts as 0
        {0.01, "Admin", owes},
        {"1,250.00", "Admin", owes}, // a balance kept as text
        {0.01, "Operator", owes},    // the balance before the administrator
        {0, "Operator", "Admin rights are needed to use this option."},
        // a balance stored as no figure may hide a debt: named, never read as 0
        {"abc", "Admin", unread("abc")},
        {"12abc", "Operator", unread("12abc")},
    };
    auto& list = open<frmCustomer>("mnuManageCustomers");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.balance.Text().toStdString());
        // Each case starts from a table holding only customer 5, read again into the list before
        // the level is set.
        CN.Execute("DELETE FROM tbl_AR_Customer");
        addCustomer(5, "Smith", c.balance);
        list.CommandPass("Refresh");
        SetUserLevel(c.level);
        prompts().clear();
        if (!c.refusal.isEmpty()) {
            // A refusal shows one critical box, answered OK, and the row stays.
            prompts().answerMsg(vb::vbOK);
            main->tbMenu_ButtonClick("Delete");
            EXPECT_EQ(lastPrompt(), c.refusal);
            EXPECT_EQ(prompts().shown().back().style, vb::vbCritical);
            EXPECT_EQ(stored(5, "Name"), "Smith");
        } else {
            // The first answer confirms the delete question and the second acknowledges the
            // success box.
            prompts().answerMsg(vb::vbYes);
            prompts().answerMsg(vb::vbOK);
            main->tbMenu_ButtonClick("Delete");
            EXPECT_EQ(prompts().shown()[0].title, "Confirm Record Delete");
            EXPECT_EQ(lastPrompt(), "Record has been successfully deleted.");
            EXPECT_EQ(stored(5, "Name"), "<no row>");
            EXPECT_TRUE(rows(list).isEmpty());
        }
    }
}

// A customer or job that other rows still name is not deleted: the list says what uses it and
// the row stays. Customer C00001 has job OR-00001 (1,200.00, 200.00 paid) and its payment.
TEST_F(CustomerListsTest, ARecordOtherRecordsUseIsNotDeletedFromItsList) {
    struct Case {
        const char* menuItem;
        const char* table;
        const char* customerID; // as the job and payment name their customer
        const char* description;
    };
    const char* const kJobAndPayment = "1 job (OR-00001) uses this record\r\n"
                                       "1 payment (TRA20260105-3) uses this record";
    const Case cases[] = {
        {"mnuManageCustomers", "tbl_AR_Customer", "C00001", kJobAndPayment},
        {"mnuManageCustomers", "tbl_AR_Customer", "c00001", kJobAndPayment}, // a code matches in any case
        {"mnuOrders", "tbl_AR_Curtains", "C00001", "1 payment (TRA20260105-3) uses this record"},
    };
    SetUserLevel("Admin");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuItem);
        // The three tables are cleared on each pass, so the job and payment rows are rebuilt for
        // every case.
        for (const char* table : {"tbl_AR_Customer", "tbl_AR_Curtains", "tbl_AR_PaymentAccounts"})
            CN.Execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        addCustomer(1, "Smith", 0, "New");
        test::JobRows::addJob(1, "Smith", "1,200.00");
        test::JobRows::setJob(1, "CusID", QString::fromLatin1(c.customerID));
        test::JobRows::setJob(1, "Payments", "200.00");
        test::JobRows::setJob(1, "Balance", "1,000.00");
        // The payment names both the order and the customer. Deleting the customer finds the job
        // and the payment, and deleting the job finds only the payment.
        CN.Insert("tbl_AR_PaymentAccounts", {{"PK", 3},
                                             {"TransactionNo", "TRA20260105-3"},
                                             {"OrderID", "OR-00001"},
                                             {"CustomersID", QString::fromLatin1(c.customerID)},
                                             {"AmtPaid", "200.00"}});
        main->MenuItem(QString::fromLatin1(c.menuItem))->trigger();
        auto* shown = qobject_cast<ListWindow*>(main->ActiveChild());
        ASSERT_NE(shown, nullptr);
        ListWindow& list = *shown;
        list.CommandPass("Refresh");
        ASSERT_EQ(list.lvList->ListItems().Count(), 1);
        prompts().clear();
        prompts().answerMsg(vb::vbYes);
        prompts().answerMsg(vb::vbOK);
        main->tbMenu_ButtonClick("Delete");
        // Exactly two boxes appear, the confirmation and the refusal, with no success message
        // between them.
        ASSERT_EQ(prompts().shown().size(), 2u);
        EXPECT_EQ(prompts().shown()[0].title, "Confirm Record Delete");
        const test::ShownPrompt& box = prompts().shown()[1];
        EXPECT_EQ(box.title, "Delete Operation Failed!");
        EXPECT_EQ(box.style, vb::vbOKOnly);
        EXPECT_EQ(box.prompt,
                  QStringLiteral("You cannot delete this record because it was used by other records! If you "
                                 "want to delete this record\r\nyou will first have to delete or change the "
                                 "records that currenly used this record as shown bellow.\r\n\r\n") +
                      QString::fromLatin1(c.description));
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PK = 1").arg(c.table)),
                  QStringList{"1"});
        // Both the customer and the job keep their stored fields after the refused delete.
        EXPECT_EQ(stored(1, "CustomerID || ' ' || Name"), "C00001 Smith");
        EXPECT_EQ(test::JobRows::job(1, "CusID || ' ' || TotalPrice || ' ' || Payments"),
                  QString::fromLatin1(c.customerID) + " 1,200.00 200.00");
        EXPECT_EQ(list.lvList->ListItems().Count(), 1);
        list.CommandPass("Close");
        settle();
    }
}

// Another copy changing the record while "Are you sure" is open: the customer now owes
// money, the job has been posted to an invoice. Yes deletes nothing and says the record
// was changed by another user; the list shows it again.
TEST_F(CustomerListsTest, ARecordChangedWhileItsDeleteIsAskedIsKept) {
    const struct {
        const char *menuItem, *table, *change;
    } cases[] = {
        {"mnuManageCustomers", "tbl_AR_Customer", "UPDATE tbl_AR_Customer SET Balance = 250 WHERE PK = 1"},
        {"mnuOrders", "tbl_AR_Curtains", "UPDATE tbl_AR_Curtains SET Posted = 'Y' WHERE PK = 1"},
    };
    SetUserLevel("Admin");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menuItem);
        CN.Execute("DELETE FROM tbl_AR_Curtains");
        CN.Execute("DELETE FROM tbl_AR_Customer");
        addCustomer(1, "Smith", 0, "New");
        test::JobRows::addJob(1, "Smith", "0.00");
        main->MenuItem(QString::fromLatin1(c.menuItem))->trigger();
        auto* shown = qobject_cast<ListWindow*>(main->ActiveChild());
        ASSERT_NE(shown, nullptr);
        shown->CommandPass("Refresh");
        ASSERT_EQ(shown->lvList->ListItems().Count(), 1);
        prompts().clear();
        // otherCopy makes the change through a second connection while the confirmation box is up.
        // acted() later shows it ran once.
        test::WhileAsked otherCopy("Are you sure you want to delete", [&] {
            db::Connection other;
            other.Open(DbPath);
            other.Execute(QString::fromLatin1(c.change));
        });
        prompts().answerMsg(vb::vbYes);
        prompts().answerMsg(vb::vbOK);
        main->tbMenu_ButtonClick("Delete");
        EXPECT_EQ(otherCopy.acted(), 1);
        // After Yes, the delete finds the record changed and reports the save conflict instead of
        // deleting.
        EXPECT_EQ(prompts().messages().last(), msg::kSaveConflict);
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PK = 1").arg(c.table)),
                  QStringList{"1"});
        // The list shows the record again.
        EXPECT_EQ(shown->lvList->ListItems().Count(), 1);
        shown->CommandPass("Close");
        settle();
    }
}

TEST_F(CustomerListsTest, AConflictInTheEditorRefreshesTheOpenCustomerList) {
    addCustomer(5, "Jones");
    auto& list = open<frmCustomer>("mnuManageCustomers");
    // A write made while the editor is open changes the stored name. Save then meets a conflict
    // and keeps the typed "Jonas" in the box before Cancel closes the editor.
    withEditor([](frmCustomerAE& e) {
        CN.Execute("UPDATE tbl_AR_Customer SET Name = 'Smith' WHERE PK = 5");
        e.txtEntry[2]->setText("Jonas");
        e.cmdSave_Click();
        EXPECT_EQ(e.txtEntry[2]->text(), "Jonas");
        e.cmdCancel_Click();
    });
    // OK answers the conflict box.
    prompts().answerMsg(vb::vbOK);
    list.CommandPass("Edit");
    // Column 3 of this list is Name, and it shows the other write's "Smith" because the list was
    // read again after the conflict.
    EXPECT_EQ(rows(list, 3), QStringList{"Smith"});
}

// A customer's whole life through the main window: added, found, changed, deleted.
TEST_F(CustomerListsTest, AddFindEditAndDeleteACustomerFromTheMainWindow) {
    // With the counter at 7, the new customer gets C00007 and PK 7, which the edit below expects.
    setNextCustomerNumber(7);
    addCustomer(1, "Able");
    main->MenuItem("mnuManageCustomers")->trigger();
    auto* list = qobject_cast<frmCustomer*>(main->ActiveChild());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(main->MenuItem("mnuManageCustomers")->text(), "Manage &Customers");

    withEditor([](frmCustomerAE& e) {
        EXPECT_EQ(e.txtEntry[0]->text(), "C00007");
        e.Combo1->setCurrentText("Mrs");
        e.txtEntry[2]->setText("Zoe Brown");
        // txtEntry[7] holds the post code, which is checked after the edit.
        e.txtEntry[7]->setText("AB1 2CD");
        e.cmdSave_Click();
    });
    prompts().answerMsg(vb::vbOK);
    main->tbMenu_ButtonClick("New");
    EXPECT_EQ(lastPrompt(), "New record has been successfully saved.");
    // The rows are sorted by name, so the existing customer comes first.
    EXPECT_EQ(rows(*list, 3), (QStringList{"Able", "Zoe Brown"}));

    // The lowercase "zoe" finds "Zoe Brown", so the name search ignores case.
    search("Name", "zoe");
    main->tbMenu_ButtonClick("Search");
    ASSERT_EQ(rows(*list, 3), QStringList{"Zoe Brown"});
    // The single search result is selected, so Edit opens it without a click.
    EXPECT_EQ(list->lvList->SelectedItem()->Text(), "C00007");

    withEditor([](frmCustomerAE& e) {
        EXPECT_EQ(e.PK, 7);
        EXPECT_EQ(e.Combo1->currentText(), "Mrs");
        e.txtEntry[2]->setText("Zoe Green");
        e.cmdSave_Click();
    });
    prompts().answerMsg(vb::vbOK);
    main->tbMenu_ButtonClick("Edit");
    EXPECT_EQ(lastPrompt(), "Changes in  record has been successfully saved.");
    EXPECT_EQ(rows(*list, 3), (QStringList{"Able", "Zoe Green"}));
    // The edit kept the "New" status given on creation and the post code entered then.
    EXPECT_EQ(stored(7, "Status || '/' || PostCode"), "New/AB1 2CD");

    // The second row, Zoe Green, is selected so that the delete removes her and leaves Able.
    list->lvList->SetSelectedItem(list->lvList->ListItems().Item(2));
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    main->tbMenu_ButtonClick("Delete");
    EXPECT_EQ(lastPrompt(), "Record has been successfully deleted.");
    EXPECT_EQ(rows(*list, 3), QStringList{"Able"});
    // Only Able's PK is left in the table.
    EXPECT_EQ(column("SELECT PK FROM tbl_AR_Customer"), QStringList{"1"});
}

} // namespace
