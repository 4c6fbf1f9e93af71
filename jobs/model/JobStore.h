#pragma once

#include "core/model/RecordStore.h"
#include "jobs/model/JobRecord.h"
#include "platform/runtime/ErrorInfo.h"

#include <QString>
#include <QStringList>
#include <optional>

// The jobs' data, without widgets: the job editor's row, the order numbers, the rule for
// deleting a job and the job-open marker files.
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

    // Marks product line `index` (0-based; see joblines::MarkOrdered) of the stored
    // product lines (Memo1) as ordered, at once and outside the job's save, so that the
    // mark is kept with the order even when the job is not saved. Nothing for a job that
    // has no row yet or does not hold the line.
    SaveResult MarkOrderedLine(int index, const QString& description, int userPK);
    // The same mark on the job `pk` as stored now, whatever another copy changed in it since
    // an editor read it (its question answered "keep both"); the editor's own row stays as it
    // read it, so that its next save still meets the other copy's change.
    static SaveResult MarkOrderedLineAsStored(int pk, int index, const QString& description, int userPK);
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
};
