#pragma once

#include <QString>

// A customer created from the job editor, as its customer boxes take it.
struct NewCustomerDetails {
    QString key; // the customer's PK, as text: the job stores it as its customer link
    QString customerID;
    QString title;
    QString name;
    QString houseNo;
    QString address1;
    QString address2;
    QString address3;
    QString postCode;
    QString email;
    QString contactNo;
    QString mobileNumber;
    QString delHouseNo;
    QString delAddress1;
    QString delAddress2;
    QString delAddress3;
    QString delPostCode;
};

// The job editor's customer boxes as the customer editor fills them when it saved a
// new customer on the job editor's behalf: the editor copies the customer in (the key
// into the text of its customer-key box) and hides its customer picker, the picker's
// label and its new-customer button.
class IJobCustomerBoxes {
public:
    virtual ~IJobCustomerBoxes() = default;
    virtual void TakeNewCustomer(const NewCustomerDetails& customer) = 0;
};
