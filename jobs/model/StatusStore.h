#pragma once

#include "core/model/NameDescriptionStore.h"

// The job statuses' data, without widgets: the status editor's row, the status numbers
// and the rule for deleting a status.
class StatusStore : public NameDescriptionStore {
public:
    StatusStore() : NameDescriptionStore(QStringLiteral("tbl_IC_Status"), "StatusName", "Description") {}

    // Statuses are no one's records: anyone may delete one.
    static DeleteVerdict CheckDelete(int pk, bool isAdmin);
};
