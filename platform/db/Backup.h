#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QString>

namespace db {

// Copies the database file `source` to `target` through SQLite's online backup, so the
// copy is consistent even while other connections (the program's own included) have the
// source open and write to it. The copy is built in a temporary file beside `target`,
// readable by its owner only, and renamed over `target` only when it is complete: a
// failure leaves an earlier `target` as it was. The folder of `target` must exist.
// Returns false with the reason in `error` (a missing source, a folder that cannot be
// written, a full disk).
bool BackupDatabaseFile(const QString& source, const QString& target, rt::ErrorInfo* error = nullptr);

} // namespace db
