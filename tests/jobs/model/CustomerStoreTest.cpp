// The customer and status stores on the main database, without any window: the round
// trip of every column, numbering, the delete checks and how a failed save is told apart.
#include "jobs/model/CustomerStore.h"
#include "core/model/EditorMessages.h"
#include "jobs/model/StatusStore.h"
#include "platform/db/DbError.h"
#include "tests/support/HeldWriteLock.h"
#include "tests/support/JobRows.h"
#include "tests/support/ModelDatabaseTest.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// A customer with every column set to a value of its own.
CustomerRecord everyColumn(int pk) {
    CustomerRecord r;
    r.pk = pk;
    r.customerID = CustomerStore::CustomerID(pk);
    r.title = "Dr";
    r.name = "Ann O'Neil";
    r.houseNo = "12a";
    r.address1 = "High Street";
    r.address2 = "Lower Town";
    r.address3 = "Shire";
    r.postCode = "AB1 2CD";
    r.contactPerson = "Bob";
    r.contactNo = "01234 567890";
    r.email = "ann@example.com";
    r.faxNumber = "01234 000000";
    r.mobileNumber = "07700 900000";
    r.delHouseNo = "7";
    r.delAddress1 = "Mill Lane";
    r.delAddress2 = "Upper Town";
    r.delAddress3 = "Wold";
    r.delPostCode = "XY9 8ZW";
    r.memo = "first line\r\nsecond line\r\n";
    r.status = "On Hold";
    r.discount = HeldNumber(12.5, FigureKind::Rate);
    r.balance = HeldNumber(1250, FigureKind::SignedAmount);
    r.totalDebt = HeldNumber(2000.5, FigureKind::SignedAmount);
    r.prevPaid = HeldNumber(750.25, FigureKind::SignedAmount);
    return r;
}

std::vector<double> numbers(const CustomerRecord& r) {
    std::vector<double> out;
    for (const auto* amount : {&r.balance, &r.totalDebt, &r.prevPaid})
        out.push_back(amount->Value().value().Number());
    return out;
}

QStringList texts(const CustomerRecord& r) {
    return {r.customerID,   r.title,      r.name,          r.houseNo,     r.address1,    r.address2,
            r.address3,     r.postCode,   r.contactPerson, r.contactNo,   r.email,       r.faxNumber,
            r.mobileNumber, r.delHouseNo, r.delAddress1,   r.delAddress2, r.delAddress3, r.delPostCode,
            r.memo,         r.status,     r.vanFK,         r.displayAddr};
}

std::optional<CustomerRecord> readCustomer(int pk) {
    CustomerStore store;
    EXPECT_TRUE(store.Open(pk));
    return store.Read();
}

class CustomerStoreTest : public test::ModelDatabaseTest, protected test::CustomerRows {};

TEST_F(CustomerStoreTest, ACustomerRoundTripsEveryColumnWithMoneyAsNumbersAndTheAuditColumns) {
    CustomerStore store;
    ASSERT_TRUE(store.Open(7));
    EXPECT_EQ(store.Read(), std::nullopt); // a new customer has no row yet
    CustomerRecord typed = everyColumn(7);
    typed.vanFK = "3"; // read only: never written
    typed.displayAddr = "somewhere";
    ASSERT_EQ(store.Save(typed, true, 3).status, SaveStatus::Saved);

    std::optional<CustomerRecord> read = readCustomer(7);
    ASSERT_TRUE(read);
    CustomerRecord expected = everyColumn(7);
    EXPECT_EQ(texts(*read), texts(expected));
    EXPECT_EQ(read->pk, 7);
    EXPECT_EQ(read->discount.Value(), FigureValue::Of(12.5, FigureKind::Rate));
    EXPECT_EQ(numbers(*read), (std::vector<double>{1250, 2000.5, 750.25}));
    for (const char* number : {"Discount", "Balance", "TotalDebt", "PrevPaid"})
        EXPECT_EQ(stored(7, QString("typeof(%1) IN ('integer', 'real')").arg(number)), "1") << number;
    EXPECT_EQ(stored(7, "Memo"), "first line\r\nsecond line\r\n");
    EXPECT_EQ(stored(7, "AddedByFK || '/' || (DateAdded IS NOT NULL) || '/' || (DateModified IS NULL)"),
              "3/1/1");
    EXPECT_EQ(stored(7, "VanFK"), "<null>");

    // An edit writes every column again but the customer ID, and names who changed it.
    CustomerStore editing;
    ASSERT_TRUE(editing.Open(7));
    CustomerRecord changed = *editing.Read();
    changed.customerID = "C99999";
    changed.name = "Ann Smith";
    changed.discount = HeldFigure();
    changed.balance = HeldNumber(0, FigureKind::SignedAmount);
    ASSERT_EQ(editing.Save(changed, false, 4).status, SaveStatus::Saved);
    read = readCustomer(7);
    expected.name = "Ann Smith";
    EXPECT_EQ(texts(*read), texts(expected));
    EXPECT_TRUE(read->discount.Empty());
    EXPECT_EQ(
        stored(7, "(typeof(Balance) <> 'text') || '/' || LastUserFK || '/' || (DateModified IS NOT NULL)"),
        "1/4/1");
    EXPECT_EQ(stored(7, "AddedByFK"), "3");
}

// Null and empty texts read as empty, an amount as 0 and the discount as none; a figure kept as
// text reads as the figure it shows. One that is no figure of its kind (a discount past 100 or
// below 0 among them) is not read as 0: the record holds none for it and keeps its text apart,
// and a save leaves it as stored, refused by its column.
TEST_F(CustomerStoreTest, NullsReadAsEmptyAndFiguresKeptAsTextReadAsTheirValues) {
    struct Case {
        db::Variant stored;
        std::optional<double> amount;   // none: unread
        std::optional<double> discount; // none: none, or unread when `discountUnread`
        bool discountUnread;
    };
    const Case cases[] = {
        {db::Variant(), 0, std::nullopt, false},
        {"", 0, std::nullopt, false},
        {"1,250.00", 1250, std::nullopt, true},
        {"17.5", 17.5, 17.5, false},
        {-5, -5, std::nullopt, true},
        {7.5, 7.5, 7.5, false},
        {"abc", std::nullopt, std::nullopt, true},
        {"1e400", std::nullopt, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.IsNull() ? "Null" : c.stored.Text().toStdString());
        CN.Execute("DELETE FROM tbl_AR_Customer");
        CN.Execute(
            "INSERT INTO tbl_AR_Customer (PK, Balance, TotalDebt, PrevPaid, Discount) VALUES (5, ?, ?, ?, ?)",
            {c.stored, c.stored, c.stored, c.stored});
        const QString before = stored(5, "ifnull(Balance, '-') || '|' || ifnull(Discount, '-')");
        std::optional<CustomerRecord> r = readCustomer(5);
        ASSERT_TRUE(r);
        const auto number = [](const HeldFigure& f) {
            return f.Value() ? std::optional<double>(f.Value()->Number()) : std::nullopt;
        };
        for (const auto* amount : {&r->balance, &r->totalDebt, &r->prevPaid}) {
            EXPECT_EQ(number(*amount), c.amount);
            EXPECT_EQ(amount->Unread(), !c.amount);
        }
        EXPECT_EQ(number(r->discount), c.discount);
        EXPECT_EQ(r->discount.Unread(), c.discountUnread);
        EXPECT_EQ(texts(*r), QStringList(22, QString()));

        CustomerStore store;
        ASSERT_TRUE(store.Open(5));
        r->name = "Jones";
        const SaveResult saved = store.Save(*r, false, 3);
        EXPECT_EQ(saved.status, SaveStatus::Saved) << saved.error.description.toStdString();
        EXPECT_EQ(stored(5, "Name"), "Jones");
        // What is stored as no figure is kept as it was.
        const QStringList was = before.split('|'),
                          now = stored(5, "ifnull(Balance, '-') || '|' || ifnull(Discount, '-')").split('|');
        if (!c.amount) {
            EXPECT_EQ(now[0], was[0]);
        }
        if (c.discountUnread) {
            EXPECT_EQ(now[1], was[1]);
        }
    }
}

TEST_F(CustomerStoreTest, NewCustomersAreNumberedFromTheCounterAndATakenNumberIsNeverGivenAgain) {
    const std::pair<int, const char*> ids[] = {
        {1, "C00001"}, {7, "C00007"}, {12345, "C12345"}, {123456, "C123456"}};
    for (const auto& [pk, id] : ids)
        EXPECT_EQ(CustomerStore::CustomerID(pk), id);

    setNextCustomerNumber(7);
    CustomerStore store;
    EXPECT_EQ(store.NextNumber(), 7);
    EXPECT_EQ(store.NextNumber(), 8); // 7 was taken but never saved: a gap in the keys
    CustomerStore other;
    EXPECT_EQ(other.NextNumber(), 9);

    NumberingFailure failure;
    {
        const test::HeldWriteLock lock(rt::ResolvePath("JobsData\\MainData\\Db.mdb"));
        EXPECT_EQ(store.NextNumber(&failure), std::nullopt);
        EXPECT_TRUE(failure.busy);
    }
    EXPECT_EQ(store.NextNumber(), 10); // nothing was used up while the lock was held
    CN.Execute("DELETE FROM TBL_GENERATOR WHERE TableName = 'tbl_AR_Customer'");
    EXPECT_EQ(store.NextNumber(&failure), std::nullopt);
    EXPECT_FALSE(failure.busy);
}

TEST_F(CustomerStoreTest, OnlyAnAdministratorMayDeleteACustomerAndNeverOneWhoOwesMoney) {
    struct Case {
        db::Variant balance;
        bool admin;
        const QString* refusal; // nullptr: allowed
        const char* title;
    };
    const QString& owes = CustomerStore::kOwesMoney;
    const Case cases[] = {
        {0, true, nullptr, ""},
        {-5, true, nullptr, ""},
        {db::Variant(), true, nullptr, ""}, // an empty balance counts as 0
        {0.01, true, &owes, ""},
        {"1,250.00", true, &owes, ""}, // a balance kept as text
        {0, false, &msg::kAdminNeeded, "Access Denied"},
        {0.01, false, &owes, ""}, // the balance is checked first
    };
    EXPECT_EQ(owes, "The selected Customers record cannot be remove or void\n"
                    "because the customers account has an outstanding Balance.");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.balance.IsNull() ? "Null" : c.balance.Text().toStdString())
                                        << (c.admin ? " admin" : " operator"));
        CN.Execute("DELETE FROM tbl_AR_Customer");
        addCustomer(5, "Jones", c.balance);
        const DeleteVerdict verdict = CustomerStore::CheckDelete(5, c.admin).value();
        EXPECT_EQ(verdict.allowed, c.refusal == nullptr);
        EXPECT_EQ(verdict.message, c.refusal ? *c.refusal : QString());
        EXPECT_EQ(verdict.title, c.title);
    }
    EXPECT_TRUE(CustomerStore::CheckDelete(99, true)->allowed); // no such row: nothing owed
}

// Only a row changed or removed meanwhile is a conflict; any other refusal is a failure,
// and neither leaves a pending change that would spoil the next try.
TEST_F(CustomerStoreTest, AFailedSaveIsAConflictOnlyWhenTheRowChangedMeanwhile) {
    struct Case {
        const char* what;
        bool isNew;
        const char* otherUser;
        SaveStatus status;
        const char* undo;
    };
    const Case cases[] = {
        {"changed", false, "UPDATE tbl_AR_Customer SET Name = 'Smith' WHERE PK = 5", SaveStatus::Conflict,
         ""},
        {"removed", false, "DELETE FROM tbl_AR_Customer WHERE PK = 5", SaveStatus::Conflict, ""},
        {"refused edit", false,
         "CREATE TRIGGER refuse BEFORE UPDATE ON tbl_AR_Customer BEGIN SELECT RAISE(ABORT, 'no changes'); "
         "END",
         SaveStatus::Failed, "DROP TRIGGER refuse"},
        {"refused new", true,
         "CREATE TRIGGER refuse BEFORE INSERT ON tbl_AR_Customer BEGIN SELECT RAISE(ABORT, 'no changes'); "
         "END",
         SaveStatus::Failed, "DROP TRIGGER refuse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CN.Execute("DELETE FROM tbl_AR_Customer");
        addCustomer(5, "Jones");
        const int pk = c.isNew ? 6 : 5;
        CustomerStore store;
        ASSERT_TRUE(store.Open(pk));
        CustomerRecord r = c.isNew ? everyColumn(6) : *store.Read();
        r.name = "Jonas";
        CN.Execute(c.otherUser);
        const SaveResult result = store.Save(r, c.isNew, 3);
        EXPECT_EQ(result.status, c.status);
        if (c.status == SaveStatus::Failed) {
            EXPECT_EQ(result.error.number, db::kGeneralFailure);
            EXPECT_EQ(result.error.description, "no changes");
            CN.Execute(c.undo);
            EXPECT_EQ(store.Save(r, c.isNew, 3).status, SaveStatus::Saved);
            EXPECT_EQ(stored(pk, "Name"), "Jonas");
        } else {
            // A row another copy removed is named as removed, not as changed.
            EXPECT_EQ(result.deleted, std::strcmp(c.what, "removed") == 0);
            EXPECT_NE(stored(pk, "Name"), "Jonas");
        }
    }
}

TEST_F(CustomerStoreTest, AStatusRoundTripsAndAnyoneMayDeleteOne) {
    StatusStore store;
    ASSERT_TRUE(store.Open(4));
    ASSERT_EQ(store.Save({4, "Measured", "first line\r\nsecond line"}, true, 3).status, SaveStatus::Saved);
    StatusStore editing;
    ASSERT_TRUE(editing.Open(4));
    const std::optional<NameDescriptionRecord> read = editing.Read();
    ASSERT_TRUE(read);
    EXPECT_EQ((QStringList{QString::number(read->pk), read->name, read->description}),
              (QStringList{"4", "Measured", "first line\r\nsecond line"}));
    ASSERT_EQ(editing.Save({4, "Fitted", ""}, false, 5).status, SaveStatus::Saved);
    EXPECT_EQ(column("SELECT StatusName || '|' || Description || '|' || AddedByFK || '|' || LastUserFK "
                     "FROM tbl_IC_Status"),
              QStringList{"Fitted||3|5"});
    CN.Execute("INSERT INTO tbl_IC_Status (PK) VALUES (5)");
    StatusStore empty;
    ASSERT_TRUE(empty.Open(5));
    EXPECT_EQ(empty.Read()->name, "");
    for (bool admin : {true, false})
        EXPECT_TRUE(StatusStore::CheckDelete(4, admin).allowed);
}

} // namespace
