#include "sales/model/InvoiceStore.h"

#include "core/model/RecordCommands.h"
#include "core/model/Values.h"
#include "core/model/modADO.h"
#include "jobs/model/JobStore.h"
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

// Runs `read`, returning what it gives; nothing, with the reason in `error`, when the
// database fails.
template <typename F> auto tryRead(rt::ErrorInfo* error, F read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const db::DbError& e) {
        if (error)
            *error = e.Info();
        return std::nullopt;
    }
}

} // namespace

std::optional<InvoiceRecord> InvoiceStore::Read(rt::ErrorInfo* error) {
    if (!hasRow())
        return std::nullopt;
    InvoiceRecord r;
    r.pk = key();
    for (const InvoiceColumn& c : kInvoiceColumns) {
        if (c.text) {
            r.*c.text = text(c.name);
        } else if (c.figure) {
            r.*c.figure = figure(c.name);
            if ((r.*c.figure).Empty())
                r.*c.figure = HeldNumber(0, ColumnKind(Table(), QString::fromLatin1(c.name)));
        } else if (c.flag) {
            r.*c.flag = text(c.name) == QLatin1String("Y");
        } else if (const db::Variant date = value(c.name); !date.IsNull()) {
            r.*c.date = date.ToDate().date();
        }
    }
    const std::optional<QSet<int>> held = PickedJobs(invoice::ReadLines(r.memo1), error);
    if (!held)
        return std::nullopt;
    m_held = *held;
    return r;
}

SaveResult InvoiceStore::write(const InvoiceRecord& record, bool isNew, int userPK,
                               const QSet<int>& heldJobs) {
    rt::ErrorInfo error;
    for (const int job : heldJobs - m_held)
        if (!JobStore::MarkPosted(job, true, &error))
            return {SaveStatus::Failed, error};
    for (const int job : m_held - heldJobs)
        if (!JobStore::MarkPosted(job, false, &error))
            return {SaveStatus::Failed, error};
    return saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
        for (const InvoiceColumn& c : kInvoiceColumns) {
            if (c.added && !isNew)
                continue;
            const QString name = QString::fromLatin1(c.name);
            // A figure the record does not hold (empty, or stored as none) keeps what the column
            // holds.
            if (c.figure) {
                if (!(record.*c.figure).Empty())
                    WriteHeldFigure(rs, name, record.*c.figure, FigureForm::Value);
                continue;
            }
            db::Field field = rs.Fields(name);
            if (c.text)
                field = record.*c.text;
            else if (c.flag)
                field = record.*c.flag ? QStringLiteral("Y") : QStringLiteral("N");
            else
                field = record.*c.date;
        }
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
    bool written = false;
    try {
        db::Transaction transaction(CN);
        rt::ErrorInfo error;
        // Only the job's own line holds a job: a pick whose line was never added holds none.
        const std::optional<QSet<int>> lined = PickedJobs(invoice::ReadLines(record.memo1), &error);
        if (!lined)
            return {SaveStatus::Failed, error};
        const QSet<int> held = heldJobs & *lined;
        if (entry) {
            // The entry's own store lives for this post only: after a rollback nothing of
            // it is left to be written again.
            PaymentStore entries;
            if (!entries.Open(0, &error))
                return {SaveStatus::Failed, error};
            // A new row meets no conflict of this document.
            if (const SaveResult added = entries.Save(*entry, true, userPK);
                added.status != SaveStatus::Saved)
                return {SaveStatus::Failed, added.error};
        }
        SaveResult result = write(record, isNew, userPK, held);
        if (result.status != SaveStatus::Saved)
            return result;
        written = true;
        transaction.Commit();
        m_held = held;
        return result;
    } catch (const db::DbError& e) {
        // The row took the save as written before the commit failed; read back what the
        // database kept, so the next save writes over that rather than meet a conflict.
        if (written)
            Open(record.pk);
        return {SaveStatus::Failed, e.Info()};
    }
}

bool InvoiceStore::Void(db::Recordset& row, rt::ErrorInfo* error) {
    // The lines as read: the row goes only while it still holds them.
    const db::Variant lines = row.IsEOF() ? db::Variant() : row.Fields(QStringLiteral("Memo1")).Value();
    return RemoveAsRead(
        row,
        [&](rt::ErrorInfo* failure) {
            const std::optional<QSet<int>> held =
                PickedJobs(invoice::ReadLines(lines.IsNull() ? QString() : lines.Text()), failure);
            if (!held)
                return false;
            for (const int job : *held)
                if (!JobStore::MarkPosted(job, false, failure))
                    return false;
            return true;
        },
        error);
}

bool InvoiceStore::Void(int pk, rt::ErrorInfo* error) {
    std::optional<db::Recordset> row = ReadRecord(QStringLiteral("tbl_AR_Invoice"), pk, error);
    return row && (row->IsEOF() || Void(*row, error));
}

std::optional<QList<int>> InvoiceStore::TakenJobs(const QSet<int>& heldJobs, rt::ErrorInfo* error) const {
    return tryRead(error, [&] {
        QList<int> taken;
        for (const int job : heldJobs - m_held)
            if (rows(QStringLiteral("SELECT PK FROM tbl_AR_Curtains WHERE PK = ? AND Posted = 'Y'"), {job}, 1)
                    .size() == 1)
                taken << job;
        return taken;
    });
}

std::optional<QSet<int>> InvoiceStore::PickedJobs(const QList<InvoiceLine>& lines, rt::ErrorInfo* error) {
    return tryRead(error, [&] {
        QSet<int> jobs;
        for (const InvoiceLine& line : lines) {
            const int job = line.job.value_or(invoice::JobKeyOf(line.description));
            if (job == 0)
                continue;
            const QList<QStringList> found = rows(
                QStringLiteral("SELECT IFNULL(OrderID, '') FROM tbl_AR_Curtains WHERE PK = ?"), {job}, 1);
            // A line stored before lines kept their job holds it while it reads as its line.
            if (!found.isEmpty() &&
                (line.job || invoice::IsJobLine(line.description, job, found.first().first())))
                jobs.insert(job);
        }
        return jobs;
    });
}

std::optional<bool> InvoiceStore::NumberExists(const QString& invoiceNo, rt::ErrorInfo* error) {
    return tryRead(error, [&] {
        return !rows(QStringLiteral("SELECT PK FROM tbl_AR_Invoice WHERE InvoiceNo = ?"), {invoiceNo}, 1)
                    .isEmpty();
    });
}

std::optional<InvoiceCustomer> InvoiceStore::Customer(int pk, rt::ErrorInfo* error) {
    const std::optional<QList<QStringList>> found = tryRead(error, [&] {
        return rows(
            QStringLiteral("SELECT CustomerID, Name, HouseNo, Address1, Address2, Address3, PostCode, "
                           "ContactPerson, Discount FROM tbl_AR_Customer WHERE PK = ?"),
            {pk}, 9);
    });
    if (!found || found->isEmpty())
        return std::nullopt;
    const QStringList& c = found->first();
    return InvoiceCustomer{c[0], c[1], StreetLine(c[2], c[3]), c[4], c[5],
                           c[6], c[7], invoice::RateText(c[8])};
}
