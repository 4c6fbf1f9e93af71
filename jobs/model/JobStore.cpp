/*
 * Reads and writes one job row of tbl_AR_Curtains and the stored data tied to it. Read and Writer
 * copy between the row and a JobRecord through the column tables of JobRecord.h, and Save wraps
 * the writer, adding the columns only a new job writes. OrderLine writes a purchase order and
 * marks its product line ordered in one transaction. Orders placed for lines the job has not saved
 * yet are kept in m_heldOrders for HeldOrdersQuestion and DiscardHeldOrders. reworker and
 * RecomputePayments work out the paid-to-date and balance from the job's payments, and NewJobs
 * with the marker files describe new jobs to NewRecordClaim.
 */
#include "jobs/model/JobStore.h"

#include "core/model/AccountTotals.h"
#include "core/model/Values.h"
#include "jobs/model/JobDocument.h"
#include "jobs/model/JobLines.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/files/Ini.h"
#include "platform/runtime/OwnerOnly.h"
#include "platform/runtime/VbFormat.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace {

// The marker file's section and key. MarketingSources reads CheckList1 to CheckList12 of the same
// section, but from marketinglist.ini.
const QString kMarkerSection = QStringLiteral("CheckList");
const QString kMarkerKey = QStringLiteral("CheckList1");

// The job another copy deleted since it was read: a Conflict that says so.
SaveResult gone() {
    return {SaveStatus::Conflict,
            db::DbError(db::kNoCurrentRecord, QStringLiteral("The record has been deleted.")).Info(), true};
}

} // namespace

// The refusal CheckDelete gives for a job whose Posted column holds "Y".
const QString JobStore::kPosted = QStringLiteral("The selected estimate record cannot be delete because it "
                                                 "has already been posted to a customers invoice.");

// There is no job without a current row. Text columns and flags that read as Null stay unset, so
// the record tells an empty column from one that was not read; figure() fills every money and rate
// member.
std::optional<JobRecord> JobStore::Read() const {
    if (!hasRow())
        return std::nullopt;
    JobRecord r;
    r.pk = key();
    r.orderID = text("OrderID");
    r.created = text("Created");
    // value() gives Null for a column that cannot be read, so each is skipped alone.
    for (const JobColumn& c : kJobColumns) {
        const db::Variant v = value(c.name);
        if (!v.IsNull())
            r.*c.member = v.Text();
    }
    for (const auto& [column, member] : kJobFigures)
        r.*member = figure(column);
    for (const auto& [column, member] : kJobFlags) {
        const db::Variant v = value(column);
        if (!v.IsNull())
            r.*member = v.ToBool();
    }
    return r;
}

// The order is written by `writeOrder` and the line is marked inside one transaction, which is
// committed only when both writes succeed; every early return leaves it uncommitted. A job with no
// row yet writes the order alone and reports NotStored.
JobStore::OrderedLine JobStore::OrderLine(const JobProductLine& line, qsizetype index, int orderKey,
                                          int userPK, const std::function<SaveResult()>& writeOrder) {
    OrderedLine out;
    try {
        db::Transaction tx(CN);
        QString lines;
        if (hasRow()) {
            db::Recordset now;
            now.Open(QStringLiteral("SELECT Memo1 FROM tbl_AR_Curtains WHERE PK = ?"), CN, {key()});
            // The row is gone: another copy deleted it since it was read.
            if (now.IsEOF()) {
                out.result = gone();
                return out;
            }
            // Ordered by another copy meanwhile: refused, whatever else it changed.
            const db::Variant stored = now.Fields(0).Value();
            const QList<JobProductLine> storedLines =
                joblines::ReadProducts(stored.IsNull() ? QString() : stored.Text());
            // The line as sent is no longer stored unmarked, but it is stored marked; no order is
            // written then.
            if (joblines::FindProduct(storedLines, line, index) < 0 &&
                joblines::FindProduct(storedLines, line, index, true) >= 0) {
                out.found = LineOrdered::MarkedBefore;
                return out;
            }
            // The key taken as read checks every other column: whatever another copy saved since
            // the row was read is asked about before anything is written.
            if (!resync({QStringLiteral("PK")})) {
                out.result = {SaveStatus::Conflict,
                              db::DbError(db::kUpdateConflict,
                                          QStringLiteral("The job has been changed since it was last read."))
                                  .Info()};
                return out;
            }
            // This is read after resync, so the mark goes into the product lines as they stand
            // now, not as the editor first read them.
            lines = text("Memo1");
        }
        // Runs inside the transaction, so the order and the mark are committed together.
        out.result = writeOrder();
        if (out.result.status != SaveStatus::Saved)
            return out;
        // MarkOrdered finds no line when the line exists only in the editor's unsaved lines. The
        // order then stands, and NotStored tells the caller.
        if (hasRow() && joblines::MarkOrdered(lines, line, index)) {
            // Writes Memo1 alone to the existing row.
            out.result = saveRow(false, key(), userPK,
                                 [&](db::Recordset& rs) { rs.Fields(QStringLiteral("Memo1")) = lines; });
            if (out.result.status != SaveStatus::Saved)
                return out;
        } else {
            out.found = LineOrdered::NotStored;
        }
        tx.Commit();
    } catch (const db::DbError& e) {
        // The transaction could not begin or end (a busy database): nothing was written.
        out.result = {SaveStatus::Failed, e.Info()};
        return out;
    }
    // A new job's orders are held by its claim until its first save.
    if (out.found == LineOrdered::NotStored && hasRow())
        HoldOrder(orderKey);
    return out;
}

void JobStore::ReadAsked() {
    // A second reading of the same row, kept for TakeAskedAsBase. If it fails, its error is kept
    // and no store remains.
    m_asked = std::make_unique<RecordStore>(Table());
    if (!m_asked->Open(key(), &m_askedError))
        m_asked.reset();
}

std::optional<SaveResult> JobStore::TakeAskedAsBase() {
    // The store is moved out, so each reading is taken once. A second call without ReadAsked in
    // between gives Failed with the last error kept.
    const std::unique_ptr<RecordStore> asked = std::move(m_asked);
    if (!asked)
        return SaveResult{SaveStatus::Failed, m_askedError};
    // A false from takeAskedRow is answered as for a deleted job.
    if (!takeAskedRow(*asked))
        return gone();
    return std::nullopt;
}

void JobStore::HoldOrder(int orderKey) {
    // Each order key is held once.
    if (!m_heldOrders.contains(orderKey))
        m_heldOrders.append(orderKey);
}

bool JobStore::HoldsOrders() const {
    // A database error counts as holding no orders.
    const std::optional<QStringList> held = heldOrders();
    return held && !held->isEmpty();
}

std::optional<QStringList> JobStore::heldOrders(rt::ErrorInfo* error) const {
    // No query is run when nothing is held.
    if (m_heldOrders.isEmpty())
        return QStringList();
    // The second held kind of NewJobs, the purchase orders.
    const HeldRowsKind& orders = NewJobs().held[1];
    QStringList marks;
    QList<db::Variant> keys;
    for (int pk : m_heldOrders) {
        // One placeholder per held key: three keys give "IN (?,?,?)".
        marks << QStringLiteral("?");
        keys << pk;
    }
    return db::Try(error, [&] {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT %1 FROM %2 WHERE PK IN (%3) ORDER BY PK")
                    .arg(orders.label, orders.table, marks.join(QLatin1Char(','))),
                CN, keys);
        QStringList names;
        for (; !rs.IsEOF(); rs.MoveNext())
            names << (rs.Fields(0).Value().IsNull() ? QString() : rs.Fields(0).Value().Text().trimmed());
        return names;
    });
}

QString JobStore::HeldOrdersQuestion() const {
    const std::optional<QStringList> held = heldOrders();
    // There is nothing to ask when no order is held or when the held orders cannot be read.
    if (!held || held->isEmpty())
        return QString();
    const HeldRowsKind& orders = NewJobs().held[1];
    const QString& noun = held->size() == 1 ? orders.noun : orders.nouns;
    QStringList named = *held;
    // Unnamed orders still count in the number but are left out of the names; with none named, the
    // brackets are left out too.
    named.removeAll(QString());
    const QString names =
        named.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(named.join(QStringLiteral(", ")));
    // For two orders this gives "This job's unsaved lines hold 2 purchase orders (OR-00012 / Rail,
    // OR-00012 / Pole). Save the job, discard the changes with the purchase orders, or go back?"
    return QStringLiteral("This job's unsaved lines hold %1 %2%3. Save the job, discard the changes with the "
                          "%2, or go back?")
        .arg(QString::number(held->size()), noun, names);
}

bool JobStore::DiscardHeldOrders(rt::ErrorInfo* error) {
    if (m_heldOrders.isEmpty())
        return true;
    const HeldRowsKind& orders = NewJobs().held[1];
    const bool discarded = db::Try(error, [&] {
        // All held orders are deleted in one transaction. The keys are forgotten only when it
        // committed, so a failed discard can be tried again.
        db::Transaction tx(CN);
        for (int pk : std::as_const(m_heldOrders))
            CN.Delete(orders.table, QStringLiteral("WHERE PK = ?"), {pk});
        tx.Commit();
    });
    if (discarded)
        m_heldOrders.clear();
    return discarded;
}

bool JobStore::RefreshPayments() {
    // Only the two columns a payment changes.
    return resync({QStringLiteral("Payments"), QStringLiteral("Balance")});
}

SaveResult JobStore::Save(const JobRecord& record, bool isNew, int userPK) {
    const RowWriter write = Writer(record);
    // A new job also gets its order ID, its creation date and an unposted mark before the shared
    // writer runs.
    return saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
        if (isNew) {
            rs.Fields(QStringLiteral("OrderID")) = record.orderID;
            rs.Fields(QStringLiteral("Created")) = record.created;
            rs.Fields(QStringLiteral("Posted")) = QStringLiteral("N");
        }
        write(rs);
    });
}

RecordStore::RowWriter JobStore::Writer(const JobRecord& record) const {
    // The record is captured by value, so the writer can run after the caller's record is gone.
    return [record](db::Recordset& rs) {
        // A job no document has marked starts unposted; the mark itself is MarkPosted's.
        if (rs.Fields(QStringLiteral("Posted")).Value().IsNull())
            rs.Fields(QStringLiteral("Posted")) = QStringLiteral("N");
        // Written columns the record leaves unset are written empty; columns marked as not written
        // keep what other windows stored.
        for (const JobColumn& c : kJobColumns)
            if (c.written)
                rs.Fields(QString::fromLatin1(c.name)) = (record.*c.member).value_or(QString());
        // Each as the job has always stored it, as text: money "#,##0.00", a rate as few places
        // as it needs. A figure the record does not hold keeps what the column holds.
        for (const auto& [column, member] : kJobFigures)
            if (!(record.*member).Empty())
                WriteHeldFigure(rs, QString::fromLatin1(column), record.*member, FigureForm::Value);
        // An unset flag is written as false.
        for (const auto& [column, member] : kJobFlags)
            rs.Fields(QString::fromLatin1(column)) = (record.*member).value_or(false);
    };
}

QList<ShownColumn> JobStore::ShownColumns() const {
    // Makes a column formatter from a line reader and a field picker: each line's non-empty fields
    // are joined by two spaces and the lines by CR LF. The product line "Rail|2|10.00|20.00||"
    // shows as "Rail  2  10.00  20.00".
    const auto lines = [](auto read, auto fields) {
        return [read, fields](const db::Variant& v) {
            QStringList out;
            for (const auto& line : read(v.Text())) {
                QStringList shown = fields(line);
                shown.removeAll(QString());
                out << shown.join(QStringLiteral("  "));
            }
            // Each line ended, so that even one line is shown as the lines of the grid.
            return out.isEmpty() ? QString() : out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        };
    };
    const auto products = lines(joblines::ReadProducts, [](const JobProductLine& l) {
        const QStringList f = l.Fields();
        return QStringList{f.value(0), f.value(1), f.value(2), f.value(3), f.value(4)};
    });
    // Item lines show only their price and description; the wizard's record and the other fields
    // are not shown.
    const auto items = lines(joblines::ReadItems, [](const JobItemLine& l) {
        return QStringList{joblines::LineFigureText(l.price), l.description};
    });
    // The estimating pages' grid: each line's cells, without the row height stored last.
    constexpr int kPageFields = 19;
    const auto pages = lines([](const QString& text) { return joblines::Read(text, kPageFields); },
                             [](const QStringList& cells) { return cells.mid(0, kPageFields - 1); });
    // The check list as its boxes show it: which are ticked, counted from the first.
    const auto ticks = [](const db::Variant& v) {
        // Each position holding "1" is a ticked box: "0101" gives "2, 4 ticked", and a text with
        // no "1" gives "none ticked".
        QStringList ticked;
        const QString text = v.Text();
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text[i] == QLatin1Char('1'))
                ticked << QString::number(i + 1);
        return ticked.isEmpty() ? QStringLiteral("none ticked")
                                : ticked.join(QStringLiteral(", ")) + QStringLiteral(" ticked");
    };
    return {
        {QStringLiteral("Title"), QStringLiteral("Title")},
        {QStringLiteral("Name"), QStringLiteral("Name")},
        {QStringLiteral("HouseNo"), QStringLiteral("House No")},
        {QStringLiteral("Address1"), QStringLiteral("Address")},
        {QStringLiteral("Address2"), QStringLiteral("Address (line 2)")},
        {QStringLiteral("Address3"), QStringLiteral("Address (line 3)")},
        {QStringLiteral("PostCode"), QStringLiteral("Post Code")},
        {QStringLiteral("DelHouseNo"), QStringLiteral("Delivery House No")},
        {QStringLiteral("DelAddress1"), QStringLiteral("Delivery Address")},
        {QStringLiteral("DelAddress2"), QStringLiteral("Delivery Address (line 2)")},
        {QStringLiteral("DelAddress3"), QStringLiteral("Delivery Address (line 3)")},
        {QStringLiteral("DelPostCode"), QStringLiteral("Delivery Post Code")},
        {QStringLiteral("Ext5"), QStringLiteral("Main Tel No")},
        {QStringLiteral("Ext6"), QStringLiteral("Mobile No")},
        {QStringLiteral("Ext8"), QStringLiteral("Email")},
        {QStringLiteral("Description"), QStringLiteral("Description")},
        {QStringLiteral("Marketing"), QStringLiteral("Marketing (Source)")},
        {QStringLiteral("Ext15"), QStringLiteral("Completion Date")},
        {QStringLiteral("Ext16"), QStringLiteral("Fitting Date")},
        {QStringLiteral("Status"), QStringLiteral("Status")},
        {QStringLiteral("Ext7"), QStringLiteral("Check List"), ticks},
        {QStringLiteral("Memo2"), QStringLiteral("Main W/Orders"), items},
        {QStringLiteral("Memo1"), QStringLiteral("S/Product Items"), products},
        {QStringLiteral("Memo3"), QStringLiteral("Estimating Pages"), pages},
        {QStringLiteral("Ext20"), QStringLiteral("VAT")},
        {QStringLiteral("FootNote"), QStringLiteral("Foot Note")},
        {QStringLiteral("Memo"), QStringLiteral("Notes About this Order")},
    };
}

QStringList JobStore::workedColumns() const {
    // The three columns reworker writes.
    return {QStringLiteral("TotalPrice"), QStringLiteral("Payments"), QStringLiteral("Balance")};
}

// The merged job as a document: its lines and rate as merged, paid what its stored payments add
// up to, so that its balance is the total less those payments whichever copy changed what.
std::optional<RecordStore::RowWriter> JobStore::reworker(const QStringList& changedHere,
                                                         rt::ErrorInfo* error) {
    Q_UNUSED(changedHere);
    // The payments are summed by order ID when reworker is asked, before the writer runs. A sum
    // that cannot be read gives no writer.
    const std::optional<SummedAmounts> payments =
        SumAmounts(QStringLiteral("tbl_AR_PaymentAccounts"), QStringLiteral("AmtPaid"),
                   QStringLiteral("OrderID"), text("OrderID"), jobmoney::PaymentLabels(), error);
    if (!payments)
        return std::nullopt;
    return RowWriter([this, paid = *payments](db::Recordset& rs) {
        // The row as it stands when the writer runs; without a row, nothing is written.
        const std::optional<JobRecord> merged = Read();
        if (!merged)
            return;
        JobDocument document;
        document.Load(*merged);
        document.SetPaidToDate(paid.total, jobmoney::UnreadPayments(paid.unread));
        const JobRecord worked = document.Saved(*merged);
        // Only the three worked figures are written, and one the document leaves empty keeps what
        // the column holds.
        for (JobRecord::Figure JobRecord::*member :
             {&JobRecord::totalPrice, &JobRecord::paidToDate, &JobRecord::balance})
            if (!(worked.*member).Empty())
                WriteHeldFigure(rs, ColumnOf(member), worked.*member, FigureForm::Value);
    });
}

QString JobStore::ColumnOf(JobRecord::Figure JobRecord::*member) {
    // A linear search of kJobFigures; a member not listed there gives "".
    for (const auto& [column, held] : kJobFigures)
        if (held == member)
            return QString::fromLatin1(column);
    return QString();
}

FigureKind JobStore::KindOf(JobRecord::Figure JobRecord::*member) {
    // The schema's kind of figure for the member's column.
    return ColumnKind(QStringLiteral("tbl_AR_Curtains"), ColumnOf(member));
}

QString JobStore::OrderID(int pk) {
    // The PK under a five-digit pattern after "OR-", the form JobRecord gives for orderID.
    return FormatCode(QString::number(pk), QStringLiteral("OR-"), QStringLiteral("00000"));
}

bool JobStore::MarkPosted(int pk, bool posted, rt::ErrorInfo* error) {
    // Sets Posted directly to "Y" or "N" without reading the row first. `error` is filled only
    // when one is given.
    try {
        CN.Update(QStringLiteral("tbl_AR_Curtains"),
                  {{QStringLiteral("Posted"), posted ? QStringLiteral("Y") : QStringLiteral("N")}},
                  QStringLiteral("WHERE PK = ?"), {pk});
        return true;
    } catch (const db::DbError& e) {
        if (error)
            *error = e.Info();
        return false;
    }
}

bool JobStore::RecomputePayments(const QString& orderID, rt::ErrorInfo* error) {
    // A job without an order ID has no payments to sum; nothing is written, and the call counts as
    // done.
    if (orderID.trimmed().isEmpty())
        return true;
    const std::optional<SummedAmounts> payments =
        SumAmounts(QStringLiteral("tbl_AR_PaymentAccounts"), QStringLiteral("AmtPaid"),
                   QStringLiteral("OrderID"), orderID, jobmoney::PaymentLabels(), error);
    if (!payments)
        return false;
    // A payment stored as no figure is never counted as 0 in what the job shows as paid.
    if (!payments->unread.isEmpty())
        return rt::Fail(error, jobmoney::UnreadPayments(payments->unread).first().Refusal(), kFigureRefused);
    // The paid-to-date is worked out once for the order and written into every job row that holds
    // that order ID.
    const std::optional<double> paid = payments->total;
    // The job's own save would refuse a paid-to-date past the limit, so none is stored.
    if (const QString refusal =
            FigureRefusal(QStringLiteral("Amount Paid To Date"), *paid, FigureKind::SignedAmount);
        !refusal.isEmpty())
        return rt::Fail(error, refusal, kFigureRefused);
    // Every job's balance is checked before any is written.
    QList<std::pair<db::Variant, double>> balances;
    // Each row's balance is its TotalPrice less the paid amount: TotalPrice 1200.00 with 500 paid
    // gives 700.00.
    if (!db::Try(error, [&] {
            db::Recordset rs;
            rs.Open(QStringLiteral("SELECT PK, TotalPrice FROM tbl_AR_Curtains WHERE OrderID = ?"), CN,
                    {orderID});
            for (; !rs.IsEOF(); rs.MoveNext())
                balances.append(
                    {rs.Fields(QStringLiteral("PK")).Value(),
                     jobmoney::Balance(MoneyValue(rs.Fields(QStringLiteral("TotalPrice")).Value()), *paid)});
        }))
        return false;
    // One refused balance stops the whole update, so no row gets a paid-to-date that the other
    // rows lack.
    for (const auto& [pk, balance] : balances)
        if (const QString refusal =
                FigureRefusal(QStringLiteral("O/S BALANCE"), balance, FigureKind::SignedAmount);
            !refusal.isEmpty())
            return rt::Fail(error, refusal, kFigureRefused);
    // Payments and Balance are both written as money text through FormatMoney.
    return db::Try(error, [&] {
        for (const auto& [pk, balance] : balances)
            CN.Update(QStringLiteral("tbl_AR_Curtains"),
                      {{QStringLiteral("Payments"), FormatMoney(*paid)},
                       {QStringLiteral("Balance"), FormatMoney(balance)}},
                      QStringLiteral("WHERE PK = ?"), {pk});
    });
}

std::optional<DeleteVerdict> JobStore::CheckDelete(int pk, rt::ErrorInfo* error) {
    // A missing row, or a Posted value other than exactly "Y", gives the default verdict; a
    // database error gives none.
    return db::Try(error, [&]() -> DeleteVerdict {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT PK,Posted FROM tbl_AR_Curtains WHERE PK=?"), CN, {pk});
        if (!rs.IsEOF()) {
            const db::Variant posted = rs.Fields(QStringLiteral("Posted")).Value();
            if (!posted.IsNull() && posted.Text() == QLatin1String("Y"))
                return {false, kPosted, QString()};
        }
        return {};
    });
}

QString JobStore::MarkerPath(const QString& orderID) {
    // An empty path means there is no marker, and writing or removing one then does nothing.
    return NewRecordClaim::InUsePath(orderID, QStringLiteral(".ini"));
}

void JobStore::WriteMarker(const QString& orderID, const QString& value) {
    const QString path = MarkerPath(orderID);
    if (path.isEmpty())
        return;
    // The folder is made owner-only before the marker file is written in it.
    rt::MakeOwnerOnlyPath(NewRecordClaim::InUseFolder());
    WriteINI(kMarkerSection, kMarkerKey, value, path);
}

void JobStore::RemoveMarker(const QString& orderID) {
    const QString path = MarkerPath(orderID);
    if (!path.isEmpty())
        QFile::remove(path);
}

const NewRecordKind& JobStore::NewJobs() {
    // Built once. The held kinds are the payments and then the purchase orders, in that order,
    // because held[1] is read as the purchase orders; RemoveMarker goes with the kind as its last
    // member.
    static const NewRecordKind kind{
        QStringLiteral("tbl_AR_Curtains"),
        QStringLiteral("OrderID"),
        QStringLiteral("OR-"),
        QStringLiteral("job"),
        {{QStringLiteral("tbl_AR_PaymentAccounts"), QStringLiteral("OrderID"),
          QStringLiteral("TransactionNo"), QStringLiteral("AmtPaid"), QStringLiteral("payment"),
          QStringLiteral("payments")},
         // An order is named as its list shows it: the job's order number and the product.
         {QStringLiteral("tbl_AR_StockOnOrder"), QStringLiteral("Reference"),
          QStringLiteral("Reference || ' / ' || COALESCE(Product, '')"), QString(),
          QStringLiteral("purchase order"), QStringLiteral("purchase orders")}},
        RemoveMarker};
    return kind;
}

void JobStore::DiscardAbandonedJobs() {
    // Each .ini file in the in-use folder names a job by its file name less ".ini": "OR-00012.ini"
    // gives "OR-00012".
    QStringList marked;
    for (const QString& file :
         QDir(NewRecordClaim::InUseFolder()).entryList({QStringLiteral("*.ini")}, QDir::Files))
        marked << file.chopped(4);
    NewRecordClaim::DiscardAbandoned(NewJobs(), marked);
}

QStringList JobStore::MarketingSources() {
    // Up to twelve sources, from the keys CheckList1 to CheckList12 of marketinglist.ini. Empty
    // keys are skipped and the order is kept.
    QStringList sources;
    for (int i = 1; i <= 12; ++i) {
        const QString source = ReadINI(kMarkerSection, QStringLiteral("CheckList%1").arg(i),
                                       QStringLiteral("marketinglist.ini"));
        if (!source.isEmpty())
            sources << source;
    }
    return sources;
}
