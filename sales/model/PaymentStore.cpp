#include "sales/model/PaymentStore.h"

#include "core/model/RecordCommands.h"
#include "jobs/model/JobStore.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/VbFormat.h"

std::optional<PaymentRecord> PaymentStore::Read() const {
    if (!hasRow())
        return std::nullopt;
    PaymentRecord r;
    r.pk = key();
    for (const PaymentColumn& c : kPaymentColumns) {
        const db::Variant v = value(c.name);
        if (c.text)
            r.*c.text = v.IsNull() ? QString() : v.Text();
        else if (c.amount)
            r.*c.amount = figure(c.name);
        else if (!v.IsNull())
            r.*c.date = v.ToDate().date();
    }
    return r;
}

SaveResult PaymentStore::Save(const PaymentRecord& record, bool isNew, int userPK) {
    // The job is the one the row was first saved with: a change never moves it.
    const QString orderID = isNew ? record.orderID : text("OrderID");
    SaveResult result;
    bool written = false; // the row reached the table, to be rolled back unless committed
    try {
        db::Transaction transaction(CN);
        result = saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
            for (const PaymentColumn& c : kPaymentColumns) {
                if (!isNew && !c.changed)
                    continue;
                const QString name = QString::fromLatin1(c.name);
                // An amount stored as no figure is the user's to put right, never written over
                // unasked.
                if (c.amount)
                    WriteHeldFigure(rs, name, record.*c.amount, c.form);
                else if (c.text)
                    rs.Fields(name) = record.*c.text;
                else
                    rs.Fields(name) = record.*c.date;
            }
        });
        if (result.status != SaveStatus::Saved)
            return result; // nothing was written
        written = true;
        if (JobStore::RecomputePayments(orderID, &result.error)) {
            transaction.Commit();
            return result;
        }
        result.status = SaveStatus::Failed;
    } catch (const db::DbError& e) {
        result = {SaveStatus::Failed, e.Info()};
    }
    // The row was rolled back: it is read again as the table holds it, so that the same save
    // can be tried again.
    if (written)
        Open(record.pk);
    return result;
}

bool PaymentStore::Delete(db::Recordset& row, rt::ErrorInfo* error) {
    const db::Variant order = row.IsEOF() ? db::Variant() : row.Fields(QStringLiteral("OrderID")).Value();
    const QString orderID = order.IsNull() ? QString() : order.Text();
    return RemoveAsRead(
        row, [&](rt::ErrorInfo* failure) { return JobStore::RecomputePayments(orderID, failure); }, error);
}

bool PaymentStore::Delete(int pk, rt::ErrorInfo* error) {
    std::optional<db::Recordset> row = ReadRecord(QStringLiteral("tbl_AR_PaymentAccounts"), pk, error);
    return row && (row->IsEOF() || Delete(*row, error));
}

QString DatedNumber(const QString& prefix, const QDate& date, int pk) {
    return prefix + rt::FormatDate(date, QStringLiteral("yyyymmdd")) + QLatin1Char('-') + QString::number(pk);
}

QString PaymentStore::TransactionNo(const QDate& date, int pk) {
    return DatedNumber(QStringLiteral("TRA"), date, pk);
}
