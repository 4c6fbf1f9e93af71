#pragma once

#include "core/model/AccountTotals.h"
#include "core/model/HeldFigure.h"
#include "core/model/RecordStore.h"
#include "core/model/Values.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// One transaction of the supplier ledger (SuppliersPaymentAccounts): a payment to the
// supplier (CreditAmount and PaidBy filled) or an invoice from the supplier (DebtAmount
// filled). An amount is a figure of 0 or more, stored "#,##0.00"; one not filled in is empty,
// and one stored as no figure is kept as stored.
struct LedgerEntry {
    int pk = 0;
    QString transactionNo; // written only with a new entry
    QDate date;            // written only with a new entry
    QString suppliersName;
    QString contactName;
    QString invoiceNo;
    QString suppliersID;
    QString address;
    QString address1;
    QString address2;
    QString postCode;
    QString paidBy;
    HeldFigure creditAmount;
    HeldFigure debtAmount;
    QString salesPerson;
};

// What a ledger entry is: a payment to the supplier or an invoice from it.
enum class LedgerMode { Unknown = 0, Payment = 1, Invoice = 2 };

// Credits (paid to the supplier), debts (invoiced by it) and the balance still owed.
using LedgerTotals = AccountTotals;

// The supplier ledger's data, without widgets: the entry window's row, the transaction
// numbers (counter "tbl_IC_Vaninv") and the totals of a supplier's account.
class SupplierLedgerStore : public EditedRecordStore<LedgerEntry> {
public:
    SupplierLedgerStore()
        : EditedRecordStore(QStringLiteral("SuppliersPaymentAccounts"), QStringLiteral("tbl_IC_Vaninv")) {}

    // The open entry; nothing when there is no row. Null texts read as empty.
    std::optional<LedgerEntry> Read() const;
    // Writes the entry; a new one also gets its key, number and date. FullAddress is
    // always written empty.
    SaveResult Save(const LedgerEntry& entry, bool isNew, int userPK) override;

    // "TRA", the day as yyyymmdd, "-" and the key: (2026-03-01, 42) → "TRA20260301-42".
    static QString TransactionNo(const QDate& day, int pk);
    // Whether an entry already has this transaction number (compared as text, bound);
    // nothing, with the database's error in `error`, when the table cannot be read.
    static std::optional<bool> TransactionExists(const QString& transactionNo,
                                                 rt::ErrorInfo* error = nullptr);
    // The kind of a stored entry: a payment when it has a credit amount, else an invoice.
    static LedgerMode ModeOf(const LedgerEntry& entry);
    // Every entry of the supplier with code `suppliersID` added up, each amount read as a
    // number (an amount that is no number counts 0). Fails as TransactionExists.
    static std::optional<LedgerTotals> SupplierTotals(const QString& suppliersID,
                                                      rt::ErrorInfo* error = nullptr);

    // The entry's columns the window shows, by the captions of their boxes.
    QList<ShownColumn> ShownColumns() const override;

protected:
    RowWriter Writer(const LedgerEntry& entry) const override;
};
