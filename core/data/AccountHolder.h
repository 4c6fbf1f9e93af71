#pragma once

#include <QString>

// The name and address of an account holder (a customer, a supplier) as the account's
// transactions record them.
struct AccountHolderDetails {
    QString code; // the customer's or supplier's code, a letter and five digits
    QString name;
    QString address; // house number and first line
    QString address1;
    QString address2;
    QString postCode;
    QString contactName;
};

// An editor as its account history sees it: whose account to list, and where its totals
// go. The editor stores the summary with its record when it saves.
class IAccountHolder {
public:
    virtual ~IAccountHolder() = default;
    virtual AccountHolderDetails AccountDetails() const = 0;
    // Takes the balance, credits and debts ("#,##0.00") and disables the editor's Cancel,
    // so that the new summary is saved.
    virtual void SetAccountSummary(const QString& balance, const QString& credits, const QString& debts) = 0;
};
