/*
 * Test doubles and a fixture for customer-editor tests. FakeEditorLinks writes each outgoing
 * request as one text line in calls and answers with fixed or settable values. FakeJobBoxes keeps
 * every customer handed to the job editor. CustomerTest installs a fresh FakeEditorLinks over the
 * main database before each test and uninstalls it after. Its static helpers write rows straight
 * through CN and read one column back as text, so a test can seed users, customers and the next
 * customer number, act, and then compare calls and stored values.
 */
#pragma once

#include "jobs/CustomerEditorLinks.h"
#include "jobs/IJobCustomerBoxes.h"
#include "tests/core/data/MainDatabaseTest.h"

#include <QLineEdit>
#include <QStringList>
#include <vector>

namespace test {

// Records what the customer editor asked of the rest of the program.
class FakeEditorLinks final : public CustomerEditorLinks {
public:
    // mailOpens is what OpenMail returns, so a test can make the mail program fail to open. user
    // is what CurrentUserPK returns.
    bool mailOpens = true;
    int user = 0;
    // Every override except CurrentUserPK appends one line here in call order, e.g. "mail a@b" or
    // "history 7 C00007", so a test can compare the whole sequence.
    QStringList calls;

    bool OpenMail(const QString& address) override {
        calls << "mail " + address;
        return mailOpens;
    }
    bool OpenMap(const QString& postCode) override {
        calls << "map " + postCode;
        // Logged like the others, but OpenMap always answers false.
        return false;
    }
    void ShowAccountHistory(int pk, const QString& customerID) override {
        calls << QStringLiteral("history %1 %2").arg(pk).arg(customerID);
    }
    void ShowPostCodePicker(QLineEdit* city, QLineEdit* state, QLineEdit* zip) override {
        // Reads the three boxes' text at the time of the call, joined by "|"; all three pointers
        // must be non-null.
        calls << "post codes " + city->text() + "|" + state->text() + "|" + zip->text();
    }
    void ShowLetterWindow(const QString& tab) override { calls << "letter " + tab; }
    int CurrentUserPK() override { return user; }
    void RefreshCustomerList() override { calls << "refresh list"; }
};

// The job editor's customer boxes, as a test sees them.
class FakeJobBoxes final : public IJobCustomerBoxes {
public:
    std::vector<NewCustomerDetails> received;
    void TakeNewCustomer(const NewCustomerDetails& customer) override { received.push_back(customer); }
};

// The main database with the customer editor's links replaced.
class CustomerTest : public MainDatabaseTest {
protected:
    // Non-owning pointer into the object given to SetCustomerEditorLinks; valid only between SetUp
    // and TearDown.
    FakeEditorLinks* links = nullptr;

    void SetUp() override {
        MainDatabaseTest::SetUp();
        auto fake = std::make_unique<FakeEditorLinks>();
        // The raw pointer is taken before the move, because fake is empty afterwards.
        links = fake.get();
        SetCustomerEditorLinks(std::move(fake));
    }
    void TearDown() override {
        // Uninstalling drops the fake, so links would dangle and is nulled right after.
        SetCustomerEditorLinks(nullptr);
        links = nullptr;
        MainDatabaseTest::TearDown();
    }

    static void setNextCustomerNumber(int next) {
        // Overwrites NextNo in the generator row keyed 'tbl_AR_Customer'; nothing changes if that
        // row is absent.
        CN.Execute(QStringLiteral("UPDATE TBL_GENERATOR SET NextNo = ? WHERE TableName = 'tbl_AR_Customer'"),
                   {next});
    }
    static void addUser(int pk, const QString& completeName) {
        // UserID is the first space-separated word of the name: "Ann Smith" gives "Ann".
        CN.Execute(QStringLiteral("INSERT INTO tbl_SM_Users (PK, UserID, CompleteName) VALUES (?, ?, ?)"),
                   {pk, completeName.section(' ', 0, 0), completeName});
    }
    // A customer row with the columns the lists show; balance Null when not given.
    static void addCustomer(int pk, const QString& name, const db::Variant& balance = db::Variant(),
                            const QString& status = QStringLiteral("Old")) {
        // CustomerID is "C" plus the PK zero-padded to five digits: 7 gives "C00007".
        CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Customer (PK, CustomerID, Name, Balance, Status) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   {pk, QStringLiteral("C%1").arg(pk, 5, 10, QLatin1Char('0')), name, balance, status});
    }
    // One column of one customer as text ("<null>" for Null).
    static QString stored(int pk, const QString& column) {
        // column is spliced into the SQL text rather than bound, so it must be a real column name.
        const QStringList v = MainDatabaseTest::column(
            QStringLiteral("SELECT %1 FROM tbl_AR_Customer WHERE PK = %2").arg(column).arg(pk));
        // A missing row reads "<no row>", which keeps it apart from an empty value.
        return v.isEmpty() ? QStringLiteral("<no row>") : v.first();
    }
};

} // namespace test
