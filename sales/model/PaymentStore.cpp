#include "sales/model/PaymentStore.h"

#include "platform/runtime/VbFormat.h"

namespace {

db::Variant amount(const std::optional<double>& value) {
    return value ? db::Variant(*value) : db::Variant::Null();
}

std::optional<double> amountOf(const db::Variant& value) {
    if (value.IsNull())
        return std::nullopt;
    return value.ToDouble();
}

} // namespace

std::optional<PaymentRecord> PaymentStore::Read() const {
    if (!hasRow())
        return std::nullopt;
    PaymentRecord r;
    r.pk = key();
    const db::Variant date = value("Date");
    if (!date.IsNull())
        r.date = date.ToDate().date();
    r.orderID = text("OrderID");
    r.description = text("Description");
    r.amtPaid = text("AmtPaid");
    r.customersID = text("CustomersID");
    r.transactionNo = text("TransactionNo");
    r.invoiceNo = text("InvoiceNo");
    r.customersName = text("CustomersName");
    r.salesPerson = text("SalesPerson");
    r.creditAmount = amountOf(value("CreditAmount"));
    r.debtAmount = amountOf(value("DebtAmount"));
    return r;
}

SaveResult PaymentStore::Save(const PaymentRecord& record, bool isNew, int userPK) {
    return saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
        if (isNew) {
            rs.Fields(QStringLiteral("Date")) = record.date;
            rs.Fields(QStringLiteral("OrderID")) = record.orderID;
            rs.Fields(QStringLiteral("CustomersID")) = record.customersID;
            rs.Fields(QStringLiteral("TransactionNo")) = record.transactionNo;
            rs.Fields(QStringLiteral("InvoiceNo")) = record.invoiceNo;
            rs.Fields(QStringLiteral("CustomersName")) = record.customersName;
            rs.Fields(QStringLiteral("SalesPerson")) = record.salesPerson;
            rs.Fields(QStringLiteral("DebtAmount")) = amount(record.debtAmount);
        }
        rs.Fields(QStringLiteral("Description")) = record.description;
        rs.Fields(QStringLiteral("AmtPaid")) = record.amtPaid;
        rs.Fields(QStringLiteral("CreditAmount")) = amount(record.creditAmount);
    });
}

QString DatedNumber(const QString& prefix, const QDate& date, int pk) {
    return prefix + rt::FormatDate(date, QStringLiteral("yyyymmdd")) + QLatin1Char('-') + QString::number(pk);
}

QString PaymentStore::TransactionNo(const QDate& date, int pk) {
    return DatedNumber(QStringLiteral("TRA"), date, pk);
}
