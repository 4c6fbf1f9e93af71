// The suppliers' and the supplier ledger's data without windows: codes, the delete rule,
// the store-category file, transaction numbers and account totals.
#include "suppliers/model/SupplierStore.h"
#include "core/model/EditorMessages.h"
#include "suppliers/model/SupplierLedgerStore.h"
#include "tests/support/ModelDatabaseTest.h"
#include "tests/support/SupplierRows.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(SupplierCodes, PadTheKeyToFiveDigitsAndNeverCutIt) {
    const std::pair<int, const char*> cases[] = {
        {1, "SUP-00001"}, {12, "SUP-00012"}, {99999, "SUP-99999"}, {123456, "SUP-123456"}};
    for (const auto& [pk, code] : cases)
        EXPECT_EQ(SupplierStore::SupplierID(pk), code) << pk;
}

TEST(SupplierLedgerNumbers, AreTheDayAndTheKeyWithoutLeadingZeros) {
    EXPECT_EQ(SupplierLedgerStore::TransactionNo(QDate(2026, 3, 1), 42), "TRA20260301-42");
    EXPECT_EQ(SupplierLedgerStore::TransactionNo(QDate(2026, 12, 31), 1), "TRA20261231-1");
}

TEST(SupplierLedgerModes, AnEntryWithACreditAmountIsAPayment) {
    LedgerEntry payment;
    payment.creditAmount = FigureValue::Of(500);
    EXPECT_EQ(SupplierLedgerStore::ModeOf(payment), LedgerMode::Payment);
    LedgerEntry invoice;
    invoice.debtAmount = FigureValue::Of(1200);
    EXPECT_EQ(SupplierLedgerStore::ModeOf(invoice), LedgerMode::Invoice);
    EXPECT_EQ(SupplierLedgerStore::ModeOf(LedgerEntry()), LedgerMode::Invoice);
}

TEST(SupplierCategoryLines, EscapeTheNameForMySql) {
    const QString head =
        "INSERT INTO `CubeCart_category` (`cat_name`, `cat_id`, `cat_father_id`, `cat_image`, "
        "`per_ship`, `item_ship`, `item_int_ship`, `per_int_ship`, `noProducts`) VALUES ('";
    const QString tail = "', NULL, '31', '', '10.00', '0.00', '0.00', '0.00', '0');";
    const std::pair<const char*, const char*> cases[] = {
        {"Silks Ltd", "Silks Ltd"},
        {"O'Neil Fabrics", "O\\'Neil Fabrics"},
        {"Back\\slash \"Q\"", "Back\\\\slash \\\"Q\\\""},
        {"Two\nlines", "Two\\nlines"},
    };
    for (const auto& [name, escaped] : cases)
        EXPECT_EQ(SupplierStore::CategoryLine(QString::fromUtf8(name)),
                  head + QString::fromUtf8(escaped) + tail);
}

class SupplierStoreTest : public test::ModelDatabaseTest, protected test::SupplierRows {
protected:
    using test::SupplierRows::column;
};

// The balance is tested before the user's level: a supplier still owed money cannot be
// deleted even by an administrator; an empty, zero, negative or Null balance passes on
// to the administrator test.
TEST_F(SupplierStoreTest, ASupplierStillOwedMoneyCannotBeDeletedWhoeverAsks) {
    struct Case {
        db::Variant balance;
        bool isAdmin;
        bool allowed;
        QString message;
    };
    const Case cases[] = {
        {QStringLiteral("1,250.00"), true, false, SupplierStore::kOwedMoney},
        {1250.0, true, false, SupplierStore::kOwedMoney},
        {1250.0, false, false, SupplierStore::kOwedMoney},
        {QStringLiteral("0.00"), true, true, QString()},
        {QStringLiteral(""), true, true, QString()},
        {db::Variant(), true, true, QString()},
        {-5.0, true, true, QString()},
        {0.0, false, false, msg::kAdminNeeded},
    };
    int pk = 0;
    for (const Case& c : cases) {
        addSupplier(++pk, "Silks Ltd", c.balance);
        SCOPED_TRACE(pk);
        const DeleteVerdict verdict = SupplierStore::CheckDelete(pk, c.isAdmin).value();
        EXPECT_EQ(verdict.allowed, c.allowed);
        EXPECT_EQ(verdict.message, c.message);
    }
}

TEST_F(SupplierStoreTest, TheCategoryFileHasOneLinePerNameAndReplacesAnEarlierOne) {
    ASSERT_TRUE(SupplierStore::WriteCategoryFile({"A", "O'Neil"}));
    QFile file(path("Category-list.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              (SupplierStore::CategoryLine("A") + "\r\n" + SupplierStore::CategoryLine("O'Neil") + "\r\n")
                  .toLatin1());
    file.close();
    ASSERT_TRUE(SupplierStore::WriteCategoryFile({"B"}));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), (SupplierStore::CategoryLine("B") + "\r\n").toLatin1());
}

TEST_F(SupplierStoreTest, ACategoryFileThatCannotBeWrittenSaysWhy) {
    QDir(home()).mkpath("Category-list.txt");
    rt::ErrorInfo error;
    EXPECT_FALSE(SupplierStore::WriteCategoryFile({"A"}, &error));
    EXPECT_FALSE(error.description.isEmpty());
}

// Every transaction of the supplier counts, however many there are and whatever they
// hold; other suppliers' transactions do not.
TEST_F(SupplierStoreTest, SupplierTotalsAddUpEveryTransactionOfTheSupplierOnly) {
    EXPECT_EQ(SupplierLedgerStore::SupplierTotals("SUP-00001")->credits, 0);
    int pk = 0;
    for (int i = 0; i < 80; ++i)
        addEntry(++pk, "SUP-00001", QString(), "1,000.00");
    addEntry(++pk, "SUP-00001", "500.00", QString(), "CASH");
    addEntry(++pk, "SUP-00001", "n/a", "");
    addEntry(++pk, "SUP-00002", "9,999.00", "9,999.00");
    const LedgerTotals totals = SupplierLedgerStore::SupplierTotals("SUP-00001").value();
    EXPECT_DOUBLE_EQ(totals.debts, 80000);
    EXPECT_DOUBLE_EQ(totals.credits, 500);
    EXPECT_DOUBLE_EQ(totals.balance(), 79500);
}

TEST_F(SupplierStoreTest, ATransactionNumberIsLookedUpAsTextWhateverItHolds) {
    addEntry(1, "SUP-00001", "1.00", QString());
    EXPECT_EQ(SupplierLedgerStore::TransactionExists("TRA20260301-1"), true);
    EXPECT_EQ(SupplierLedgerStore::TransactionExists("TRA20260301-2"), false);
    EXPECT_EQ(SupplierLedgerStore::TransactionExists("x' OR '1'='1"), false);
}

} // namespace
