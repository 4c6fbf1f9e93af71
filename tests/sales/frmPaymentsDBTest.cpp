// The customer transaction dialog on the main database: its checks, what each opener's mode
// writes (the account columns included), edits, cancelled entries and failed writes.
#include "sales/frmPaymentsDB.h"
#include "core/model/EditorMessages.h"
#include "platform/runtime/VbFormat.h"
#include "tests/support/HeldWriteLock.h"
#include "tests/support/JobsFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Each test runs against the main database set up by JobsFixture, with one customer and one job
// inserted.
class PaymentsDBTest : public test::JobsFixture {
protected:
    void SetUp() override {
        JobsFixture::SetUp();
        // The tests below expect this PK in AddedByFK and this name in SalesPerson.
        CurrentUser.PK = 7;
        CurrentUser.Name = QStringLiteral("Sam Seller");
        // The customer and the job the entries are for: an entry names ones that are there.
        CN.Execute(QStringLiteral(
            "INSERT INTO tbl_AR_Customer (PK, CustomerID, Name) VALUES (12, 'C00012', 'Ann')"));
        // The job's TotalPrice is stored as formatted text. The last test's job balance is
        // 1,920.00 minus the payments made on it.
        CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Curtains (PK, OrderID, Name, CusID, TotalPrice) "
                                  "VALUES (34, 'OR-00034', 'Ann', 'C00012', '1,920.00')"));
    }

    // Reads the generator row for the transactions table. With no row, value(0) is empty and toInt
    // gives 0.
    static int nextNumber() {
        return column(QStringLiteral(
                          "SELECT NextNo FROM TBL_GENERATOR WHERE TableName = 'tbl_AR_PaymentAccounts'"))
            .value(0)
            .toInt();
    }
    // One column (or expression) of one transaction as text.
    static QString stored(int pk, const char* expression) {
        // The expression is placed into the SQL as written, so callers pass a column name or an
        // SQL expression such as a concatenation.
        const QStringList v = column(QStringLiteral("SELECT %1 FROM tbl_AR_PaymentAccounts WHERE PK = %2")
                                         .arg(QLatin1String(expression))
                                         .arg(pk));
        // "<no row>" lets tests check that a save wrote nothing for that PK.
        return v.isEmpty() ? QStringLiteral("<no row>") : v.first();
    }
    static int rowCount() {
        return column(QStringLiteral("SELECT COUNT(*) FROM tbl_AR_PaymentAccounts")).value(0).toInt();
    }

    // A new entry as an opener prepares it: mode, customer, job.
    static std::unique_ptr<frmPaymentsDB> newEntry(PaymentMode mode, const char* customer = "C00012",
                                                   const char* order = "") {
        // OpenFor reserves the entry's PK. The EXPECTs record a failed opening or a changed mode,
        // but the form is still returned.
        auto f = std::make_unique<frmPaymentsDB>();
        PaymentOpening opening;
        opening.mode = mode;
        opening.customer.code = QString::fromLatin1(customer);
        EXPECT_TRUE(f->OpenFor(opening));
        EXPECT_EQ(f->Mode(), mode);
        // The job is set after opening, as an opener fills it in.
        f->TxtOrderID->setText(QString::fromLatin1(order));
        return f;
    }
    // Fills and saves the entry; `confirmed`: the save is confirmed by a message.
    void save(frmPaymentsDB& f, const char* description, const char* amount, bool confirmed = true) {
        f.TxtDescriptionInfo->setText(QString::fromLatin1(description));
        f.TxtAmtPaid->setText(QString::fromLatin1(amount));
        if (confirmed)
            prompts().answerMsg(vb::vbOK);
        f.cmdSave_Click();
    }
    // Transaction numbers embed the day of creation in this format, not the entry's chosen date.
    QString today() const { return rt::FormatDate(QDate::currentDate(), QStringLiteral("yyyymmdd")); }
};

// Leaving the box formats it. Commas are dropped and surrounding spaces are trimmed, so " 7 "
// becomes "7.00", while empty and non-numeric text stays as typed.
TEST_F(PaymentsDBTest, LeavingTheAmountFormatsANumber) {
    frmPaymentsDB f;
    const struct {
        const char *typed, *shown;
    } rows[] = {{"1234.5", "1234.50"}, {"1,234.5", "1234.50"}, {"", ""}, {"abc", "abc"}, {" 7 ", "7.00"}};
    for (const auto& row : rows) {
        f.TxtAmtPaid->setText(QString::fromLatin1(row.typed));
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(f.TxtAmtPaid, &out);
        EXPECT_EQ(f.TxtAmtPaid->text(), QString::fromLatin1(row.shown)) << row.typed;
    }
}

TEST_F(PaymentsDBTest, SaveChecksCustomerDescriptionAndAmountInOrder) {
    // The entry opens with no customer, so the first row's empty customer is what the dialog
    // actually holds.
    auto f = newEntry(PaymentMode::Payment, "");
    const int before = rowCount();
    const struct {
        const char *customer, *description, *amount, *message;
    } rows[] = {
        {"", "Cash", "10", "Customers ID need"},
        {"C00012", "", "10", "Description need"},
        {"C00012", "Cash", "", "The field 'Amount Paid' is required.Please check it!"},
        {"C00012", "Cash", "abc", "The amount in \"Amount Paid\" must be a number: \"abc\" cannot be used."},
    };
    // Each row fills in the field the previous row left bad, so every check is reached in turn and
    // each save shows exactly one warning.
    for (const auto& row : rows) {
        f->CusID->setText(QString::fromLatin1(row.customer));
        f->TxtDescriptionInfo->setText(QString::fromLatin1(row.description));
        f->TxtAmtPaid->setText(QString::fromLatin1(row.amount));
        // Clearing first leaves only this save's messages to compare.
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        f->cmdSave_Click();
        EXPECT_EQ(prompts().messages(), QStringList{QString::fromLatin1(row.message)});
        EXPECT_EQ(prompts().shown().back().style, int(vb::vbExclamation));
    }
    // No refused save wrote a row, and the dialog never closed.
    EXPECT_EQ(rowCount(), before);
    EXPECT_EQ(f->result(), 0);
}

// A minus is easily typed by mistake: the amount is saved only when the user says so.
TEST_F(PaymentsDBTest, AnAmountBelowZeroIsSavedOnlyWhenConfirmed) {
    auto f = newEntry(PaymentMode::Payment, "C00012", "OR-00034");
    const int pk = f->PK;
    f->TxtDescriptionInfo->setText(QStringLiteral("Deposit"));
    // Each below-zero amount is answered No. Only the question is shown, no row is written, and
    // the box keeps the amount unformatted.
    for (const char* amount : {"-50", "-1,250.00", "-0.01"}) {
        f->TxtAmtPaid->setText(QString::fromLatin1(amount));
        prompts().clear();
        prompts().answerMsg(vb::vbNo);
        f->cmdSave_Click();
        ASSERT_EQ(prompts().shown().size(), 1u) << amount;
        EXPECT_EQ(prompts().shown()[0].prompt,
                  "The amount is below zero: it will reduce what the customer has paid. Save it?");
        EXPECT_EQ(prompts().shown()[0].style, int(vb::vbYesNo | vb::vbDefaultButton2 | vb::vbExclamation));
        EXPECT_EQ(stored(pk, "PK"), QStringLiteral("<no row>")) << amount;
        EXPECT_EQ(f->result(), 0) << amount;
        EXPECT_EQ(f->TxtAmtPaid->text(), QString::fromLatin1(amount));
    }
    f->TxtAmtPaid->setText(QStringLiteral("-50"));
    prompts().clear();
    // Yes answers the question, and OK answers the success message that follows it.
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    f->cmdSave_Click();
    EXPECT_EQ(prompts().messages().last(), QStringLiteral("Record has been successfully saved."));
    // AmtPaid is stored as formatted text with two decimals, while CreditAmount holds the plain
    // number.
    EXPECT_EQ(stored(pk, "AmtPaid || '/' || CreditAmount"), QStringLiteral("-50.00/-50"));
}

TEST_F(PaymentsDBTest, ClosingMessageFollowsTheMode) {
    const struct {
        PaymentMode mode;
        const char* message;
    } rows[] = {{PaymentMode::Payment, "Record has been successfully saved."},
                {PaymentMode::Posting, nullptr}, // confirmed by the document once posted with it
                {PaymentMode::Transaction, "New record has been successfully saved."}};
    for (const auto& row : rows) {
        auto f = newEntry(row.mode);
        prompts().clear();
        // The message pointer passes as the confirmed flag: a null message (Posting) queues no
        // answer.
        save(*f, "Cash", "10", row.message);
        EXPECT_EQ(prompts().messages(),
                  row.message ? QStringList{QString::fromLatin1(row.message)} : QStringList())
            << int(row.mode);
        if (row.message) {
            EXPECT_EQ(prompts().shown().back().style, int(vb::vbInformation));
        }
        // Every mode closes accepted after a save, whether or not it shows a message.
        EXPECT_EQ(f->result(), int(QDialog::Accepted));
    }
}

TEST_F(PaymentsDBTest, PaymentFromAJobCarriesTheOrderAndTheAccountColumns) {
    auto f = newEntry(PaymentMode::Payment, "C00012", "OR-00034");
    const int pk = f->PK;
    f->txtEntry1->setText(QStringLiteral("Ann O'Neil"));
    // The chosen date is stored on the row, but the transaction number below still uses today's
    // date.
    f->dtpDate->setDate(QDate(2024, 3, 15));
    save(*f, "CHEQUE 0042", "1,234.5");
    EXPECT_EQ(stored(pk, "OrderID"), QStringLiteral("OR-00034"));
    EXPECT_EQ(stored(pk, "CustomersID"), QStringLiteral("C00012"));
    EXPECT_EQ(stored(pk, "Description"), QStringLiteral("CHEQUE 0042"));
    EXPECT_EQ(stored(pk, "AmtPaid"), QStringLiteral("1234.50"));
    EXPECT_EQ(stored(pk, "substr(Date, 1, 19)"), QStringLiteral("2024-03-15 00:00:00"));
    EXPECT_EQ(stored(pk, "TransactionNo"), QStringLiteral("TRA%1-%2").arg(today()).arg(pk));
    EXPECT_EQ(stored(pk, "CustomersName"), QStringLiteral("Ann O'Neil"));
    EXPECT_EQ(stored(pk, "SalesPerson"), QStringLiteral("Sam Seller"));
    // A payment fills CreditAmount only. DebtAmount stays null and InvoiceNo stays empty, since no
    // document number was entered.
    EXPECT_EQ(stored(pk, "CreditAmount"), QStringLiteral("1234.5"));
    EXPECT_EQ(stored(pk, "DebtAmount"), QStringLiteral("<null>"));
    EXPECT_EQ(stored(pk, "InvoiceNo"), QString());
    EXPECT_EQ(stored(pk, "AddedByFK"), QStringLiteral("7"));
}

// The posting entry is handed back unsaved: the document writes it with itself.
TEST_F(PaymentsDBTest, PostingADocumentHandsBackTheDebt) {
    // A paid amount of "0" gives no credit at all, while "200" gives a credit of 200. The debt
    // comes from "1,500.00" as 1500 either way.
    const struct {
        const char* paid;
        std::optional<FigureValue> credit;
    } rows[] = {{"0", std::nullopt}, {"200", FigureValue::Of(200)}};
    for (const auto& row : rows) {
        auto f = newEntry(PaymentMode::Posting);
        f->TxtDebt->setText(QStringLiteral("1,500.00"));
        f->TxtProDes->setText(QStringLiteral("INV-00012"));
        const int pk = f->PK;
        // No answer is queued, since posting shows no message.
        save(*f, "Invoice posted", row.paid, false);
        ASSERT_TRUE(f->PostingEntry());
        const PaymentRecord& entry = *f->PostingEntry();
        EXPECT_EQ(entry.pk, pk);
        EXPECT_EQ(entry.orderID, QString());
        EXPECT_EQ(entry.invoiceNo, QStringLiteral("INV-00012"));
        EXPECT_EQ(entry.customersID, QStringLiteral("C00012"));
        EXPECT_EQ(entry.transactionNo, QStringLiteral("TRA%1-%2").arg(today()).arg(pk));
        EXPECT_EQ(entry.debtAmount.Value(), FigureValue::Of(1500));
        EXPECT_EQ(entry.creditAmount.Value(), row.credit);
        // The handed-back entry keeps its reserved PK, yet nothing is written to the table.
        EXPECT_EQ(stored(pk, "PK"), QStringLiteral("<no row>"));
    }
}

TEST_F(PaymentsDBTest, CreditNoteIsAddedToTheDocumentNumber) {
    frmPaymentsDB f;
    // One form is reused, so the text is reset before each selection: an empty box becomes "CREDIT
    // NOTE", and existing text gets " CREDIT NOTE" appended.
    for (const char* before : {"", "INV-00012"}) {
        f.TxtProDes->setText(QString::fromLatin1(before));
        f.cboPaymentMethod->setCurrentText(QStringLiteral("CREDIT NOTE"));
        f.cboPaymentMethod_Click();
        EXPECT_EQ(f.TxtProDes->text(), QString::fromLatin1(before).isEmpty()
                                           ? QStringLiteral("CREDIT NOTE")
                                           : QStringLiteral("INV-00012 CREDIT NOTE"));
    }
    f.TxtProDes->clear();
    // Any other payment method leaves the document number untouched.
    f.cboPaymentMethod->setCurrentText(QStringLiteral("CASH PAYMENT"));
    f.cboPaymentMethod_Click();
    EXPECT_EQ(f.TxtProDes->text(), QString());
}

TEST_F(PaymentsDBTest, AnEditChangesOnlyDescriptionAmountAndAudit) {
    auto created = newEntry(PaymentMode::Payment, "C00012", "OR-00034");
    created->dtpDate->setDate(QDate(2024, 3, 15));
    const int pk = created->PK;
    save(*created, "Cash", "10");
    const QString transaction = stored(pk, "TransactionNo");

    frmPaymentsDB f;
    f.State = 1;
    f.PK = pk;
    // Loading by PK with State 1 opens the saved row for editing.
    ASSERT_TRUE(f.Form_Load());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Edit Entry"));
    // In edit mode the date is shown as read-only text in txtDate, not in the date picker.
    EXPECT_TRUE(f.dtpDate->isHidden());
    EXPECT_EQ(f.txtDate->text(), QStringLiteral("15-Mar-2024"));
    EXPECT_EQ(f.TxtOrderID->text(), QStringLiteral("OR-00034"));
    EXPECT_EQ(f.CusID->text(), QStringLiteral("C00012"));
    EXPECT_TRUE(f.CusID->isReadOnly() && f.TxtOrderID->isReadOnly() && f.txtDate->isReadOnly());
    CurrentUser.PK = 9;
    // setText still changes read-only boxes, so this proves the save ignores the order, customer
    // and date in an edit.
    f.TxtOrderID->setText(QStringLiteral("OR-99999"));
    f.CusID->setText(QStringLiteral("C99999"));
    prompts().clear();
    // An edit confirms with kChangesSaved rather than the message a new record gets.
    save(f, "Cash, receipt 12", "12.50");
    EXPECT_EQ(prompts().messages(), QStringList{msg::kChangesSaved});
    EXPECT_EQ(stored(pk, "Description"), QStringLiteral("Cash, receipt 12"));
    EXPECT_EQ(stored(pk, "AmtPaid"), QStringLiteral("12.50"));
    EXPECT_EQ(stored(pk, "CreditAmount"), QStringLiteral("12.5"));
    // The editing user's PK (9) is stored as LastUserFK.
    EXPECT_EQ(stored(pk, "LastUserFK"), QStringLiteral("9"));
    EXPECT_NE(stored(pk, "DateModified"), QString());
    EXPECT_EQ(stored(pk, "substr(Date, 1, 19)"), QStringLiteral("2024-03-15 00:00:00"));
    EXPECT_EQ(stored(pk, "OrderID"), QStringLiteral("OR-00034"));
    EXPECT_EQ(stored(pk, "CustomersID"), QStringLiteral("C00012"));
    EXPECT_EQ(stored(pk, "TransactionNo"), transaction);
}

// A transaction whose amount is stored as no figure opens with it as stored; the save refuses
// it by the box's caption, as it refuses a typed one, and the row is kept. An amount typed
// over it is saved.
TEST_F(PaymentsDBTest, AnAmountStoredAsNoFigureIsShownRefusedAndKept) {
    // Each unusable amount is written straight into the saved row, bypassing the dialog's checks.
    for (const char* amount : {"abc", "1e400", "1,0,0"}) {
        SCOPED_TRACE(amount);
        auto created = newEntry(PaymentMode::Payment, "C00012");
        const int pk = created->PK;
        save(*created, "Cash", "10");
        CN.Execute(QStringLiteral("UPDATE tbl_AR_PaymentAccounts SET AmtPaid = ? WHERE PK = ?"),
                   {QString::fromLatin1(amount), pk});

        frmPaymentsDB f;
        f.State = 1;
        f.PK = pk;
        ASSERT_TRUE(f.Form_Load());
        // The form is shown and events processed so that real key and mouse events reach its
        // widgets.
        f.show();
        QApplication::processEvents();
        EXPECT_EQ(f.TxtAmtPaid->text(), QString::fromLatin1(amount));
        f.TxtDescriptionInfo->setFocus();
        // End moves the cursor past "Cash", so the typed text is appended to it.
        QTest::keyClick(f.TxtDescriptionInfo, Qt::Key_End);
        QTest::keyClicks(f.TxtDescriptionInfo, QStringLiteral(", receipt 12"));
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        ASSERT_EQ(prompts().messages().size(), 1);
        EXPECT_TRUE(prompts().messages().first().startsWith(QStringLiteral("The amount in \"Amount Paid\"")))
            << prompts().messages().first().toStdString();
        // A refused save leaves the dialog open and the stored row as it was.
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(stored(pk, "Description || '|' || AmtPaid"),
                  QStringLiteral("Cash|") + QLatin1String(amount));

        f.TxtAmtPaid->setFocus();
        // Selecting all makes the typed figure replace the stored text.
        f.TxtAmtPaid->selectAll();
        QTest::keyClicks(f.TxtAmtPaid, QStringLiteral("12.5"));
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        EXPECT_EQ(prompts().messages(), QStringList{msg::kChangesSaved});
        EXPECT_EQ(stored(pk, "Description || '|' || AmtPaid"), QStringLiteral("Cash, receipt 12|12.50"));
    }
}

TEST_F(PaymentsDBTest, CancelledEntryLeavesAGap) {
    // This is the number the next new entry will reserve.
    const int first = nextNumber();
    {
        auto f = newEntry(PaymentMode::Transaction);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Create New Entry"));
        EXPECT_EQ(f->PK, first);
        f->cmdCancel->click();
        EXPECT_EQ(f->result(), int(QDialog::Rejected));
    }
    // Cancelling writes nothing, and the reserved number is not given back: the next entry takes
    // first + 1.
    EXPECT_EQ(stored(first, "PK"), QStringLiteral("<no row>"));
    auto next = newEntry(PaymentMode::Transaction);
    EXPECT_EQ(next->PK, first + 1);
}

TEST_F(PaymentsDBTest, FailedWriteIsReportedAndKeepsTheDialogOpen) {
    auto f = newEntry(PaymentMode::Payment);
    const int pk = f->PK;
    f->TxtDescriptionInfo->setText(QStringLiteral("Cash"));
    f->TxtAmtPaid->setText(QStringLiteral("10"));
    {
        // The held lock makes the save's write fail until it goes out of scope at the end of this
        // block.
        const test::HeldWriteLock lock(DbPath);
        prompts().answerMsg(vb::vbOK);
        f->cmdSave_Click();
        // Only the busy message is shown; the queued OK answers it.
        ASSERT_EQ(prompts().shown().size(), 1u);
        EXPECT_EQ(prompts().messages(), QStringList{msg::kDatabaseBusy});
    }
    // The failed write leaves the dialog open, writes no row and keeps what was typed.
    EXPECT_EQ(f->result(), 0);
    EXPECT_EQ(stored(pk, "PK"), QStringLiteral("<no row>"));
    EXPECT_EQ(f->TxtDescriptionInfo->text(), QStringLiteral("Cash"));
    // The same entry goes through once the database is free again.
    save(*f, "Cash", "10");
    EXPECT_EQ(stored(pk, "AmtPaid"), QStringLiteral("10.00"));
}

// The amount typed with real keys and saved as the user saves it (Tab out of the box and
// "Save", or Enter in it): a figure the check refuses is named by its box with what was typed
// (shortened when long) and stays in the box; a usable one is stored to the penny, "0.00",
// whichever way it was saved.
TEST_F(PaymentsDBTest, TheAmountIsCheckedAsTypedAndStoredToThePenny) {
    const QString saved = QStringLiteral("Record has been successfully saved.");
    const QString belowZero =
        QStringLiteral("The amount is below zero: it will reduce what the customer has paid. Save it?");
    const auto noNumber = [](const QString& typed) {
        return QStringLiteral("The amount in \"Amount Paid\" must be a number: \"%1\" cannot be used.")
            .arg(typed);
    };
    // The limit is ±1,000,000,000,000.00. "1e12" sits exactly on it and is accepted, while "1e308"
    // and "1e400" are past it.
    const auto pastTheLimit = [](const QString& typed) {
        return QStringLiteral("The amount in \"Amount Paid\" must be a number from -1,000,000,000,000.00 to "
                              "1,000,000,000,000.00: \"%1\" cannot be used.")
            .arg(typed);
    };
    // A 400-digit figure is quoted by only its first 21 characters plus "...".
    const QString nines(400, QLatin1Char('9'));
    struct Case {
        QString typed;
        QStringList messages;
        QString stored; // AmtPaid
    };
    const Case cases[] = {
        {"inf", {noNumber("inf")}, "<no row>"},
        {"nan", {noNumber("nan")}, "<no row>"},
        {"1e400", {pastTheLimit("1e400")}, "<no row>"},
        {"1e308", {pastTheLimit("1e308")}, "<no row>"},
        {nines, {pastTheLimit(QString(21, QLatin1Char('9')) + "...")}, "<no row>"},
        {"1,0,0", {noNumber("1,0,0")}, "<no row>"},
        {"abc", {noNumber("abc")}, "<no row>"},
        {"12abc", {noNumber("12abc")}, "<no row>"},
        {"0x10", {noNumber("0x10")}, "<no row>"},
        {"1e12", {saved}, "1000000000000.00"},
        {"-1", {belowZero, saved}, "-1.00"},
        {"1,000", {saved}, "1000.00"},
        {"1,250.50", {saved}, "1250.50"},
        {"0.10", {saved}, "0.10"},
        {"150", {saved}, "150.00"},
    };
    struct Way {
        const char* name;
        bool enter;
    };
    // The Tab path leaves the box first, so its focus-out formatting runs before Save. The Enter
    // path saves straight from the box.
    for (const Way way : {Way{"Tab out of the amount, then Save", false}, Way{"Enter in the amount", true}}) {
        SCOPED_TRACE(way.name);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed.left(40).toStdString());
            // Each payment on a job of its own: the job's paid-to-date is checked as well.
            auto f = newEntry(PaymentMode::Payment, "C00012");
            const int pk = f->PK;
            // Each job is numbered from the entry's PK, so PK 3 gives "OR-00003". The job's own PK
            // is 1000 + pk, which keeps it clear of job 34.
            const QString orderID = QStringLiteral("OR-%1").arg(pk, 5, 10, QLatin1Char('0'));
            CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Curtains (PK, OrderID) VALUES (?, ?)"),
                       {1000 + pk, orderID});
            f->TxtOrderID->setText(orderID);
            f->show();
            f->activateWindow();
            // The window must be active for the simulated focus and key events to land in its
            // boxes.
            QApplication::setActiveWindow(f.get());
            QApplication::processEvents();
            for (const auto& [box, text] : {std::pair{f->TxtDescriptionInfo, QStringLiteral("Cash")},
                                            std::pair{f->TxtAmtPaid, c.typed}}) {
                box->setFocus();
                // Selecting all first makes the typed text replace anything already in the box.
                box->selectAll();
                QTest::keyClicks(box, text);
            }
            prompts().clear();
            // One answer is queued per expected message: Yes for the below-zero question, and OK
            // for everything else.
            for (const QString& message : c.messages)
                prompts().answerMsg(message == belowZero ? vb::vbYes : vb::vbOK);
            if (way.enter) {
                QTest::keyClick(f->TxtAmtPaid, Qt::Key_Return);
            } else {
                QTest::keyClick(f->TxtAmtPaid, Qt::Key_Tab);
                QTest::mouseClick(f->cmdSave, Qt::LeftButton);
            }
            EXPECT_EQ(prompts().messages(), c.messages);
            EXPECT_EQ(stored(pk, "AmtPaid"), c.stored);
            // Even after Tab's focus-out, a refused amount is still exactly what was typed, and
            // the dialog stays open.
            if (c.stored == QLatin1String("<no row>")) {
                EXPECT_TRUE(f->isVisible());
                EXPECT_EQ(f->TxtAmtPaid->text(), c.typed) << "left as typed";
            }
        }
    }
}

// Each payment is within the limit, and so is what the job has been paid with it: a payment
// that would take the job's paid-to-date past the limit is refused by it, quoting the sum, and
// neither the payment nor the job's paid-to-date is stored.
TEST_F(PaymentsDBTest, AJobsPaidToDateStaysWithinTheLimit) {
    // Each call opens a fresh payment on job OR-00034, types the amount with real keys, saves with
    // Enter and returns the entry's PK.
    const auto pay = [this](const QString& amount) {
        auto f = newEntry(PaymentMode::Payment, "C00012", "OR-00034");
        const int pk = f->PK;
        f->show();
        QApplication::setActiveWindow(f.get());
        for (const auto& [box, text] :
             {std::pair{f->TxtDescriptionInfo, QStringLiteral("Cash")}, std::pair{f->TxtAmtPaid, amount}}) {
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, text);
        }
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::keyClick(f->TxtAmtPaid, Qt::Key_Return);
        return pk;
    };
    // 1e12 on its own is exactly at the limit, so it is saved and becomes the job's paid-to-date.
    const int first = pay(QStringLiteral("1e12"));
    EXPECT_EQ(prompts().messages(), QStringList{"Record has been successfully saved."});
    EXPECT_EQ(stored(first, "AmtPaid"), QStringLiteral("1000000000000.00"));
    // Adding 150 would make the job's paid-to-date 1,000,000,000,150.00, which is past the limit,
    // so the payment is refused under the "Amount Paid To Date" caption.
    const int second = pay(QStringLiteral("150"));
    EXPECT_EQ(
        prompts().messages(),
        QStringList{"The amount in \"Amount Paid To Date\" must be a number from -1,000,000,000,000.00 to "
                    "1,000,000,000,000.00: \"1,000,000,000,150.00\" cannot be used."});
    EXPECT_EQ(stored(second, "AmtPaid"), QStringLiteral("<no row>"));
    // The job keeps only the first payment: Payments is 1,000,000,000,000.00, and Balance is
    // 1,920.00 − 1,000,000,000,000.00 = -999,999,998,080.00.
    EXPECT_EQ(column(QStringLiteral("SELECT Payments || '|' || Balance FROM tbl_AR_Curtains WHERE PK = 34")),
              QStringList{"1,000,000,000,000.00|-999,999,998,080.00"});
}

} // namespace
