// The transaction list from the main window: verbs for administrators and others, the
// on-screen total, paging, voiding, and editing through the transaction dialog.
#include "sales/FrmPayments.h"
#include "core/AdminRights.h"
#include "core/model/EditorMessages.h"
#include "jobs/FrmCurtains.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusBar.h"
#include "sales/SalesForms.h"
#include "sales/frmInvoice.h"
#include "sales/frmPaymentsDB.h"
#include "tests/support/JobRows.h"
#include "tests/support/JobsFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

// Each test starts the main window through the fixture, then opens the transaction list with
// open(); the helpers here add payment rows directly to the database and read the list back by its
// keys.
class FrmPaymentsTest : public test::JobsFixture, protected test::JobRows {
protected:
    // The sales forms are registered after the fixture's own set-up and before start(), so they
    // are in place by the time the main window runs.
    void SetUp() override {
        JobsFixture::SetUp();
        RegisterSalesForms();
        start();
    }
    // The FrmPayments factory entry is set to an empty one, so no registration made for this test
    // outlives it.
    void TearDown() override {
        ui::SetFormFactory(QStringLiteral("FrmPayments"), {});
        JobsFixture::TearDown();
    }

    // The user level is set before the menu item opens the list. The default "Admin" is what the
    // editing and voiding tests need, and "Operator" is passed to check refusals.
    FrmPayments& open(const char* level = "Admin") {
        SetUserLevel(QString::fromLatin1(level));
        main->MenuItem(QStringLiteral("mnuCustomerAccounts"))->trigger();
        auto* list = qobject_cast<FrmPayments*>(main->ActiveChild());
        EXPECT_NE(list, nullptr);
        // The queued and shown prompts are cleared, so each test's checks see only what its own
        // steps raise.
        prompts().clear(); // the start-up questions
        return *list;
    }
    // Each payment is for order OR-00001 on a fixed date. The amount is stored as the given text,
    // so tests can feed amounts such as "abc" or an empty string. The customer defaults to C00012.
    static void addPayment(int pk, const QString& amount,
                           const QString& customer = QStringLiteral("C00012")) {
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_PaymentAccounts (PK, CustomersID, OrderID, Description, "
                           "Date, AmtPaid) VALUES (?, ?, 'OR-00001', 'Cash', '2024-03-15 00:00:00', ?)"),
            {pk, customer, amount});
    }
    // Collects the first column of every row, counting from 1 to Count, in screen order. Tests
    // compare the result with primary keys, and the list shows the newest key first.
    static QStringList keys(const FrmPayments& list) {
        QStringList out;
        for (int i = 1; i <= list.lvList->ListItems().Count(); ++i)
            out << list.lvList->ListItems().Item(i)->Text();
        return out;
    }
};

TEST_F(FrmPaymentsTest, EmptyListShowsNothingAndOffersItsVerbsAsViewAndVoid) {
    FrmPayments& list = open();
    EXPECT_EQ(list.lblPageInfo->text(), QStringLiteral("Record 0 - 0 of 0"));
    EXPECT_EQ(list.lblTotal->text(), QStringLiteral("0.00"));
    for (QToolButton* b : {list.btnFirst, list.btnPrev, list.btnNext, list.btnLast})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(main->tbMenu->Button(4)->text(), QStringLiteral("Edit"));
    EXPECT_EQ(main->tbMenu->Image(4), 13);
    EXPECT_EQ(main->tbMenu->Button(6)->text(), QStringLiteral("Void"));
    EXPECT_EQ(main->tbMenu->Image(6), 14);
    EXPECT_EQ(main->MenuItem(QStringLiteral("mnuRAES"))->text(), QStringLiteral("View Selected"));
    EXPECT_EQ(main->MenuItem(QStringLiteral("mnuRADS"))->text(), QStringLiteral("Void Selected"));
    EXPECT_FALSE(main->tbMenu->Button(3)->isVisible()); // New is not offered
    EXPECT_TRUE(list.lblTitle->text().contains(QLatin1String("under the tab 'Payments'")));

    // The OK is queued before Delete, because voiding with no row raises a message box that needs
    // an answer.
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().messages(), QStringList{QStringLiteral("No record to void.")});

    // Once deactivated, the list hands back the generic faces: "Delete" with image 4 on button 6,
    // and image 2 on button 4.
    list.Form_Deactivate();
    EXPECT_EQ(main->tbMenu->Button(6)->text(), QStringLiteral("Delete"));
    EXPECT_EQ(main->tbMenu->Image(6), 4);
    EXPECT_EQ(main->tbMenu->Image(4), 2);
    EXPECT_EQ(main->MenuItem(QStringLiteral("mnuRADS"))->text(), QStringLiteral("Delete Selected"));
}

// The lists whose records are viewed and voided show their Edit and Void buttons with
// pictures while they are up, and give the verbs back when they close: the Orders list,
// brought forward again, shows its own New, Edit and Delete.
TEST_F(FrmPaymentsTest, AViewAndVoidListGivesTheVerbsBackWhenItCloses) {
    // Each toolbar verb is written as text/image, followed by the three menu captions, in the form
    // verbFaces() returns.
    const QString usualVerbs = "New/1,Edit/2,Delete/4,Create New,Edit Selected,Delete Selected";
    // Lists the view-and-void lists, each with how it is opened and the faces expected while it is
    // up.
    const struct {
        const char* name;
        std::function<void()> open;
        const char* faces;
    } lists[] = {
        {"transaction list", [this] { press(QKeySequence(QStringLiteral("Ctrl+A"))); },
         "New/1,Edit/13,Void/14,Create New,View Selected,Void Selected"},
        {"sales document list", [this] { main->MenuItem(QStringLiteral("mnuSalesInvoicing"))->trigger(); },
         "New/1,View/13,Void/14,Create New,View Selected,Void Selected"},
    };
    SetUserLevel(QStringLiteral("Admin"));
    main->show();
    // The Orders list is opened first, so each view-and-void list opens over it and closing
    // returns to it.
    press(QKeySequence(QStringLiteral("F2")));
    auto* orders = qobject_cast<FrmCurtains*>(main->ActiveChild());
    ASSERT_NE(orders, nullptr);
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        list.open();
        // This confirms the new list really became active; otherwise the faces checked would be
        // those of the Orders list.
        ASSERT_NE(main->ActiveChild(), orders);
        EXPECT_EQ(verbFaces(), list.faces);
        for (const int button : {4, 6})
            EXPECT_FALSE(main->tbMenu->Button(button)->icon().isNull()) << button;

        // Button 9 is clicked through its widget, as a user would, and settle() lets the close
        // finish before F2 is pressed.
        QTest::mouseClick(main->tbMenu->widgetForAction(main->tbMenu->Button(9)), Qt::LeftButton); // "Close"
        settle();
        press(QKeySequence(QStringLiteral("F2"))); // Orders again
        ASSERT_EQ(main->ActiveChild(), orders);
        EXPECT_EQ(verbFaces(), usualVerbs);
    }
}

// One OK is queued for each refused command: Edit, Delete and the double-click each raise
// kAdminNeeded under kAccessDenied with critical style. Row 1 still being listed shows that Delete
// voided nothing.
TEST_F(FrmPaymentsTest, OnlyAnAdministratorMayEditOrVoid) {
    addPayment(1, QStringLiteral("10.00"));
    FrmPayments& list = open("Operator");
    for (int i = 0; i < 3; ++i)
        prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Edit"));
    list.CommandPass(QStringLiteral("Delete"));
    list.lvList_DblClick();
    EXPECT_EQ(prompts().messages(), QStringList(3, msg::kAdminNeeded));
    for (const auto& shown : prompts().shown()) {
        EXPECT_EQ(shown.title, msg::kAccessDenied);
        EXPECT_EQ(shown.style, int(vb::vbCritical));
    }
    EXPECT_EQ(keys(list), QStringList{QStringLiteral("1")});
}

// The stored amounts are "1,234.50", "abc" and empty. Only the first is read as a number,
// thousands separator included, so the total is 1,234.50 and the other two add nothing.
TEST_F(FrmPaymentsTest, TotalCountsTheAmountsOnScreen) {
    addPayment(1, QStringLiteral("1,234.50"));
    addPayment(2, QStringLiteral("abc"));
    addPayment(3, QString());
    FrmPayments& list = open();
    EXPECT_EQ(list.lblTotal->text(), QStringLiteral("1,234.50"));
}

// A page holds 100 rows, newest first. Page one shows keys 101 down to 2 at 1.00 each, so its
// total is 100.00. Next shows only key 1, and the total becomes 7.25, which shows the total counts
// only the page on screen.
TEST_F(FrmPaymentsTest, AHundredAndOneRowsMakeTwoPages) {
    for (int pk = 1; pk <= 101; ++pk)
        addPayment(pk, pk == 1 ? QStringLiteral("7.25") : QStringLiteral("1.00"));
    FrmPayments& list = open();
    EXPECT_EQ(keys(list).size(), 100);
    EXPECT_EQ(keys(list).first(), QStringLiteral("101"));
    EXPECT_EQ(list.lblTotal->text(), QStringLiteral("100.00"));
    list.btnNext_Click();
    EXPECT_EQ(keys(list), QStringList{QStringLiteral("1")});
    EXPECT_EQ(list.lblTotal->text(), QStringLiteral("7.25"));
}

TEST_F(FrmPaymentsTest, VoidAsksFirstAndRemovesTheRow) {
    addPayment(1, QStringLiteral("10.00"));
    addPayment(2, QStringLiteral("5.00"));
    FrmPayments& list = open();
    // Answering No leaves both rows. The style checks for critical, Yes/No and the second button
    // as default, which is No.
    prompts().answerMsg(vb::vbNo);
    list.CommandPass(QStringLiteral("Delete"));
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Confirm Record"));
    EXPECT_EQ(prompts().shown()[0].style, int(vb::vbCritical | vb::vbYesNo | vb::vbDefaultButton2));
    EXPECT_TRUE(prompts().shown()[0].prompt.startsWith(QLatin1String("Are you sure you want to void")));
    EXPECT_EQ(keys(list), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));

    // On the second try, Yes confirms the void and the OK answers the success message. Row 2 goes,
    // and the total drops to the remaining 10.00.
    prompts().clear();
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Delete")); // the first row, the newest, is selected
    EXPECT_EQ(prompts().shown().back().prompt, QStringLiteral("Record has been successfully removed."));
    EXPECT_EQ(prompts().shown().back().title, QStringLiteral("Confirm"));
    EXPECT_EQ(keys(list), QStringList{QStringLiteral("1")});
    EXPECT_EQ(list.lblTotal->text(), QStringLiteral("10.00"));
}

TEST_F(FrmPaymentsTest, EditOpensTheTransactionAndTheSaveRefreshesTheList) {
    addPayment(1, QStringLiteral("10.00"));
    FrmPayments& list = open();
    // The handler plays the dialog: it checks the edit was opened in State 1 on key 1 with the
    // stored amount, changes the amount to 12.00, saves, and returns the dialog's result so the
    // list sees the save.
    ui::PushModalHandler([this](QDialog& d) {
        auto* f = qobject_cast<frmPaymentsDB*>(&d);
        EXPECT_NE(f, nullptr);
        if (!f)
            return int(QDialog::Rejected);
        EXPECT_EQ(f->State, 1);
        EXPECT_EQ(f->PK, 1);
        EXPECT_EQ(f->TxtAmtPaid->text(), QStringLiteral("10.00"));
        f->TxtAmtPaid->setText(QStringLiteral("12.00"));
        prompts().answerMsg(vb::vbOK);
        f->cmdSave_Click();
        return f->result();
    });
    list.CommandPass(QStringLiteral("Edit"));
    EXPECT_EQ(prompts().messages(), QStringList{msg::kChangesSaved});
    EXPECT_EQ(list.lblTotal->text(), QStringLiteral("12.00"));
}

// A job's payment corrected or voided here changes the job's paid-to-date and balance at
// once: the job list shows them without the job being opened and saved again.
TEST_F(FrmPaymentsTest, EditAndVoidBringTheJobsPaidToDateAndBalanceUpToDate) {
    // The job totals 1,920.00, with 1,500.00 paid and 420.00 owing as stored. The two payments
    // below add up to that same 1,500.00.
    addJob(1, QStringLiteral("Smith"), QStringLiteral("1,920.00"));
    setJob(1, QStringLiteral("Payments"), QStringLiteral("1,500.00")); // as the job was saved
    setJob(1, QStringLiteral("Balance"), QStringLiteral("420.00"));
    addPayment(1, QStringLiteral("1,000.00"));
    addPayment(2, QStringLiteral("500.00"));
    FrmPayments& list = open();
    ui::PushModalHandler([this](QDialog& d) {
        auto& f = dynamic_cast<frmPaymentsDB&>(d);
        f.TxtAmtPaid->setText(QStringLiteral("200.00"));
        prompts().answerMsg(vb::vbOK);
        f.cmdSave_Click();
        return f.result();
    });
    // Editing the 500.00 payment down to 200.00 gives paid 1,200.00 and balance 1,920.00 −
    // 1,200.00 = 720.00.
    list.CommandPass(QStringLiteral("Edit")); // the newest, 500.00
    EXPECT_EQ(job(1, QStringLiteral("Payments || '/' || Balance")), QStringLiteral("1,200.00/720.00"));

    // The Orders list opened now shows the new figures, although the job was not saved again.
    // Columns 6 and 7 hold them.
    main->MenuItem(QStringLiteral("mnuOrders"))->trigger();
    auto* jobs = qobject_cast<FrmCurtains*>(main->ActiveChild());
    ASSERT_NE(jobs, nullptr);
    ASSERT_EQ(jobs->lvList->ListItems().Count(), 1);
    const auto shown = [jobs] {
        const ui::ListItem* row = jobs->lvList->ListItems().Item(1);
        return row->SubItems(6) + QLatin1Char('/') + row->SubItems(7); // "Paid To Date", "Balance"
    };
    EXPECT_EQ(shown(), QStringLiteral("1,200.00/720.00"));

    main->MenuItem(QStringLiteral("mnuCustomerAccounts"))->trigger();
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    // Voiding the 200.00 payment leaves 1,000.00 paid, so the balance becomes 920.00.
    list.CommandPass(QStringLiteral("Delete")); // the newest again
    EXPECT_EQ(keys(list), QStringList{QStringLiteral("1")});
    EXPECT_EQ(job(1, QStringLiteral("Payments || '/' || Balance")), QStringLiteral("1,000.00/920.00"));
    // The Orders list was opened before the void, so it is refreshed to read the new figures.
    jobs->CommandPass(QStringLiteral("Refresh"));
    EXPECT_EQ(shown(), QStringLiteral("1,000.00/920.00"));
}

TEST_F(FrmPaymentsTest, ARowRemovedMeanwhileIsReported) {
    addPayment(1, QStringLiteral("10.00"));
    FrmPayments& list = open();
    // The row is deleted behind the list's back. Delete then reports kRecordRemoved, and the list
    // reloads empty.
    CN.Execute(QStringLiteral("DELETE FROM tbl_AR_PaymentAccounts"));
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().messages(), QStringList{msg::kRecordRemoved});
    EXPECT_TRUE(keys(list).isEmpty());
}

} // namespace
