// The supplier ledger: the entry window by mode, its numbers and failures, the account
// history that opens it, and the report list of every supplier's transactions.
#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "platform/ui/ListView.h"
#include "suppliers/FrmSuppliersPYDB.h"
#include "suppliers/SupplierLists.h"
#include "suppliers/frmSupplierAE.h"
#include "suppliers/frmSuppliersPayments.h"
#include "suppliers/frmSuppliersViewer.h"
#include "tests/suppliers/SuppliersFixture.h"
#include "tests/support/FullDisk.h"
#include "tests/support/HeldWriteLock.h"
#include "tests/support/OtherCopy.h"
#include "tests/support/WindowKeys.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A ledger amount's refusals: %1 the box's caption, %2 the text as typed, as quoted.
const QString noNumber = QStringLiteral("The amount in \"%1\" must be a number: \"%2\" cannot be used.");
// Used when the text reads as a number but is negative. "-1e13" gets this message rather than the
// limit's, so the sign is judged before the size.
const QString belowZero =
    QStringLiteral("The amount in \"%1\" must be a number of 0 or more: \"%2\" cannot be used.");
// Used for figures above the limit, including ones too large for a double such as "1e400" and 400
// nines; "inf" and "nan" get noNumber instead. The limit itself, 1e12, is stored without complaint
// (see TheStoreWritesAnAmountInItsOneFormat).
const QString pastLimit = QStringLiteral(
    "The amount in \"%1\" must be a number from 0 to 1,000,000,000,000.00: \"%2\" cannot be used.");

using test::SuppliersFixture;

// Every ledger test starts from the same state: a current user with PK 3, the entry counter of
// tbl_IC_Vaninv at 40, and supplier 5. The helpers open entries and read stored rows back by PK.
class SupplierLedgerTest : public SuppliersFixture {
protected:
    // The base SetUp runs first so the database the seeds go into exists. PK 3 is what later
    // checks read back from AddedByFK and LastUserFK. The counter at 40 is why a first new entry
    // ends in "-40" and "Generate" gives "-41".
    void SetUp() override {
        SuppliersFixture::SetUp();
        CurrentUser.PK = 3;
        CurrentUser.Name = "Dana";
        setNextNumber("tbl_IC_Vaninv", 40);
        // The supplier the entries are for: an entry names one that is there.
        addSupplier(5, "Silks Ltd");
    }
    // A new entry of `mode` for supplier SUP-00005, as the account history opens it.
    static std::unique_ptr<frmSuppliersPayments> newEntry(LedgerMode mode) {
        // OpenFor hands over the mode and the supplier before Form_Load runs. A failed load or a
        // wrong mode is only recorded by EXPECT, so the entry is still returned and the test
        // carries on against it.
        auto e = std::make_unique<frmSuppliersPayments>();
        AccountHolderDetails supplier;
        supplier.code = "SUP-00005";
        supplier.name = "Silks Ltd";
        supplier.address = "1 Mill Lane";
        supplier.contactName = "Bob";
        e->OpenFor(mode, supplier);
        EXPECT_EQ(e->Mode(), mode);
        EXPECT_TRUE(e->Form_Load());
        return e;
    }
    // State 1 with a PK loads an existing row for editing. No mode is passed here: the window
    // chooses it from the stored amounts, a non-empty credit giving Payment and otherwise Invoice,
    // as the edit tests below show.
    static std::unique_ptr<frmSuppliersPayments> editEntry(int pk) {
        auto e = std::make_unique<frmSuppliersPayments>();
        e->State = 1;
        e->PK = pk;
        EXPECT_TRUE(e->Form_Load());
        return e;
    }
    // The column text is spliced into the SQL, so callers can pass expressions such as "InvoiceNo
    // || '|' || CreditAmount". "<no row>" lets a test tell a missing row apart from an empty
    // column.
    static QString entry(int pk, const QString& column) {
        const QStringList v =
            column_(QStringLiteral("SELECT %1 FROM SuppliersPaymentAccounts WHERE PK = ?").arg(column), pk);
        return v.isEmpty() ? QStringLiteral("<no row>") : v.first();
    }
    // The pk is bound as the statement's single parameter.
    static QStringList column_(const QString& sql, int pk) { return SuppliersFixture::column(sql, {pk}); }
    // Same day form as the transaction numbers, so "TRA" + today() + "-40" matches a number taken
    // today.
    QString today() const { return QDate::currentDate().toString("yyyyMMdd"); }
};

// With the counter at 40, the first entry is "TRA" + today + "-40". The sales person comes from
// the current user's name. The history button stays off for an unsaved entry, and the method list
// starts unselected with "Select" shown.
TEST_F(SupplierLedgerTest, ANewEntryIsNumberedByTheDayAndItsOwnCounter) {
    auto e = newEntry(LedgerMode::Payment);
    EXPECT_EQ(e->windowTitle(), "Create New Entry");
    EXPECT_EQ(e->txtEntry[0]->text(), "TRA" + today() + "-40");
    EXPECT_EQ(e->TxtSalesPerson->text(), "Dana");
    EXPECT_FALSE(e->cmdUsrHistory->isEnabled());
    EXPECT_EQ(e->Combo1->currentIndex(), -1);
    EXPECT_EQ(e->Combo1->placeholderText(), "Select");
    // Selecting alone is not relied on; Combo1_Click is what copies the chosen method, "CHEQUE" at
    // index 2, into TxtOther.
    e->Combo1->setCurrentIndex(2);
    e->Combo1_Click();
    EXPECT_EQ(e->TxtOther->text(), "CHEQUE");
    // "Generate" takes the next number.
    e->cmdGenerate_Click();
    EXPECT_EQ(e->txtEntry[0]->text(), "TRA" + today() + "-41");
    // The row's PK follows the number taken, so a generated "-41" also makes the entry PK 41.
    EXPECT_EQ(e->PK, 41);
}

// Payment shows the credit box, its label and the method frame, and hides debt. Invoice shows debt
// only.
TEST_F(SupplierLedgerTest, EachModeShowsOnlyTheBoxesItUses) {
    struct Case {
        LedgerMode mode;
        bool credit;
        bool debt;
        bool method;
    };
    // Each row lists the mode followed by whether credit, debt and method are shown.
    for (const Case& c :
         {Case{LedgerMode::Payment, true, false, true}, Case{LedgerMode::Invoice, false, true, false}}) {
        auto e = newEntry(c.mode);
        SCOPED_TRACE(int(c.mode));
        // isVisibleTo is used because the window is never shown. isVisible would be false for
        // every box, and the test would then say nothing about the mode.
        EXPECT_EQ(e->TxtCredit->isVisibleTo(e.get()), c.credit);
        EXPECT_EQ(e->lblCredit->isVisibleTo(e.get()), c.credit);
        EXPECT_EQ(e->TxtDebt->isVisibleTo(e.get()), c.debt);
        EXPECT_EQ(e->lblDebt->isVisibleTo(e.get()), c.debt);
        EXPECT_EQ(e->Frame3->isVisibleTo(e.get()), c.method);
    }
}

// The required boxes come in the mode's order; the first empty one is reported.
TEST_F(SupplierLedgerTest, TheRequiredBoxesFollowTheMode) {
    struct Case {
        LedgerMode mode;
        std::function<void(frmSuppliersPayments&)> fill;
        const char* message;
    };
    // newEntry fills the name, so clearing it makes Name the first empty box. The invoice-number
    // case changes nothing, because the invoice number starts empty. Each later case fills one
    // more box, so the next required one in the mode's order is the one reported.
    const auto name = [](frmSuppliersPayments& e) { e.txtEntry[1]->clear(); };
    const auto invoiceNo = [](frmSuppliersPayments&) {};
    const auto method = [](frmSuppliersPayments& e) { e.TxtProDes->setText("INV-1"); };
    const auto credit = [](frmSuppliersPayments& e) {
        e.TxtProDes->setText("INV-1");
        e.TxtOther->setText("CASH");
    };
    const auto debt = [](frmSuppliersPayments& e) { e.TxtProDes->setText("INV-1"); };
    // Payment checks Name, Invoice Number, payment method, then credit. Invoice checks Name,
    // Invoice Number, then debt, and never asks for a method.
    const Case cases[] = {
        {LedgerMode::Payment, name, "The field 'Name' is required.Please check it!"},
        {LedgerMode::Payment, invoiceNo, "The field 'Invoice Number' is required.Please check it!"},
        {LedgerMode::Payment, method,
         "The field 'Payment Method and Infomation' is required.Please check it!"},
        {LedgerMode::Payment, credit, "The field 'Credit Amount' is required.Please check it!"},
        {LedgerMode::Invoice, name, "The field 'Name' is required.Please check it!"},
        {LedgerMode::Invoice, invoiceNo, "The field 'Invoice Number' is required.Please check it!"},
        {LedgerMode::Invoice, debt, "The field 'Debt Amount' is required.Please check it!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto e = newEntry(c.mode);
        c.fill(*e);
        // Each refused save shows exactly one box, so one OK is queued. Clearing afterwards keeps
        // messages() to the current case.
        prompts().answerMsg(vb::vbOK);
        e->cmdSave_Click();
        EXPECT_EQ(messages(), QStringList({c.message}));
        prompts().clear();
    }
    // None of the refused saves wrote a row.
    EXPECT_EQ(column("SELECT COUNT(*) FROM SuppliersPaymentAccounts"), QStringList({"0"}));
}

// An amount typed with real keys is a figure of 0 or more within the limit, or it is refused
// by its box's caption, quoting what was typed, and nothing is stored; the supplier's balance
// never sees it.
TEST_F(SupplierLedgerTest, AnAmountMustBeAFigureNamedByItsBox) {
    // A 400-digit figure is quoted as only 21 nines and "...", so the message stays short however
    // long the typed text is.
    const QString nines(400, QLatin1Char('9'));
    struct Case {
        LedgerMode mode;
        QString typed;
        QString message; // "%1" the caption, "%2" the typed text as quoted
        QString quoted;
    };
    // The refusals include a letter O in place of a zero, misplaced grouping commas ("1,0,0",
    // whereas "2,000" is accepted later), hex, a vulgar fraction, and huge or negative exponents.
    // Each is quoted exactly as typed.
    const Case cases[] = {
        {LedgerMode::Invoice, "12O.00", noNumber, "12O.00"},
        {LedgerMode::Invoice, "1e300", pastLimit, "1e300"},
        {LedgerMode::Invoice, "1e13", pastLimit, "1e13"},
        {LedgerMode::Invoice, "-1e13", belowZero, "-1e13"},
        {LedgerMode::Invoice, "inf", noNumber, "inf"},
        {LedgerMode::Invoice, "nan", noNumber, "nan"},
        {LedgerMode::Invoice, "1,0,0", noNumber, "1,0,0"},
        {LedgerMode::Invoice, "12abc", noNumber, "12abc"},
        {LedgerMode::Invoice, "0x10", noNumber, "0x10"},
        {LedgerMode::Invoice, QStringLiteral("\u00bd"), noNumber, QStringLiteral("\u00bd")},
        {LedgerMode::Invoice, nines, pastLimit, QString(21, QLatin1Char('9')) + "..."},
        {LedgerMode::Payment, "-1", belowZero, "-1"},
        {LedgerMode::Payment, "1e400", pastLimit, "1e400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.left(30).toStdString());
        auto e = newEntry(c.mode);
        // The window is shown so that key clicks and the mouse click go through the real widgets,
        // as a user's would.
        e->show();
        QTest::keyClicks(e->TxtProDes, "INV-1");
        QTest::keyClicks(e->TxtOther, "CASH");
        const bool payment = c.mode == LedgerMode::Payment;
        QLineEdit* box = payment ? e->TxtCredit : e->TxtDebt;
        QTest::keyClicks(box, c.typed);
        // Clearing before queueing OK means only the save's own message is compared.
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(e->cmdSave, Qt::LeftButton);
        // The box caption differs from the required-field wording: the credit box is "Credit
        // Amount Paid", but the required message calls it "Credit Amount".
        const QString caption = payment ? "Credit Amount Paid" : "Debt Amount";
        EXPECT_EQ(messages(), QStringList({c.message.arg(caption, c.quoted)}));
        // A refused amount is neither reformatted nor cleared, so the user can correct what they
        // typed.
        EXPECT_EQ(box->text(), c.typed) << "left as typed";
        EXPECT_TRUE(e->isVisible());
    }
    EXPECT_EQ(column("SELECT COUNT(*) FROM SuppliersPaymentAccounts"), QStringList({"0"}));
}

// Leaving an amount box by Tab checks the text as typed, before the box is formatted: a text that
// is no amount is refused quoting it as typed and stays so ("1e13" is never shown as
// "10,000,000,000,000.00", nor "1e300" as a number 300 digits long), and nothing is stored; an
// amount takes the money form and is stored in it.
TEST_F(SupplierLedgerTest, AnAmountIsCheckedAsTypedWhenTabLeavesItsBox) {
    struct Case {
        LedgerMode mode;
        QString typed;
        QString message; // %1 the caption, %2 the text as typed
    };
    const Case cases[] = {
        {LedgerMode::Invoice, "1e13", pastLimit},
        {LedgerMode::Invoice, "1e300", pastLimit},
        {LedgerMode::Invoice, "abc", noNumber},
        {LedgerMode::Invoice, "inf", noNumber},
        {LedgerMode::Invoice, QStringLiteral("\u00bd"), noNumber},
        {LedgerMode::Payment, "1e13", pastLimit},
        {LedgerMode::Payment, "1e300", pastLimit},
        {LedgerMode::Payment, "-1", belowZero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        auto e = newEntry(c.mode);
        // The box gets focus with a Tab reason, so the Tab key below leaves it the way a user
        // would and runs the leave-time check.
        test::ShowActive(*e);
        const bool payment = c.mode == LedgerMode::Payment;
        QLineEdit* box = payment ? e->TxtCredit : e->TxtDebt;
        const QString caption = payment ? "Credit Amount Paid" : "Debt Amount";
        QTest::keyClicks(e->TxtProDes, "INV-1");
        QTest::keyClicks(e->TxtOther, "CASH");
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, c.typed);
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        // Leaving by Tab runs the check on the raw text, before any money formatting, so the
        // message quotes "1e13" rather than a 14-digit figure.
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(messages(), QStringList({c.message.arg(caption, c.typed)}));
        EXPECT_EQ(box->text(), c.typed) << "left as typed";
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        // The refused text is still in the box, so saving refuses it again with the same quote.
        QTest::mouseClick(e->cmdSave, Qt::LeftButton);
        EXPECT_EQ(messages(), QStringList({c.message.arg(caption, c.typed)}));
        EXPECT_TRUE(e->isVisible());
    }
    EXPECT_EQ(column("SELECT COUNT(*) FROM SuppliersPaymentAccounts"), QStringList({"0"}));

    // A valid amount passes silently, is shown as "1,250.50" once Tab leaves the box, and is
    // stored in that same form.
    for (const LedgerMode mode : {LedgerMode::Invoice, LedgerMode::Payment}) {
        auto e = newEntry(mode);
        test::ShowActive(*e);
        const bool payment = mode == LedgerMode::Payment;
        QLineEdit* box = payment ? e->TxtCredit : e->TxtDebt;
        QTest::keyClicks(e->TxtProDes, "INV-1");
        QTest::keyClicks(e->TxtOther, "CASH");
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, "1250.5");
        prompts().clear();
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(messages(), QStringList());
        EXPECT_EQ(box->text(), "1,250.50");
        // The PK is read before saving; it was fixed when the number was taken at load.
        const int pk = e->PK;
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(e->cmdSave, Qt::LeftButton);
        EXPECT_EQ(entry(pk, payment ? "CreditAmount" : "DebtAmount"), "1,250.50");
    }
}

// An amount stored as no figure is shown as stored: in the mode's box it is refused by the box's
// caption and the entry keeps it until an amount is typed over it; the amount the mode hides is
// kept as stored.
TEST_F(SupplierLedgerTest, AStoredAmountThatIsNoFigureIsShownRefusedAndKept) {
    // The first row has no credit, so it opens as an invoice and shows the debt "1e300". The
    // second has credit "abc", so it opens as a payment, with the debt "-1" hidden.
    const struct {
        const char* credit;
        const char* debt;
        const char* message;
        const char* saved; // credit | debt once "5" is typed
    } cases[] = {
        {"", "1e300",
         "The amount in \"Debt Amount\" must be a number from 0 to 1,000,000,000,000.00: \"1e300\" cannot be "
         "used.",
         "|5.00"},
        {"abc", "-1", "The amount in \"Credit Amount Paid\" must be a number: \"abc\" cannot be used.",
         "5.00|-1"},
    };
    int pk = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // addEntry stores the invoice number "INV" + pk, which is what the stored-row checks below
        // expect.
        addEntry(++pk, "SUP-00005", c.credit, c.debt, "CASH");
        auto e = editEntry(pk);
        e->show();
        // The mode the editor will choose follows from whether a credit was stored.
        const bool payment = *c.credit != 0;
        QLineEdit* box = payment ? e->TxtCredit : e->TxtDebt;
        EXPECT_EQ(box->text(), payment ? c.credit : c.debt);
        // Typing after the loaded text appends "-2", so a successful save turns "INV1" into
        // "INV1-2".
        QTest::keyClicks(e->TxtProDes, "-2");
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(e->cmdSave, Qt::LeftButton);
        EXPECT_EQ(messages(), QStringList({c.message}));
        // The refused save left the stored row exactly as it was.
        EXPECT_EQ(entry(pk, "InvoiceNo || '|' || CreditAmount || '|' || DebtAmount"),
                  QStringLiteral("INV%1|%2|%3").arg(pk).arg(c.credit, c.debt));
        // Selecting all before typing replaces the bad figure with "5". The save then stores
        // "5.00" in the shown box and leaves the hidden amount as it was stored.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "5");
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(e->cmdSave, Qt::LeftButton);
        EXPECT_EQ(entry(pk, "InvoiceNo || '|' || CreditAmount || '|' || DebtAmount"),
                  QStringLiteral("INV%1-2|%2").arg(pk).arg(c.saved));
    }
}

// The ledger's store writes an amount as the figure's one format, and none as empty.
TEST_F(SupplierLedgerTest, TheStoreWritesAnAmountInItsOneFormat) {
    // The store is driven without any window. An amount of 1e12, the upper limit, is written in
    // the grouped two-decimal form, and an amount left unset is written as an empty string.
    SupplierLedgerStore store;
    ASSERT_TRUE(store.Open(0));
    LedgerEntry invoice;
    invoice.pk = 7;
    invoice.transactionNo = "TRA20260301-7";
    invoice.date = QDate(2026, 3, 1);
    invoice.suppliersID = "SUP-00005";
    invoice.debtAmount = HeldNumber(1e12, FigureKind::Amount);
    EXPECT_EQ(store.Save(invoice, true, 3).status, SaveStatus::Saved);
    EXPECT_EQ(entry(7, "DebtAmount"), "1,000,000,000,000.00");
    EXPECT_EQ(entry(7, "CreditAmount"), "");
}

// A payment takes its date from the picker but its number from today. "1234.5" is stored as
// "1,234.50", the debt is left empty, and the method goes to PaidBy. An invoice stores only its
// debt, with PaidBy empty.
TEST_F(SupplierLedgerTest, APaymentAndAnInvoiceEachStoreOnlyTheirOwnAmounts) {
    auto payment = newEntry(LedgerMode::Payment);
    payment->dtpDate->setDate(QDate(2025, 1, 15));
    payment->TxtProDes->setText("INV-7");
    payment->TxtOther->setText("CHEQUE 0042");
    payment->TxtCredit->setText("1234.5");
    prompts().answerMsg(vb::vbOK);
    payment->cmdSave_Click();
    EXPECT_EQ(messages(), QStringList({"Record has been successfully saved."}));
    // A successful save closes the dialog as Accepted.
    EXPECT_EQ(payment->result(), QDialog::Accepted);
    // The number keeps the day it was taken, whatever date the picker shows.
    EXPECT_EQ(entry(40, "TransactionNo"), "TRA" + today() + "-40");
    EXPECT_EQ(entry(40, "substr(Date, 1, 10)"), "2025-01-15");
    EXPECT_EQ(entry(40, "CreditAmount"), "1,234.50");
    EXPECT_EQ(entry(40, "DebtAmount"), "");
    EXPECT_EQ(entry(40, "PaidBy"), "CHEQUE 0042");
    EXPECT_EQ(entry(40, "FullAddress"), "");
    EXPECT_EQ(entry(40, "SuppliersID"), "SUP-00005");
    EXPECT_EQ(entry(40, "ContactName"), "Bob");
    EXPECT_EQ(entry(40, "SalesPerson"), "Dana");
    EXPECT_EQ(entry(40, "AddedByFK"), "3");

    prompts().clear();
    // The second new entry takes the next counter value, so it is row 41.
    auto invoice = newEntry(LedgerMode::Invoice);
    invoice->TxtProDes->setText("INV-8");
    invoice->TxtDebt->setText("2,000");
    prompts().answerMsg(vb::vbOK);
    invoice->cmdSave_Click();
    EXPECT_EQ(entry(41, "DebtAmount"), "2,000.00");
    EXPECT_EQ(entry(41, "CreditAmount"), "");
    EXPECT_EQ(entry(41, "PaidBy"), "");
    EXPECT_EQ(entry(41, "FullAddress"), "");
}

// An old payment has no debt amount: it is edited as a payment, and "Generate" while
// editing uses up a number but the row keeps its own.
TEST_F(SupplierLedgerTest, AnEditedEntryKeepsItsKindAndItsNumber) {
    // An old row with only a credit loads as a payment. It shows its stored date as text, with no
    // picker. "Generate" displays a fresh number and moves the counter to 41, but the save keeps
    // the row's own "TRA...-7".
    addEntry(7, "SUP-00005", "500.00", "", "CASH");
    auto e = editEntry(7);
    EXPECT_EQ(e->windowTitle(), "Edit Entry");
    EXPECT_EQ(e->Mode(), LedgerMode::Payment);
    EXPECT_FALSE(e->TxtDebt->isVisibleTo(e.get()));
    EXPECT_FALSE(e->dtpDate->isVisibleTo(e.get()));
    EXPECT_EQ(e->txtDate->text(), "01-Mar-2026");
    EXPECT_EQ(e->TxtCredit->text(), "500.00");
    e->cmdGenerate_Click();
    EXPECT_EQ(e->txtEntry[0]->text(), "TRA" + today() + "-40");
    e->TxtCredit->setText("550");
    prompts().answerMsg(vb::vbOK);
    e->cmdSave_Click();
    EXPECT_EQ(messages(), QStringList({msg::kChangesSaved}));
    EXPECT_EQ(entry(7, "CreditAmount"), "550.00");
    EXPECT_EQ(entry(7, "DebtAmount"), "");
    EXPECT_EQ(entry(7, "TransactionNo"), "TRA20260301-7");
    EXPECT_EQ(entry(7, "LastUserFK"), "3");
    // The counter advanced even though the generated number was never stored.
    EXPECT_EQ(column("SELECT NextNo FROM TBL_GENERATOR WHERE TableName = 'tbl_IC_Vaninv'"),
              QStringList({"41"}));

    // A row with only a debt loads as an invoice, with the method frame hidden.
    addEntry(8, "SUP-00005", "", "300.00");
    prompts().clear();
    auto invoice = editEntry(8);
    EXPECT_EQ(invoice->Mode(), LedgerMode::Invoice);
    EXPECT_FALSE(invoice->Frame3->isVisibleTo(invoice.get()));
}

// Older or imported rows may hold both a credit and a debt. The edit shows one of them; the
// other, hidden, is kept as stored rather than written empty, and so is a hidden payment method.
TEST_F(SupplierLedgerTest, AnEditedRowKeepsWhatItsModeHides) {
    const struct {
        const char* credit;
        const char* debt;
        const char* paidBy;
        const char* typed; // into the shown amount; nullptr: saved unchanged
        const char* credits;
        const char* debts;
    } cases[] = {{"100.00", "50.00", "CASH", nullptr, "100.00", "50.00"},
                 {"100.00", "50.00", "CASH", "120", "120.00", "50.00"},
                 {"", "50.00", "CHEQUE 7", "60", "", "60.00"}};
    int pk = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(pk);
        addEntry(pk, "SUP-00005", c.credit, c.debt, c.paidBy);
        auto e = editEntry(pk);
        // The credit box is visible exactly when the row loaded as a payment, so the typed figure
        // goes into whichever amount the mode shows.
        if (c.typed)
            (e->TxtCredit->isVisibleTo(e.get()) ? e->TxtCredit : e->TxtDebt)->setText(c.typed);
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        e->cmdSave_Click();
        EXPECT_EQ(messages(), QStringList({msg::kChangesSaved}));
        EXPECT_EQ(entry(pk, "CreditAmount"), c.credits);
        EXPECT_EQ(entry(pk, "DebtAmount"), c.debts);
        EXPECT_EQ(entry(pk, "PaidBy"), c.paidBy);
        ++pk;
    }
}

// An existing row is given today's "-40" number, so the new entry's "-40" collides. The save is
// refused and row 40 is not written. After "Generate" takes 41, the save succeeds.
TEST_F(SupplierLedgerTest, ANumberAlreadyUsedIsRefusedUntilANewOneIsTaken) {
    addEntry(1, "SUP-00005", "", "1.00");
    CN.Execute("UPDATE SuppliersPaymentAccounts SET TransactionNo = ?", {"TRA" + today() + "-40"});
    auto e = newEntry(LedgerMode::Invoice);
    e->TxtProDes->setText("INV-1");
    e->TxtDebt->setText("10");
    prompts().answerMsg(vb::vbOK);
    e->cmdSave_Click();
    EXPECT_EQ(messages(), QStringList({"Transaction No. already exist.Please change it."}));
    EXPECT_EQ(entry(40, "PK"), "<no row>");
    e->cmdGenerate_Click();
    prompts().answerMsg(vb::vbOK);
    e->cmdSave_Click();
    EXPECT_EQ(entry(41, "TransactionNo"), "TRA" + today() + "-41");
}

// Copy A corrects an entry's invoice number; meanwhile copy B changes its address. A's save keeps
// the window open with what was typed and names B's change: keeping both stores A's number beside
// B's address, re-loading shows the entry as B left it (and then saves cleanly), going back keeps
// the typing and stores nothing.
TEST_F(SupplierLedgerTest, AnEntryChangedByAnotherCopyKeepsWhatWasTypedAndOffersBothOrAReload) {
    // Each answer to the record-changed question is tried against a fresh row 7.
    for (const test::ConflictAnswer& c : test::kConflictAnswers) {
        SCOPED_TRACE(c.name);
        CN.Execute("DELETE FROM SuppliersPaymentAccounts");
        addEntry(7, "SUP-00005", "", "300.00");
        CN.Execute("UPDATE SuppliersPaymentAccounts SET Address = '1 Mill Lane' WHERE PK = 7");
        prompts().clear();
        auto e = editEntry(7);
        e->show();
        e->TxtProDes->setFocus();
        e->TxtProDes->selectAll();
        QTest::keyClicks(e->TxtProDes, "INV-A1");
        // The other copy's address change lands after the row was loaded and before the save, so
        // the save finds the row changed.
        test::OtherCopySaves("UPDATE SuppliersPaymentAccounts SET Address = '2 Mill Lane' WHERE PK = 7");

        // The answer to the record-changed question is queued first. When that answer saves, an OK
        // for the success message follows it.
        prompts().answerMsg(c.answer);
        if (c.saved)
            prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(e->cmdSave, Qt::LeftButton);
        // The question names the changed field along with its old and new values.
        test::ExpectRecordChangedQuestion(prompts(), "Address", "1 Mill Lane", "2 Mill Lane");
        // Keeping both stores the typed invoice number beside the other copy's address. Any other
        // answer leaves the stored "INV7".
        EXPECT_EQ(entry(7, "InvoiceNo || ' ' || Address"),
                  QString(c.saved ? "INV-A1" : "INV7") + " 2 Mill Lane");
        EXPECT_EQ(e->isVisible(), !c.saved);
        if (c.saved) {
            EXPECT_EQ(messages().value(1), msg::kChangesSaved);
            continue;
        }
        // vbNo reloads the row as the other copy left it, after which a save needs no question.
        // Going back keeps the typed number and the old address on screen.
        EXPECT_EQ(e->TxtProDes->text(), c.answer == vb::vbNo ? "INV7" : "INV-A1");
        EXPECT_EQ(e->Address->text(), c.answer == vb::vbNo ? "2 Mill Lane" : "1 Mill Lane");
        if (c.answer == vb::vbNo)
            test::ExpectSavedAtOnce(prompts(), *e, e->cmdSave, {msg::kChangesSaved});
    }
}

// The history box formats the added time as day-month-year with a 12-hour clock and looks up the
// user's full name. "Last Modified" and "Modified By" stay blank because the row was never
// changed.
TEST_F(SupplierLedgerTest, TheModificationHistoryNamesWhoAddedAndChangedTheEntry) {
    addUser(3, "Dana Smith");
    addEntry(7, "SUP-00005", "500.00", "", "CASH");
    CN.Execute("UPDATE SuppliersPaymentAccounts SET DateAdded = '2026-03-01 09:05:00', AddedByFK = 3");
    auto e = editEntry(7);
    prompts().answerMsg(vb::vbOK);
    e->cmdUsrHistory_Click();
    EXPECT_EQ(messages(), QStringList({"Date Added: 01-Mar-2026 09:05 AM\r\nAdded By: Dana Smith\r\n\r\n"
                                       "Last Modified: \r\nModified By: "}));
}

// --- The account history ---------------------------------------------------------------

class SupplierHistoryTest : public SupplierLedgerTest {
protected:
    // The editor holds supplier 5 in edit state. Its address, postcode and contact boxes are
    // filled but not saved; the viewer's new entries read them from these boxes (see
    // AddingAPaymentOrAnInvoice...).
    void SetUp() override {
        SupplierLedgerTest::SetUp();
        editor = std::make_unique<frmSupplierAE>();
        editor->State = 1;
        editor->PK = 5;
        ASSERT_TRUE(editor->Form_Load());
        editor->txtEntry[2]->setText("1 Mill Lane");
        editor->txtEntry[5]->setText("AB1 2CD");
        editor->txtEntry[6]->setText("Bob");
    }
    // srcEditor is set before Form_Load, so the load knows which supplier to list.
    std::unique_ptr<frmSuppliersViewer> viewer() {
        auto v = std::make_unique<frmSuppliersViewer>();
        v->srcEditor = editor.get();
        v->Form_Load();
        return v;
    }
    // Text1 is total credit, Text2 total debt, and Text3 debt minus credit. For example, 800.00 -
    // 100.00 gives 700.00.
    static QStringList totals(const frmSuppliersViewer& v) {
        return {v.Text1->text(), v.Text2->text(), v.Text3->text()};
    }
    std::unique_ptr<frmSupplierAE> editor;
};

// There are 80 debts of 10.00 and one credit of 100.00 for supplier 5, plus a 5,000.00 debt for
// supplier 9 that must be left out. The first page shows 75 of the 81 rows, but the totals cover
// all 81 and do not change after the next page or a recalculation.
TEST_F(SupplierHistoryTest, TotalsCoverEveryTransactionOfTheSupplierNotOnlyThePageShown) {
    int pk = 0;
    for (int i = 0; i < 80; ++i)
        addEntry(++pk, "SUP-00005", "", "10.00");
    addEntry(++pk, "SUP-00005", "100.00", "");
    addEntry(++pk, "SUP-00009", "", "5,000.00");
    auto v = viewer();
    EXPECT_EQ(v->lvList->ListItems().Count(), 75);
    QCoreApplication::processEvents(); // the count that follows a full first page
    EXPECT_EQ(v->List->lblPageInfo->text(), "Record 1 - 75 of 81");
    EXPECT_EQ(totals(*v), QStringList({"100.00", "800.00", "700.00"}));
    v->List->btnNext_Click();
    v->Calculate();
    EXPECT_EQ(totals(*v), QStringList({"100.00", "800.00", "700.00"}));
    // A search stays within the supplier.
    v->List->FilterRecord(QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(v->List->lblPageInfo->text(), "Record 1 - 75 of 81");
}

// Command6 opens an invoice and Command4 a payment, each prefilled from the editor. The handler
// types both amounts, but only the mode's own amount is stored. The invoice stores 1,200.00, then
// the payment adds 500.00, leaving 700.00.
TEST_F(SupplierHistoryTest, AddingAPaymentOrAnInvoiceFillsTheSupplierAndListsTheNewEntry) {
    struct Case {
        std::function<void(frmSuppliersViewer&)> click;
        LedgerMode mode;
        QStringList totals;
    };
    const Case cases[] = {
        {[](frmSuppliersViewer& v) { v.Command6_Click(); },
         LedgerMode::Invoice,
         {"0.00", "1,200.00", "1,200.00"}},
        {[](frmSuppliersViewer& v) { v.Command4_Click(); },
         LedgerMode::Payment,
         {"500.00", "1,200.00", "700.00"}},
    };
    auto v = viewer();
    EXPECT_EQ(totals(*v), QStringList({"0.00", "0.00", "0.00"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        // The handler stands in for the modal dialog when it opens, and its return value is taken
        // as the dialog's result.
        ui::PushModalHandler([this, &c](QDialog& d) {
            auto& e = dynamic_cast<frmSuppliersPayments&>(d);
            EXPECT_EQ(e.Mode(), c.mode);
            EXPECT_EQ(e.CusID->text(), "SUP-00005");
            EXPECT_EQ(e.txtEntry[1]->text(), "Silks Ltd");
            EXPECT_EQ(e.Address->text(), "1 Mill Lane");
            EXPECT_EQ(e.PostCode->text(), "AB1 2CD");
            EXPECT_EQ(e.ContactName->text(), "Bob");
            e.TxtProDes->setText("INV-1");
            e.TxtOther->setText("CASH");
            e.TxtCredit->setText("500");
            e.TxtDebt->setText("1200");
            e.cmdSave_Click();
            return e.result();
        });
        prompts().answerMsg(vb::vbOK);
        c.click(*v);
        EXPECT_EQ(totals(*v), c.totals);
    }
    // Both entries are listed: the first item carries the payment's credit and the second the
    // invoice's debt.
    EXPECT_EQ(v->lvList->ListItems().Count(), 2);
    EXPECT_EQ(v->lvList->ListItems().Item(1)->SubItems(kCreditSubItem), "500.00");
    EXPECT_EQ(v->lvList->ListItems().Item(2)->SubItems(kDebtSubItem), "1,200.00");
}

// "Add Invoice From Supplier" left open while something stands in the way of its save: the
// supplier deleted by another copy, a full disk, a database busy with another copy's save. Each
// is said in the user's words, and the window stays open with what was typed; nothing is written.
// Once the cause is gone the same entry saves.
TEST_F(SupplierHistoryTest, AFailedEntrySaysWhyAndKeepsWhatWasTyped) {
    // Each cause is held only while the save is clicked. The pointer returned keeps it alive, and
    // dropping it removes the cause.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<void>()> cause; // held while the entry is saved
        QString message;
        bool savedAfter;
    };
    const Case cases[] = {
        {"full disk", [] { return std::make_shared<test::FullDisk>("SuppliersPaymentAccounts"); },
         "The disk is full, so the supplier transaction was not saved; free some space and try again", true},
        {"busy", [] { return std::make_shared<test::HeldWriteLock>(DbPath); }, msg::kDatabaseBusy, true},
        {"supplier deleted",
         [] {
             // The deletion cannot be undone, so this case returns no handle, and the entry is
             // cancelled instead of retried.
             test::OtherCopySaves("DELETE FROM tbl_AP_Supplier WHERE PK = 5");
             return std::shared_ptr<void>();
         },
         "The supplier SUP-00005 has been deleted by another user, so this supplier transaction cannot be "
         "saved for it.",
         false},
    };
    auto v = viewer();
    v->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts().clear();
        ui::PushModalHandler([this, &c](QDialog& d) {
            auto& e = dynamic_cast<frmSuppliersPayments&>(d);
            e.show();
            for (const auto& [box, text] :
                 {std::pair{e.TxtDebt, "300.00"}, std::pair{e.TxtProDes, "INV-A1"}}) {
                box->setFocus();
                QTest::keyClicks(box, text);
            }
            {
                // The inner scope ends straight after the click, so the disk or lock is released
                // before the retry below.
                const std::shared_ptr<void> cause = c.cause();
                prompts().answerMsg(vb::vbOK);
                QTest::mouseClick(e.cmdSave, Qt::LeftButton);
            }
            EXPECT_EQ(prompts().messages(), QStringList{c.message});
            // Every failure is shown as an exclamation box.
            EXPECT_EQ(prompts().shown()[0].style, vb::vbExclamation);
            EXPECT_TRUE(e.isVisible());
            EXPECT_EQ(e.TxtDebt->text(), "300.00");
            EXPECT_EQ(e.TxtProDes->text(), "INV-A1");
            EXPECT_EQ(column("SELECT COUNT(*) FROM SuppliersPaymentAccounts"), QStringList{"0"});
            // With the supplier gone, the entry can only be cancelled.
            if (!c.savedAfter) {
                e.cmdCancel_Click();
                return e.result();
            }
            prompts().answerMsg(vb::vbOK);
            QTest::mouseClick(e.cmdSave, Qt::LeftButton);
            EXPECT_EQ(prompts().messages().value(1), "Record has been successfully saved.");
            EXPECT_EQ(column("SELECT InvoiceNo || ' ' || DebtAmount FROM SuppliersPaymentAccounts"),
                      QStringList{"INV-A1 300.00"});
            // The saved row is removed so the next case can again check that nothing was written.
            CN.Execute("DELETE FROM SuppliersPaymentAccounts");
            return e.result();
        });
        QTest::mouseClick(v->Command6, Qt::LeftButton);
        // The handler was consumed, which shows the entry window really opened.
        EXPECT_EQ(ui::PendingModalHandlers(), 0);
    }
}

// --- The report list ------------------------------------------------------------------

class SupplierReportTest : public SupplierLedgerTest {
protected:
    // start() brings up the main window, and the report list is reached through its menu item.
    void SetUp() override {
        SupplierLedgerTest::SetUp();
        start();
    }
    FrmSuppliersPYDB& open() {
        main->MenuItem("mnuSuppliersAccountReports")->trigger();
        auto* list = qobject_cast<FrmSuppliersPYDB*>(main->ActiveChild());
        EXPECT_NE(list, nullptr);
        return *list;
    }
    static QStringList totals(const FrmSuppliersPYDB& l) {
        return {l.Text1->text(), l.Text2->text(), l.Text3->text()};
    }
};

TEST_F(SupplierReportTest, TotalsDescribeTheRowsOnScreenAtTheLastRefreshNotThePageShown) {
    FrmSuppliersPYDB& empty = open();
    EXPECT_EQ(empty.lblTitle->text(), "Suppliers Payment Database (Reports)");
    // The report lists every supplier's transactions, newest PK first.
    EXPECT_EQ(
        empty.Parser().SQLStatement(),
        "SELECT TransactionNo,InvoiceNo,SuppliersName,SuppliersID,Date,CreditAmount,DebtAmount,SalesPerson, "
        "PK FROM SuppliersPaymentAccounts ORDER BY PK DESC");
    EXPECT_EQ(totals(empty), QStringList({"0.00", "0.00", "0.00"}));
    addEntry(1, "SUP-00005", "1,234.50", "");
    addEntry(2, "SUP-00006", "", "2,000.00");
    // Refresh reloads the rows and the totals: 2,000.00 debt minus 1,234.50 credit gives 765.50.
    empty.CommandPass("Refresh");
    EXPECT_EQ(totals(empty), QStringList({"1,234.50", "2,000.00", "765.50"}));

    // 78 more debts push the list past one page. The totals set at this refresh stay the same when
    // the next page is shown.
    for (int pk = 3; pk <= 80; ++pk)
        addEntry(pk, "SUP-00006", "", "1.00");
    empty.CommandPass("Refresh");
    const QStringList firstPage = totals(empty);
    empty.btnNext_Click();
    EXPECT_EQ(totals(empty), firstPage);
}

// A double-click opens the selected row in edit state with its PK. The handler rejects the dialog,
// so nothing is saved.
TEST_F(SupplierReportTest, ADoubleClickEditsTheRowUnlessItIsGone) {
    addEntry(7, "SUP-00005", "500.00", "", "CASH");
    FrmSuppliersPYDB& list = open();
    list.lvList->ListItems().Item(1)->SetSelected(true);
    ui::PushModalHandler([](QDialog& d) {
        auto& e = dynamic_cast<frmSuppliersPayments&>(d);
        EXPECT_EQ(e.State, 1);
        EXPECT_EQ(e.PK, 7);
        EXPECT_EQ(e.TxtCredit->text(), "500.00");
        return int(QDialog::Rejected);
    });
    list.lvList_DblClick();
    EXPECT_EQ(ui::PendingModalHandlers(), 0);

    // With the row gone, the double-click reports its removal instead of opening an editor.
    CN.Execute("DELETE FROM SuppliersPaymentAccounts");
    prompts().answerMsg(vb::vbOK);
    list.lvList_DblClick();
    EXPECT_EQ(messages(),
              QStringList(
                  {"This record has been removed by other user.Click 'OK' button to refresh the records."}));
}

} // namespace
