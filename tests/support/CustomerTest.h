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

// The jobs fixture with customer rows and users at hand.
class CustomerTest : public JobsFixture, protected CustomerRows {};

} // namespace test
