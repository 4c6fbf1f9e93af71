#pragma once

#include "core/model/RecordStore.h"

#include <QDate>
#include <QString>
#include <optional>

// prefix + yyyymmdd + "-" + key: the numbers of transactions and sales documents, dated the
// day the key was taken.
QString DatedNumber(const QString& prefix, const QDate& date, int pk);

// One customer transaction (tbl_AR_PaymentAccounts): a payment or credit note, or the debt
// a posted sales document leaves on the customer's account.
struct PaymentRecord {
    int pk = 0;
    QDate date; // written when the row is added, never changed
    QString orderID;
    QString description;
    QString amtPaid; // the amount as typed, a number
    QString customersID;
    // The account columns the account history totals.
    QString transactionNo;
    QString invoiceNo;
    QString customersName;
    QString salesPerson;
    std::optional<double> creditAmount;
    std::optional<double> debtAmount;
};

// The transactions' data, without widgets: the transaction dialog's row and its numbers.
class PaymentStore : public RecordStore {
public:
    PaymentStore() : RecordStore(QStringLiteral("tbl_AR_PaymentAccounts")) {}

    // The open transaction; nothing when there is no row. Null columns read as empty.
    std::optional<PaymentRecord> Read() const;
    // A new transaction writes every column; a change writes only the description, the
    // amount and the credit, so the date, the job and the customer stay as first saved.
    SaveResult Save(const PaymentRecord& record, bool isNew, int userPK);

    // "TRA" + yyyymmdd + "-" + key: TransactionNo(2024-03-15, 57) = "TRA20240315-57".
    static QString TransactionNo(const QDate& date, int pk);
};
