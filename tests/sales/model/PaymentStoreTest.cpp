// The customer transactions without a window: what a save writes and reads back, and what
// saving, changing and deleting a job's payment does to the job's paid-to-date and balance.
#include "sales/model/PaymentStore.h"
#include "tests/support/JobRows.h"
#include "tests/support/ModelDatabaseTest.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class PaymentStoreTest : public test::ModelDatabaseTest, protected test::JobRows {
protected:
    void SetUp() override {
        test::ModelDatabaseTest::SetUp();
        // The customer the payments are for: a payment names one that is there.
        CN.Execute(QStringLiteral(
            "INSERT INTO tbl_AR_Customer (PK, CustomerID, Name) VALUES (12, 'C00012', 'Smith')"));
    }
    // A job's paid-to-date and balance as stored, "Payments/Balance".
    static QString paidAndBalance(int pk) { return job(pk, QStringLiteral("Payments || '/' || Balance")); }

    static PaymentRecord payment(int pk, const QString& orderID, const QString& amount) {
        PaymentRecord r;
        r.pk = pk;
        r.date = QDate(2024, 3, 15);
        r.orderID = orderID;
        r.description = QStringLiteral("Cash");
        r.amtPaid = ReadHeldFigure(amount, FigureKind::SignedAmount);
        r.customersID = QStringLiteral("C00012");
        return r;
    }
    static SaveStatus add(const PaymentRecord& r) {
        PaymentStore store;
        EXPECT_TRUE(store.Open(r.pk));
        return store.Save(r, true, 3).status;
    }
    static SaveStatus changeAmount(int pk, const QString& amount) {
        PaymentStore store;
        EXPECT_TRUE(store.Open(pk));
        std::optional<PaymentRecord> r = store.Read();
        EXPECT_TRUE(r);
        if (!r)
            return SaveStatus::Failed;
        r->amtPaid = ReadHeldFigure(amount, FigureKind::SignedAmount);
        return store.Save(*r, false, 3).status;
    }
    // Each column of `read` is that of `changed` for a column a change writes, else that
    // of `kept`.
    static void expectColumns(const PaymentRecord& read, const PaymentRecord& changed,
                              const PaymentRecord& kept) {
        for (const PaymentColumn& c : kPaymentColumns) {
            const PaymentRecord& expected = c.changed ? changed : kept;
            if (c.text)
                EXPECT_EQ(read.*c.text, expected.*c.text) << c.name;
            else if (c.amount)
                EXPECT_EQ(read.*c.amount, expected.*c.amount) << c.name;
            else
                EXPECT_EQ(read.*c.date, expected.*c.date) << c.name;
        }
    }
};

TEST_F(PaymentStoreTest, ANewTransactionWritesEveryColumnAndAChangeOnlyWhatMayChange) {
    addJob(1, QStringLiteral("Smith"), QStringLiteral("2,000.00"));
    PaymentRecord first = payment(4, QStringLiteral("OR-00001"), QStringLiteral("1,000.5"));
    first.transactionNo = QStringLiteral("TRA20240315-4");
    first.invoiceNo = QStringLiteral("INV-00002");
    first.customersName = QStringLiteral("Ann O'Neil");
    first.salesPerson = QStringLiteral("Sam");
    first.creditAmount = HeldNumber(10, FigureKind::SignedAmount);
    first.debtAmount = HeldNumber(25, FigureKind::SignedAmount);
    ASSERT_EQ(add(first), SaveStatus::Saved);

    PaymentStore store;
    ASSERT_TRUE(store.Open(4));
    std::optional<PaymentRecord> read = store.Read();
    ASSERT_TRUE(read);
    expectColumns(*read, first, first);
    // The amount as the transactions have always stored it; the credit and debt as numbers.
    EXPECT_EQ(test::QueryColumn(QStringLiteral("SELECT AmtPaid || '|' || CreditAmount || '|' || DebtAmount "
                                               "FROM tbl_AR_PaymentAccounts WHERE PK = 4")),
              QStringList{QStringLiteral("1000.50|10|25")});

    // Every column changed: only the description, the amount and the credit are written.
    PaymentRecord changed = *read;
    for (const PaymentColumn& c : kPaymentColumns) {
        if (c.text)
            changed.*c.text = QStringLiteral("new");
        else if (c.amount)
            changed.*c.amount = HeldNumber(99, FigureKind::SignedAmount);
        else
            changed.*c.date = QDate(2025, 1, 1);
    }
    ASSERT_EQ(store.Save(changed, false, 3).status, SaveStatus::Saved);
    ASSERT_TRUE(store.Open(4));
    read = store.Read();
    ASSERT_TRUE(read);
    expectColumns(*read, changed, first);
}

// An amount is read as a figure; one stored as no figure is neither read as 0 nor written
// over: the record keeps its text apart, and a save of the record's other columns keeps it as
// stored.
TEST_F(PaymentStoreTest, AStoredAmountIsReadAsAValueAndOneThatIsNoneIsKeptApart) {
    const struct {
        const char* stored;  // nullptr: Null
        const char* amount;  // the value's text; nullptr: none
        const char* written; // what a save leaves; nullptr: the stored text
    } cases[] = {
        {"1,250.00", "1,250.00", "1250.00"}, {"-20", "-20.00", "-20.00"}, {"", "0.00", "0.00"},
        {nullptr, nullptr, "<null>"},        {"abc", nullptr, nullptr},   {"1e400", nullptr, nullptr},
        {"17.5%", nullptr, nullptr},         {"1e13", nullptr, nullptr},
    };
    int pk = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "Null");
        ASSERT_EQ(add(payment(++pk, QString(), QStringLiteral("5"))), SaveStatus::Saved);
        CN.Execute(QStringLiteral("UPDATE tbl_AR_PaymentAccounts SET AmtPaid = ? WHERE PK = ?"),
                   {c.stored ? db::Variant(QString::fromLatin1(c.stored)) : db::Variant(), pk});
        PaymentStore store;
        ASSERT_TRUE(store.Open(pk));
        std::optional<PaymentRecord> r = store.Read();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->amtPaid.Value() ? r->amtPaid.Value()->Text().toStdString() : "<none>",
                  c.amount ? c.amount : "<none>");
        EXPECT_EQ(r->amtPaid.Unread() ? r->amtPaid.UnreadText() : QStringLiteral("<read>"),
                  c.amount || !c.stored ? QStringLiteral("<read>") : QString::fromLatin1(c.stored));
        r->description = QStringLiteral("Cheque");
        const SaveResult saved = store.Save(*r, false, 3);
        EXPECT_EQ(saved.status, SaveStatus::Saved) << saved.error.description.toStdString();
        EXPECT_EQ(
            test::QueryColumn(QStringLiteral("SELECT Description || '|' || ifnull(AmtPaid, '<null>') FROM "
                                             "tbl_AR_PaymentAccounts WHERE PK = %1")
                                  .arg(pk)),
            QStringList{QStringLiteral("Cheque|") + QLatin1String(c.written ? c.written : c.stored)});
    }
}

// Each step on the job's payments leaves the job's stored paid-to-date and balance
// (against its stored total) as the payments then add up.
TEST_F(PaymentStoreTest, AJobsPaidToDateAndBalanceFollowItsPayments) {
    addJob(1, QStringLiteral("Smith"), QStringLiteral("1,920.00"));
    addJob(2, QStringLiteral("Jones"), QStringLiteral("500.00"));
    setJob(1, QStringLiteral("Payments"), QStringLiteral("0.00"));
    setJob(2, QStringLiteral("Payments"), QStringLiteral("77.00")); // stale, from an older save
    setJob(2, QStringLiteral("Balance"), QStringLiteral("423.00"));
    const struct {
        const char* step;
        std::function<SaveStatus()> run;
        const char *job1, *job2;
    } steps[] = {
        {"a payment", [] { return add(payment(10, QStringLiteral("OR-00001"), QStringLiteral("1,000.00"))); },
         "1,000.00/920.00", "77.00/423.00"},
        {"a second payment",
         [] { return add(payment(11, QStringLiteral("OR-00001"), QStringLiteral("20"))); }, "1,020.00/900.00",
         "77.00/423.00"},
        {"a payment on the account, not on a job",
         [] { return add(payment(12, QString(), QStringLiteral("300.00"))); }, "1,020.00/900.00",
         "77.00/423.00"},
        {"another job's payment",
         [] { return add(payment(13, QStringLiteral("OR-00002"), QStringLiteral("50"))); }, "1,020.00/900.00",
         "50.00/450.00"},
        {"a changed amount", [] { return changeAmount(10, QStringLiteral("1,500.00")); }, "1,520.00/400.00",
         "50.00/450.00"},
        {"an amount paid back",
         [] { return add(payment(14, QStringLiteral("OR-00001"), QStringLiteral("-520"))); },
         "1,000.00/920.00", "50.00/450.00"},
        {"a deleted payment",
         [] { return PaymentStore::Delete(11) ? SaveStatus::Saved : SaveStatus::Failed; }, "980.00/940.00",
         "50.00/450.00"},
        {"the job's last payment deleted",
         [] { return PaymentStore::Delete(13) ? SaveStatus::Saved : SaveStatus::Failed; }, "980.00/940.00",
         "0.00/500.00"},
        {"a payment gone already",
         [] { return PaymentStore::Delete(13) ? SaveStatus::Saved : SaveStatus::Failed; }, "980.00/940.00",
         "0.00/500.00"},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(s.run(), SaveStatus::Saved) << s.step;
        EXPECT_EQ(paidAndBalance(1), QString::fromLatin1(s.job1)) << s.step;
        EXPECT_EQ(paidAndBalance(2), QString::fromLatin1(s.job2)) << s.step;
    }
}

// The payment and its job are one change: when the job cannot be written, neither is,
// and the same save goes through once it can.
TEST_F(PaymentStoreTest, APaymentWhoseJobCannotBeWrittenIsNotKept) {
    addJob(1, QStringLiteral("Smith"), QStringLiteral("100.00"));
    ASSERT_EQ(add(payment(10, QStringLiteral("OR-00001"), QStringLiteral("10"))), SaveStatus::Saved);
    CN.Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON tbl_AR_Curtains "
                              "BEGIN SELECT RAISE(ABORT, 'job refused'); END"));
    const auto stored = [] {
        return test::QueryColumn(
            QStringLiteral("SELECT PK || '=' || AmtPaid FROM tbl_AR_PaymentAccounts ORDER BY PK"));
    };

    PaymentStore created;
    ASSERT_TRUE(created.Open(11));
    const SaveResult added =
        created.Save(payment(11, QStringLiteral("OR-00001"), QStringLiteral("5")), true, 3);
    EXPECT_EQ(added.status, SaveStatus::Failed);
    EXPECT_TRUE(added.error.description.contains(QLatin1String("job refused")));

    PaymentStore changed;
    ASSERT_TRUE(changed.Open(10));
    PaymentRecord r = *changed.Read();
    r.amtPaid = HeldNumber(60, FigureKind::SignedAmount);
    EXPECT_EQ(changed.Save(r, false, 3).status, SaveStatus::Failed);

    rt::ErrorInfo error;
    EXPECT_FALSE(PaymentStore::Delete(10, &error));
    EXPECT_TRUE(error.description.contains(QLatin1String("job refused")));
    EXPECT_EQ(stored(), QStringList{QStringLiteral("10=10.00")});
    EXPECT_EQ(paidAndBalance(1), QStringLiteral("10.00/90.00"));

    CN.Execute(QStringLiteral("DROP TRIGGER refuse"));
    EXPECT_EQ(created.Save(payment(11, QStringLiteral("OR-00001"), QStringLiteral("5")), true, 3).status,
              SaveStatus::Saved);
    EXPECT_EQ(changed.Save(r, false, 3).status, SaveStatus::Saved);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("10=60.00"), QStringLiteral("11=5.00")}));
    EXPECT_EQ(paidAndBalance(1), QStringLiteral("65.00/35.00"));
}

} // namespace
