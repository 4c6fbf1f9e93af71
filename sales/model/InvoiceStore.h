#pragma once

#include "core/model/HeldFigure.h"
#include "core/model/RecordStore.h"
#include "sales/model/InvoiceLines.h"
#include "sales/model/PaymentStore.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

// One sales document (tbl_AR_Invoice). Its sums and discount rate are figures, stored as
// plain numbers ("1203.15", "2.5"); a Null one reads as 0. One stored as no figure keeps its
// text: shown as stored, and never written over unasked.
struct InvoiceRecord {
    int pk = 0;
    QString invoiceNo; // written when the row is added, never changed
    QDate date;        // likewise
    QString status;
    QString customersName;
    QString contactName;
    QString address;
    QString address1;
    QString address2;
    QString postCode;
    QString fullAddress;
    QString customersID;
    QString soldToPK;
    QString orderNumber;
    QString remarks; // CR LF line breaks
    QString memo1;   // the lines (invoice::WriteLines)
    HeldFigure subTotal;
    HeldFigure discount; // a rate
    HeldFigure discountAmount;
    HeldFigure total;
    bool posted = false; // stored "Y" or "N"
    bool printed = false;
};

// A column of the document and the member that holds it: a text, a figure (the sums and the
// rate, of the schema's kind), the date or a flag (stored "Y" or "N"); `added` columns are
// written only with a new row.
struct InvoiceColumn {
    const char* name;
    QString InvoiceRecord::*text = nullptr;
    HeldFigure InvoiceRecord::*figure = nullptr;
    QDate InvoiceRecord::*date = nullptr;
    bool InvoiceRecord::*flag = nullptr;
    bool added = false;
};

// Every column of the document the editor reads and saves: the one list the store reads
// and writes; the editor maps its boxes to the record's members.
inline constexpr InvoiceColumn kInvoiceColumns[] = {
    {.name = "InvoiceNo", .text = &InvoiceRecord::invoiceNo, .added = true},
    {.name = "Date", .date = &InvoiceRecord::date, .added = true},
    {.name = "Status", .text = &InvoiceRecord::status},
    {.name = "CustomersName", .text = &InvoiceRecord::customersName},
    {.name = "ContactName", .text = &InvoiceRecord::contactName},
    {.name = "Address", .text = &InvoiceRecord::address},
    {.name = "Address1", .text = &InvoiceRecord::address1},
    {.name = "Address2", .text = &InvoiceRecord::address2},
    {.name = "PostCode", .text = &InvoiceRecord::postCode},
    {.name = "FullAddress", .text = &InvoiceRecord::fullAddress},
    {.name = "CustomersID", .text = &InvoiceRecord::customersID},
    {.name = "SoldToPK", .text = &InvoiceRecord::soldToPK},
    {.name = "OrderNumber", .text = &InvoiceRecord::orderNumber},
    {.name = "Remarks", .text = &InvoiceRecord::remarks},
    {.name = "Memo1", .text = &InvoiceRecord::memo1},
    {.name = "SubTotal", .figure = &InvoiceRecord::subTotal},
    {.name = "Discount", .figure = &InvoiceRecord::discount},
    {.name = "DiscountAmount", .figure = &InvoiceRecord::discountAmount},
    {.name = "Total", .figure = &InvoiceRecord::total},
    {.name = "Posted", .flag = &InvoiceRecord::posted},
    {.name = "Printed", .flag = &InvoiceRecord::printed},
};

// A customer as the document takes it over: its three address lines are the house number
// with the first line, then the second and the third.
struct InvoiceCustomer {
    QString customerID;
    QString name;
    QString address;
    QString address1;
    QString address2;
    QString postCode;
    QString contactPerson;
    QString discount; // a plain number
};

// The sales documents' data, without widgets: the document row, its number, and the marks
// its job lines leave on the jobs (tbl_AR_Curtains.Posted "Y" while a saved document holds
// a line of the job). Marks change only with a save of the document, in the same
// transaction, so a document that is never saved leaves its jobs as they were. Failures
// are returned, never thrown.
class InvoiceStore : public RecordStore {
public:
    InvoiceStore() : RecordStore(QStringLiteral("tbl_AR_Invoice")) {}

    // The open document; nothing when there is no row, or when its job lines cannot be read
    // (`error` says why). Also
    // takes the document's job lines as the jobs it holds.
    std::optional<InvoiceRecord> Read(rt::ErrorInfo* error = nullptr);
    // The jobs the stored document holds (none for a new one).
    const QSet<int>& HeldJobs() const { return m_held; }

    // Saves the document and marks the jobs it holds: those of `heldJobs` whose own line
    // (PickedJobs) stands among the record's lines. Jobs it did not hold before are marked
    // "Y", those it no longer holds "N". On failure nothing is written and the same save
    // can be tried again.
    SaveResult Save(const InvoiceRecord& record, bool isNew, int userPK, const QSet<int>& heldJobs);
    // Posts the document: adds the account entry `entry` and saves the document (with its
    // Posted "Y") and its job marks as Save does, all in one transaction. On failure none of
    // it is written, so the document stays unposted and can be posted again.
    SaveResult Post(const InvoiceRecord& record, bool isNew, int userPK, const QSet<int>& heldJobs,
                    const PaymentRecord& entry);
    // Voids the document read into `row` (ReadRecord, before the checks and the question):
    // deletes it, only as it was read (kUpdateConflict when another copy has changed it
    // since, such as by posting it), and sets back the marks of the jobs its lines held, in
    // one transaction. False, with nothing changed, on failure.
    static bool Void(db::Recordset& row, rt::ErrorInfo* error = nullptr);
    // The same for the document with key `pk` as it stands now; one that is gone is no failure.
    static bool Void(int pk, rt::ErrorInfo* error = nullptr);

    // Jobs of `heldJobs` not held by this document that are marked as on a document;
    // nothing when that cannot be read.
    std::optional<QList<int>> TakenJobs(const QSet<int>& heldJobs, rt::ErrorInfo* error = nullptr) const;

    // The existing jobs that `lines` hold: each line's own job, or for a line stored before
    // lines kept their job, the job whose line it reads as (it begins with "PK", the job's
    // key and the job's order number). Nothing when the jobs cannot be read.
    static std::optional<QSet<int>> PickedJobs(const QList<InvoiceLine>& lines,
                                               rt::ErrorInfo* error = nullptr);
    // Whether a document with this number exists (the number is bound); nothing when that
    // cannot be read.
    static std::optional<bool> NumberExists(const QString& invoiceNo, rt::ErrorInfo* error = nullptr);
    // The customer with key `pk`; nothing when there is none or it cannot be read (then
    // `error` says why).
    static std::optional<InvoiceCustomer> Customer(int pk, rt::ErrorInfo* error = nullptr);

private:
    // Save, with the account entry `entry` (when given) added first in the same transaction.
    SaveResult store(const InvoiceRecord& record, bool isNew, int userPK, const QSet<int>& heldJobs,
                     const PaymentRecord* entry);
    // The job marks and the row of Save, inside the caller's transaction; database errors
    // are thrown.
    SaveResult write(const InvoiceRecord& record, bool isNew, int userPK, const QSet<int>& heldJobs);

    QSet<int> m_held;
};
