// The job editor's payments tab, quick-payment slots, deposit and check list, with the
// settings dialogs it opens.
#include "core/data/ListWindow.h"
#include "core/data/PaymentEntry.h"
#include "core/model/EditorMessages.h"
#include "jobs/FrmAdjustDeposit.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/FrmUpdateCheckList.h"
#include "jobs/JobDetailsView.h"
#include "jobs/JobLetterViews.h"
#include "jobs/JobPaymentsView.h"
#include "jobs/JobProductEntryView.h"
#include "jobs/JobProductsView.h"
#include "jobs/JobTotalsView.h"
#include "jobs/model/JobStore.h"
#include "platform/files/Ini.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/ListView.h"
#include "platform/ui/VbInput.h"
#include "tests/jobs/JobEditorTest.h"
#include "tests/support/OtherCopy.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The payment window as the job editor sees it: what it was handed, and one payment it
// saves for the job.
class FakePaymentWindow : public QDialog, public IPaymentEntry {
public:
    FakePaymentWindow() { setObjectName(QStringLiteral("frmPaymentsDB")); }
    bool TakeJobPayment(const JobPayment& p) override {
        handed = p;
        return true;
    }
    static inline JobPayment handed;
};

class JobPaymentsTest : public test::JobEditorTest {
protected:
    void TearDown() override {
        ui::SetFormFactory(QStringLiteral("frmPaymentsDB"), {});
        JobEditorTest::TearDown();
    }
    void write(const char* name, const char* bytes) const {
        QFile f(path(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static void addPayment(int pk, const QString& orderID, const QString& amount) {
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_PaymentAccounts (PK, CustomersID, OrderID, Description, "
                           "Date, AmtPaid) VALUES (?, 'C00001', ?, 'Cash', '2026-03-15 00:00:00', ?)"),
            {pk, orderID, amount});
    }
    // A job whose items come to `total` (no VAT).
    static void addPricedJob(int pk, const QString& total) {
        addJob(pk, QStringLiteral("Smith"), total);
        setJob(pk, QStringLiteral("Memo2"), total + QStringLiteral("|Curtains|||||\r\n"));
    }
    static QStringList column(const ui::ListView& list, int subItem) {
        QStringList out;
        for (int i = 1; i <= list.ListItems().Count(); ++i)
            out << (subItem == 0 ? list.ListItems().Item(i)->Text()
                                 : list.ListItems().Item(i)->SubItems(subItem));
        return out;
    }
    static QStringList ticks(const FrmCurtainsAE& e) {
        QStringList out;
        for (QCheckBox* box : e.Details->CheckList1)
            out << (box->isChecked() ? "1" : "0");
        return out;
    }
};

TEST_F(JobPaymentsTest, PaidToDateCountsEveryPaymentOfTheJobAndNoOther) {
    struct Case {
        const char* name;
        QStringList amounts;
        const char* paid;
        const char* balance;
        int shown;
    };
    const QStringList eighty(80, QStringLiteral("10.00"));
    for (const Case& c : {Case{"two", {"500.00", "1,250.00"}, "1,750.00", "250.00", 2},
                          Case{"none", {}, "0.00", "2,000.00", 0},
                          Case{"more than a page", eighty, "800.00", "1,200.00", 75}}) {
        SCOPED_TRACE(c.name);
        CN.Execute("DELETE FROM tbl_AR_PaymentAccounts");
        CN.Execute("DELETE FROM tbl_AR_Curtains");
        addPricedJob(12, "2000.00");
        int pk = 1;
        for (const QString& amount : c.amounts)
            addPayment(pk++, "OR-00012", amount);
        // Another job's payment and one taken outside any job.
        addPayment(pk++, "OR-00013", "99.00");
        addPayment(pk++, "", "77.00");
        auto e = editor(1, 12);
        EXPECT_EQ(e->Totals->TxtGrandTotal->text(), "2,000.00");
        EXPECT_EQ(e->Totals->TxtPaidToDate->text(), c.paid);
        EXPECT_EQ(e->Totals->TxtBalanceOS->text(), c.balance);
        EXPECT_EQ(e->Payments->lvList->ListItems().Count(), c.shown);
        EXPECT_FALSE(column(*e->Payments->lvList, 2).contains("OR-00013"));
        QCoreApplication::processEvents(); // the count that follows a full first page
        EXPECT_EQ(e->Payments->PaymentsList->lblPageInfo->text(), QStringLiteral("Record %1")
                                                                      .arg(c.shown == 75 ? "1 - 75 of 80"
                                                                           : c.shown     ? "1 - 2 of 2"
                                                                                         : "0 - 0 of 0"));
        EXPECT_EQ(e->Payments->PaymentsList->btnNext->isEnabled(), c.shown == 75);
    }
}

TEST_F(JobPaymentsTest, TheListShowsTheLatestPaymentFirstWithItsAmountAndDate) {
    addPricedJob(12, "100.00");
    addPayment(1, "OR-00012", "1,250.00");
    addPayment(2, "OR-00012", "5.00");
    auto e = editor(1, 12);
    EXPECT_EQ(column(*e->Payments->lvList, 0), (QStringList{"2", "1"}));
    EXPECT_EQ(column(*e->Payments->lvList, 5), (QStringList{"5.00", "1,250.00"}));
    EXPECT_EQ(column(*e->Payments->lvList, 4), (QStringList{"15-Mar-2026", "15-Mar-2026"}));
}

// However an amount was stored (by Enter, by Save, by an earlier release), the job's list shows
// it to the penny; a stored text that is no figure is shown as it stands.
TEST_F(JobPaymentsTest, TheListShowsEveryStoredAmountToThePenny) {
    addPricedJob(12, "1000.00");
    const struct {
        const char* stored;
        const char* shown;
    } rows[] = {{"150", "150.00"},   {"238.14", "238.14"}, {"1250.5", "1,250.50"}, {"1,250.00", "1,250.00"},
                {"1e3", "1,000.00"}, {"-20", "-20.00"},    {"abc", "abc"}};
    QStringList shown;
    int pk = 1;
    for (const auto& row : rows) {
        addPayment(pk++, "OR-00012", row.stored);
        shown.prepend(row.shown); // the latest first
    }
    auto e = editor(1, 12);
    EXPECT_EQ(column(*e->Payments->lvList, 5), shown);
}

// A payment of an order id that merely contains this one is another job's.
TEST_F(JobPaymentsTest, TheJobsFilterTakesTheOrderIdAsItIs) {
    addPricedJob(12, "100.00");
    addPayment(1, "OR-00012", "10.00");
    addPayment(2, "OR-000123", "20.00");
    addPayment(3, "or-00012' OR '1'='1", "30.00");
    auto e = editor(1, 12);
    e->Payments->Command30_Click();
    EXPECT_EQ(column(*e->Payments->lvList, 0), QStringList{"1"});
    EXPECT_EQ(e->Totals->TxtPaidToDate->text(), "10.00");
}

TEST_F(JobPaymentsTest, AStatementThatCannotBeReadFallsBackToTheJobsPaymentsOnce) {
    addPricedJob(12, "100.00");
    addPayment(1, "OR-00012", "10.00");
    addPayment(2, "OR-00013", "20.00");
    auto e = editor(1, 12);
    prompts().answerMsg(vb::vbOK);
    e->Payments->FilterRecord("OrderID = 'OR-00013' AND AND");
    EXPECT_EQ(prompts().messages(), QStringList{"Invalid search operation."});
    EXPECT_EQ(column(*e->Payments->lvList, 0), QStringList{"1"});
}

TEST_F(JobPaymentsTest, ANewJobsListIsOnItsNewOrderId) {
    addPayment(1, "OR-00011", "10.00");
    auto e = editor(0);
    ASSERT_NE(e->Payments->PaymentsList, nullptr);
    EXPECT_EQ(e->Details->txtEntry[0]->text(), "OR-00012");
    EXPECT_EQ(e->Payments->lvList->ListItems().Count(), 0);
    EXPECT_EQ(e->Totals->TxtPaidToDate->text(), "0.00");
    addPayment(2, "OR-00012", "15.00");
    e->Payments->Command30_Click();
    EXPECT_EQ(column(*e->Payments->lvList, 0), QStringList{"2"});
}

// The main window's verbs act on the job list behind the editor, not on its payments.
TEST_F(JobPaymentsTest, ARightClickOnThePaymentsOffersNoListVerbs) {
    addPricedJob(12, "100.00");
    addPayment(1, "OR-00012", "10.00");
    auto e = editor(1, 12);
    Q_EMIT e->Payments->lvList->MouseUp(vb::vbRightButton, 0, 0, 0);
    EXPECT_FALSE(main->ActionMenu()->isVisible());
}

TEST_F(JobPaymentsTest, AddPaymentHandsTheJobToThePaymentWindowAndShowsWhatItSaved) {
    ui::SetFormFactory(QStringLiteral("frmPaymentsDB"), [] { return new FakePaymentWindow; });
    addPricedJob(12, "300.00");
    setJob(12, "CusID", QStringLiteral("C00007"));
    auto e = editor(1, 12);
    ui::PushModalHandler([](QDialog& d) {
        EXPECT_NE(dynamic_cast<FakePaymentWindow*>(&d), nullptr);
        addPayment(5, "OR-00012", "120.00");
        return int(QDialog::Accepted);
    });
    e->Payments->CmdPaymentHis[0]->click();
    EXPECT_EQ(FakePaymentWindow::handed.customerID, "C00007");
    EXPECT_EQ(FakePaymentWindow::handed.customerName, "Smith");
    EXPECT_EQ(FakePaymentWindow::handed.orderID, "OR-00012");
    EXPECT_EQ(column(*e->Payments->lvList, 0), QStringList{"5"});
    EXPECT_EQ(e->Totals->TxtPaidToDate->text(), "120.00");
    EXPECT_EQ(e->Totals->TxtBalanceOS->text(), "180.00");
    EXPECT_FALSE(e->cmdCancel->isEnabled());
}

// A payment taken for a new job that is then closed unsaved ("No") goes with it: no payment
// is left under a job number that was never saved. A job saved keeps its payments, and so do
// the other jobs'.
TEST_F(JobPaymentsTest, ANewJobLeftUnsavedTakesItsPaymentsAlong) {
    ui::SetFormFactory(QStringLiteral("frmPaymentsDB"), [] { return new FakePaymentWindow; });
    addPayment(3, "OR-00012", "50.00"); // another job's, kept
    for (const int answer : {vb::vbNo, vb::vbYes}) {
        SCOPED_TRACE(answer == vb::vbNo ? "No" : "Yes");
        setNextJobNumber(answer == vb::vbNo ? 20 : 21);
        auto e = editor(0);
        const QString order = e->Details->txtEntry[0]->text();
        e->show();
        QApplication::processEvents();
        ui::PushModalHandler([&order](QDialog&) {
            addPayment(order == "OR-00020" ? 5 : 6, order, "120.00");
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(e->Payments->CmdPaymentHis[0], Qt::LeftButton);
        EXPECT_EQ(e->Totals->TxtPaidToDate->text(), "120.00");
        prompts().clear();
        prompts().answerMsg(answer);
        e->close();
        EXPECT_FALSE(e->isVisible());
        e.reset();
        EXPECT_EQ(MainDatabaseQueries::column(
                      QStringLiteral("SELECT COUNT(*) FROM tbl_AR_PaymentAccounts WHERE OrderID = '%1'")
                          .arg(order)),
                  QStringList{answer == vb::vbNo ? "0" : "1"});
        // The marker of a job never saved goes too; the claim on the number ends either way.
        EXPECT_EQ(marker(order), answer == vb::vbNo ? "<none>" : "0");
        EXPECT_FALSE(QFileInfo::exists(path("inuse/" + order + ".lock")));
    }
    EXPECT_EQ(MainDatabaseQueries::column("SELECT AmtPaid FROM tbl_AR_PaymentAccounts WHERE PK = 3"),
              QStringList{"50.00"});
}

// A copy of the program that ended (killed) with a new job open leaves its payment and
// purchase order under the job's number, its marker and its claim on the number (a file no
// process holds a lock on any more): the next start removes them. A new job still open in
// a running copy (its claim held) keeps all; a saved job keeps its marker.
TEST_F(JobPaymentsTest, WhatANewJobLeftWhenItsProgramEndedGoesAtTheNextStart) {
    const struct {
        const char* name;
        bool saved, marker, openElsewhere, removed;
    } cases[] = {
        {"left by a copy that ended", false, true, false, true},
        {"left before its marker was written", false, false, false, true},
        {"open in a running copy", false, true, true, false},
        {"saved before its copy ended", true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"tbl_AR_Curtains", "tbl_AR_PaymentAccounts", "tbl_AR_StockOnOrder"})
            CN.Execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        if (c.saved)
            addJob(4, "Smith");
        addPayment(7, "OR-00004", "250.00");
        addPayment(8, "OR-00001", "50.00"); // another job's
        CN.Execute("INSERT INTO tbl_AR_StockOnOrder (PK, Reference, SuppliersName, Product) VALUES "
                   "(2, 'OR-00004', 'Acme Fabrics', 'Silk Gold')");
        if (c.marker)
            JobStore::WriteMarker("OR-00004", "1");
        auto running = std::make_unique<NewRecordClaim>(JobStore::NewJobs(), "OR-00004");
        ASSERT_TRUE(QFileInfo::exists(path("inuse/OR-00004.lock")));
        if (!c.openElsewhere)
            running.reset(); // its copy ended: the file stays, the lock goes with the process
        main.reset();
        settle();
        start();
        const QString left = c.removed ? "0" : "1";
        EXPECT_EQ(MainDatabaseQueries::column("SELECT COUNT(*) FROM tbl_AR_PaymentAccounts WHERE PK = 7"),
                  QStringList{left});
        EXPECT_EQ(MainDatabaseQueries::column("SELECT COUNT(*) FROM tbl_AR_StockOnOrder WHERE PK = 2"),
                  QStringList{left});
        EXPECT_EQ(MainDatabaseQueries::column("SELECT AmtPaid FROM tbl_AR_PaymentAccounts WHERE PK = 8"),
                  QStringList{"50.00"});
        EXPECT_EQ(marker("OR-00004"), c.marker && !c.removed ? "1" : "<none>");
        EXPECT_EQ(QFileInfo::exists(path("inuse/OR-00004.lock")), c.openElsewhere);
        if (running)
            running->Close();
        JobStore::RemoveMarker("OR-00004");
    }
}

// A payment taken from the editor refreshes only what it changed: the job's paid-to-date
// and balance. A change another copy made meanwhile is still asked about before any save, and
// without one the save goes through with the new balance.
TEST_F(JobPaymentsTest, APaymentInTheEditorNeverWritesOverAnotherCopysChange) {
    ui::SetFormFactory(QStringLiteral("frmPaymentsDB"), [] { return new FakePaymentWindow; });
    struct Case {
        const char* name;
        const char* renamedTo; // by another copy while the editor is open; none when empty
        bool saved;
        const char* stored; // Name|Payments|Balance
    };
    for (const Case& c : {Case{"renamed elsewhere", "Smith-Jones", false, "Smith-Jones|120.00|180.00"},
                          Case{"changed nowhere else", "", true, "Smith|120.00|180.00"}}) {
        SCOPED_TRACE(c.name);
        CN.Execute("DELETE FROM tbl_AR_Curtains");
        CN.Execute("DELETE FROM tbl_AR_PaymentAccounts");
        addPricedJob(12, "300.00");
        auto e = editor(1, 12);
        if (*c.renamedTo) {
            db::Connection other;
            other.Open(DbPath);
            other.Execute("UPDATE tbl_AR_Curtains SET Name = ? WHERE PK = 12",
                          {QString::fromLatin1(c.renamedTo)});
        }
        // The payment window saves the payment and brings the job's balance up to date.
        ui::PushModalHandler([](QDialog&) {
            addPayment(5, "OR-00012", "120.00");
            EXPECT_TRUE(JobStore::RecomputePayments("OR-00012"));
            return int(QDialog::Accepted);
        });
        e->Payments->CmdPaymentHis[0]->click();
        EXPECT_EQ(e->Totals->TxtBalanceOS->text(), "180.00");
        prompts().clear();
        if (!c.saved)
            prompts().answerMsg(vb::vbCancel); // back to the job as typed
        e->cmdSave_Click();
        EXPECT_EQ(e->result() == QDialog::Accepted, c.saved);
        EXPECT_EQ(prompts().shown().size(), c.saved ? 0u : 1u);
        if (!c.saved) {
            EXPECT_EQ(prompts().shown().front().title, "Record Changed");
        }
        EXPECT_EQ(job(12, "Name || '|' || Payments || '|' || Balance"), c.stored);
    }
}

// Job OR-00012 holds one item of 300.00. While this editor has it open, another copy takes a
// payment or adds a product line; this one adds a line, takes a payment or changes the VAT rate.
// Keeping both stores the total worked from the merged lines and rate, the payments stored for
// the job, and a balance that is the one less the other; the payment this window took is never
// named as another copy's change.
TEST_F(JobPaymentsTest, KeepingBothStoresTotalsWorkedFromTheMergedJobAndItsStoredPayments) {
    ui::SetFormFactory(QStringLiteral("frmPaymentsDB"), [] { return new FakePaymentWindow; });
    enum class Here { AddLine, TakePayment, SetRate };
    struct Case {
        const char* name;
        Here here;
        bool otherPaid;    // the other copy took 120.00; otherwise it added a line of 100.00
        bool asked;        // "Record Changed" is asked (the other copy changed a field shown)
        const char* saved; // TotalPrice|Payments|Balance
    };
    const Case cases[] = {
        {"paid there, line here", Here::AddLine, true, false, "400.00|120.00|280.00"},
        {"line there, paid here", Here::TakePayment, false, true, "400.00|120.00|280.00"},
        {"line there, rate here", Here::SetRate, false, true, "480.00|0.00|480.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CN.Execute("DELETE FROM tbl_AR_Curtains");
        CN.Execute("DELETE FROM tbl_AR_PaymentAccounts");
        addPricedJob(12, "300.00");
        setJob(12, "Payments", QStringLiteral("0.00"));
        setJob(12, "Balance", QStringLiteral("300.00"));
        auto e = editor(1, 12);
        if (c.otherPaid) {
            test::OtherCopySaves("INSERT INTO tbl_AR_PaymentAccounts (PK, CustomersID, OrderID, Description, "
                                 "Date, AmtPaid) VALUES (9, 'C00001', 'OR-00012', 'Cash', "
                                 "'2026-03-15 00:00:00', '120.00')");
            test::OtherCopySaves("UPDATE tbl_AR_Curtains SET Payments = '120.00', Balance = '180.00' "
                                 "WHERE PK = 12");
        } else {
            test::OtherCopySaves(
                "UPDATE tbl_AR_Curtains SET Memo1 = 'Rail|1|100.00|100.00||' || char(13, 10), "
                "TotalPrice = '400.00', Balance = '400.00' WHERE PK = 12");
        }
        switch (c.here) {
        case Here::AddLine:
            e->Products->Entry->TxtProDes->setText("Pole");
            e->Products->Entry->txtTQty->setText("1");
            e->Products->Entry->txtSP->setText("100");
            e->Products->Entry->Cal();
            e->Products->Entry->btnSold_Click();
            EXPECT_EQ(e->Totals->TxtGrandTotal->text(), "400.00");
            break;
        case Here::TakePayment:
            ui::PushModalHandler([](QDialog&) {
                addPayment(5, "OR-00012", "120.00");
                EXPECT_TRUE(JobStore::RecomputePayments("OR-00012"));
                return int(QDialog::Accepted);
            });
            e->Payments->CmdPaymentHis[0]->click();
            EXPECT_EQ(e->Totals->TxtPaidToDate->text(), "120.00");
            break;
        case Here::SetRate:
            e->Totals->TxtFixedVatRate->setText("20");
            break;
        }
        prompts().clear();
        if (c.asked)
            prompts().answerMsg(vb::vbYes);
        e->cmdSave_Click();
        EXPECT_EQ(e->result(), QDialog::Accepted);
        ASSERT_EQ(prompts().shown().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            const QString asked = prompts().shown().front().prompt;
            EXPECT_TRUE(asked.contains("S/Product Items was:\r\n    (none)\r\n  now:\r\n"
                                       "    Rail  1  100.00  100.00\r\n"))
                << asked.toStdString();
            EXPECT_FALSE(asked.contains("Paid")) << asked.toStdString();
            EXPECT_FALSE(asked.contains("Payments")) << asked.toStdString();
        }
        EXPECT_EQ(job(12, "TotalPrice || '|' || Payments || '|' || Balance"), c.saved);
    }
}

TEST_F(JobPaymentsTest, AQuickPaymentDateIsTodayAndAFilledOneChangesOnlyWhenAsked) {
    const QString today = rt::FormatDate(QDate::currentDate(), QStringLiteral("dd-MMM-yyyy"));
    auto e = editor(0);
    QPushButton* buttons[] = {e->Payments->Command11, e->Payments->Command21, e->Payments->Command22,
                              e->Payments->Command23, e->Payments->Command24};
    struct Case {
        const char* before;
        int answer; // 0: not asked
        QString after;
    };
    for (const Case& c : {Case{"", 0, today}, Case{"01-Jan-2026", vb::vbNo, "01-Jan-2026"},
                          Case{"01-Jan-2026", vb::vbYes, today}})
        for (int slot = 0; slot < 5; ++slot) {
            SCOPED_TRACE(testing::Message() << c.before << " " << c.answer << " slot " << slot);
            e->Payments->TxtPaymentDate[size_t(slot)]->setText(c.before);
            if (c.answer)
                prompts().answerMsg(c.answer);
            buttons[slot]->click();
            EXPECT_EQ(e->Payments->TxtPaymentDate[size_t(slot)]->text(), c.after);
            EXPECT_EQ(prompts().shown().size(), c.answer ? 1u : 0u);
            if (c.answer) {
                EXPECT_EQ(prompts().shown().back().title, "Get a Date");
            }
            prompts().clear();
        }
}

TEST_F(JobPaymentsTest, AStatusFromTheStatusListMakesTheJobLiveAgain) {
    addPricedJob(12, "100.00");
    auto e = editor(1, 12);
    e->Details->Option1[1]->click();
    ASSERT_FALSE(e->Payments->isEnabled());
    e->DataCombo1->SetText("NEW ORDER");
    e->DataCombo1_Click();
    EXPECT_TRUE(e->Details->Option1[2]->isChecked());
    EXPECT_TRUE(e->Payments->isEnabled() && e->Totals->TxtFixedVatRate->isEnabled());
    EXPECT_TRUE(e->Details->Label28->isHidden());
    EXPECT_EQ(e->Details->TextStatus->text(), "NEW ORDER");
}

TEST_F(JobPaymentsTest, TheDepositIsItsPercentageOfTheGrandTotal) {
    addPricedJob(12, "1920.00");
    auto e = editor(1, 12);
    EXPECT_EQ(e->EstimateLetter->cbDisc->currentText(), "50");
    EXPECT_EQ(e->EstimateLetter->cbDisc->count(), 15);
    for (const auto& [percent, deposit] :
         {std::pair{"50", "960.00"}, {"12.5", "240.00"}, {"", "0.00"}, {"abc", "0.00"}, {"80", "1,536.00"}}) {
        SCOPED_TRACE(percent);
        e->EstimateLetter->cbDisc->setEditText(percent);
        EXPECT_EQ(e->EstimateLetter->TxtDeposit->text(), deposit);
    }
}

TEST_F(JobPaymentsTest, TheEstimateLetterTabReadsTheDefaultPercentageOnlyWhenThereIsOne) {
    addPricedJob(12, "1000.00");
    // The deposit follows the items, not the total stored with the job.
    setJob(12, "TotalPrice", QStringLiteral("0.00"));
    for (const auto& [file, percent] :
         {std::pair{"", "50"}, {"[deposit]\r\nOther=1\r\n", "50"}, {"[Deposit]\r\ncbDisc=30\r\n", "30"}}) {
        SCOPED_TRACE(file);
        QFile::remove(path("deposit.ini"));
        if (*file)
            write("deposit.ini", file);
        auto e = editor(1, 12);
        e->SSTab1->setCurrentWidget(e->EstimateLetter);
        EXPECT_EQ(e->EstimateLetter->cbDisc->currentText(), percent);
        EXPECT_EQ(e->EstimateLetter->TxtDeposit->text(),
                  QString::fromLatin1(percent) == "30" ? "300.00" : "500.00");
    }
}

TEST_F(JobPaymentsTest, ChangeDefaultPercentSavesItAndHandsItToTheJob) {
    addPricedJob(12, "1000.00");
    auto e = editor(1, 12);
    // Cancel first: nothing written, nothing changed.
    ui::PushModalHandler([](QDialog& d) {
        auto& deposit = dynamic_cast<FrmAdjustDeposit&>(d);
        EXPECT_EQ(deposit.cbDisc->count(), 15);
        EXPECT_EQ(deposit.cbDisc->itemText(0), "10");
        EXPECT_EQ(deposit.cbDisc->itemText(14), "80");
        EXPECT_EQ(deposit.cbDisc->currentText(), "50");
        deposit.cbDisc->setEditText("35");
        deposit.Command1->click();
        return deposit.result();
    });
    e->EstimateLetter->Command14->click();
    EXPECT_FALSE(QFile::exists(path("deposit.ini")));
    EXPECT_EQ(e->EstimateLetter->cbDisc->currentText(), "50");

    ui::PushModalHandler([this](QDialog& d) {
        auto& deposit = dynamic_cast<FrmAdjustDeposit&>(d);
        deposit.cbDisc->setEditText("35");
        prompts().answerMsg(vb::vbOK);
        deposit.Command2->click();
        return deposit.result();
    });
    e->EstimateLetter->Command14->click();
    EXPECT_EQ(ReadINI("deposit", "cbDisc", "deposit.ini"), "35");
    EXPECT_EQ(e->EstimateLetter->cbDisc->currentText(), "35");
    EXPECT_EQ(e->EstimateLetter->TxtDeposit->text(), "350.00");
    EXPECT_EQ(prompts().messages(), QStringList{"Update Completed."});
}

TEST_F(JobPaymentsTest, TheCheckListReadsWritesAndCopiesItsTicks) {
    auto e = editor(0);
    struct Case {
        const char* stored;
        const char* ticked;
    };
    for (const Case& c : {Case{"100000000001", "100000000001"}, Case{"", "000000000000"},
                          Case{"1x1", "101000000000"}, Case{"0110000000001111", "011000000000"}}) {
        SCOPED_TRACE(c.stored);
        e->TextCheckList->setText(c.stored);
        e->ReadCheckList();
        EXPECT_EQ(ticks(*e).join(""), c.ticked);
    }
    for (QCheckBox* box : e->Details->CheckList1)
        box->setChecked(false);
    e->Details->CheckList1[1]->setChecked(true);
    e->Details->CheckList1[2]->setChecked(true);
    EXPECT_EQ(e->TxtBookAccessData->text(), "000000000000");
    e->WrightChecklist();
    e->SaveCheckList();
    EXPECT_EQ(e->TextCheckList->text(), "011000000000");
    EXPECT_EQ(e->TxtBookAccessData->text(), "011000000000");
}

TEST_F(JobPaymentsTest, ActivationTicksTheSavedCopyAndTheHiddenCompileOptionRereadsTheTicks) {
    auto e = editor(0);
    e->TxtBookAccessData->setText("100000000010");
    e->Details->CheckList1[5]->setChecked(true);
    e->Form_Activate();
    EXPECT_EQ(ticks(*e).join(""), "100001000010"); // ticked, never unticked

    // "Compile Product list. " losing the focus writes the ticks to the list and reads them back.
    QCheckBox* compileProducts = nullptr;
    for (QCheckBox* box : e->findChildren<QCheckBox*>("Check7"))
        if (box->property("Index").toInt() == 1)
            compileProducts = box;
    ASSERT_NE(compileProducts, nullptr);
    e->TextCheckList->setText("111111111111");
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(compileProducts, &out);
    EXPECT_EQ(e->TextCheckList->text(), "100001000010");
    EXPECT_EQ(ticks(*e).join(""), "100001000010");
}

TEST_F(JobPaymentsTest, CaptionsComeFromTheCheckListFileAndItsDialogChangesThemForTheJob) {
    write("checklist.ini", "[CheckList]\r\nCheckList1=Measured\r\nCheckList3=Fabric ordered\r\n"
                           "CheckList5=Fitted\r\n");
    auto e = editor(0);
    EXPECT_EQ(e->Details->CheckList1[0]->text(), "Measured");
    EXPECT_EQ(e->Details->CheckList1[1]->text(), "");
    EXPECT_EQ(e->Details->CheckList1[2]->text(), "Fabric ordered");
    e->Details->CheckList1[4]->setChecked(true);

    ui::PushModalHandler([this](QDialog& d) {
        auto& list = dynamic_cast<FrmUpdateCheckList&>(d);
        EXPECT_EQ(list.Text1[0]->text(), "Measured");
        EXPECT_EQ(list.Text1[4]->text(), "Fitted");
        EXPECT_EQ(list.Text1[11]->text(), "");
        list.Text1[4]->clear();
        list.Text1[11]->setText("Paid\nin full");
        prompts().answerMsg(vb::vbOK);
        list.Command2->click();
        return list.result();
    });
    e->Details->CmdUpdateCheckList->click();
    EXPECT_EQ(ReadINI("CheckList", "CheckList5", "checklist.ini"), "");
    EXPECT_EQ(ReadINI("CheckList", "CheckList12", "checklist.ini"), "Paid in full");
    EXPECT_EQ(e->Details->CheckList1[4]->text(), "");
    EXPECT_EQ(e->Details->CheckList1[11]->text(), "Paid in full");
    EXPECT_TRUE(e->Details->CheckList1[4]->isChecked());
    EXPECT_EQ(prompts().messages(), QStringList{"Update Completed."});
}

// "Update CheckList" open in two copies: the other copy saves "Measured" as entry 1 while this
// copy's dialog is open, then this copy saves "Fitted" as entry 5. The file keeps both, and the
// job shows both captions.
TEST_F(JobPaymentsTest, UpdateCheckListKeepsTheEntryAnotherCopySavedMeanwhile) {
    write("checklist.ini", "[CheckList]\r\nCheckList3=Fabric ordered\r\n");
    auto e = editor(0);
    ui::PushModalHandler([this](QDialog& d) {
        auto& mine = dynamic_cast<FrmUpdateCheckList&>(d);
        {
            FrmUpdateCheckList theirs;
            theirs.Text1[0]->setText("Measured");
            prompts().answerMsg(vb::vbOK);
            theirs.Command2->click();
        }
        mine.Text1[4]->setText("Fitted");
        prompts().answerMsg(vb::vbOK);
        mine.Command2->click();
        return mine.result();
    });
    e->Details->CmdUpdateCheckList->click();
    const QStringList expected{"Measured", "", "Fabric ordered", "", "Fitted"};
    for (int i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(ReadINI("CheckList", QStringLiteral("CheckList%1").arg(i + 1), "checklist.ini"),
                  expected[i]);
        EXPECT_EQ(e->Details->CheckList1[size_t(i)]->text(), expected[i]);
    }
    EXPECT_EQ(prompts().messages(), (QStringList{"Update Completed.", "Update Completed."}));
}

} // namespace
