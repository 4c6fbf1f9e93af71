#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QString>

namespace db {

// True when `error` is a write refused because the database file, or the folder it is in, may
// not be changed (SQLite says "attempt to write a readonly database"). `file`, when given,
// receives the file the write was for, as the data layer names it in the description.
bool IsReadOnly(const rt::ErrorInfo& error, QString* file = nullptr);

} // namespace db
