#pragma once

#include "core/model/RecordStore.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// One job (tbl_AR_Curtains) as the job editor reads and saves it. The text columns are
// kept by column name; a column missing from `text` was Null (or could not be read), so
// the editor's box keeps what it showed. The three status flags are Booleans.
struct JobRecord {
    int pk = 0;
    QString orderID; // "OR-" and five digits; written only with a new job
    QString created; // "dd-MMM-yyyy"; written only with a new job
    QHash<QString, QString> text;
    std::optional<bool> live;      // Ext17
    std::optional<bool> lost;      // Ext18
    std::optional<bool> completed; // Ext19
};

// The jobs' data, without widgets: the job editor's row, the order numbers, the rule for
// deleting a job and the job-open marker files.
class JobStore : public RecordStore {
public:
    JobStore() : RecordStore(QStringLiteral("tbl_AR_Curtains")) {}

    // The text columns the editor reads and writes at every save, in reading order.
    static const QStringList& TextColumns();
    // Read into the editor but never written: other windows keep them.
    static const QStringList& ReadOnlyColumns();

    // The open job; nothing when there is no row. Each column is read on its own, so one
    // that cannot be read is skipped and the others still arrive.
    std::optional<JobRecord> Read() const;
    // Writes every text column and the flags; a new job also gets PK, OrderID and
    // Created. The audit columns name `userPK`.
    SaveResult Save(const JobRecord& record, bool isNew, int userPK);

    // The estimating pages (Memo3) into the open row at once, outside the job's save;
    // nothing for a job that has no row yet.
    SaveResult WriteEstimatingPages(const QString& text, int userPK);
    // Marks product line `index` (0-based; see joblines::MarkOrdered) of the stored
    // product lines (Memo1) as ordered, at once and outside the job's save, so that the
    // mark is kept with the order even when the job is not saved. Nothing for a job that
    // has no row yet or does not hold the line.
    SaveResult MarkOrderedLine(int index, const QString& description, int userPK);
    // "OR-" and the key padded to five digits.
    static QString OrderID(int pk);
    // A job posted to an invoice (Posted "Y") cannot be deleted.
    static DeleteVerdict CheckDelete(int pk);
    static const QString kPosted;

    // The job-open marker <program folder>/inuse/<order id>.ini, [CheckList] CheckList1:
    // "1" while the job is open, "0" once saved; removed when a job is saved completed.
    // The folder is made when missing; failures are ignored (nothing reads the files). An
    // order id that would leave the folder is refused.
    static QString MarkerPath(const QString& orderID);
    static void WriteMarker(const QString& orderID, const QString& value);
    static void RemoveMarker(const QString& orderID);

    // The non-empty marketing sources, marketinglist.ini [CheckList] CheckList1..12.
    static QStringList MarketingSources();
};
