// The sales document editor: numbering, kinds, saving, posting through the customer's
// account, locking, the customer and the account check.
#include "sales/frmInvoiceDB.h"
#include "core/model/EditorMessages.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/frmCustomerAE.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/FlexGrid.h"
#include "sales/frmPaymentsDB.h"
#include "sales/frmSalesmanAE.h"
#include "sales/frmSelectBankAdd.h"
#include "tests/sales/InvoiceTest.h"
#include "tests/support/HeldWriteLock.h"
#include "tests/support/PickerSetUp.h"
#include "tests/support/UnsavedWork.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextCursor>
#include <optional>

namespace {

// The question cmdPost_Click asks before it posts. Several tests compare it character for
// character, \r\n included, so any change to the editor's wording must be made here as well.
const QString kPostQuestion = QStringLiteral(
    "Are You Sure? \r\nOnce Posted to the Customers account this document cannot be changed or deleted.");

// Fixture over test::InvoiceTest. It adds helpers that build a one-line document for a known
// customer, read the seven controls a post locks, and drive a post by queuing the answers to each
// prompt and dialog before the click.
class InvoiceDBTest : public test::InvoiceTest {
protected:
    // Formats today in the runtime's VB-style format, so expected numbers such as "INV" + date +
    // "-40" are built the same way the editor builds them on the same day.
    QString today(const char* format) const {
        return rt::FormatDate(QDate::currentDate(), QString::fromLatin1(format));
    }
    // A document for Jones (customer 5) with one line, of kind `kind`.
    std::unique_ptr<frmInvoiceDB> jonesDocument(const char* kind) {
        // Customer 5 is given an address, a contact and a 2.5 discount, so the picker fills those
        // fields and the discount applies. The one line, Pole 1 x 1234, then totals 1234 - 30.85 =
        // 1203.15.
        addCustomer(5, QStringLiteral("Jones"));
        CN.Execute(QStringLiteral("UPDATE tbl_AR_Customer SET HouseNo = '1', Address1 = 'Mill Lane', "
                                  "PostCode = 'LS1 1AA', "
                                  "ContactPerson = 'Ann', Discount = 2.5 WHERE PK = 5"));
        auto e = editor();
        choose(*e->nsdCustomer, QStringLiteral("Jon"));
        addLine(*e, QStringLiteral("Pole"), QStringLiteral("1"), QStringLiteral("1234"));
        // Setting the text alone does not run the kind handler. cboType_Click is called as a
        // user's click would, so the state that depends on the kind (post enabled, print caption)
        // follows.
        e->cboType->setCurrentText(QString::fromLatin1(kind));
        e->cboType_Click();
        return e;
    }
    // Reads the seven controls in a fixed order: customer tab enabled, reset hidden, entry frame
    // hidden, discount enabled, update hidden, delete hidden, kind enabled. kLocked and kOpen are
    // written in this same order.
    static std::vector<bool> locks(const frmInvoiceDB& e) {
        return {e.SSTab1->widget(0)->isEnabled(),
                e.cmdResetCustomer->isHidden(),
                e.fraEntry->isHidden(),
                e.cbDisc->isEnabled(),
                e.cmdUpdateItem->isHidden(),
                e.cmdDeleteItem->isHidden(),
                e.cboType->isEnabled()};
    }
    // The transaction dialog of the next post, filled in and accepted.
    void acceptPostingEntry() {
        // Queued for the next frmPaymentsDB shown modally. Its Save, with a description and zero
        // paid, is the step that writes the post.
        withModal<frmPaymentsDB>([](frmPaymentsDB& payment) {
            payment.TxtDescriptionInfo->setText("Invoice");
            payment.TxtAmtPaid->setText("0");
            payment.cmdSave_Click();
        });
    }
    // Posts `e` as the user does, answering the question and the transaction dialog;
    // `answers` more prompts are answered OK. A successful post ends with the account check.
    void post(frmInvoiceDB& e, int answers, bool posted) {
        // The answers are queued before the click because prompts and dialogs take them in the
        // order they appear. First comes Yes to the post question, then the transaction dialog,
        // then `answers` OK prompts.
        prompts().answerMsg(vb::vbYes);
        acceptPostingEntry();
        for (int i = 0; i < answers; ++i)
            prompts().answerMsg(vb::vbOK);
        // Only a successful post opens the account check. A failed post opens none, so none is
        // queued for it. The empty body just lets the dialog close.
        if (posted)
            withModal<frmCustomerAE>([](frmCustomerAE&) {});
        e.cmdPost_Click();
    }
    // Each account row as "number|debt" in insertion order. One call shows both how many debts a
    // post left and their amounts.
    static QStringList entries() {
        return column("SELECT InvoiceNo || '|' || DebtAmount FROM tbl_AR_PaymentAccounts ORDER BY PK");
    }
    // The two vectors are opposites element by element: a posted document disables or hides what
    // an open one shows.
    const std::vector<bool> kLocked = {false, true, true, false, true, true, false};
    const std::vector<bool> kOpen = {true, false, false, true, false, false, true};
};

// Pins each picker's source, sort order, key, title, size, column list, and captions with widths.
TEST_F(InvoiceDBTest, ThePickersListWhatTheyAlwaysListed) {
    const auto e = editor();
    test::ExpectPickers({
        {"nsdCustomer",
         e->nsdCustomer,
         {"(SELECT CustomerID, Name, PostCode, ContactPerson, ContactNo, Discount, Balance, PK, "
          "TRIM(COALESCE(HouseNo, '') || ' ' || COALESCE(Address1, '')) AS Address, Address2 AS Address1, "
          "Address3 AS Address2 FROM tbl_AR_Customer) / Name ASC / PK / Customer Records / 7000x4000",
          "CustomerID, Name, Address, Address1, Address2, PostCode, ContactPerson, ContactNo, Discount, "
          "Balance, "
          "PK",
          "Customer ID 1795, Name 2265, Address 2670, Address1 2190, Address2 2025, Post Code 1300, "
          "Contact Person 2175, Telephone No 2175, Disc.% 800, Balance 1800, PK 1000"}},
        {"NSDataCombo1",
         e->NSDataCombo1,
         {"tbl_AR_Curtains / CusID ASC / PK / Estimate/Order Records / 7000x4000",
          "OrderID, Name, CusID, TotalPrice, Description, Status, Posted, PK",
          "OrderID 1594, Name 2095, CusID 1594, TotalPrice 1501, Description 2795, Status 2025, Posted 1100, "
          "PK 1494"}},
        {"nsdProduct",
         e->nsdProduct,
         {"tbl_AR_Products / SName ASC / PK / Customer Records / 7000x4000",
          "SName, ProductNameCode, Category, SellingPrice, QtyInStock, QtyOnOrder, PK",
          "Suppiler 1594, ProductNameCode 3595, Cateqory 1094, SellingPrice 1501, In Stock 1025, On Order "
          "1100"}},
    });
}

// The number is taken as the editor opens, not when it saves. The first editor shows -40, and its
// cancel stores nothing. The next editor shows -41, so the cancelled number is never handed out
// again and leaves a gap.
TEST_F(InvoiceDBTest, ANewDocumentIsNumberedAsItOpensAndACancelledOneLeavesAGap) {
    {
        auto e = editor();
        EXPECT_EQ(e->windowTitle(), "Create New Entry");
        EXPECT_EQ(e->txtInvoiceNo->text(), "INV" + today("yyyymmdd") + "-40");
        EXPECT_TRUE(QRegularExpression("^INV\\d{8}-\\d+$").match(e->txtInvoiceNo->text()).hasMatch());
        EXPECT_EQ(e->cboType->currentText(), "OPEN");
        EXPECT_EQ(e->cboType->count(), 5);
        EXPECT_EQ(e->Text2->text() + e->Text1->text(), "NN");
        EXPECT_FALSE(e->cmdHistory->isEnabled());
        EXPECT_EQ(e->SSTab1->tabText(0), " Customer Details");
        EXPECT_EQ(e->SSTab1->tabText(2), " Printing Options");
        // Nothing has been changed, so no question is asked and no answer needs queuing. The
        // dialog ends Rejected.
        e->cmdCancel_Click(); // nothing changed: no question
        EXPECT_EQ(e->result(), QDialog::Rejected);
    }
    EXPECT_EQ(invoiceCount(), 0);
    auto e = editor();
    EXPECT_EQ(e->txtInvoiceNo->text(), "INV" + today("yyyymmdd") + "-41");
    e->InvoiceTo->setText("Walk-in");
    // Track, 2 x 10, gives a line total of 20.00. With no discount, the sums below are SubTotal
    // 20.00, DiscountAmount 0.00 and Total 20.00.
    addLine(*e, "Track", "2", "10");
    prompts().answerMsg(vb::vbOK);
    e->cmdSave_Click();
    EXPECT_EQ(prompts().messages(), QStringList{msg::kNewSaved});
    EXPECT_EQ(e->result(), QDialog::Accepted);
    EXPECT_EQ(
        invoice(41, "InvoiceNo || '|' || date(Date) || '|' || AddedByFK || '|' || Status || '|' || Posted"),
        e->txtInvoiceNo->text() + "|" + QDate::currentDate().toString(Qt::ISODate) + "|7|OPEN|N");
    // Memo1 holds one line per item as description|quantity|price|total|, each ended by \r\n, with
    // price and total to two decimals.
    EXPECT_EQ(invoice(41, "Memo1"), "Track|2|10.00|20.00|\r\n");
    EXPECT_EQ(invoice(41, "SubTotal || '|' || Discount || '|' || DiscountAmount || '|' || Total"),
              "20.00|0|0.00|20.00");
    // invoice() shows a NULL as "<null>". A document that has only been added has no modification
    // date.
    EXPECT_EQ(invoice(41, "DateModified"), "<null>");

    // Saved again by another user: the number and the date stay, the change is stamped.
    CN.Execute("UPDATE tbl_AR_Invoice SET Date = '2026-01-02 00:00:00' WHERE PK = 41");
    // A different user makes the edit, so LastUserFK must become 9 while the number and the date
    // stay.
    CurrentUser.PK = 9;
    prompts().clear();
    auto again = editor(1, 41);
    EXPECT_EQ(again->windowTitle(), "Edit Entry");
    // When editing, the date picker is hidden and the stored date is shown as text.
    EXPECT_TRUE(again->dtpDate->isHidden());
    EXPECT_EQ(again->txtDate->text(), "02-Jan-2026");
    EXPECT_EQ(again->TxtSubTotal->text(), "20.00");
    EXPECT_EQ(again->MSFlexGrid1->TextMatrix(1, 1), "Track");
    again->OrderNumber->setText("PO-7");
    prompts().answerMsg(vb::vbOK);
    again->cmdSave_Click();
    EXPECT_EQ(prompts().messages(), QStringList{msg::kChangesSaved});
    EXPECT_EQ(invoice(41,
                      "InvoiceNo || '|' || date(Date) || '|' || LastUserFK || '|' || OrderNumber || '|' || "
                      "date(DateModified)"),
              e->txtInvoiceNo->text() + "|2026-01-02|9|PO-7|" + QDate::currentDate().toString(Qt::ISODate));
}

TEST_F(InvoiceDBTest, AnUnpostedInvoiceIsSavedAsAnOpenDocument) {
    // The INVOICE kind is chosen but Save is clicked instead of Post. Two OKs are queued: one for
    // the critical warning and one for the saved message.
    auto e = jonesDocument("INVOICE");
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbOK);
    e->cmdSave_Click();
    ASSERT_EQ(prompts().shown().size(), 2u);
    EXPECT_EQ(prompts().shown()[0].prompt,
              "Sorry cannot save this invoice it has not been posted to a customers "
              "account\r\nI will save as an OPEN file");
    EXPECT_EQ(prompts().shown()[0].title, "Information..");
    EXPECT_EQ(prompts().shown()[0].style, vb::vbCritical);
    EXPECT_EQ(prompts().shown()[1].prompt, msg::kNewSaved);
    EXPECT_EQ(invoice(40, "Status || '|' || Posted"), "OPEN|N");
    // Reopening confirms the stored kind is OPEN, not the INVOICE that was on screen.
    EXPECT_EQ(editor(1, 40)->cboType->currentText(), "OPEN");
}

TEST_F(InvoiceDBTest, SavingAndPostingNeedTheNumberAndTheName) {
    auto e = editor();
    // Starting on tab 1 shows that the check sends the user back to tab 0, where the Invoice To
    // field is.
    e->SSTab1->setCurrentIndex(1);
    prompts().answerMsg(vb::vbOK);
    e->cmdSave_Click();
    prompts().answerMsg(vb::vbOK);
    e->cmdPost_Click();
    EXPECT_EQ(prompts().messages(), QStringList(2, "The field 'Invoice To' is required.Please check it!"));
    EXPECT_EQ(e->SSTab1->currentIndex(), 0);
    EXPECT_EQ(invoiceCount(), 0);
}

TEST_F(InvoiceDBTest, ANumberAlreadyUsedIsRefusedForANewDocument) {
    auto e = editor();
    // Another row is given the editor's own number, so the duplicate check must find it.
    addInvoice(1, "OPEN", "N", "0");
    CN.Execute("UPDATE tbl_AR_Invoice SET InvoiceNo = ? WHERE PK = 1", {e->txtInvoiceNo->text()});
    e->InvoiceTo->setText("Walk-in");
    prompts().answerMsg(vb::vbOK);
    e->cmdSave_Click();
    EXPECT_EQ(prompts().messages(), QStringList{"Invoice No. already exist.Please change it."});
    EXPECT_EQ(invoiceCount(), 1);
    EXPECT_NE(e->result(), QDialog::Accepted);

    // Nor is such a document posted: the account would get an entry for a document never stored.
    addLine(*e, "Track", "1", "10");
    // Even with a line and the INVOICE kind, the post stops at the number check before its
    // question. Only one OK is queued, so no Yes and no transaction dialog are ever reached.
    e->cboType->setCurrentText("INVOICE");
    e->cboType_Click();
    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    e->cmdPost_Click(); // the strict modal runner fails on a transaction dialog
    EXPECT_EQ(prompts().messages(), QStringList{"Invoice No. already exist.Please change it."});
    EXPECT_EQ(e->Text2->text(), "N");
}

TEST_F(InvoiceDBTest, PostingNeedsLinesAndAYes) {
    auto e = editor();
    e->InvoiceTo->setText("Walk-in");
    // INVOICE enables Post, but with no lines the post is refused before the question.
    e->cboType->setCurrentText("INVOICE");
    e->cboType_Click();
    EXPECT_TRUE(e->cmdPost->isEnabled());
    prompts().answerMsg(vb::vbOK);
    e->cmdPost_Click();
    EXPECT_EQ(prompts().messages(), QStringList{"No Items found in invoice. Please check it!"});

    addLine(*e, "Track", "1", "10");
    prompts().clear();
    // No to the question writes nothing: the document stays open and the account has no rows.
    prompts().answerMsg(vb::vbNo);
    e->cmdPost_Click(); // the strict modal runner fails on a transaction dialog
    EXPECT_EQ(prompts().shown().back().prompt, kPostQuestion);
    EXPECT_EQ(prompts().shown().back().title, "Posting Document...");
    // The second button, No, is the default, so pressing Enter does not post.
    EXPECT_EQ(prompts().shown().back().style, vb::vbYesNo | vb::vbDefaultButton2 | vb::vbInformation);
    EXPECT_EQ(e->Text2->text(), "N");
    EXPECT_EQ(locks(*e), kOpen);
    EXPECT_EQ(column("SELECT COUNT(*) FROM tbl_AR_PaymentAccounts"), QStringList{"0"});
}

TEST_F(InvoiceDBTest, APostedInvoiceIsStoredAtOnceWithItsDebtAndLocked) {
    auto e = jonesDocument("INVOICE");
    EXPECT_EQ(e->cbDisc->currentText(), "2.5");
    // The same 1234 less 2.5%, formatted with a thousands separator. Print stays disabled until
    // the post.
    EXPECT_EQ(e->TxtTotal->text(), "1,203.15");
    EXPECT_FALSE(e->cmdPrint->isEnabled());
    EXPECT_EQ(e->cmdPrint->text(), "Post INVOICE to customers account before printing");

    // The transaction dialog closed without saving: nothing is posted.
    prompts().answerMsg(vb::vbYes);
    // Closing the transaction dialog without saving cancels the whole post: no document row, no
    // debt, controls still open, Cancel still usable.
    withModal<frmPaymentsDB>([](frmPaymentsDB& payment) { payment.reject(); });
    e->cmdPost_Click();
    EXPECT_EQ(e->Text2->text(), "N");
    EXPECT_EQ(locks(*e), kOpen);
    EXPECT_TRUE(e->cmdPost->isEnabled());
    EXPECT_TRUE(e->cmdCancel->isEnabled());
    EXPECT_EQ(invoiceCount(), 0);

    prompts().clear();
    prompts().answerMsg(vb::vbYes);
    // The dialog opens in posting mode with the customer's details and the document total as the
    // debt. Its Cancel is disabled, so only Save or the close box ends it.
    withModal<frmPaymentsDB>([this](frmPaymentsDB& payment) {
        EXPECT_EQ(payment.Mode(), PaymentMode::Posting);
        EXPECT_EQ(payment.CusID->text(), "C00005");
        EXPECT_EQ(payment.txtEntry1->text(), "Jones");
        EXPECT_EQ(payment.Address->text() + "|" + payment.PostCode->text() + "|" +
                      payment.ContactName->text(),
                  "1 Mill Lane|LS1 1AA|Ann");
        EXPECT_EQ(payment.TxtDebt->text(), "1,203.15");
        EXPECT_EQ(payment.TxtProDes->text(), "INV" + today("yyyymmdd") + "-40");
        EXPECT_FALSE(payment.cmdCancel->isEnabled());
        payment.TxtDescriptionInfo->setText("Invoice");
        payment.TxtAmtPaid->setText("0");
        // Answers the saved message that the dialog's own Save shows.
        prompts().answerMsg(vb::vbOK);
        payment.cmdSave_Click();
    });
    // After the post, the account check opens customer 5 in AccountCheck mode with State 1.
    withModal<frmCustomerAE>([](frmCustomerAE& customer) {
        EXPECT_EQ(customer.State, 1);
        EXPECT_EQ(customer.PK, 5);
        EXPECT_EQ(customer.Mode(), CustomerEditorMode::AccountCheck);
    });
    e->cmdPost_Click();
    EXPECT_EQ(e->Text2->text(), "Y");
    EXPECT_EQ(locks(*e), kLocked);
    EXPECT_FALSE(e->cmdPost->isEnabled());
    EXPECT_FALSE(e->cmdCancel->isEnabled());
    EXPECT_TRUE(e->cmdPrint->isEnabled());
    EXPECT_EQ(invoice(40, "Status || '|' || Posted || '|' || Total || '|' || Discount || '|' || SoldToPK"),
              "INVOICE|Y|1,203.15|2.5|5");
    // The account row holds the debt as a plain number, 1203.15, while the document's Total keeps
    // the formatted text "1,203.15".
    EXPECT_EQ(
        column("SELECT InvoiceNo || '|' || DebtAmount || '|' || CustomersID FROM tbl_AR_PaymentAccounts"),
        QStringList{"INV" + today("yyyymmdd") + "-40|1203.15|C00005"});

    // The later save keeps the one row and does not ask to post again.
    prompts().clear();
    // A posted document can still save its remarks. This save reports changes saved, asks nothing
    // about posting and adds no second row.
    e->txtRemarks->setPlainText("thanks");
    prompts().answerMsg(vb::vbOK);
    e->cmdSave_Click();
    EXPECT_EQ(prompts().messages(), QStringList{msg::kChangesSaved});
    EXPECT_EQ(invoice(40, "Remarks || '|' || Posted"), "thanks|Y");
    EXPECT_EQ(invoiceCount(), 1);
}

TEST_F(InvoiceDBTest, APostWhoseDocumentCannotBeWrittenLeavesNoDebtAndCanBePostedAgainOnce) {
    // The job carries the customer's ID, so it can be picked for Jones. Adding its 450.00 makes
    // 1684.00, less 2.5% (42.10), giving 1,641.90.
    addJob(12, "Jones", "450.00");
    setJob(12, "CusID", "C00005");
    auto e = jonesDocument("INVOICE");
    choose(*e->NSDataCombo1, "C00005");
    e->cmdAdd_Click();
    ASSERT_EQ(e->TxtTotal->text(), "1,641.90");
    const QString number = e->txtInvoiceNo->text();

    // The document's row cannot be written: neither the debt nor the job mark stays.
    CN.Execute("CREATE TRIGGER refuse BEFORE INSERT ON tbl_AR_Invoice "
               "BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
    prompts().clear();
    // One OK is queued for the error message, and no account check is queued, since the post
    // fails.
    post(*e, 1, false);
    ASSERT_EQ(prompts().shown().size(), 2u);
    EXPECT_EQ(prompts().shown()[1].title, "Application Error");
    // The error names the form, the handler and the error number, and passes on the trigger's
    // message.
    EXPECT_EQ(prompts().shown()[1].prompt, "Error From: frmInvoiceDB\r\nOccur In: cmdSave_Click\r\n"
                                           "Error Number: -2147467259\r\nDescription: disk says no");
    EXPECT_EQ(entries(), QStringList());
    EXPECT_EQ(invoiceCount(), 0);
    EXPECT_EQ(job(12, "Posted"), "N");
    EXPECT_EQ(e->Text2->text(), "N");
    EXPECT_EQ(locks(*e), kOpen);
    EXPECT_TRUE(e->cmdPost->isEnabled());

    // Posted again once the row can be written: one debt, the document and its job marked.
    CN.Execute("DROP TRIGGER refuse");
    prompts().clear();
    post(*e, 1, true);
    EXPECT_EQ(prompts().messages(), (QStringList{kPostQuestion, "Record has been successfully saved."}));
    EXPECT_EQ(entries(), QStringList{number + "|1641.9"});
    EXPECT_EQ(invoice(40, "Status || '|' || Posted || '|' || Total"), "INVOICE|Y|1,641.90");
    EXPECT_EQ(job(12, "Posted"), "Y");
    EXPECT_EQ(e->Text2->text(), "Y");
    EXPECT_EQ(locks(*e), kLocked);
    EXPECT_FALSE(e->cmdPost->isEnabled());
}

// Another copy of the program holding the write lock past the wait: the save or the
// post is not made, the user is told that the database is busy, and the document stays
// open to be saved or posted once the lock is gone.
TEST_F(InvoiceDBTest, ASaveOrPostMeetingALockHeldTooLongSaysTheDatabaseIsBusy) {
    // The same round runs as a plain save (OPEN) and as a post (INVOICE). Customers are cleared
    // and numbering reset each round, so jonesDocument adds customer 5 again and both rounds use
    // number 40.
    for (const char* kind : {"OPEN", "INVOICE"}) {
        SCOPED_TRACE(kind);
        const bool posting = kind == std::string("INVOICE");
        CN.Execute("DELETE FROM tbl_AR_Customer");
        setNextInvoiceNumber(40);
        auto e = jonesDocument(kind);
        // Optional so the lock can be taken at a different point in each branch and released in
        // one place.
        std::optional<test::HeldWriteLock> lock;
        prompts().clear();
        if (posting) {
            // Taken before the transaction dialog's Save, which writes the post; the dialog
            // stays open, and is left here.
            prompts().answerMsg(vb::vbYes);
            withModal<frmPaymentsDB>([&](frmPaymentsDB& payment) {
                payment.TxtDescriptionInfo->setText("Invoice");
                payment.TxtAmtPaid->setText("0");
                // Taken inside the dialog just before its Save, after the question has been
                // answered, so the write itself is what meets the lock.
                lock.emplace(DbPath);
                payment.cmdSave_Click();
            });
            prompts().answerMsg(vb::vbOK);
            e->cmdPost_Click();
        } else {
            lock.emplace(DbPath);
            prompts().answerMsg(vb::vbOK);
            e->cmdSave_Click();
        }
        // Released before the checks so the second attempt below can write.
        lock.reset();
        ASSERT_FALSE(prompts().shown().empty());
        EXPECT_EQ(prompts().shown().back().prompt, msg::kDatabaseBusy);
        EXPECT_EQ(prompts().shown().back().style, vb::vbExclamation);
        // A result of 0 means the editor was neither accepted nor rejected: it is still open for
        // another try.
        EXPECT_EQ(e->result(), 0);
        EXPECT_EQ(e->Text2->text(), "N");
        EXPECT_EQ(invoiceCount(), 0);
        EXPECT_EQ(entries(), QStringList());

        prompts().clear();
        if (posting)
            post(*e, 1, true);
        else {
            prompts().answerMsg(vb::vbOK);
            e->cmdSave_Click();
        }
        EXPECT_EQ(invoice(40, "Posted"), posting ? "Y" : "N");
        EXPECT_EQ(entries().size(), posting ? 1 : 0);
        // Emptied so the next kind starts with no document and no debt.
        CN.Execute("DELETE FROM tbl_AR_Invoice");
        CN.Execute("DELETE FROM tbl_AR_PaymentAccounts");
    }
}

TEST_F(InvoiceDBTest, AQuantityStoredWithABarIsPostedAtItsFullAmount) {
    addCustomer(5, QStringLiteral("Jones"));
    // A quantity typed with a bar is refused; one stored so is kept as stored, and the
    // document's sums are worked from its line totals.
    addInvoice(40, "OPEN", "N", "20", "Track|2/|10.00|20.00|\r\n");
    auto e = editor(1, 40);
    e->cboType->setCurrentText("INVOICE");
    e->cboType_Click();
    // The total comes from the line totals, so the odd quantity still gives 20.00.
    ASSERT_EQ(e->TxtTotal->text(), "20.00");
    post(*e, 1, true);
    EXPECT_EQ(invoice(40, "Memo1 || Total"), "Track|2/|10.00|20.00|\r\n20.00");
    // The debt is the full 20, not a sum derived from the quantity.
    EXPECT_EQ(entries(), QStringList{e->txtInvoiceNo->text() + "|20"});
    prompts().clear();
    // This OK answers the view-only message a posted document shows on opening.
    prompts().answerMsg(vb::vbOK);
    auto stored = editor(1, 40);
    EXPECT_EQ(stored->MSFlexGrid1->TextMatrix(1, 2) + " x " + stored->MSFlexGrid1->TextMatrix(1, 3) + " = " +
                  stored->MSFlexGrid1->TextMatrix(1, 4),
              "2/ x 10.00 = 20.00");
    EXPECT_EQ(stored->TxtTotal->text(), "20.00");
}

TEST_F(InvoiceDBTest, APostMeetingAChangeMadeMeanwhileLeavesNoDebtAndCanBePostedAgainOnce) {
    addCustomer(5, QStringLiteral("Jones"));
    addInvoice(3, "OPEN", "N", "12", "Pole|1|12.00|12.00|\r\n");
    {
        auto e = editor(1, 3);
        e->cboType->setCurrentText("INVOICE");
        e->cboType_Click();
        // Another writer changes the row after the editor read it. The post then finds the stored
        // row differs and refuses with kSaveConflict.
        CN.Execute("UPDATE tbl_AR_Invoice SET Remarks = 'changed elsewhere' WHERE PK = 3");
        prompts().clear();
        post(*e, 1, false);
        EXPECT_EQ(prompts().messages(), (QStringList{kPostQuestion, msg::kSaveConflict}));
        // The conflict closes the editor as Rejected, and the row keeps the other writer's remarks
        // unposted.
        EXPECT_EQ(e->result(), QDialog::Rejected);
    }
    EXPECT_EQ(entries(), QStringList());
    EXPECT_EQ(invoice(3, "Status || '|' || Posted || '|' || Remarks"), "OPEN|N|changed elsewhere");

    // A fresh editor reads the changed row, and its single post leaves exactly one debt.
    auto e = editor(1, 3);
    e->cboType->setCurrentText("INVOICE");
    e->cboType_Click();
    post(*e, 1, true);
    EXPECT_EQ(entries(), QStringList{"INV20260305-3|12"});
    EXPECT_EQ(invoice(3, "Status || '|' || Posted"), "INVOICE|Y");
    EXPECT_FALSE(e->cmdPost->isEnabled());
}

TEST_F(InvoiceDBTest, APostedDocumentReopensLockedAndKeepsOnlyItsRemarksAndPrinting) {
    // Stored already posted, so the editor opens read-only after an information message, answered
    // by the queued OK.
    addInvoice(3, "INVOICE", "Y", "12", "Pole|1|12.00|12.00|\r\n");
    prompts().answerMsg(vb::vbOK);
    auto e = editor(1, 3);
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_TRUE(
        prompts().shown()[0].prompt.startsWith("This invoice has been posted to the Customers account\r\nand "
                                               "this is use for viewing the record only."));
    EXPECT_EQ(prompts().shown()[0].style, vb::vbInformation);
    EXPECT_EQ(locks(*e), kLocked);
    EXPECT_FALSE(e->cmdPost->isEnabled());
    EXPECT_TRUE(e->cmdPrint->isEnabled());
    EXPECT_EQ(e->txtRemarks->toPlainText(), "first");
    // Remarks stay editable. The \n typed here is stored as \r\n, and the save also records the
    // user and a modification date.
    e->txtRemarks->setPlainText("line 1\nline 2");
    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    e->cmdSave_Click();
    EXPECT_EQ(invoice(3, "Remarks || '|' || Posted || '|' || Status || '|' || LastUserFK"),
              "line 1\r\nline 2|Y|INVOICE|7");
    EXPECT_NE(invoice(3, "DateModified"), "<null>");
}

TEST_F(InvoiceDBTest, RemarksTakeAtMost255CharactersTypedOrPastedButKeepALongerStoredText) {
    addInvoice(3, "INVOICE", "N", "12", "Pole|1|12.00|12.00|\r\n");
    // 300 characters are stored, over the 255 the box accepts from typing or pasting.
    CN.Execute(
        QStringLiteral("UPDATE tbl_AR_Invoice SET Remarks = '%1' WHERE PK = 3").arg(QString(300, 'r')));
    auto e = editor(1, 3);
    EXPECT_EQ(e->txtRemarks->toPlainText(), QString(300, 'r')); // opening shortens nothing

    // 250 characters leave room for 5. Of the seven letters typed, only "bcdef" go in.
    e->txtRemarks->setPlainText(QString(250, 'a'));
    e->txtRemarks->moveCursor(QTextCursor::End);
    for (const QChar c : QStringLiteral("bcdefgh")) { // typed
        // The key code is Qt::Key_A plus the letter's offset from 'a', and the event's text is the
        // letter itself.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A + (c.unicode() - 'a'), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(e->txtRemarks, &key);
    }
    EXPECT_EQ(e->txtRemarks->toPlainText(), QString(250, 'a') + "bcdef");

    // A paste in the middle keeps its head and the text after it.
    e->txtRemarks->setPlainText(QStringLiteral("startend"));
    QTextCursor at = e->txtRemarks->textCursor();
    at.setPosition(5);
    e->txtRemarks->setTextCursor(at);
    e->txtRemarks->insertPlainText(QString(300, 'p'));
    EXPECT_EQ(e->txtRemarks->toPlainText(), "start" + QString(247, 'p') + "end");
    EXPECT_EQ(e->txtRemarks->textCursor().position(), 252);
}

TEST_F(InvoiceDBTest, TheAccountCheckOpensTheCustomerOrSaysItCannot) {
    addInvoice(3, "OPEN", "N", "0");
    auto e = editor(1, 3);
    // The check opens the customer editor in AccountCheck mode, using the key the document loaded
    // into TxtCusPK.
    withModal<frmCustomerAE>([](frmCustomerAE& customer) {
        EXPECT_EQ(customer.PK, 5);
        EXPECT_EQ(customer.Mode(), CustomerEditorMode::AccountCheck);
    });
    e->cmdCheckAccount_Click();
    // With no key, the check cannot open a customer and only shows the message titled "Account
    // Update".
    e->TxtCusPK->clear();
    prompts().answerMsg(vb::vbOK);
    e->cmdCheckAccount_Click();
    EXPECT_EQ(prompts().messages(), QStringList{"This customers account could not be updated or checked "
                                                "automatically. Please update or check manually."});
    EXPECT_EQ(prompts().shown()[0].title, "Account Update");
}

TEST_F(InvoiceDBTest, ACustomerFillsTheDocumentAndTheResetEmptiesIt) {
    addCustomer(5, "Jones");
    CN.Execute("UPDATE tbl_AR_Customer SET HouseNo = '1', Address1 = 'Mill Lane', Address3 = 'Leeds', "
               "PostCode = 'LS1 1AA', "
               "ContactPerson = 'Ann', Discount = 10 WHERE PK = 5");
    auto e = editor();
    // The job picker stays hidden until a customer is chosen.
    EXPECT_TRUE(e->NSDataCombo1->isHidden());
    choose(*e->nsdCustomer, "Jon");
    // Address joins HouseNo and Address1. The Address1 box takes the stored Address2, which is
    // empty here. txtCusAdd joins the non-empty parts with commas, so the empty part is skipped.
    const std::pair<QLineEdit*, const char*> expected[] = {
        {e->InvoiceTo, "Jones"}, {e->CustomersID, "C00005"}, {e->Address, "1 Mill Lane"},
        {e->Address1, ""},       {e->Address2, "Leeds"},     {e->PostCode, "LS1 1AA"},
        {e->ContactName, "Ann"}, {e->TxtCusPK, "5"},         {e->txtCusAdd, "1 Mill Lane,Leeds,LS1 1AA"}};
    for (const auto& [box, value] : expected)
        EXPECT_EQ(box->text(), value) << box->objectName().toStdString();
    EXPECT_EQ(e->cbDisc->currentText(), "10");
    EXPECT_TRUE(e->nsdCustomer->isHidden());
    EXPECT_TRUE(e->cmdNewCustomer->isHidden());
    EXPECT_FALSE(e->NSDataCombo1->isHidden());

    // No to the reset question keeps the customer. Yes clears the text fields and shows the picker
    // again, but leaves TxtCusPK at 5.
    prompts().answerMsg(vb::vbNo);
    e->cmdResetCustomer_Click();
    EXPECT_EQ(e->InvoiceTo->text(), "Jones");
    prompts().answerMsg(vb::vbYes);
    e->cmdResetCustomer_Click();
    EXPECT_EQ(prompts().shown()[0].title, "Delete Item...");
    for (QLineEdit* box :
         {e->InvoiceTo, e->CustomersID, e->Address, e->Address2, e->PostCode, e->ContactName, e->txtCusAdd})
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    EXPECT_EQ(e->TxtCusPK->text(), "5");
    EXPECT_FALSE(e->nsdCustomer->isHidden());
}

TEST_F(InvoiceDBTest, ANewCustomerMadeHereBecomesTheDocumentsCustomer) {
    // The next customer number is 31, so the new customer gets the ID C00031 and the key 31 on
    // this document.
    setNextCustomerNumber(31);
    auto e = editor();
    withModal<frmCustomerAE>([](frmCustomerAE& c) {
        EXPECT_EQ(c.State, 2);
        c.txtEntry[2]->setText("Zoe Brown");
        c.txtEntry[4]->setText("Elm Road");
        c.txtEntry[7]->setText("ZZ1 1ZZ");
        c.cmdDisc->setCurrentText("5");
        c.cmdSave_Click();
    });
    e->cmdNewCustomer_Click();
    EXPECT_EQ(e->InvoiceTo->text() + "|" + e->CustomersID->text() + "|" + e->TxtCusPK->text(),
              "Zoe Brown|C00031|31");
    EXPECT_EQ(e->cbDisc->currentText(), "5");
    EXPECT_TRUE(e->nsdCustomer->isHidden());
    EXPECT_FALSE(e->NSDataCombo1->isHidden());

    // A second "Create New" left without a save takes back nothing.
    prompts().answerMsg(vb::vbYes);
    e->cmdResetCustomer->click();
    ASSERT_FALSE(e->cmdNewCustomer->isHidden());
    withModal<frmCustomerAE>([](frmCustomerAE& c) { c.reject(); });
    e->cmdNewCustomer->click();
    EXPECT_EQ(e->InvoiceTo->text() + "|" + e->CustomersID->text(), "|");
    EXPECT_FALSE(e->nsdCustomer->isHidden());
}

TEST_F(InvoiceDBTest, TheJobEditorsPostToAnInvoiceOpensANewDocument) {
    // The job editor's Command9_Click opens a new document modally with State 0. The body calls
    // Form_Load as showing it would, so the first number -40 can be checked.
    FrmCurtainsAE job;
    ASSERT_TRUE(job.Form_Load());
    withModal<frmInvoiceDB>([this](frmInvoiceDB& e) {
        EXPECT_EQ(e.State, 0);
        ASSERT_TRUE(e.Form_Load()); // what showing it does
        EXPECT_EQ(e.txtInvoiceNo->text(), "INV" + today("yyyymmdd") + "-40");
    });
    job.Command9_Click();
}

// Esc and the close box of the sales editors. The sales document asks its own "&Cancel"
// question; the others ask whether to lose what was typed.
TEST_F(InvoiceDBTest, EditorsAskBeforeEscOrTheCloseBoxLoseWhatWasTyped) {
    // Each entry gives a way to build the window and the box to type into. Only the sales document
    // names its own question and title; the others ask the default question about losing what was
    // typed.
    const test::TypedWorkWindow windows[] = {
        {"sales document", [] { return std::unique_ptr<QDialog>(editor()); },
         [](QDialog& d) { return static_cast<frmInvoiceDB&>(d).txtRemarks; },
         "This invoice as change do you wish to \r\ncontinue and cancel without saving your work",
         "Cancel withoout saving..."},
        {"salesperson", test::Loaded<frmSalesmanAE>(),
         [](QDialog& d) { return static_cast<frmSalesmanAE&>(d).txtEntry[1]; }},
        {"bank", test::Loaded<frmSelectBankAdd>(),
         [](QDialog& d) { return static_cast<frmSelectBankAdd&>(d).txtEntry[0]; }},
        {"customer payment", test::Loaded<frmPaymentsDB>(),
         [](QDialog& d) { return static_cast<frmPaymentsDB&>(d).TxtDescriptionInfo; }},
    };
    for (const test::TypedWorkWindow& w : windows)
        test::ExpectAsksBeforeLosingTypedWork(w, prompts());
}

} // namespace
