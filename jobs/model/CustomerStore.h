#pragma once

#include "core/model/HeldFigure.h"
#include "core/model/RecordStore.h"

#include <QString>
#include <optional>

// One customer (tbl_AR_Customer) as the customer editor shows and saves it.
struct CustomerRecord {
    int pk = 0;
    QString customerID; // "C" and at least five digits; written only with a new customer
    QString title;
    QString name;
    QString houseNo;
    QString address1;
    QString address2;
    QString address3;
    QString postCode;
    QString contactPerson;
    QString contactNo;
    QString email;
    QString faxNumber;
    QString mobileNumber;
    QString delHouseNo;
    QString delAddress1;
    QString delAddress2;
    QString delAddress3;
    QString delPostCode;
    QString memo;   // "Remarks": lines end with CR LF, as the program's texts do
    QString status; // "New", "Old" or "On Hold"
    // Figures stored as numbers, so that lists compare them numerically. A Null or empty
    // amount reads as 0 (an amount kept as text reads as the figure it shows); a Null or empty
    // discount (a rate) is empty. One stored as no figure keeps its text: a save leaves it as
    // stored.
    HeldFigure discount;
    HeldFigure balance;
    HeldFigure totalDebt;
    HeldFigure prevPaid;
    // Read only: other windows keep these.
    QString vanFK;
    QString displayAddr;
};

// The customers' data, without widgets: the customer editor's row, the customer
// numbers and the rule for deleting a customer.
class CustomerStore : public EditedRecordStore<CustomerRecord> {
public:
    CustomerStore() : EditedRecordStore(QStringLiteral("tbl_AR_Customer"), QString(), &NewCustomers()) {}
    // A new customer, numbered when the editor opens: its account history's payments may be
    // written under its code before its first save, and go with it when it is never saved.
    static const NewRecordKind& NewCustomers();

    // The open customer; nothing when there is no row (a new customer, or one removed).
    // Text columns that are Null read as empty.
    std::optional<CustomerRecord> Read() const;
    // Writes every column but the read-only ones; a new customer also gets its key and
    // CustomerID. The audit columns name `userPK`.
    SaveResult Save(const CustomerRecord& record, bool isNew, int userPK) override;

    // The customer ID of key `pk`: "C" and the key, padded to five digits.
    static QString CustomerID(int pk);
    // A customer who still owes money (a balance above 0) cannot be deleted; only an
    // administrator may delete one that does not. Nothing, with the database's error in
    // `error`, when the balance cannot be read.
    static std::optional<DeleteVerdict> CheckDelete(int pk, bool isAdmin, rt::ErrorInfo* error = nullptr);
    static const QString kOwesMoney;

    // The customer's columns the editor shows, by the captions of their boxes.
    QList<ShownColumn> ShownColumns() const override;

protected:
    RowWriter Writer(const CustomerRecord& record) const override;
    // The account summary, worked from the customer's transactions.
    QStringList workedColumns() const override { return accountColumns(); }
    std::optional<RowWriter> reworker(const QStringList& changedHere, rt::ErrorInfo* error) override;
};
