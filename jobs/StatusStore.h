#pragma once

#include "core/data/RecordStore.h"

#include <QString>
#include <optional>

// One job status (tbl_IC_Status) as its editor shows and saves it.
struct StatusRecord {
    int pk = 0;
    QString statusName;
    QString description; // lines end with CR LF, as the program's texts do
};

// The job statuses' data, without widgets: the status editor's row, the status numbers
// and the rule for deleting a status.
class StatusStore : public RecordStore {
public:
    StatusStore() : RecordStore(QStringLiteral("tbl_IC_Status")) {}

    // The open status; nothing when there is no row. A Null column reads as empty.
    std::optional<StatusRecord> Read() const;
    // Writes the name and the description; a new status also gets its key. The audit
    // columns name `userPK`.
    SaveResult Save(const StatusRecord& record, bool isNew, int userPK);

    // Statuses are no one's records: anyone may delete one.
    static DeleteVerdict CheckDelete(int pk, bool isAdmin);
};
