#pragma once

#include "core/model/RecordStore.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/ErrorInfo.h"

#include <QString>
#include <functional>
#include <optional>

// The one row of a one-row table (TBL_BUSINESS_INFO of the main database or of Freg.mdb),
// read on CN and kept open from Open to Save, so that a save writes only over the values
// it read: a change made meanwhile by another copy of the program is refused as a
// conflict. A table without its row gets one on the first save.
class SingleRowStore {
public:
    explicit SingleRowStore(const QString& table) : m_table(table) {}

    // Reads the row; false, with the reason, when the table cannot be read.
    bool Open(rt::ErrorInfo* error = nullptr);
    // A text column of the row (Null reads as ""); nothing when there is no row or the
    // column cannot be read.
    std::optional<QString> Text(const char* column) const;
    // Lets `write` set the columns, then updates the row. A failed save leaves no pending
    // change, so it can be tried again.
    SaveResult Save(const std::function<void(db::Recordset&)>& write);

private:
    QString m_table;
    db::Recordset m_rs;
};
