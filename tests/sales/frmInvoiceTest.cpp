// The sales document list: its columns, View, and the rules of Void.
#include "sales/frmInvoice.h"
#include "core/Main.h"
#include "core/model/EditorMessages.h"
#include "platform/ui/KeyedToolBar.h"
#include "sales/frmInvoiceDB.h"
#include "tests/sales/InvoiceTest.h"
#include "tests/support/HeldWriteLock.h"
#include "tests/support/WhileAsked.h"

#include <QAction>
#include <QComboBox>

namespace {

// Fixture that opens the list through the main window's menu item and returns the child window
// that becomes active.
class InvoiceListTest : public test::InvoiceTest {
protected:
    frmInvoice& open() {
        main->MenuItem(QStringLiteral("mnuSalesInvoicing"))->trigger();
        auto* list = qobject_cast<frmInvoice*>(main->ActiveChild());
        EXPECT_NE(list, nullptr);
        return *list;
    }
};

TEST_F(InvoiceListTest, TheListShowsTheDocumentsByNumberWithViewAndVoid) {
    // Added out of order. The list sorts by number, so document 1 comes first, and the 1234.5
    // subtotal shows as "1,234.50".
    addInvoice(2, "QUOTE", "N", "1234.5");
    addInvoice(1, "INVOICE", "Y", "20");
    frmInvoice& list = open();
    EXPECT_EQ(list.windowTitle(), "Sales Invoice");
    ASSERT_EQ(list.lvList->ListItems().Count(), 2);
    EXPECT_EQ(rowTexts(*list.lvList).first(),
              "INV20260305-1|05-Mar-2026|C00005|Jones||20.00|0|0.00|20.00|INVOICE|Y|N");
    EXPECT_EQ(list.lvList->ListItems().Item(2)->SubItems(5), "1,234.50");
    // While the list is active, toolbar buttons 4 and 6 and their menu items read View and Void
    // with their own images. Form_Deactivate puts back Edit and Delete.
    EXPECT_EQ(main->tbMenu->Button(4)->text(), "View");
    EXPECT_EQ(main->tbMenu->Image(4), 13);
    EXPECT_EQ(main->tbMenu->Button(6)->text(), "Void");
    EXPECT_EQ(main->tbMenu->Image(6), 14);
    EXPECT_EQ(main->MenuItem(QStringLiteral("mnuRAES"))->text(), "View Selected");
    EXPECT_FALSE(main->tbMenu->Button(8)->isVisible()); // Print
    list.CommandPass("Print");                          // does nothing

    // View opens the selected document in the editor.
    select(*list.lvList, 2);
    withModal<frmInvoiceDB>([](frmInvoiceDB& e) {
        EXPECT_EQ(e.State, 1);
        EXPECT_EQ(e.txtInvoiceNo->text(), "INV20260305-2");
        EXPECT_EQ(e.cboType->currentText(), "QUOTE");
    });
    // The "Edit" command opens the selected document in the editor with State 1, which this list
    // labels View.
    list.CommandPass("Edit");

    list.Form_Deactivate();
    EXPECT_EQ(main->tbMenu->Button(4)->text(), "Edit");
    EXPECT_EQ(main->tbMenu->Button(6)->text(), "Delete");
    EXPECT_EQ(main->MenuItem(QStringLiteral("mnuRADS"))->text(), "Delete Selected");
}

TEST_F(InvoiceListTest, OnlyAnUnpostedDocumentWithoutAmountIsVoided) {
    const QString posted =
        QStringLiteral("The selected invoice record cannot be remove or void because it has "
                       "already been posted to a customers account.");
    const QString amount =
        QStringLiteral("The selected invoice record cannot be deleted, you have a subtotal "
                       "amount on this invoice. Remove all items from invoice and try again.");
    // A posted document is refused whatever its amount. An unposted one is refused if its subtotal
    // is not zero, including a subtotal written with a thousands separator. Only an unposted,
    // empty document is asked about and removed.
    const struct {
        const char *name, *posted, *subTotal;
        QStringList messages;
        bool removed;
    } cases[] = {
        {"posted", "Y", "0", {posted}, false},
        {"posted without amount", "Y", "0.00", {posted}, false},
        {"with an amount", "N", "12.00", {amount}, false},
        {"thousands", "N", "1,250.00", {amount}, false},
        {"empty",
         "N",
         "0.00",
         {"Are you sure you want to void the selected record?\r\n\r\nWARNING: You cannot undo "
          "this operation.This will permanently remove the record.",
          "Record has been successfully removed."},
         true},
    };
    frmInvoice& list = open();
    for (const auto& c : cases) {
        CN.Execute("DELETE FROM tbl_AR_Invoice");
        addInvoice(1, "OPEN", c.posted, c.subTotal);
        list.RefreshRecords();
        select(*list.lvList, 1);
        prompts().clear();
        // One answer is queued per expected message, so a refusal takes one and the void question
        // with its confirmation takes two.
        for (int i = 0; i < c.messages.size(); ++i)
            prompts().answerMsg(vb::vbYes);
        list.CommandPass("Delete");
        EXPECT_EQ(prompts().messages(), c.messages) << c.name;
        EXPECT_EQ(invoiceCount(), c.removed ? 0 : 1) << c.name;
        EXPECT_EQ(list.lvList->ListItems().Count(), c.removed ? 0 : 1) << c.name;
    }
    // With the list now empty, Delete reports that there is nothing to void.
    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    list.CommandPass("Delete");
    EXPECT_EQ(prompts().messages(), QStringList{"No record to void."});
}

TEST_F(InvoiceListTest, AVoidedDocumentsJobCanBePickedAgain) {
    addJob(12, "Jones", "0.00", QStringLiteral("Y"));
    addJob(13, "Jones", "0.00", QStringLiteral("Y")); // held by another document
    for (const int pk : {12, 13})
        setJob(pk, "CusID", "C00005");
    // Job 12's own line starts with "PK12" and the job's text. Job 13's line starts with "PK13"
    // but is typed differently, so voiding releases only job 12.
    addInvoice(1, "OPEN", "N", "0.00",
               "PK12OR-00012,Jones,C00005|1|0.00|0.00|\r\nPK13 typed, not the job's line|1|0.00|0.00|\r\n");
    frmInvoice& list = open();
    select(*list.lvList, 1);
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    list.CommandPass("Delete");
    EXPECT_EQ(prompts().messages().last(), "Record has been successfully removed.");
    EXPECT_EQ(invoiceCount(), 0);
    EXPECT_EQ(job(12, "Posted"), "N");
    EXPECT_EQ(job(13, "Posted"), "Y");

    prompts().clear();
    auto e = editor();
    e->InvoiceTo->setText("Jones");
    // Job 12 can be picked again with no message, and its text fills the description.
    choose(*e->NSDataCombo1, "C00005");
    EXPECT_EQ(prompts().messages(), QStringList());
    EXPECT_EQ(e->TxtProDes->text(), "PK12OR-00012,Jones,C00005");
}

// Another copy of the program holding the write lock past the wait: the document is not
// voided and the user is told that the database is busy.
TEST_F(InvoiceListTest, AVoidMeetingALockHeldTooLongSaysTheDatabaseIsBusyAndKeepsTheDocument) {
    addInvoice(1, "OPEN", "N", "0.00");
    frmInvoice& list = open();
    select(*list.lvList, 1);
    {
        // The lock is held only while Delete runs. It is released before the checks, which show
        // the void did not happen.
        const test::HeldWriteLock lock(DbPath);
        prompts().answerMsg(vb::vbYes);
        prompts().answerMsg(vb::vbOK);
        list.CommandPass("Delete");
    }
    EXPECT_EQ(prompts().shown().back().prompt, msg::kDatabaseBusy);
    EXPECT_EQ(invoiceCount(), 1);
    EXPECT_EQ(list.lvList->ListItems().Count(), 1);
}

// Another copy posting the document (its amount and the customer's debt row) while "Are
// you sure" is open: Yes removes nothing, says the record was changed, and the list shows
// it posted. Another copy voiding it meanwhile is said the same way.
TEST_F(InvoiceListTest, ADocumentChangedWhileTheVoidIsAskedIsKept) {
    const struct {
        const char* name;
        const char* change;
        int left;
    } cases[] = {
        {"posted", "UPDATE tbl_AR_Invoice SET Posted = 'Y', SubTotal = '500.00', Total = '500.00'", 1},
        {"voided", "DELETE FROM tbl_AR_Invoice", 0},
    };
    frmInvoice& list = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CN.Execute("DELETE FROM tbl_AR_Invoice");
        CN.Execute("DELETE FROM tbl_AR_PaymentAccounts");
        addInvoice(1, "OPEN", "N", "0.00");
        list.RefreshRecords();
        select(*list.lvList, 1);
        prompts().clear();
        // The other connection's change runs while the void question is on screen. acted() shows
        // it ran exactly once.
        test::WhileAsked otherCopy("Are you sure you want to void", [&] {
            db::Connection other;
            other.Open(DbPath);
            other.Execute(QString::fromLatin1(c.change));
            other.Execute("INSERT INTO tbl_AR_PaymentAccounts (PK, CustomersID, InvoiceNo, Description, "
                          "DebtAmount) VALUES (9, 'C00005', 'INV20260305-1', 'Invoice', 500)");
        });
        prompts().answerMsg(vb::vbYes);
        prompts().answerMsg(vb::vbOK);
        list.CommandPass("Delete");
        EXPECT_EQ(otherCopy.acted(), 1);
        // Either way, Yes leads to the conflict message. A posted row is kept and shown posted; a
        // row removed by the other copy stays gone.
        EXPECT_EQ(prompts().messages().last(), msg::kSaveConflict);
        EXPECT_EQ(invoiceCount(), c.left);
        EXPECT_EQ(list.lvList->ListItems().Count(), c.left);
        EXPECT_EQ(invoice(1, "Posted"), c.left ? "Y" : "<no row>");
    }
}

TEST_F(InvoiceListTest, ADocumentRemovedMeanwhileIsReportedAndTheListRefreshed) {
    addInvoice(1, "OPEN", "N", "0");
    frmInvoice& list = open();
    select(*list.lvList, 1);
    CN.Execute("DELETE FROM tbl_AR_Invoice");
    // The row is removed after it was selected, so both Edit and Delete report it removed and
    // refresh the list to empty. The row is added back before the next verb.
    for (const char* verb : {"Edit", "Delete"}) {
        prompts().answerMsg(vb::vbOK);
        list.CommandPass(verb);
        EXPECT_EQ(prompts().messages().last(), msg::kRecordRemoved) << verb;
        EXPECT_EQ(list.lvList->ListItems().Count(), 0);
        addInvoice(1, "OPEN", "N", "0");
        list.RefreshRecords();
        select(*list.lvList, 1);
        CN.Execute("DELETE FROM tbl_AR_Invoice");
    }
}

TEST_F(InvoiceListTest, ANewDocumentSavedFromTheListAppearsInIt) {
    frmInvoice& list = open();
    // New opens the editor with State 0. After the save, the list refreshes and shows the new name
    // in column 3.
    withModal<frmInvoiceDB>([this](frmInvoiceDB& e) {
        EXPECT_EQ(e.State, 0);
        e.InvoiceTo->setText("Walk-in");
        prompts().answerMsg(vb::vbOK);
        e.cmdSave_Click();
    });
    list.CommandPass("New");
    ASSERT_EQ(list.lvList->ListItems().Count(), 1);
    EXPECT_EQ(list.lvList->ListItems().Item(1)->SubItems(3), "Walk-in");
}

} // namespace
