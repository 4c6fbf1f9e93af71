// The suppliers' and the supplier ledger's data without windows: codes, the delete rule,
// the store-category file, transaction numbers and account totals.
#include "suppliers/model/SupplierStore.h"
#include "core/model/EditorMessages.h"
#include "suppliers/model/PurchaseOrderStore.h"
#include "suppliers/model/SupplierLedgerStore.h"
#include "tests/support/ModelDatabaseTest.h"
#include "tests/support/StoreSqlReader.h"
#include "tests/support/SupplierRows.h"

#include <QDir>
#include <QFile>
#include <cstring>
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
    payment.creditAmount = HeldNumber(500, FigureKind::Amount);
    EXPECT_EQ(SupplierLedgerStore::ModeOf(payment), LedgerMode::Payment);
    LedgerEntry invoice;
    invoice.debtAmount = HeldNumber(1200, FigureKind::Amount);
    EXPECT_EQ(SupplierLedgerStore::ModeOf(invoice), LedgerMode::Invoice);
    EXPECT_EQ(SupplierLedgerStore::ModeOf(LedgerEntry()), LedgerMode::Invoice);
}

// Each name reads back whole from its line whether the store's server takes backslash
// escapes or not, and never ends the statement early.
TEST(SupplierCategoryLines, ReadTheSameWithAndWithoutBackslashEscapes) {
    EXPECT_EQ(SupplierStore::CategoryLine("Silks Ltd"),
              "INSERT INTO `CubeCart_category` (`cat_name`, `cat_id`, `cat_father_id`, `cat_image`, "
              "`per_ship`, `item_ship`, `item_int_ship`, `per_int_ship`, `noProducts`) VALUES ('Silks Ltd', "
              "NULL, '31', '', '10.00', '0.00', '0.00', '0.00', '0');");
    EXPECT_TRUE(SupplierStore::CategoryLine("O'Neil").contains("VALUES ('O''Neil', NULL"));
    const QString names[] = {
        "O'Neil Fabrics",
        "a\\'); DROP TABLE `CubeCart_category`; --",
        "a'); DROP TABLE `CubeCart_category`; --",
        "Back\\slash \"Q\"",
        "trailing\\",
        "Two\r\nlines",
        QString("nul") + QChar(0) + "ctrl-z" + QChar(0x1a),
        "",
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString line = SupplierStore::CategoryLine(name);
        EXPECT_FALSE(line.contains('\r') || line.contains('\n'));
        for (const bool escapes : {true, false}) {
            const std::optional<QStringList> values = test::StoreSqlReader(line, escapes).values();
            ASSERT_TRUE(values) << "escapes " << escapes << ": " << line.toStdString();
            EXPECT_EQ(*values, QStringList({name, "", "31", "", "10.00", "0.00", "0.00", "0.00", "0"}));
        }
    }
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

// The stored row `pk` read by the store, a text column changed and the row saved again.
template <typename Store, typename Change> SaveStatus resave(int pk, Change change) {
    Store store;
    if (!store.Open(pk))
        return SaveStatus::Failed;
    auto record = store.Read();
    if (!record)
        return SaveStatus::Failed;
    change(*record);
    return store.Save(*record, false, 1).status;
}

// Each store reads a stored figure as its value and writes it back in its column's form (plain
// numbers as written, ledger amounts as money, the account summary as numbers); a stored text
// that is no figure of the column's kind is kept, and saving the row's other columns leaves it
// as stored.
TEST_F(SupplierStoreTest, StoredFiguresAreWrittenBackInTheirFormAndNonFiguresAreKept) {
    const struct {
        const char* table;
        const char* column;
        const char* stored;
        const char* written;
    } cases[] = {
        {"tbl_AP_Supplier", "IntDiscount1", "abc", "abc"},
        {"tbl_AP_Supplier", "IntDiscount1", "1e400", "1e400"},
        {"tbl_AP_Supplier", "IntDiscount1", "12.5%", "12.5%"},
        {"tbl_AP_Supplier", "SuppliersDiscountRate", "-1", "-1"},
        {"tbl_AP_Supplier", "IntAmount1", "1,250.00", "1,250.00"},
        {"tbl_AP_Supplier", "IntAmount1", "-1", "-1"},
        {"tbl_AP_Supplier", "IntAmount1", "inf", "inf"},
        {"tbl_AP_Supplier", "Balance", "1,250.00", "1250"},
        {"tbl_AP_Supplier", "Balance", "abc", "abc"},
        {"tbl_AR_StockOnOrder", "Qty", "abc", "abc"},
        {"tbl_AR_StockOnOrder", "Qty", "1e400", "1e400"},
        {"tbl_AR_StockOnOrder", "Qty", "1,250.00", "1,250.00"},
        {"tbl_AR_StockOnOrder", "Qty", "-1", "-1"},
        {"tbl_AR_StockOnOrder", "Qty", "inf", "inf"},
        {"SuppliersPaymentAccounts", "DebtAmount", "abc", "abc"},
        {"SuppliersPaymentAccounts", "DebtAmount", "1e400", "1e400"},
        {"SuppliersPaymentAccounts", "DebtAmount", "1250", "1,250.00"},
        {"SuppliersPaymentAccounts", "CreditAmount", "-1", "-1"},
        {"SuppliersPaymentAccounts", "CreditAmount", "inf", "inf"},
    };
    int pk = 0;
    for (const auto& c : cases) {
        const QString table = QString::fromLatin1(c.table);
        SCOPED_TRACE(std::string(c.column) + " " + c.stored);
        // Each supplier is renamed "changed", a name only one supplier may hold.
        if (table == QLatin1String("tbl_AP_Supplier"))
            CN.Execute(QStringLiteral("DELETE FROM tbl_AP_Supplier"));
        CN.Execute(
            QStringLiteral("INSERT INTO %1 (PK, %2) VALUES (?, ?)").arg(table, QString::fromLatin1(c.column)),
            {++pk, QString::fromLatin1(c.stored)});
        SaveStatus saved = SaveStatus::Failed;
        const char* changed = nullptr;
        if (table == QLatin1String("tbl_AP_Supplier")) {
            // Supplier names are unique: each row gets its own.
            saved = resave<SupplierStore>(
                pk, [pk](SupplierRecord& r) { r.name = QStringLiteral("changed %1").arg(pk); });
            changed = "Name";
        } else if (table == QLatin1String("tbl_AR_StockOnOrder")) {
            saved = resave<PurchaseOrderStore>(pk, [](PurchaseOrderRecord& r) { r.product = "changed"; });
            changed = "Product";
        } else {
            saved = resave<SupplierLedgerStore>(pk, [](LedgerEntry& r) { r.invoiceNo = "changed"; });
            changed = "InvoiceNo";
        }
        ASSERT_EQ(saved, SaveStatus::Saved);
        const auto stored = [&](const char* name) {
            return column(
                       QStringLiteral("SELECT %1 FROM %2 WHERE PK = ?").arg(QString::fromLatin1(name), table),
                       {pk})
                .value(0);
        };
        EXPECT_EQ(stored(c.column), c.written);
        EXPECT_EQ(stored(changed), std::strcmp(changed, "Name") ? QStringLiteral("changed")
                                                                : QStringLiteral("changed %1").arg(pk));
    }
}

} // namespace
