// The sales document store on the main database, without any window: posting and voiding
// with the marks on the jobs, another copy of the program holding the write lock, and a
// commit that fails.
#include "sales/model/InvoiceStore.h"

#include "tests/support/HeldWriteLock.h"
#include "tests/support/JobRows.h"
#include "tests/support/ModelDatabaseTest.h"
#include "tests/support/ShortWriteLock.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

const QString kJobLine = QStringLiteral("PK12OR-00012,Smith|1|450.00|450.00|\r\n");
const QString kProductLine = QStringLiteral("Acme,Velvet|1|24.90|24.90|\r\n");

class InvoiceStoreTest : public test::ModelDatabaseTest, public test::JobRows {
protected:
    void SetUp() override {
        test::ModelDatabaseTest::SetUp();
        addJob(12, QStringLiteral("Smith"), QStringLiteral("450.00"));
    }

    static QString invoice(int pk, const QString& expression) {
        const QStringList v =
            column(QStringLiteral("SELECT %1 FROM tbl_AR_Invoice WHERE PK = %2").arg(expression).arg(pk));
        return v.isEmpty() ? QStringLiteral("<no row>") : v.first();
    }
    static QStringList entries() {
        return column(
            QStringLiteral("SELECT InvoiceNo || '|' || DebtAmount FROM tbl_AR_PaymentAccounts ORDER BY PK"));
    }
    // An unposted document with key `pk`, as stored.
    static void addInvoice(int pk, const QString& lines) {
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_Invoice (PK, InvoiceNo, Date, Status, CustomersName, Memo1, "
                           "SubTotal, Total, Posted, Printed) VALUES (?, ?, '2026-03-05 00:00:00', 'OPEN', "
                           "'Smith', ?, '450', '450', 'N', 'N')"),
            {pk, QStringLiteral("INV20260305-%1").arg(pk), lines});
    }
    static InvoiceRecord document(int pk, const QString& lines) {
        InvoiceRecord r;
        r.pk = pk;
        r.invoiceNo = QStringLiteral("INV20260305-%1").arg(pk);
        r.date = QDate(2026, 3, 5);
        r.status = QStringLiteral("INVOICE");
        r.customersName = QStringLiteral("Smith");
        r.memo1 = lines;
        r.subTotal = r.total = HeldNumber(450, FigureKind::SignedAmount);
        r.discount = HeldNumber(0, FigureKind::Rate);
        r.discountAmount = HeldNumber(0, FigureKind::SignedAmount);
        r.posted = true;
        return r;
    }
    static PaymentRecord debt(int pk, const QString& invoiceNo) {
        PaymentRecord e;
        e.pk = pk;
        e.date = QDate(2026, 3, 5);
        e.invoiceNo = invoiceNo;
        e.customersName = QStringLiteral("Smith");
        e.debtAmount = HeldNumber(450, FigureKind::SignedAmount);
        return e;
    }
    // Posts the document `pk` holding job 12's line through `store`.
    static SaveResult post(InvoiceStore& store, int pk, bool isNew) {
        return store.Post(document(pk, kJobLine), isNew, 7, {12},
                          debt(90 + pk, document(pk, kJobLine).invoiceNo));
    }
};

// A document whose every column holds a value of its own comes back as written (the sums and
// the rate as plain numbers); the number and the date stay as the row was added.
TEST_F(InvoiceStoreTest, EveryColumnIsWrittenAndReadBackUnderItsOwnName) {
    // The customer the document's own value names: a document names one that is there.
    CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Customer (PK, CustomerID) VALUES (1, 'v-CustomersID')"));
    InvoiceRecord written;
    written.pk = 40;
    int amount = 1;
    bool flag = true;
    for (const InvoiceColumn& c : kInvoiceColumns) {
        if (c.date)
            written.*c.date = QDate(2026, 3, 5);
        else if (c.flag)
            written.*c.flag = std::exchange(flag, !flag);
        else if (c.text)
            written.*c.text = QStringLiteral("v-") + QLatin1String(c.name);
        else
            written.*c.figure = HeldNumber(amount++ + 0.5, FigureKind::SignedAmount);
    }
    InvoiceStore store;
    ASSERT_TRUE(store.Open(40));
    ASSERT_EQ(store.Save(written, true, 7, {}).status, SaveStatus::Saved);
    EXPECT_EQ(
        invoice(40, "SubTotal || '|' || Discount || '|' || DiscountAmount || '|' || Total || '|' || Date"),
        "1.50|2.5|3.50|4.50|2026-03-05 00:00:00");
    EXPECT_EQ(invoice(40, "Posted || Printed"), "YN");
    for (const InvoiceColumn& c : kInvoiceColumns) {
        if (c.text) {
            EXPECT_EQ(invoice(40, QStringLiteral("\"%1\"").arg(QLatin1String(c.name))),
                      QStringLiteral("v-") + QLatin1String(c.name));
        }
    }

    InvoiceRecord changed = written;
    changed.invoiceNo = QStringLiteral("INV-other");
    changed.date = QDate(2027, 1, 1);
    ASSERT_EQ(store.Save(changed, false, 7, {}).status, SaveStatus::Saved);
    InvoiceStore again;
    ASSERT_TRUE(again.Open(40));
    const std::optional<InvoiceRecord> read = again.Read();
    ASSERT_TRUE(read);
    for (const InvoiceColumn& c : kInvoiceColumns) {
        if (c.date)
            EXPECT_EQ((*read).*c.date, QDate(2026, 3, 5)) << c.name;
        else if (c.flag)
            EXPECT_EQ((*read).*c.flag, written.*c.flag) << c.name;
        else if (c.figure)
            EXPECT_EQ(((*read).*c.figure).Value().value().Number(),
                      (written.*c.figure).Value().value().Number())
                << c.name;
        else
            EXPECT_EQ((*read).*c.text, written.*c.text) << c.name;
    }
}

// The sums and the rate stored as numbers or as texts of any figure's shape read as figures,
// Null as 0. One stored as no figure of its kind is not read as 0: the record holds none for it
// and keeps its text apart, a save of the other columns leaves it as stored and the window
// shows it as it is.
TEST_F(InvoiceStoreTest, StoredAmountsReadAsFiguresAndOnesThatAreNoneAreKeptApart) {
    CN.Execute(
        QStringLiteral("INSERT INTO tbl_AR_Invoice (PK, InvoiceNo, SubTotal, Discount, DiscountAmount, "
                       "Total) VALUES (40, 'INV-40', '1,234.5', '17.5%', NULL, 1234.5)"));
    CN.Execute(
        QStringLiteral("INSERT INTO tbl_AR_Invoice (PK, InvoiceNo, SubTotal, Discount, DiscountAmount, "
                       "Total) VALUES (41, 'INV-41', '1,0,0', 'inf', '0x10', '1e400')"));
    CN.Execute(
        QStringLiteral("INSERT INTO tbl_AR_Invoice (PK, InvoiceNo, SubTotal, Discount, DiscountAmount, "
                       "Total) VALUES (42, 'INV-42', 'abc', '101', '12abc', '1e13')"));
    const struct {
        int pk;
        const char* sums;   // subtotal|rate|discount|total as read; "-" for none
        const char* unread; // column=text, the unread ones
    } cases[] = {
        {40, "1,234.50|17.5|0.00|1,234.50", ""},
        {41, "-|-|-|-", "Discount=inf DiscountAmount=0x10 SubTotal=1,0,0 Total=1e400"},
        {42, "-|-|-|-", "Discount=101 DiscountAmount=12abc SubTotal=abc Total=1e13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pk);
        const QString before =
            invoice(c.pk, "SubTotal || '|' || Discount || '|' || DiscountAmount || '|' || Total");
        InvoiceStore store;
        ASSERT_TRUE(store.Open(c.pk));
        std::optional<InvoiceRecord> r = store.Read();
        ASSERT_TRUE(r);
        QStringList sums;
        QStringList unread;
        for (const InvoiceColumn& column : kInvoiceColumns) {
            if (!column.figure)
                continue;
            const HeldFigure& f = (*r).*column.figure;
            sums << (f.Value() ? f.Value()->Text() : QStringLiteral("-"));
            if (f.Unread())
                unread << QLatin1String(column.name) + QLatin1Char('=') + f.UnreadText();
        }
        EXPECT_EQ(sums.join('|'), QLatin1String(c.sums));
        unread.sort();
        EXPECT_EQ(unread.join(' '), QLatin1String(c.unread));
        if (unread.isEmpty())
            continue;
        r->remarks = QStringLiteral("changed");
        // A save of the other columns keeps what is stored as no figure.
        const SaveResult saved = store.Save(*r, false, 7, {});
        EXPECT_EQ(saved.status, SaveStatus::Saved) << saved.error.description.toStdString();
        EXPECT_EQ(invoice(c.pk,
                          "SubTotal || '|' || Discount || '|' || DiscountAmount || '|' || Total || '|' || "
                          "ifnull(Remarks, '')"),
                  before + QStringLiteral("|changed"));
    }
}

// A job is held by its own line only: a pick that never became a line holds nothing, and
// voiding the document sets free the job its line held.
TEST_F(InvoiceStoreTest, OnlyTheJobsOwnLineHoldsTheJob) {
    InvoiceStore store;
    ASSERT_TRUE(store.Open(40));
    InvoiceRecord r = document(40, kProductLine);
    r.posted = false;
    ASSERT_EQ(store.Save(r, true, 7, {12}).status, SaveStatus::Saved);
    EXPECT_EQ(job(12, "Posted"), "N");
    EXPECT_TRUE(store.HeldJobs().isEmpty());

    r.memo1 = kProductLine + kJobLine;
    ASSERT_EQ(store.Save(r, false, 7, {12}).status, SaveStatus::Saved);
    EXPECT_EQ(job(12, "Posted"), "Y");
    EXPECT_EQ(store.HeldJobs(), QSet<int>{12});

    rt::ErrorInfo error;
    EXPECT_TRUE(InvoiceStore::Void(40, &error)) << error.description.toStdString();
    EXPECT_EQ(invoice(40, "PK"), "<no row>");
    EXPECT_EQ(job(12, "Posted"), "N");
}

// Another copy of the program saving for a moment is waited for, as a single statement
// waits; a lock held past the busy timeout fails the post or the void with nothing written.
TEST_F(InvoiceStoreTest, PostingAndVoidingWaitForAnotherCopysShortSave) {
    addInvoice(3, kJobLine);
    InvoiceStore store;
    ASSERT_TRUE(store.Open(3));
    ASSERT_TRUE(store.Read());
    {
        const test::ShortWriteLock lock(DbPath);
        const SaveResult posted = post(store, 3, false);
        EXPECT_EQ(posted.status, SaveStatus::Saved) << posted.error.description.toStdString();
    }
    EXPECT_EQ(invoice(3, "Posted"), "Y");
    EXPECT_EQ(entries(), QStringList{"INV20260305-3|450"});

    addInvoice(4, kJobLine);
    {
        const test::ShortWriteLock lock(DbPath);
        rt::ErrorInfo error;
        EXPECT_TRUE(InvoiceStore::Void(4, &error)) << error.description.toStdString();
    }
    EXPECT_EQ(invoice(4, "PK"), "<no row>");

    addInvoice(5, kProductLine);
    InvoiceStore held;
    ASSERT_TRUE(held.Open(5));
    ASSERT_TRUE(held.Read());
    {
        const test::HeldWriteLock lock(DbPath);
        const SaveResult posted = post(held, 5, false);
        EXPECT_EQ(posted.status, SaveStatus::Failed);
        EXPECT_TRUE(posted.error.description.contains("locked")) << posted.error.description.toStdString();
        rt::ErrorInfo error;
        EXPECT_FALSE(InvoiceStore::Void(5, &error));
        EXPECT_TRUE(error.description.contains("locked")) << error.description.toStdString();
    }
    EXPECT_EQ(invoice(5, "Posted || Memo1"), "N" + kProductLine);
    EXPECT_EQ(entries(), QStringList{"INV20260305-3|450"});
}

// A commit refused at the very end (as a full disk refuses it) leaves nothing written; the
// store then holds the row as the database does, so posting again writes it once.
TEST_F(InvoiceStoreTest, APostWhoseCommitFailedIsPostedOnceWhenTriedAgain) {
    for (const bool isNew : {true, false}) {
        SCOPED_TRACE(isNew ? "new" : "stored");
        CN.Execute(QStringLiteral("DELETE FROM tbl_AR_Invoice"));
        CN.Execute(QStringLiteral("DELETE FROM tbl_AR_PaymentAccounts"));
        // A stored document holds the job its line holds.
        setJob(12, QStringLiteral("Posted"), isNew ? QStringLiteral("N") : QStringLiteral("Y"));
        if (!isNew)
            addInvoice(3, kJobLine);
        InvoiceStore store;
        ASSERT_TRUE(store.Open(3));
        store.Read();

        // The document's row leaves a reference that is only checked, and refused, at commit.
        CN.Execute(QStringLiteral("CREATE TABLE Parent (Id INTEGER PRIMARY KEY)"));
        CN.Execute(QStringLiteral(
            "CREATE TABLE Child (ParentId INTEGER REFERENCES Parent(Id) DEFERRABLE INITIALLY DEFERRED)"));
        for (const char* event : {"INSERT", "UPDATE"})
            CN.Execute(QStringLiteral("CREATE TRIGGER RefuseAtCommit%1 AFTER %1 ON tbl_AR_Invoice BEGIN "
                                      "INSERT INTO Child VALUES (99); END")
                           .arg(QLatin1String(event)));
        const SaveResult failed = post(store, 3, isNew);
        EXPECT_EQ(failed.status, SaveStatus::Failed);
        EXPECT_TRUE(failed.error.description.contains("FOREIGN KEY"))
            << failed.error.description.toStdString();
        EXPECT_EQ(entries(), QStringList());
        EXPECT_EQ(invoice(3, "Posted"), isNew ? "<no row>" : "N");
        EXPECT_EQ(job(12, "Posted"), isNew ? "N" : "Y");

        CN.Execute(QStringLiteral("DROP TABLE Child"));
        CN.Execute(QStringLiteral("DROP TABLE Parent"));
        for (const char* event : {"INSERT", "UPDATE"})
            CN.Execute(QStringLiteral("DROP TRIGGER RefuseAtCommit%1").arg(QLatin1String(event)));
        const SaveResult posted = post(store, 3, isNew);
        EXPECT_EQ(posted.status, SaveStatus::Saved) << posted.error.description.toStdString();
        EXPECT_EQ(entries(), QStringList{"INV20260305-3|450"});
        EXPECT_EQ(invoice(3, "Status || '|' || Posted"), "INVOICE|Y");
        EXPECT_EQ(job(12, "Posted"), "Y");
    }
}

} // namespace
