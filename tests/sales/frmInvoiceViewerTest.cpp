// The customer's account history: the list held to one customer, totals over all of its
// transactions, a payment added from here, and the summary handed back to the editor.
#include "sales/frmInvoiceViewer.h"
#include "core/data/ListWindow.h"
#include "core/data/frmSearch.h"
#include "core/model/CurrentUser.h"
#include "jobs/ICustomerAccount.h"
#include "jobs/frmCustomerAE.h"
#include "platform/ui/ModalRunner.h"
#include "sales/frmPaymentsDB.h"
#include "tests/sales/SalesFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

namespace {

// The customer editor as the viewer sees it.
class EditorDouble : public ICustomerAccount {
public:
    // The double starts out holding only the customer code, so the viewer reads no name or other
    // details from it unless a test sets them.
    explicit EditorDouble(QString id) { details.code = std::move(id); }
    CustomerAccountDetails AccountDetails() const override { return details; }
    // Records the three figures in the order they arrive (balance, credits, debts) and clears
    // cancelEnabled, so a test can tell from either field whether the viewer handed a summary
    // back.
    void SetAccountSummary(const QString& balance, const QString& credits, const QString& debts) override {
        summary = QStringList{balance, credits, debts};
        cancelEnabled = false;
    }
    CustomerAccountDetails details;
    QStringList summary; // empty until written
    // Starts true, so a test can see whether handing back the summary also turned the editor's
    // cancel off.
    bool cancelEnabled = true;
};

class InvoiceViewerTest : public test::SalesFixture {
protected:
    void SetUp() override {
        SalesFixture::SetUp();
        // The payment test below expects this name in the list row of the payment it adds.
        CurrentUser.Name = QStringLiteral("Sam Seller");
    }
    // One transaction; a null amount is left empty.
    static void addTransaction(int pk, const QString& customer, const db::Variant& credit,
                               const db::Variant& debt) {
        // Every row shares one date, and its transaction number is "TRA20260315-" followed by its
        // PK, so the totals' fault messages can be matched by PK.
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_PaymentAccounts (PK, TransactionNo, CustomersID, "
                           "Date, CreditAmount, DebtAmount) VALUES (?, ?, ?, '2026-03-15 00:00:00', ?, ?)"),
            {pk, QStringLiteral("TRA20260315-%1").arg(pk), customer, credit, debt});
    }
    // Read in the order credits, debts, balance, where balance is debts minus credits: debt 150
    // and credit 100 give {"100.00", "150.00", "50.00"}.
    static QStringList totals(const frmInvoiceViewer& v) {
        return {v.Text1->text(), v.Text2->text(), v.Text3->text()};
    }
};

TEST_F(InvoiceViewerTest, TotalsCoverTheCustomersOwnTransactionsOnly) {
    // A default Variant stands for a null amount in the rows below.
    const db::Variant none;
    const struct {
        const char* name;
        QList<std::pair<db::Variant, db::Variant>> rows; // credit, debt
        QStringList expected;                            // credits, debts, balance
    } cases[] = {
        {"no transactions", {}, {"0.00", "0.00", "0.00"}},
        {"debt and credit", {{none, 150.0}, {100.0, none}}, {"100.00", "150.00", "50.00"}},
        {"credit alone", {{100.0, none}}, {"100.00", "0.00", "-100.00"}},
        // An amount that is no figure is counted nowhere: the totals it would go into say
        // which transaction and column hold what.
        {"no amounts, old text amounts",
         {{none, none}, {"1,234.50", "abc"}},
         {"1,234.50", "transaction TRA20260315-8 \"DebtAmount\": \"abc\"",
          "transaction TRA20260315-8 \"DebtAmount\": \"abc\""}},
        {"a credit stored as Inf",
         {{std::numeric_limits<double>::infinity(), 5.0}},
         {"transaction TRA20260315-10 \"CreditAmount\": \"inf\"", "5.00",
          "transaction TRA20260315-10 \"CreditAmount\": \"inf\""}},
    };
    // PK keeps counting across cases, so every transaction number is unique. The fourth case's
    // rows get PKs 7 and 8, with the other customer at 9, so its "abc" debt is named as
    // TRA20260315-8. The fifth case's row is 10, giving TRA20260315-10.
    int pk = 0;
    for (const auto& c : cases) {
        // Each case starts from an empty table, so only its own rows and the one other-customer
        // row are there.
        CN.Execute(QStringLiteral("DELETE FROM tbl_AR_PaymentAccounts"));
        for (const auto& [credit, debt] : c.rows)
            addTransaction(++pk, QStringLiteral("C12345"), credit, debt);
        // A code that contains the customer's is another customer.
        addTransaction(++pk, QStringLiteral("C123456"), 999.0, 5.0);
        EditorDouble editor(QStringLiteral("C12345"));
        frmInvoiceViewer viewer;
        viewer.SetEditor(&editor);
        EXPECT_EQ(totals(viewer), c.expected) << c.name;
        // The list holds exactly the customer's rows, so the other customer's row is neither shown
        // nor counted.
        EXPECT_EQ(viewer.lvList->ListItems().Count(), c.rows.size()) << c.name;
        // Only totals that counted every amount are handed back.
        viewer.CommandPass(QStringLiteral("Close"));
        // A case expects a summary exactly when none of its expected totals is a fault message
        // naming a transaction.
        EXPECT_EQ(editor.summary.isEmpty(), c.expected.join(' ').contains("transaction")) << c.name;
    }
}

// Eighty credits of 10.00 give 800.00 credits and a balance of -800.00, although only 75 rows are
// listed.
TEST_F(InvoiceViewerTest, EightyRowsAreTotalledInFullThoughAPageShowsSeventyFive) {
    for (int pk = 1; pk <= 80; ++pk)
        addTransaction(pk, QStringLiteral("C00012"), 10.0, db::Variant());
    EditorDouble editor(QStringLiteral("C00012"));
    frmInvoiceViewer viewer;
    viewer.SetEditor(&editor);
    EXPECT_EQ(viewer.lvList->ListItems().Count(), 75);
    EXPECT_EQ(viewer.lvList->ListItems().Item(1)->Text(), "TRA20260315-80"); // newest first
    EXPECT_EQ(totals(viewer), (QStringList{"800.00", "0.00", "-800.00"}));
    // The list window's own title label, as opposed to the viewer's window title.
    EXPECT_EQ(viewer.List->lblTitle->text(), "Account History");
}

TEST_F(InvoiceViewerTest, OpeningShowsThePresetSearchForTheCustomerToConfirm) {
    addTransaction(1, QStringLiteral("C00012"), 10.0, db::Variant());
    EditorDouble editor(QStringLiteral("C00012"));
    frmInvoiceViewer viewer;
    viewer.SetEditor(&editor);
    int shown = 0;
    // The handler is pushed before show() because the search opens when the viewer is shown. It
    // counts how often a modal runs. It checks that the field, operation, filter and cancel are
    // all disabled, so the user can only confirm the preset search.
    ui::PushModalHandler([&shown](QDialog& d) {
        ++shown;
        auto& search = dynamic_cast<frmSearch&>(d);
        EXPECT_EQ(search.windowTitle(), "Searching for Customers payment details...");
        EXPECT_EQ(search.cmbFields->currentText(), "CustomersID");
        EXPECT_EQ(search.cmbOperation[0]->currentText(), "contains");
        EXPECT_EQ(search.txtFilter[0]->text(), "C00012");
        for (QWidget* fixed : std::initializer_list<QWidget*>{search.cmbFields, search.cmbOperation[0],
                                                              search.txtFilter[0], search.cmdCancel})
            EXPECT_FALSE(fixed->isEnabled()) << fixed->objectName().toStdString();
        // The dialog's result after OK is what the handler passes back as the modal's outcome.
        search.cmdOk_Click();
        return search.result();
    });
    viewer.show();
    // The search runs only once pending events are processed after show(), so the count is checked
    // after this call.
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(viewer.lvList->ListItems().Count(), 1);
    EXPECT_EQ(totals(viewer), (QStringList{"10.00", "0.00", "-10.00"}));
    viewer.hide();
    viewer.show(); // shown again: no second search
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, 1);
}

TEST_F(InvoiceViewerTest, CloseHandsTheTotalsBackAndTheCloseBoxDoesNot) {
    addTransaction(1, QStringLiteral("C00012"), db::Variant(), 150.0);
    addTransaction(2, QStringLiteral("C00012"), 100.0, db::Variant());
    {
        EditorDouble editor(QStringLiteral("C00012"));
        frmInvoiceViewer viewer;
        viewer.SetEditor(&editor);
        viewer.CommandPass(QStringLiteral("Close"));
        // Close accepts the dialog and also hands the summary back.
        EXPECT_EQ(viewer.result(), QDialog::Accepted);
        EXPECT_EQ(editor.summary, (QStringList{"50.00", "100.00", "150.00"})); // balance, credits, debts
        EXPECT_FALSE(editor.cancelEnabled);
    }
    EditorDouble editor(QStringLiteral("C00012"));
    frmInvoiceViewer viewer;
    viewer.SetEditor(&editor);
    // reject() stands for the close box: the editor's summary stays empty and its cancel stays
    // enabled.
    viewer.reject();
    EXPECT_TRUE(editor.summary.isEmpty());
    EXPECT_TRUE(editor.cancelEnabled);
}

TEST_F(InvoiceViewerTest, APaymentAddedHereIsListedFirstAndCountedOnceTheSearchIsConfirmed) {
    CN.Execute(
        QStringLiteral("INSERT INTO tbl_AR_Customer (PK, CustomerID, Name) VALUES (12, 'C00012', 'Jones')"));
    addTransaction(1, QStringLiteral("C00012"), db::Variant(), 150.0);
    // Moves the generator past the PK 1 row inserted above, so the payment added here takes a
    // number that is still free.
    CN.Execute(
        QStringLiteral("UPDATE TBL_GENERATOR SET NextNo = 2 WHERE TableName = 'tbl_AR_PaymentAccounts'"));
    EditorDouble editor(QStringLiteral("C00012"));
    // This name is what the new payment's list row shows in its third column.
    editor.details.name = QStringLiteral("Jones");
    frmInvoiceViewer viewer;
    viewer.SetEditor(&editor);
    // The queued modals run in order: first the payment entry, then the search that follows it.
    withModal<frmPaymentsDB>([this](frmPaymentsDB& entry) {
        EXPECT_EQ(entry.Mode(), PaymentMode::Payment);
        EXPECT_EQ(entry.CusID->text(), "C00012");
        EXPECT_EQ(entry.TxtOrderID->text(), "");
        entry.TxtDescriptionInfo->setText(QStringLiteral("Cheque"));
        entry.TxtAmtPaid->setText(QStringLiteral("40"));
        // Answers the message shown after the payment is saved.
        prompts().answerMsg(vb::vbOK);
        entry.cmdSave_Click();
    });
    // Then the customer's preset search again, for the user to confirm.
    withModal<frmSearch>([](frmSearch& search) {
        EXPECT_EQ(search.windowTitle(), "Searching for Customers payment details...");
        EXPECT_EQ(search.txtFilter[0]->text(), "C00012");
        EXPECT_FALSE(search.cmdCancel->isEnabled());
        search.cmdOk_Click();
    });
    viewer.Command1_Click();
    // Both queued handlers were used, so the entry dialog and the search each opened exactly once.
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
    ASSERT_GE(viewer.lvList->ListItems().Count(), 2);
    EXPECT_EQ(viewer.lvList->ListItems().Item(1)->SubItems(2), "Jones");
    EXPECT_EQ(viewer.lvList->ListItems().Item(1)->SubItems(7), "Sam Seller");
    // The new 40.00 credit against the 150.00 debt gives a balance of 110.00.
    EXPECT_EQ(totals(viewer), (QStringList{"40.00", "150.00", "110.00"}));
}

TEST_F(InvoiceViewerTest, TheCustomerEditorOpensItAndSavesTheSummaryItGets) {
    CN.Execute(
        QStringLiteral("INSERT INTO tbl_AR_Customer (PK, CustomerID, Name, Status) VALUES (5, 'C00005', "
                       "'Jones', 'Old')"));
    addTransaction(1, QStringLiteral("C00005"), 20.0, 70.0);
    frmCustomerAE editor;
    // State 1 with PK 5 loads the customer inserted above rather than starting a new one.
    editor.State = 1;
    editor.PK = 5;
    ASSERT_TRUE(editor.Form_Load());
    withModal<frmInvoiceViewer>([&](frmInvoiceViewer& viewer) {
        EXPECT_EQ(viewer.CUS_PK, 5);
        EXPECT_EQ(viewer.windowTitle(), "Payments History ");
        EXPECT_EQ(totals(viewer), (QStringList{"20.00", "70.00", "50.00"}));
        // The editor's boxes checked below receive the summary once this button is clicked.
        viewer.Command3->click();
    });
    editor.cmdAccountHistory_Click();
    // The editor's boxes take the figures in a different order: balance in TxtBalance, credits
    // (20.00) in Text2 and debts (70.00) in Text1.
    EXPECT_EQ(editor.TxtBalance->text(), "50.00");
    EXPECT_EQ(editor.Text2->text(), "20.00");
    EXPECT_EQ(editor.Text1->text(), "70.00");
    EXPECT_FALSE(editor.cmdCancel->isEnabled());
    prompts().answerMsg(vb::vbOK);
    editor.cmdSave_Click();
    // The saved customer columns hold the plain numbers, with no thousands separators or decimals.
    EXPECT_EQ(
        column(QStringLiteral("SELECT Balance || '|' || PrevPaid || '|' || TotalDebt FROM tbl_AR_Customer")),
        QStringList{"50|20|70"});
}

} // namespace
