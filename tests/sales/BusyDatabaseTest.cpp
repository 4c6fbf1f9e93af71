// Another copy of the program holding the write lock past the busy timeout: every editor says
// the database is busy, in the same words, and stays open with what was typed; every delete
// says so too and keeps the record.
#include "core/AdminRights.h"
#include "core/model/EditorMessages.h"
#include "jobs/frmCustomerAE.h"
#include "jobs/frmStatus.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/ListView.h"
#include "sales/frmInvoiceDB.h"
#include "sales/frmPaymentsDB.h"
#include "sales/frmSalesmanAE.h"
#include "sales/frmSelectZipCodeAdd.h"
#include "suppliers/frmStockOnOrder.h"
#include "suppliers/frmStockOnOrderAE.h"
#include "tests/sales/InvoiceTest.h"
#include "tests/support/HeldWriteLock.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

// Adds static helpers to the invoice fixture, static so the captureless case lambdas below can
// call them: seeding an order, typing a received date, pressing save and counting rows.
class BusyDatabaseTest : public test::InvoiceTest {
protected:
    // Inserts one purchase order under the given key with the status 'New Order'; the order editor
    // and the order list cases both seed it with key 7 before opening.
    static void addOrder(int pk) {
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_StockOnOrder (PK, Reference, CustomerIDName, SuppliersName, "
                           "Product, Qty, Status) VALUES (?, 'OR-00007', 'Ann Lee,CUS-00002', 'Acme', "
                           "'Lining', '3', 'New Order')"),
            {pk});
    }
    // Sends the date as key presses into the Received entry box, so it arrives as typed keys
    // rather than as set text.
    static void typeDateReceived(frmStockOnOrderAE& e) {
        QTest::keyClicks(e.txtEntry[frmStockOnOrderAE::Received], QStringLiteral("01-Jun-2026"));
    }
    template <typename T> static void clickSave(QDialog& d) { static_cast<T&>(d).cmdSave->click(); }
    // Counts a table's rows by taking the first value of the query's single column; the table name
    // is pasted into the SQL text, so it must be a plain table name.
    static int rows(const char* table) {
        return column(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).value(0).toInt();
    }
};

// Each editor goes through the same steps: open and type, note the typed boxes, save under the
// lock, then expect one busy message, no result, no close and the same text.
TEST_F(BusyDatabaseTest, EveryEditorSaysTheDatabaseIsBusyAndKeepsWhatWasTyped) {
    // One case per editor: a name for the trace, a factory returning it ready to save, the save
    // step, and the object name of the boxes compared.
    const struct {
        const char* editor;
        std::function<std::unique_ptr<QDialog>()> open; // loaded and typed into, not yet saved
        std::function<void(QDialog&)> save;
        const char* typedBox;
    } cases[] = {{"payment window",
                  [] {
                      auto f = std::make_unique<frmPaymentsDB>();
                      EXPECT_TRUE(f->TakeJobPayment({QStringLiteral("C00012"), QString(), QString()}));
                      f->TxtDescriptionInfo->setText(QStringLiteral("Cash"));
                      f->TxtAmtPaid->setText(QStringLiteral("10"));
                      return std::unique_ptr<QDialog>(std::move(f));
                  },
                  [](QDialog& d) { static_cast<frmPaymentsDB&>(d).cmdSave_Click(); }, "TxtDescriptionInfo"},
                 {"salesperson editor",
                  [] {
                      auto e = std::make_unique<frmSalesmanAE>();
                      EXPECT_TRUE(e->Form_Load());
                      e->txtEntry[1]->setText(QStringLiteral("Ann Lee"));
                      return std::unique_ptr<QDialog>(std::move(e));
                  },
                  [](QDialog& d) { static_cast<frmSalesmanAE&>(d).cmdSave_Click(); }, "txtEntry"},
                 {"customer editor",
                  [] {
                      auto e = std::make_unique<frmCustomerAE>();
                      e->Form_Load();
                      e->txtEntry[2]->setText(QStringLiteral("Jonas"));
                      return std::unique_ptr<QDialog>(std::move(e));
                  },
                  [](QDialog& d) { static_cast<frmCustomerAE&>(d).cmdSave_Click(); }, "txtEntry"},
                 {"post-code entry",
                  [] {
                      auto e = std::make_unique<frmSelectZipCodeAdd>();
                      e->Form_Load();
                      e->txtEntry[0]->setText(QStringLiteral("Aberdeen"));
                      e->txtEntry[2]->setText(QStringLiteral("AB1 2CD"));
                      return std::unique_ptr<QDialog>(std::move(e));
                  },
                  [](QDialog& d) { static_cast<frmSelectZipCodeAdd&>(d).cmdSave_Click(); }, "txtEntry"},
                 {"purchase-order editor",
                  [] {
                      // The row is inserted and its key given to the editor before Form_Load, so
                      // the editor opens over that existing order.
                      addOrder(7);
                      auto e = std::make_unique<frmStockOnOrderAE>();
                      e->State = 1;
                      e->PK = 7;
                      EXPECT_TRUE(e->Form_Load());
                      typeDateReceived(*e);
                      return std::unique_ptr<QDialog>(std::move(e));
                  },
                  clickSave<frmStockOnOrderAE>, "txtEntry"},
                 {"purchase order raised from a job",
                  [] {
                      auto e = std::make_unique<frmStockOnOrderAE>();
                      // Raised from a job instead of loaded by key, so no row needs to exist
                      // first; only the received date is typed afterwards.
                      e->RaiseFromJob({"OR-00007", "Ann Lee,CUS-00002", "Acme,AB-12,FABRIC", "2", {}});
                      typeDateReceived(*e);
                      return std::unique_ptr<QDialog>(std::move(e));
                  },
                  clickSave<frmStockOnOrderAE>, "txtEntry"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor);
        const std::unique_ptr<QDialog> editor = c.open();
        bool closed = false;
        // QDialog::finished is emitted when the dialog is accepted or rejected, so closed staying
        // false shows the save did neither.
        QObject::connect(editor.get(), &QDialog::finished, [&closed] { closed = true; });
        QStringList typed;
        // Every line edit with the object name typedBox is read in findChildren order, and the
        // same read after saving must match.
        for (const QLineEdit* b : editor->findChildren<QLineEdit*>(QString::fromLatin1(c.typedBox)))
            typed << b->text();
        prompts().clear();
        {
            // The lock lives only in this block: the OK for the busy message is queued before
            // saving, and the lock is released at the closing brace, before any check.
            const test::HeldWriteLock lock(DbPath);
            prompts().answerMsg(vb::vbOK);
            c.save(*editor);
        }
        // Exactly one message is expected, so a success message or a second error after the busy
        // one fails the case.
        EXPECT_EQ(prompts().messages(), QStringList{msg::kDatabaseBusy});
        // A result of 0 equals QDialog::Rejected and the default, so any accept would show here.
        EXPECT_EQ(editor->result(), 0);
        EXPECT_FALSE(closed);
        QStringList after;
        for (const QLineEdit* b : editor->findChildren<QLineEdit*>(QString::fromLatin1(c.typedBox)))
            after << b->text();
        EXPECT_EQ(after, typed);
    }
}

// Each list deletes its one record under the lock, answering Yes to the confirmation and OK to the
// busy message; the row must stay in the table and the list.
TEST_F(BusyDatabaseTest, EveryDeleteSaysTheDatabaseIsBusyAndKeepsTheRecord) {
    const struct {
        const char* list;
        // The list is created with new and handed to the MDI host; each case ends with the Close
        // command rather than deleting it.
        std::function<ListWindow*()> open; // a new list over one record
        const char* table;
    } cases[] = {{"purchase-order list",
                  [] {
                      addOrder(7);
                      return new frmStockOnOrder;
                  },
                  "tbl_AR_StockOnOrder"},
                 {"status list",
                  [] {
                      CN.Execute(
                          QStringLiteral("INSERT INTO tbl_IC_Status (PK, StatusName) VALUES (1, 'Cut')"));
                      return new frmStatus;
                  },
                  "tbl_IC_Status"}};
    SetUserLevel(QStringLiteral("Admin"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        ListWindow* list = c.open();
        ui::MdiHost()->ShowChild(list);
        ASSERT_EQ(list->lvList->ListItems().Count(), 1);
        select(*list->lvList, 1);
        prompts().clear();
        {
            const test::HeldWriteLock lock(DbPath);
            // Answers are queued in the order the prompts appear: Yes for the confirmation, then
            // OK for the busy message.
            prompts().answerMsg(vb::vbYes);
            prompts().answerMsg(vb::vbOK);
            list->CommandPass(QStringLiteral("Delete"));
        }
        EXPECT_EQ(prompts().messages().last(), msg::kDatabaseBusy);
        EXPECT_EQ(rows(c.table), 1);
        EXPECT_EQ(list->lvList->ListItems().Count(), 1);
        list->CommandPass(QStringLiteral("Close"));
    }
}

// Posting a sales document: Post, Yes, the description and amount typed into the
// transaction dialog, Save while another copy holds the lock. The busy message, and the
// dialog stays open with what was typed, nothing written; Save again once the lock is gone
// posts the document with its entry.
TEST_F(BusyDatabaseTest, PostingUnderABusyDatabaseKeepsTheTransactionDialogOpen) {
    // Customer 5 is found by typing the prefix "Jon"; the line of one Pole at 120 gives the
    // document something to post.
    addCustomer(5, QStringLiteral("Jones"));
    auto e = editor();
    choose(*e->nsdCustomer, QStringLiteral("Jon"));
    addLine(*e, QStringLiteral("Pole"), QStringLiteral("1"), QStringLiteral("120"));
    e->cboType->setCurrentText(QStringLiteral("INVOICE"));
    e->cboType_Click();
    e->show();
    prompts().clear();
    prompts().answerMsg(vb::vbYes); // "Are You Sure? "
    bool busyShown = false;
    // This handler runs against the payment dialog that the post opens; the busy save and the
    // second, successful save both happen inside it.
    withModal<frmPaymentsDB>([&](frmPaymentsDB& payment) {
        payment.show();
        // Making the dialog active and focusing the description lets Tab move focus as it would
        // for a user; the amount goes to whatever then has focus, and the assert checks that is
        // TxtAmtPaid.
        QApplication::setActiveWindow(&payment);
        payment.TxtDescriptionInfo->setFocus();
        QTest::keyClicks(payment.TxtDescriptionInfo, QStringLiteral("Invoice INV"));
        QTest::keyClick(payment.TxtDescriptionInfo, Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("25"));
        ASSERT_EQ(QApplication::focusWidget(), payment.TxtAmtPaid);
        {
            const test::HeldWriteLock lock(DbPath);
            prompts().answerMsg(vb::vbOK);
            QTest::mouseClick(payment.cmdSave, Qt::LeftButton);
        }
        busyShown = prompts().messages().contains(msg::kDatabaseBusy);
        EXPECT_TRUE(payment.isVisible());
        EXPECT_EQ(payment.result(), 0);
        EXPECT_EQ(payment.TxtDescriptionInfo->text(), QStringLiteral("Invoice INV"));
        // The amount typed as "25" reads "25.00", so the box has already formatted it to two
        // places when the save is refused.
        EXPECT_EQ(payment.TxtAmtPaid->text(), QStringLiteral("25.00"));
        EXPECT_EQ(rows("tbl_AR_PaymentAccounts"), 0);
        EXPECT_EQ(rows("tbl_AR_Invoice"), 0);
        prompts().answerMsg(vb::vbOK); // "Record has been successfully saved."
        QTest::mouseClick(payment.cmdSave, Qt::LeftButton);
        EXPECT_EQ(payment.result(), int(QDialog::Accepted));
    });
    withModal<frmCustomerAE>([](frmCustomerAE&) {}); // the account check that ends a post
    QTest::mouseClick(e->cmdPost, Qt::LeftButton);
    EXPECT_TRUE(busyShown) << prompts().messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(e->Text2->text(), QStringLiteral("Y"));
    EXPECT_EQ(rows("tbl_AR_PaymentAccounts"), 1);
    // The two tables each hold one row here, so their cross join yields one line joining the
    // entry's description and the document's Posted flag.
    EXPECT_EQ(column(QStringLiteral("SELECT Description || '|' || Posted FROM tbl_AR_PaymentAccounts, "
                                    "tbl_AR_Invoice")),
              QStringList{QStringLiteral("Invoice INV|Y")});
}

} // namespace
