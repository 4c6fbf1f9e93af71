#pragma once

#include <QString>

class IJobCustomerBoxes;

// Who opens the customer editor; the editor keeps it as its mode. Only a new customer
// for the job editor changes what the save does, and an account check opens the customer's
// account history as soon as the editor is active.
enum class CustomerEditorMode {
    Plain = 0,        // the customer list
    ForJob = 1,       // the job editor's new customer (State 2)
    BalanceList = 1,  // the with-balance list (State 1): the same number, no effect
    JobCustomer = 2,  // the job editor's own customer (State 1)
    AccountCheck = 3, // a sales document's "Check Cus Account" (State 1)
};

// A window that asks the customer editor for a new customer (State 2). When the editor
// closes after a save it hands back the new key and, unless it was opened for the job
// editor, the customer's stored display address ("" when it has none: the caller keeps its
// own), the contact person and the discount as a number.
class INewCustomerTarget {
public:
    virtual ~INewCustomerTarget() = default;
    virtual void TakeNewCustomerKey(int key) = 0;
    virtual void TakeNewCustomerDefaults(const QString& displayAddr, const QString& contactPerson,
                                         const QString& discount) = 0;
};

// How a window opens the customer editor: new (State 0), the customer PK (State 1), or a
// new customer for `caller` (State 2); the job editor also hands its customer boxes.
struct CustomerEditorOpening {
    int State = 0;
    int PK = 0;
    CustomerEditorMode mode = CustomerEditorMode::Plain;
    INewCustomerTarget* caller = nullptr;
    IJobCustomerBoxes* job = nullptr;
};
