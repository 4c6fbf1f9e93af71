#include "sales/model/InvoiceStore.h"

#include "core/model/Values.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

namespace {

// The rows of a bound query, each as its texts (Null reads "").
QList<QStringList> rows(const QString& sql, const QList<db::Variant>& params, int columns) {
    QList<QStringList> out;
    db::Recordset rs;
    rs.Open(sql, CN, params);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList row;
        for (int c = 0; c < columns; ++c) {
            const db::Variant v = rs.Fields(c).Value();
            row << (v.IsNull() ? QString() : v.Text());
        }
        out << row;
    }
    return out;
}

QString plainNumber(const QString& text) {
    return db::NumberText(MoneyVal(text));
}

void markJob(int key, const char* mark) {
    CN.Execute(QStringLiteral("UPDATE tbl_AR_Curtains SET Posted = ? WHERE PK = ?"),
               {QString::fromLatin1(mark), key});
}

} // namespace

std::optional<InvoiceRecord> InvoiceStore::Read() {
    if (!hasRow())
        return std::nullopt;
    InvoiceRecord r;
    r.pk = key();
    r.invoiceNo = text("InvoiceNo");
    if (const db::Variant date = value("Date"); !date.IsNull())
        r.date = date.ToDate().date();
    const std::pair<QString InvoiceRecord::*, const char*> texts[] = {
        {&InvoiceRecord::status, "Status"},
        {&InvoiceRecord::customersName, "CustomersName"},
        {&InvoiceRecord::contactName, "ContactName"},
        {&InvoiceRecord::address, "Address"},
        {&InvoiceRecord::address1, "Address1"},
        {&InvoiceRecord::address2, "Address2"},
        {&InvoiceRecord::postCode, "PostCode"},
        {&InvoiceRecord::fullAddress, "FullAddress"},
        {&InvoiceRecord::customersID, "CustomersID"},
        {&InvoiceRecord::soldToPK, "SoldToPK"},
        {&InvoiceRecord::orderNumber, "OrderNumber"},
        {&InvoiceRecord::remarks, "Remarks"},
        {&InvoiceRecord::memo1, "Memo1"},
        {&InvoiceRecord::posted, "Posted"},
        {&InvoiceRecord::printed, "Printed"}};
    for (const auto& [member, column] : texts)
        r.*member = text(column);
    r.subTotal = FormatMoney(MoneyVal(text("SubTotal")));
    r.discount = plainNumber(text("Discount"));
    r.discountAmount = FormatMoney(MoneyVal(text("DiscountAmount")));
    r.total = FormatMoney(MoneyVal(text("Total")));
    if (r.posted.isEmpty())
        r.posted = QStringLiteral("N");
    if (r.printed.isEmpty())
        r.printed = QStringLiteral("N");
    m_held = PickedJobs(invoice::ReadLines(r.memo1));
    return r;
}

SaveResult InvoiceStore::write(const InvoiceRecord& record, bool isNew, int userPK,
                               const QSet<int>& heldJobs) {
    for (const int job : heldJobs - m_held)
        markJob(job, "Y");
    for (const int job : m_held - heldJobs)
        markJob(job, "N");
    return saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
        if (isNew) {
            rs.Fields(QStringLiteral("InvoiceNo")) = record.invoiceNo;
            rs.Fields(QStringLiteral("Date")) = record.date;
        }
        const std::pair<const char*, QString> columns[] = {{"CustomersName", record.customersName},
                                                           {"ContactName", record.contactName},
                                                           {"Remarks", record.remarks},
                                                           {"Memo1", record.memo1},
                                                           {"FullAddress", record.fullAddress},
                                                           {"CustomersID", record.customersID},
                                                           {"SoldToPK", record.soldToPK},
                                                           {"Status", record.status},
                                                           {"Address", record.address},
                                                           {"Address1", record.address1},
                                                           {"Address2", record.address2},
                                                           {"PostCode", record.postCode},
                                                           {"OrderNumber", record.orderNumber},
                                                           {"Posted", record.posted},
                                                           {"Printed", record.printed}};
        for (const auto& [column, text] : columns)
            rs.Fields(QString::fromLatin1(column)) = text;
        rs.Fields(QStringLiteral("SubTotal")) = MoneyVal(record.subTotal);
        rs.Fields(QStringLiteral("Discount")) = MoneyVal(record.discount);
        rs.Fields(QStringLiteral("DiscountAmount")) = MoneyVal(record.discountAmount);
        rs.Fields(QStringLiteral("Total")) = MoneyVal(record.total);
    });
}

SaveResult InvoiceStore::Save(const InvoiceRecord& record, bool isNew, int userPK,
                              const QSet<int>& heldJobs) {
    return store(record, isNew, userPK, heldJobs, nullptr);
}

SaveResult InvoiceStore::Post(const InvoiceRecord& record, bool isNew, int userPK, const QSet<int>& heldJobs,
                              const PaymentRecord& entry) {
    return store(record, isNew, userPK, heldJobs, &entry);
}

SaveResult InvoiceStore::store(const InvoiceRecord& record, bool isNew, int userPK, const QSet<int>& heldJobs,
                               const PaymentRecord* entry) {
    try {
        db::Transaction transaction(CN);
        if (entry) {
            // The entry's own store lives for this post only: after a rollback nothing of
            // it is left to be written again.
            PaymentStore entries;
            if (rt::ErrorInfo error; !entries.Open(0, &error))
                return {SaveStatus::Failed, error};
            // A new row meets no conflict of this document.
            if (const SaveResult added = entries.Save(*entry, true, userPK);
                added.status != SaveStatus::Saved)
                return {SaveStatus::Failed, added.error};
        }
        SaveResult result = write(record, isNew, userPK, heldJobs);
        if (result.status != SaveStatus::Saved)
            return result;
        transaction.Commit();
        m_held = heldJobs;
        return result;
    } catch (const db::DbError& e) {
        return {SaveStatus::Failed, e.Info()};
    }
}

void InvoiceStore::Void(int pk) {
    db::Transaction transaction(CN);
    const QList<QStringList> found =
        rows(QStringLiteral("SELECT IFNULL(Memo1, '') FROM tbl_AR_Invoice WHERE PK = ?"), {pk}, 1);
    if (!found.isEmpty())
        for (const int job : PickedJobs(invoice::ReadLines(found.first().first())))
            markJob(job, "N");
    CN.Execute(QStringLiteral("DELETE FROM tbl_AR_Invoice WHERE PK = ?"), {pk});
    transaction.Commit();
}

QList<int> InvoiceStore::TakenJobs(const QSet<int>& heldJobs) const {
    QList<int> taken;
    for (const int job : heldJobs - m_held)
        if (LookupValue(
                QStringLiteral("SELECT PK, IFNULL(Posted, '') AS Posted FROM tbl_AR_Curtains WHERE PK = ?"),
                QStringLiteral("Posted"), {job}) == QLatin1String("Y"))
            taken << job;
    return taken;
}

QSet<int> InvoiceStore::PickedJobs(const QList<InvoiceLine>& lines) {
    QSet<int> jobs;
    for (const InvoiceLine& line : lines) {
        const int job = invoice::JobKeyOf(line.description);
        if (job == 0)
            continue;
        const QList<QStringList> found =
            rows(QStringLiteral("SELECT IFNULL(OrderID, '') FROM tbl_AR_Curtains WHERE PK = ?"), {job}, 1);
        if (!found.isEmpty() &&
            line.description.startsWith(QStringLiteral("PK") + QString::number(job) + found.first().first()))
            jobs.insert(job);
    }
    return jobs;
}

bool InvoiceStore::NumberExists(const QString& invoiceNo) {
    return !rows(QStringLiteral("SELECT PK FROM tbl_AR_Invoice WHERE InvoiceNo = ?"), {invoiceNo}, 1)
                .isEmpty();
}

std::optional<InvoiceCustomer> InvoiceStore::Customer(int pk) {
    const QList<QStringList> found =
        rows(QStringLiteral("SELECT CustomerID, Name, Address, Address1, Address2, PostCode, ContactPerson, "
                            "Discount FROM tbl_AR_Customer WHERE PK = ?"),
             {pk}, 8);
    if (found.isEmpty())
        return std::nullopt;
    const QStringList& c = found.first();
    return InvoiceCustomer{c[0], c[1], c[2], c[3], c[4], c[5], c[6], plainNumber(c[7])};
}
