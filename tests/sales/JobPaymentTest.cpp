// A payment taken on a job through the real transaction window: it shows in the job, in
// the transaction list and in the customer's account history.
#include "core/AdminRights.h"
#include "core/model/DatabaseFiles.h"
#include "core/model/EditorMessages.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/ICustomerAccount.h"
#include "jobs/JobDetailsView.h"
#include "jobs/JobPaymentsView.h"
#include "jobs/JobTotalsView.h"
#include "platform/ui/NSDataCombo.h"
#include "sales/FrmPayments.h"
#include "sales/frmInvoiceViewer.h"
#include "sales/frmPaymentsDB.h"
#include "tests/sales/SalesFixture.h"
#include "tests/support/HeldWriteLock.h"

#include <QAction>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Stands in for the customer the account history is opened for, giving code C00007 and name Smith
// and ignoring the summary it is handed.
class Customer : public ICustomerAccount {
public:
    CustomerAccountDetails AccountDetails() const override {
        CustomerAccountDetails details;
        details.code = QStringLiteral("C00007");
        details.name = QStringLiteral("Smith");
        return details;
    }
    void SetAccountSummary(const QString&, const QString&, const QString&) override {}
};

// Every test starts with user 3, "Sam Seller", customer C00007 Smith, and live job 12 (OR-00012)
// whose first Memo2 field is 400.00.
class JobPaymentTest : public test::SalesFixture {
protected:
    void SetUp() override {
        SalesFixture::SetUp();
        CurrentUser.PK = 3;
        CurrentUser.Name = QStringLiteral("Sam Seller");
        CN.Execute(QStringLiteral(
            "INSERT INTO tbl_AR_Customer (PK, CustomerID, Name) VALUES (7, 'C00007', 'Smith')"));
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_Curtains (PK, OrderID, Name, CusID, Memo2, Status) VALUES "
                           "(12, 'OR-00012', 'Smith', 'C00007', '400.00|Curtains|||||', 'JOB LIVE')"));
        // Payment numbers start at 31, which the tests expect as the new payment's PK and in its
        // TRA transaction number.
        CN.Execute(QStringLiteral(
            "UPDATE TBL_GENERATOR SET NextNo = 31 WHERE TableName = 'tbl_AR_PaymentAccounts'"));
    }
    // The job's editor as its list opens it.
    static std::unique_ptr<FrmCurtainsAE> openJob() {
        auto job = std::make_unique<FrmCurtainsAE>();
        // State 1 with PK 12 loads the stored job for editing, as its list would.
        job->State = 1;
        job->PK = 12;
        EXPECT_TRUE(job->Form_Load());
        // Activation follows the load, as it does when the editor is shown.
        job->Form_Activate();
        return job;
    }
};

TEST_F(JobPaymentTest, APaymentTakenOnAJobShowsInTheJobTheTransactionsAndTheAccount) {
    const std::unique_ptr<FrmCurtainsAE> opened = openJob();
    FrmCurtainsAE& job = *opened;
    // The handler runs when the payment window opens modally from the job's payment button,
    // clicked below.
    withModal<frmPaymentsDB>([this](frmPaymentsDB& entry) {
        EXPECT_EQ(entry.State, 0);
        // A new payment (state 0) takes its key from the generator set to 31 in SetUp, and its
        // customer and order come from the open job.
        EXPECT_EQ(entry.PK, 31);
        EXPECT_EQ(entry.Mode(), PaymentMode::Payment);
        EXPECT_EQ(entry.CusID->text(), "C00007");
        EXPECT_EQ(entry.TxtOrderID->text(), "OR-00012");
        EXPECT_TRUE(entry.TxtDebt->isHidden());
        EXPECT_TRUE(entry.cmdSave->isEnabled());
        entry.TxtDescriptionInfo->setText(QStringLiteral("Deposit by card"));
        entry.TxtAmtPaid->setText(QStringLiteral("150"));
        // The OK answer is queued before saving so the "successfully saved" message is answered
        // and recorded.
        prompts().answerMsg(vb::vbOK);
        entry.cmdSave_Click();
        EXPECT_EQ(entry.result(), QDialog::Accepted);
    });
    // Clicking the first payment button opens the window handled above; the assertions after it
    // see the job as the payment left it.
    job.Payments->CmdPaymentHis[0]->click();
    EXPECT_EQ(prompts().messages(), QStringList{"Record has been successfully saved."});
    EXPECT_EQ(job.Totals->TxtPaidToDate->text(), "150.00");
    // The balance is the job's 400.00 less the 150 paid.
    EXPECT_EQ(job.Totals->TxtBalanceOS->text(), "250.00");
    ASSERT_EQ(job.Payments->lvList->ListItems().Count(), 1);
    EXPECT_EQ(job.Payments->lvList->ListItems().Item(1)->SubItems(3), "Deposit by card");
    // Once a payment is stored the test expects the job's Cancel to be disabled.
    EXPECT_FALSE(job.cmdCancel->isEnabled());
    // The transaction number is "TRA", today's date as yyyyMMdd, a dash and the payment PK 31.
    EXPECT_EQ(
        column("SELECT TransactionNo || '|' || CustomersName || '|' || CreditAmount || '|' || SalesPerson "
               "FROM tbl_AR_PaymentAccounts"),
        QStringList{QStringLiteral("TRA%1-31|Smith|150|Sam Seller")
                        .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")))});

    // Admin level is set so the customer accounts menu item opens the transaction list.
    SetUserLevel(QStringLiteral("Admin"));
    main->MenuItem(QStringLiteral("mnuCustomerAccounts"))->trigger();
    auto* list = qobject_cast<FrmPayments*>(main->ActiveChild());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->lvList->ListItems().Count(), 1);
    EXPECT_EQ(list->lvList->ListItems().Item(1)->SubItems(2), "OR-00012");

    Customer customer;
    // The history, tied to the stub customer, lists the one payment; the test expects its 150.00
    // shown and the account figure as -150.00.
    frmInvoiceViewer history;
    history.SetEditor(&customer);
    ASSERT_EQ(history.lvList->ListItems().Count(), 1);
    EXPECT_EQ(history.Text1->text(), "150.00");
    EXPECT_EQ(history.Text3->text(), "-150.00");
}

// Job OR-00012 open in copy A, deleted by copy B: "Add Payment" is refused by name and the
// payment window keeps what was typed; no payment is stored for a job that is gone.
TEST_F(JobPaymentTest, APaymentForAJobAnotherCopyDeletedIsNotSaved) {
    const std::unique_ptr<FrmCurtainsAE> opened = openJob();
    FrmCurtainsAE& job = *opened;
    // A second connection on the same database acts as another copy of the program and deletes job
    // 12 while the editor still holds it.
    db::Connection other;
    other.Open(CN.DataSource());
    other.SetSchema(MainDatabaseSchema());
    other.Delete(QStringLiteral("tbl_AR_Curtains"), QStringLiteral("WHERE PK = 12"));
    withModal<frmPaymentsDB>([this](frmPaymentsDB& entry) {
        entry.TxtDescriptionInfo->setText(QStringLiteral("Deposit by card"));
        entry.TxtAmtPaid->setText(QStringLiteral("75"));
        prompts().answerMsg(vb::vbOK);
        entry.cmdSave_Click();
        // The window stays open on refusal, keeping the amount and description as typed.
        EXPECT_NE(entry.result(), QDialog::Accepted);
        EXPECT_EQ(entry.TxtAmtPaid->text(), "75");
        EXPECT_EQ(entry.TxtDescriptionInfo->text(), "Deposit by card");
    });
    job.Payments->CmdPaymentHis[0]->click();
    EXPECT_EQ(
        prompts().messages(),
        QStringList{"The job OR-00012 has been deleted by another user, so this payment cannot be saved "
                    "for it."});
    // No payment row is written for the deleted job.
    EXPECT_EQ(column("SELECT COUNT(*) FROM tbl_AR_PaymentAccounts"), QStringList{"0"});
}

// A new job's payment is taken before the job's first save: its number names no stored job
// yet, and the payment is saved all the same; the job then saves with it.
TEST_F(JobPaymentTest, ANewJobsPaymentIsSavedBeforeTheJob) {
    // The new job will be numbered OR-00020.
    setNextJobNumber(20);
    auto job = std::make_unique<FrmCurtainsAE>();
    // No State or PK is set, so the editor opens on a new, unsaved job.
    ASSERT_TRUE(job->Form_Load());
    job->Form_Activate();
    // "Smi" lists only Smith, so the single row chosen is customer C00007.
    job->Details->nsdCustomer->SetText(QStringLiteral("Smi"));
    ASSERT_EQ(job->Details->nsdCustomer->DropDown(), 1);
    job->Details->nsdCustomer->ChooseRow(0);
    // Prompts raised by choosing the customer are dropped so only the save message is checked.
    prompts().clear();
    withModal<frmPaymentsDB>([this](frmPaymentsDB& entry) {
        EXPECT_EQ(entry.TxtOrderID->text(), "OR-00020");
        entry.TxtDescriptionInfo->setText(QStringLiteral("Deposit"));
        entry.TxtAmtPaid->setText(QStringLiteral("250"));
        prompts().answerMsg(vb::vbOK);
        entry.cmdSave_Click();
    });
    job->Payments->CmdPaymentHis[0]->click();
    EXPECT_EQ(prompts().messages(), QStringList{"Record has been successfully saved."});
    EXPECT_EQ(column("SELECT OrderID || '|' || CustomersID || '|' || AmtPaid FROM tbl_AR_PaymentAccounts"),
              QStringList{"OR-00020|C00007|250.00"});
    prompts().clear();
    job->cmdSave_Click();
    // The job's later save stores it under the same order number its payment already names.
    EXPECT_EQ(column("SELECT CusID FROM tbl_AR_Curtains WHERE OrderID = 'OR-00020'"), QStringList{"C00007"});
}

// New job OR-0002x for Smith, "Add Payment" 50 "Cash deposit rcvd" saved, then Esc: the
// question names the payment received. Yes saves the job with it, No removes both, Cancel keeps
// the editor open with both (until Esc and No then).
TEST_F(JobPaymentTest, EscOnANewJobHoldingAPaymentNamesItAndDoesWhatTheAnswerSays) {
    struct Case {
        const char* name;
        int answer;
        const char* stored; // jobs|payments under the order id once the answer is given
    };
    const Case cases[] = {{"Yes: the job is saved with its payment", vb::vbYes, "1|1"},
                          {"No: the job and its payment go", vb::vbNo, "0|0"},
                          {"Cancel: back to the editor with both", vb::vbCancel, "0|1"}};
    main->MenuItem(QStringLiteral("mnuOrders"))->trigger();
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // Each round uses its own job number, 20 + i. The payment number goes 31, 32, 33, so it
    // advances even after round two removes its payment.
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        setNextJobNumber(20 + i);
        const QString order = QStringLiteral("OR-000%1").arg(20 + i);
        const auto stored = [&order] {
            return countsHolding(order,
                                 {{"tbl_AR_Curtains", "OrderID"}, {"tbl_AR_PaymentAccounts", "OrderID"}});
        };
        // The question must name the amount and the payment's transaction number for this round.
        const QString question = QStringLiteral("This new job holds 1 payment of 50.00 (TRA%1-%2). Save the "
                                                "job, discard it with its payment, or go back?")
                                     .arg(today)
                                     .arg(31 + i);
        // The job editor opened by the "New" toolbar button below is run through this handler,
        // which works the editor once it is executing modally.
        ui::PushModalHandler([&](QDialog& d) {
            auto& job = dynamic_cast<FrmCurtainsAE&>(d);
            test::WhenModal([&](QWidget&) {
                job.Details->nsdCustomer->SetText(QStringLiteral("Smi"));
                ASSERT_EQ(job.Details->nsdCustomer->DropDown(), 1);
                job.Details->nsdCustomer->ChooseRow(0);
                // A nested handler drives the payment window the job's button opens: the
                // description and amount are typed, and Return saves through the default button.
                ui::PushModalHandler([&job](QDialog& p) {
                    auto& entry = dynamic_cast<frmPaymentsDB&>(p);
                    test::WhenModal(
                        [&entry](QWidget&) {
                            QTest::keyClicks(entry.TxtDescriptionInfo, QStringLiteral("Cash deposit rcvd"));
                            entry.TxtAmtPaid->setFocus();
                            QTest::keyClicks(entry.TxtAmtPaid, QStringLiteral("50"));
                            QTest::keyClick(entry.TxtAmtPaid, Qt::Key_Return);
                        },
                        &job);
                    return p.exec();
                });
                // Queued for the "successfully saved" message the payment's save raises.
                prompts().answerMsg(vb::vbOK);
                QTest::mouseClick(job.Payments->CmdPaymentHis[0], Qt::LeftButton);
                EXPECT_EQ(prompts().messages(), QStringList{"Record has been successfully saved."});
                prompts().clear();
                // This answer is given to the question Esc raises on the job editor.
                prompts().answerMsg(c.answer);
                QTest::keyClick(&job, Qt::Key_Escape);
                EXPECT_EQ(prompts().messages(), QStringList{question});
                // Only Cancel leaves the editor open. stored() reports jobs|payments rows under
                // this order id, so Cancel keeps the payment but no job.
                EXPECT_EQ(job.isVisible(), c.answer == vb::vbCancel);
                EXPECT_EQ(stored(), c.stored);
                // In the Cancel round the editor is closed again with Esc answered No, which is
                // why only the Yes round ends with rows stored.
                if (job.isVisible()) {
                    prompts().answerMsg(vb::vbNo);
                    QTest::keyClick(&job, Qt::Key_Escape);
                }
            });
            return d.exec();
        });
        main->tbMenu_ButtonClick(QStringLiteral("New"));
        EXPECT_EQ(stored(), c.answer == vb::vbYes ? "1|1" : "0|0");
        // The claim on the number ends with the editor.
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("inuse/%1.lock").arg(order))));
        prompts().clear();
    }
}

// The payment rewrites the job's stored paid-to-date and balance; the editor open on the
// job saves over them afterwards without taking the job for one changed by someone else.
TEST_F(JobPaymentTest, TheJobIsStoredWithThePaymentAndSavedAfterIt) {
    // The job's total is set to 400.00, so a 150 payment leaves 250.00.
    CN.Execute(QStringLiteral("UPDATE tbl_AR_Curtains SET TotalPrice = '400.00' WHERE PK = 12"));
    const std::unique_ptr<FrmCurtainsAE> opened = openJob();
    FrmCurtainsAE& job = *opened;
    withModal<frmPaymentsDB>([this](frmPaymentsDB& entry) {
        entry.TxtDescriptionInfo->setText(QStringLiteral("Deposit by card"));
        entry.TxtAmtPaid->setText(QStringLiteral("150"));
        prompts().answerMsg(vb::vbOK);
        entry.cmdSave_Click();
    });
    job.Payments->CmdPaymentHis[0]->click();
    const auto stored = [] {
        return column("SELECT Payments || '/' || Balance FROM tbl_AR_Curtains WHERE PK = 12");
    };
    // The payment alone has already written paid-to-date and balance into the job row.
    EXPECT_EQ(stored(), QStringList{"150.00/250.00"});
    // Reactivating refreshes the editor before saving; the save must succeed rather than treat the
    // payment's write as another user's change.
    job.Form_Activate();
    job.cmdSave_Click();
    EXPECT_EQ(prompts().messages(), QStringList{"Record has been successfully saved."});
    EXPECT_EQ(job.result(), QDialog::Accepted);
    // The editor's save leaves the figures the payment stored.
    EXPECT_EQ(stored(), QStringList{"150.00/250.00"});
}

// Enter on the amount saves through the default button without leaving the box: the amount is
// still saved to the penny, and the job's paid-to-date and balance add up to its total. A figure
// past the largest the program shows to the penny is refused by the box's name.
TEST_F(JobPaymentTest, EnterSavesTheAmountToThePennyAndRefusesOnePastTheLimit) {
    // The total and Memo2 are both set to 450.00, so the balances checked below come from 450.
    CN.Execute(QStringLiteral(
        "UPDATE tbl_AR_Curtains SET TotalPrice = '450.00', Memo2 = '450.00|Curtains|||||' WHERE PK = 12"));
    const std::unique_ptr<FrmCurtainsAE> opened = openJob();
    FrmCurtainsAE& job = *opened;
    // Types `amount` and presses Return in the amount box, with one OK queued per expected
    // message.
    const auto enter = [this](const char* amount, const QStringList& messages) {
        withModal<frmPaymentsDB>([this, amount, messages](frmPaymentsDB& entry) {
            // The window is shown and activated so the typed keys and Return reach the amount box.
            entry.show();
            entry.activateWindow();
            entry.TxtDescriptionInfo->setText(QStringLiteral("Deposit"));
            entry.TxtAmtPaid->setFocus();
            QTest::keyClicks(entry.TxtAmtPaid, QString::fromLatin1(amount));
            for (int i = 0; i < messages.size(); ++i)
                prompts().answerMsg(vb::vbOK);
            QTest::keyClick(entry.TxtAmtPaid, Qt::Key_Return);
            EXPECT_EQ(prompts().messages(), messages);
            // A refused window is cancelled so the modal call returns.
            if (entry.result() != QDialog::Accepted)
                entry.cmdCancel->click();
        });
    };
    prompts().clear();
    // 1e308 is outside the ±1,000,000,000,000.00 range the message states, so nothing is saved.
    enter("1e308",
          {QStringLiteral("The amount in \"Amount Paid\" must be a number from -1,000,000,000,000.00 "
                          "to 1,000,000,000,000.00: \"1e308\" cannot be used.")});
    job.Payments->CmdPaymentHis[0]->click();
    EXPECT_EQ(column("SELECT COUNT(*) FROM tbl_AR_PaymentAccounts"), QStringList{"0"});

    prompts().clear();
    enter("50.005", {QStringLiteral("Record has been successfully saved.")});
    job.Payments->CmdPaymentHis[0]->click();
    // 50.005 is stored as 50.01, and 450.00 − 50.01 = 399.99 is stored on the job and shown after
    // reactivation.
    EXPECT_EQ(column("SELECT AmtPaid FROM tbl_AR_PaymentAccounts"), QStringList{"50.01"});
    EXPECT_EQ(column("SELECT Payments || '/' || Balance FROM tbl_AR_Curtains WHERE PK = 12"),
              QStringList{"50.01/399.99"});
    job.Form_Activate();
    EXPECT_EQ(job.Totals->TxtPaidToDate->text(), "50.01");
    EXPECT_EQ(job.Totals->TxtBalanceOS->text(), "399.99");
}

// With no key to give, the window says so and cannot save; the job stays as it was.
TEST_F(JobPaymentTest, AWindowThatCouldNotTakeAKeyCannotSave) {
    const std::unique_ptr<FrmCurtainsAE> opened = openJob();
    FrmCurtainsAE& job = *opened;
    // The handler only checks that Save is disabled in a window that opened without a key.
    withModal<frmPaymentsDB>([](frmPaymentsDB& entry) { EXPECT_FALSE(entry.cmdSave->isEnabled()); });
    // Queued before the click for the busy message raised while the write lock is held.
    prompts().answerMsg(vb::vbOK);
    {
        // The database's write lock is held only for the click, so the payment window cannot take
        // a key.
        const test::HeldWriteLock lock(DbPath);
        job.Payments->CmdPaymentHis[0]->click();
    }
    EXPECT_EQ(prompts().messages(), QStringList{msg::kDatabaseBusy});
    // The job still shows nothing paid.
    EXPECT_EQ(job.Totals->TxtPaidToDate->text(), "0.00");
}

} // namespace
