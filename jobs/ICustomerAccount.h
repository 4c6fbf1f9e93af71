#pragma once

#include <QString>

// The customer's name and address as a customer transaction records them.
struct CustomerAccountDetails {
    QString customerID; // the customer code, "C" and five digits
    QString name;
    QString address; // house number and first line
    QString address1;
    QString address2;
    QString postCode;
    QString contactName;
};

// The customer editor as the account history sees it: whose account to list, and where
// its totals go. The editor stores the summary with the customer when it saves.
class ICustomerAccount {
public:
    virtual ~ICustomerAccount() = default;
    virtual CustomerAccountDetails AccountDetails() const = 0;
    // Takes the balance, credits and debts ("#,##0.00") and disables the editor's Cancel,
    // so that the new summary is saved.
    virtual void SetAccountSummary(const QString& balance, const QString& credits, const QString& debts) = 0;
};

// The account history as the customer editor opens it by name, without linking to it: the
// customer's key and the editor whose account it lists, before it is shown.
class ICustomerAccountWindow {
public:
    virtual ~ICustomerAccountWindow() = default;
    virtual void OpenForCustomer(int customerKey, ICustomerAccount* editor) = 0;
};
