#pragma once

#include "core/data/AccountHolder.h"

// The customer editor as the account history sees it.
using CustomerAccountDetails = AccountHolderDetails;
using ICustomerAccount = IAccountHolder;

// The account history as the customer editor opens it by name, without linking to it: the
// customer's key and the editor whose account it lists, before it is shown.
class ICustomerAccountWindow {
public:
    virtual ~ICustomerAccountWindow() = default;
    virtual void OpenForCustomer(int customerKey, ICustomerAccount* editor) = 0;
};
