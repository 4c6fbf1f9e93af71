/*
 * Reads and writes one supplier ledger entry through the RecordStore base, with the two
 * member-pointer tables mapping fields to columns so that Read and the writer cover the same
 * columns. Save adds the transaction number and date for a new entry only, then runs the shared
 * writer inside saveRow. TransactionExists and SupplierTotals query SuppliersPaymentAccounts on CN
 * directly, apart from the open row.
 */
#include "suppliers/model/SupplierLedgerStore.h"

#include "core/model/Values.h"
#include "platform/db/Recordset.h"

#include <utility>

namespace {

using E = LedgerEntry;

// The columns every save writes, and the members that hold them.
const std::pair<QString E::*, const char*> kTextColumns[] = {
    {&E::suppliersName, "SuppliersName"}, {&E::contactName, "ContactName"}, {&E::invoiceNo, "InvoiceNo"},
    {&E::suppliersID, "SuppliersID"},     {&E::address, "Address"},         {&E::address1, "Address1"},
    {&E::address2, "Address2"},           {&E::postCode, "PostCode"},       {&E::paidBy, "PaidBy"},
    {&E::salesPerson, "SalesPerson"},
};
// Amounts are read as FigureKind::Amount and written back in FigureForm::Money.
const std::pair<HeldFigure E::*, const char*> kAmountColumns[] = {
    {&E::creditAmount, "CreditAmount"},
    {&E::debtAmount, "DebtAmount"},
};

} // namespace

std::optional<LedgerEntry> SupplierLedgerStore::Read() const {
    if (!hasRow())
        return std::nullopt;
    LedgerEntry e;
    e.pk = key();
    e.transactionNo = text("TransactionNo");
    // A Null Date leaves the entry's default, invalid QDate; a stored time of day is dropped.
    if (const db::Variant d = value("Date"); !d.IsNull())
        e.date = d.ToDate().date();
    for (const auto& [member, column] : kTextColumns)
        e.*member = text(column);
    for (const auto& [member, column] : kAmountColumns)
        e.*member = ReadHeldFigure(value(column), FigureKind::Amount);
    return e;
}

SaveResult SupplierLedgerStore::Save(const LedgerEntry& entry, bool isNew, int userPK) {
    const RowWriter write = Writer(entry);
    // The number and date are set only when isNew, so editing an entry never changes the stored
    // number or day.
    return saveRow(isNew, entry.pk, userPK, [&](db::Recordset& rs) {
        if (isNew) {
            rs.Fields(QStringLiteral("TransactionNo")) = entry.transactionNo;
            // The day is stored at midnight, which matches what Read keeps after dropping the
            // time.
            rs.Fields(QStringLiteral("Date")) = QDateTime(entry.date, QTime(0, 0));
        }
        write(rs);
    });
}

RecordStore::RowWriter SupplierLedgerStore::Writer(const LedgerEntry& entry) const {
    // The entry is captured by value, so the returned writer can be run after the caller's entry
    // has gone.
    return [entry](db::Recordset& rs) {
        for (const auto& [member, column] : kTextColumns)
            rs.Fields(QString::fromLatin1(column)) = entry.*member;
        for (const auto& [member, column] : kAmountColumns)
            WriteHeldFigure(rs, QString::fromLatin1(column), entry.*member, FigureForm::Money);
        // FullAddress is overwritten with an empty text on every save, new or edited.
        rs.Fields(QStringLiteral("FullAddress")) = QString(QLatin1String(""));
    };
}

QString SupplierLedgerStore::TransactionNo(const QDate& day, int pk) {
    // The key has no prefix and only a "0" pad, so key 42 ends the number with "-42".
    return QStringLiteral("TRA") + day.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') +
           FormatCode(QString::number(pk), QString(), QStringLiteral("0"));
}

std::optional<bool> SupplierLedgerStore::TransactionExists(const QString& transactionNo,
                                                           rt::ErrorInfo* error) {
    // The number is a bound parameter, so quotes in it are matched as text rather than read as
    // SQL.
    return db::Try(error, [&] {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT PK FROM SuppliersPaymentAccounts WHERE TransactionNo = ?"), CN,
                {transactionNo});
        // Any matching row gives true; several entries with the same number still give a single
        // true.
        return !rs.IsEOF();
    });
}

LedgerMode SupplierLedgerStore::ModeOf(const LedgerEntry& entry) {
    // An entry with neither amount filled in also counts as an invoice.
    return entry.creditAmount.Empty() ? LedgerMode::Invoice : LedgerMode::Payment;
}

std::optional<LedgerTotals> SupplierLedgerStore::SupplierTotals(const QString& suppliersID,
                                                                rt::ErrorInfo* error) {
    // The base's SumAccount adds up every SuppliersPaymentAccounts row whose SuppliersID equals
    // this code.
    return SumAccount(QStringLiteral("SuppliersPaymentAccounts"), QStringLiteral("SuppliersID"), suppliersID,
                      error);
}

QList<ShownColumn> SupplierLedgerStore::ShownColumns() const {
    // Only the two amount columns go through ShownMoney; the other columns are shown as stored.
    const auto money = [](const db::Variant& v) { return ShownMoney(v); };
    return {{QStringLiteral("SuppliersName"), QStringLiteral("Name")},
            {QStringLiteral("Address"), QStringLiteral("Address")},
            {QStringLiteral("Address1"), QStringLiteral("Address (line 2)")},
            {QStringLiteral("Address2"), QStringLiteral("Address (line 3)")},
            {QStringLiteral("PostCode"), QStringLiteral("Post Code")},
            {QStringLiteral("InvoiceNo"), QStringLiteral("Invoice No")},
            {QStringLiteral("CreditAmount"), QStringLiteral("Credit Amount Paid"), money},
            {QStringLiteral("DebtAmount"), QStringLiteral("Debt Amount"), money},
            {QStringLiteral("PaidBy"), QStringLiteral("Payment Method and Infomation")},
            {QStringLiteral("SalesPerson"), QStringLiteral("Sales Person")}};
}
