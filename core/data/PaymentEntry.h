#pragma once

#include <QString>

// What the job editor hands to the customer transaction window ("frmPaymentsDB", opened
// by name) for a payment taken on a job. The window's dialog result is Accepted only when
// the payment was saved.
struct JobPayment {
    QString customerID;
    QString customerName;
    QString orderID;
};

class IPaymentEntry {
public:
    virtual ~IPaymentEntry() = default;
    // Loads the window as a new payment or credit note on the job's customer and order,
    // without the debt box. False when no key could be taken (the user has been told); the
    // window then cannot save.
    virtual bool TakeJobPayment(const JobPayment& payment) = 0;
};
