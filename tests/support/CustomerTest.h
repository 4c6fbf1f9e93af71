#pragma once

#include "jobs/IJobCustomerBoxes.h"
#include "tests/support/JobsFixture.h"

#include <vector>

namespace test {

// The job editor's customer boxes, as a test sees them.
class FakeJobBoxes final : public IJobCustomerBoxes {
public:
    std::vector<CustomerRecord> received;
    void TakeNewCustomer(const CustomerRecord& customer) override { received.push_back(customer); }
};

// The jobs fixture with customer rows and users at hand.
class CustomerTest : public JobsFixture {
protected:
    // One column (or expression) of one customer as text.
    static QString stored(int pk, const QString& expression) {
        const QStringList v =
            column(QStringLiteral("SELECT %1 FROM tbl_AR_Customer WHERE PK = %2").arg(expression).arg(pk));
        return v.isEmpty() ? QStringLiteral("<no row>") : v.first();
    }
    static void setNextCustomerNumber(int next) {
        CN.Execute(QStringLiteral("UPDATE TBL_GENERATOR SET NextNo = ? WHERE TableName = 'tbl_AR_Customer'"),
                   {next});
    }
    static void addUser(int pk, const QString& completeName) {
        CN.Execute(QStringLiteral("INSERT INTO tbl_SM_Users (PK, UserID, CompleteName) VALUES (?, ?, ?)"),
                   {pk, completeName.section(' ', 0, 0), completeName});
    }
    // A customer with the columns the lists show.
    static void addCustomer(int pk, const QString& name, const db::Variant& balance = db::Variant(),
                            const QString& status = QStringLiteral("Old")) {
        CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Customer (PK, CustomerID, Name, Balance, Status) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   {pk, QStringLiteral("C%1").arg(pk, 5, 10, QLatin1Char('0')), name, balance, status});
    }
};

} // namespace test
