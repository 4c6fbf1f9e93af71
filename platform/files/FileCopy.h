#pragma once

#include <QString>

// Copies the file `source` onto `target`, replacing it. The copy is written beside the
// target and moved into place only when every byte is written, so a failure (a missing
// source, a folder that cannot be written, a full disk) leaves the old target as it was.
// Returns false with the reason in `error`.
bool CopyFileReplacing(const QString& source, const QString& target, QString* error = nullptr);

// As CopyFileReplacing, but the copy is readable and writable by its owner only (0600),
// whatever the umask, from the moment it appears: for database files, which hold the
// users and the customers.
bool CopyOwnerOnlyFile(const QString& source, const QString& target, QString* error = nullptr);
