#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QString>

namespace rt {

// Copies a file whole, replacing `to` if it exists. The copy is readable and writable by its
// owner only (0600), whatever the umask or the source's mode, from the moment it appears. The copy is written
// beside `to` and renamed over it only when every byte was written and flushed, so a failed copy (an
// unreadable source, a full disk) returns false, sets `error` and leaves any old `to` as it
// was; the reason names the file ("Cannot write '<to>': <why>") and the number is 53 for a
// missing `from`, 76 for a missing folder of `to`, else 75. `to`'s folder must exist.
// Copying a file onto itself is refused, not truncated.
bool CopyFileReplacing(const QString& from, const QString& to, ErrorInfo* error = nullptr);

// The same as CopyFileReplacing, by the name its callers know it: for database files, which
// hold the users and the customers.
bool CopyOwnerOnlyFile(const QString& from, const QString& to, ErrorInfo* error = nullptr);

// True when both names lead to the same existing file or folder (through links, or letter
// case on a file system that ignores it).
bool IsSameFile(const QString& a, const QString& b);

} // namespace rt
