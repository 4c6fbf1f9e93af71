#pragma once

#include "jobs/IJobCustomerBoxes.h"
#include "tests/support/JobRows.h"
#include "tests/support/JobsFixture.h"

#include <vector>

namespace test {

// The job editor's customer boxes, as a test sees them.
class FakeJobBoxes final : public IJobCustomerBoxes {
public:
    std::vector<CustomerRecord> received;
    void TakeNewCustomer(const CustomerRecord& customer) override { received.push_back(customer); }
};

// The jobs fixture with customer rows and users at hand: the main database open on CN and
// the jobs windows registered; a test starts the main window when it needs one.
class CustomerTest : public MainFixture, protected MainDatabaseQueries, protected CustomerRows {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MainFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(openMainDatabase());
        registerForms(RegisterJobsForms, kJobsFormNames);
    }
};

} // namespace test
