#pragma once

#include "core/model/HeldFigure.h"
#include "core/model/RecordStore.h"
#include "platform/db/Recordset.h"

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
    HeldFigure amtPaid; // the amount, stored as text "0.00"
    QString customersID;
    // The account columns the account history totals.
    QString transactionNo;
    QString invoiceNo;
    QString customersName;
    QString salesPerson;
    HeldFigure creditAmount; // stored as numbers
    HeldFigure debtAmount;
};

// A column of the transaction and the member that holds it: a text, an amount (in its `form`;
// Null when the member is empty, and left as stored when it holds no figure) or the date.
// `changed` columns are written by every save; the others only with a new transaction, so a
// change leaves them as first saved.
struct PaymentColumn {
    const char* name;
    QString PaymentRecord::*text = nullptr;
    HeldFigure PaymentRecord::*amount = nullptr;
    QDate PaymentRecord::*date = nullptr;
    bool changed = false;
    FigureForm form = FigureForm::Number;
};

// Every column the store reads and writes besides the key and the audit columns.
inline constexpr PaymentColumn kPaymentColumns[] = {
    {.name = "Date", .date = &PaymentRecord::date},
    {.name = "OrderID", .text = &PaymentRecord::orderID},
    {.name = "Description", .text = &PaymentRecord::description, .changed = true},
    {.name = "AmtPaid", .amount = &PaymentRecord::amtPaid, .changed = true, .form = FigureForm::Decimal},
    {.name = "CustomersID", .text = &PaymentRecord::customersID},
    {.name = "TransactionNo", .text = &PaymentRecord::transactionNo},
    {.name = "InvoiceNo", .text = &PaymentRecord::invoiceNo},
    {.name = "CustomersName", .text = &PaymentRecord::customersName},
    {.name = "SalesPerson", .text = &PaymentRecord::salesPerson},
    {.name = "CreditAmount", .amount = &PaymentRecord::creditAmount, .changed = true},
    {.name = "DebtAmount", .amount = &PaymentRecord::debtAmount},
};

// The transactions' data, without widgets: the transaction dialog's row and its numbers.
// A transaction of a job (one with an order number) keeps that job's stored paid-to-date
// and balance in step: each save and delete recomputes them in the same database
// transaction (JobStore::RecomputePayments).
class PaymentStore : public RecordStore {
public:
    PaymentStore() : RecordStore(QStringLiteral("tbl_AR_PaymentAccounts")) {}

    // The open transaction; nothing when there is no row. Null columns read as empty; an amount
    // stored as no figure keeps its text in the record's figure.
    std::optional<PaymentRecord> Read() const;
    // A new transaction writes every column; a change writes only the `changed` columns
    // (description, amount, credit), so the date, the job and the customer stay as first
    // saved. The job of the transaction is recomputed with it; when either write fails
    // neither is kept, and the row is read again so that the same save can be retried.
    SaveResult Save(const PaymentRecord& record, bool isNew, int userPK);
    // Deletes the transaction read into `row` (ReadRecord, before the question), only as it
    // was read (kUpdateConflict when it has changed since), and recomputes its job with it.
    // False, with the reason in `error` (a row still used by others is kGeneralFailure),
    // when the database refuses; nothing is deleted then.
    static bool Delete(db::Recordset& row, rt::ErrorInfo* error = nullptr);
    // The same for the transaction `pk` as it stands now; one that is gone already is no failure.
    static bool Delete(int pk, rt::ErrorInfo* error = nullptr);

    // "TRA" + yyyymmdd + "-" + key: TransactionNo(2024-03-15, 57) = "TRA20240315-57".
    static QString TransactionNo(const QDate& date, int pk);
};
