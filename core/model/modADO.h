#pragma once

#include "core/model/Session.h"
#include "platform/runtime/ErrorInfo.h"

#include <QString>
#include <functional>
#include <optional>

// The shared connection every window reads and writes through, the file it is open
// on, record numbering and the report data-source file.

// The one shared connection. Released by CloseMainConnection (a fresh, closed
// connection takes its place); recordsets opened on it keep the old one alive.
extern db::Connection& CN;
// Full path of the database file CN is opened on; set before OpenMainConnection.
extern QString& DbPath;

// The database password and the lock-file password: settings in veltora.ini
// [Database] Password and LockPassword, with the built-in defaults. SQLite ignores
// them (the files are not encrypted); they are never logged or shown.
QString DatabasePassword();
QString LockPassword();

// "Provider=...;Data Source=<DbPath>;...;Jet OLEDB:Database Password=<password>".
QString ConnectionString();

// Asked when CN cannot be opened, with the error text; true tries again, false gives up.
// The windows pass one that shows the Retry/Cancel box (core/data/DataPrompts.h), so this
// layer never shows anything itself.
using OpenRetryHandler = std::function<bool(const QString& errorText)>;

// Opens CN on DbPath, bringing the file to the main schema's version (a file made by a
// newer version of the program is refused and left unchanged). On failure asks
// `askRetry`: true builds the string again from DbPath and tries again, false ends the
// program. Without a handler a failure returns false. Returns true once CN is open.
bool OpenMainConnection(const OpenRetryHandler& askRetry = {});

// Releases CN: the next use finds a fresh, closed connection.
void CloseMainConnection();

// Hands out the counter's NextNo and stores NextNo + 1, read and written in one
// immediate transaction with the name bound, so two copies of the program never get
// the same number. A Null NextNo counts as 0. Returns 0 on every failure (no such
// counter, a database error), showing nothing and writing nothing.
int GetNextNumber(const QString& tableName);

// Why TryGetNextNumber gave no number.
struct NumberingFailure {
    // Another copy of the program held the write lock past the busy timeout: trying
    // again later may well work.
    bool busy = false;
    rt::ErrorInfo error;
};

// GetNextNumber that tells its failures apart from a number: nothing when no number was
// taken (nothing is written then), with the reason in `failure` when given. An editor
// uses this, so that it never opens on record number 0.
std::optional<int> TryGetNextNumber(const QString& tableName, NumberingFailure* failure = nullptr);

// Writes rptCN.dsn in the program folder (13 lines, replacing any earlier file).
// Returns false (and sets `error`) when it cannot be written; an earlier file is then
// left as it was.
bool WriteReportDsn(rt::ErrorInfo* error = nullptr);
// Deletes rptCN.dsn; a missing file is no error.
void DeleteReportDsn();
