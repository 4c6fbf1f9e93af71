#pragma once

#include "jobs/model/CustomerStore.h"

// The job editor's customer boxes as the customer editor fills them when it saved a
// new customer on the job editor's behalf: the editor copies the customer in (the key,
// customer.pk, into the text and the tag of its customer-key box: the job stores it as its
// customer link) and hides its customer picker, the picker's label and its new-customer button.
class IJobCustomerBoxes {
public:
    virtual ~IJobCustomerBoxes() = default;
    virtual void TakeNewCustomer(const CustomerRecord& customer) = 0;
};
