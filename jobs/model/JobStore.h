#pragma once

#include "core/model/RecordStore.h"
#include "jobs/model/JobLines.h"
#include "jobs/model/JobRecord.h"
#include "platform/runtime/ErrorInfo.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// The jobs' data, without widgets: the job editor's row, the order numbers, the purchase orders
// raised from its lines with their marks, the rule for deleting a job and the job-open marker
// files.
class JobStore : public EditedRecordStore<JobRecord> {
public:
    JobStore() : EditedRecordStore(QStringLiteral("tbl_AR_Curtains"), QString(), &NewJobs()) {}
    // A new job, numbered when its editor opens: its payments and purchase orders may be
    // written under its order id before its first save; one never saved takes them and its
    // marker with it (NewRecordClaim).
    static const NewRecordKind& NewJobs();

    // The open job; nothing when there is no row. Each column is read on its own, so one
    // that cannot be read is skipped and the others still arrive; a money or rate column that
    // holds no figure keeps its text in the record's figure.
    std::optional<JobRecord> Read() const;
    // Writes every written text column (kJobColumns), every figure the record holds (kJobFigures)
    // and the flags; a new job also gets PK, OrderID and Created. The audit columns name `userPK`.
    SaveResult Save(const JobRecord& record, bool isNew, int userPK) override;

    // What ordering a product line found in the job as stored now (OrderLine).
    enum class LineOrdered {
        Marked,      // the line was stored: it is marked, and the order stored with the mark
        NotStored,   // the job does not store the line (typed or changed since its save, or the
                     // job is new): the order is stored and belongs to the job's save (HoldOrder)
        MarkedBefore // the stored job has the line marked already: nothing is stored
    };
    struct OrderedLine {
        LineOrdered found = LineOrdered::Marked;
        // A Conflict when the job was changed (or deleted) since it was read: nothing is stored.
        SaveResult result;
    };
    // Stores an order raised from the product line `line` (`index` its 0-based row, a hint only):
    // in one short write transaction the stored job is checked, the order written (`writeOrder`,
    // the order `orderKey`) and the line marked as ordered in the job's product lines (Memo1),
    // found by what it holds (joblines::FindProduct), so the order and the mark are kept together
    // or not at all. A line the stored job holds marked already is refused (MarkedBefore); a job
    // changed in any column since this store read it is a Conflict, to be asked about before
    // another try; nothing is asked or shown meanwhile. The row as written is this store's row
    // from then on.
    OrderedLine OrderLine(const JobProductLine& line, qsizetype index, int orderKey, int userPK,
                          const std::function<SaveResult()>& writeOrder);
    // Reads the job as stored now, as the user is about to be asked about another copy's change
    // of it (before the changes named are worked out, so that none is named that it lacks).
    void ReadAsked();
    // After "keep both": the job as read for the question (ReadAsked) becomes what the editor's
    // saves start from (rereadToMerge): its later saves lay only what was changed here onto it,
    // and what another copy saved after the question is a conflict, asked about again. The
    // failure when it could not be read or is gone; nothing when it was taken.
    std::optional<SaveResult> TakeAskedAsBase();

    // An order raised from a line this job does not store (LineOrdered::NotStored) belongs to the
    // job's save as a new job's orders do: the editor closing without saving (or re-loading the
    // job, which loses the line) discards it. A new job's orders are its claim's (NewRecordClaim).
    void HoldOrder(int orderKey);
    bool HoldsOrders() const;
    // The question before the job closes unsaved while such orders are stored, naming them as the
    // purchase-order list does: "This job's unsaved lines hold 1 purchase order (OR-00001 / Tape).
    // Save the job, discard the changes with the purchase order, or go back?"; "" when none is
    // (or that cannot be read).
    QString HeldOrdersQuestion() const;
    // Removes them in one transaction and holds none. False, with the reason in `error`, when the
    // database fails: they stay held.
    bool DiscardHeldOrders(rt::ErrorInfo* error = nullptr);
    // The open row's paid-to-date (Payments) and balance (Balance) taken as they are stored
    // now, after a payment brought them up to date (RecomputePayments); a change made
    // elsewhere to any other column is still a conflict for the next save. False when they
    // could not be taken (no row, or the row changed in other columns too).
    bool RefreshPayments();
    // The column of a figure member (kJobFigures), and the kind of figure the schema gives it.
    static QString ColumnOf(JobRecord::Figure JobRecord::*member);
    static FigureKind KindOf(JobRecord::Figure JobRecord::*member);
    // "OR-" and the key padded to five digits.
    static QString OrderID(int pk);
    // The one writer of a job's Posted mark: "Y" while a saved sales document holds a line
    // of job `pk`, "N" once none does. Runs in the caller's transaction. False, with the
    // reason in `error`, when it cannot be written.
    static bool MarkPosted(int pk, bool posted, rt::ErrorInfo* error = nullptr);
    // Brings the stored paid-to-date (Payments) and balance (Balance) of the job `orderID`
    // up to date with its customer transactions: Payments = the AmtPaid of every
    // tbl_AR_PaymentAccounts row of that OrderID summed (each read as a money text, one that
    // is no number counting 0), Balance = the job's stored TotalPrice less that sum, both
    // "#,##0.00". Run it whenever a transaction carrying an order number is saved, changed
    // or deleted, inside the same db::Transaction, so the job list never shows a stale
    // balance. An empty order id, or one no job has, changes nothing. False, with the
    // reason in `error`, when the database fails, or when the paid-to-date or a balance would
    // be past the largest figure (kFigureRefused, the refusal as the reason).
    static bool RecomputePayments(const QString& orderID, rt::ErrorInfo* error = nullptr);
    // A job posted to an invoice (Posted "Y") cannot be deleted. Nothing, with the
    // database's error in `error`, when the job cannot be read.
    static std::optional<DeleteVerdict> CheckDelete(int pk, rt::ErrorInfo* error = nullptr);
    static const QString kPosted;

    // The job-open marker <program folder>/inuse/<order id>.ini, [CheckList] CheckList1:
    // "1" while the job is open, "0" once saved; removed when a job is saved completed.
    // The folder is made when missing; failures are ignored (nothing reads the files). An
    // order id that would leave the folder is refused.
    static QString MarkerPath(const QString& orderID);
    static void WriteMarker(const QString& orderID, const QString& value);
    static void RemoveMarker(const QString& orderID);

    // At start-up: what the new jobs left whose copy of the program ended with their editor
    // open goes (NewRecordClaim::DiscardAbandoned), those named by a marker only too.
    static void DiscardAbandonedJobs();

    // The non-empty marketing sources, marketinglist.ini [CheckList] CheckList1..12.
    static QStringList MarketingSources();

    // The job's columns the editor shows, by the captions of their boxes: its lines one a line,
    // money as shown. The totals are left out: they are worked again at every merge.
    QList<ShownColumn> ShownColumns() const override;

protected:
    RowWriter Writer(const JobRecord& record) const override;
    // The total, paid-to-date and balance, worked from the lines, the rate and the payments
    // stored for the job.
    QStringList workedColumns() const override;
    std::optional<RowWriter> reworker(const QStringList& changedHere, rt::ErrorInfo* error) override;

private:
    // The held orders still stored, with their names (the purchase-order kind of NewJobs).
    std::optional<QStringList> heldOrders(rt::ErrorInfo* error = nullptr) const;

    QList<int> m_heldOrders;
    std::unique_ptr<RecordStore> m_asked; // ReadAsked
    rt::ErrorInfo m_askedError;
};
