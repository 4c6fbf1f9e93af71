#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/ErrorInfo.h"

#include <QString>
#include <functional>
#include <optional>

// Plain SQL commands on a record and finding a row. Values are bound as parameters; a
// command that fails returns false with the database's error in `error` (a delete refused
// by a related row is kGeneralFailure).

// Deletes the rows of <table> WHERE <keyField> = <key> on CN (Connection::Delete, which
// refuses a row other rows use), the key being keyNumber when isNumeric = -1, else keyText.
bool DeleteRecord(const QString& table, const QString& keyField, const QString& keyText, int isNumeric,
                  int keyNumber, rt::ErrorInfo* error = nullptr);

// The row of `table` whose PK is `key` as it stands now (at EOF when there is none), read
// before a delete's checks and its question, so that RemoveAsRead removes only what was
// checked. Nothing, with the database's error in `error`, when it cannot be read.
std::optional<db::Recordset> ReadRecord(const QString& table, int key, rt::ErrorInfo* error = nullptr);

// Removes the current row of `row` (ReadRecord) only while every column still holds the
// value read, and runs `after` (which undoes what the record held, or returns false with
// the reason in its argument) in the same transaction, so all of it is done or none. A row
// changed or removed since it was read fails with kUpdateConflict; one other rows use, with
// kGeneralFailure (Connection::Delete). Another copy acting between the read and the
// question's answer thus never has its change removed unseen.
bool RemoveAsRead(db::Recordset& row, const std::function<bool(rt::ErrorInfo*)>& after = {},
                  rt::ErrorInfo* error = nullptr);

// "UPDATE <table> SET <field> = <value> <condition>" on the connection. The value is a
// number when isNumeric = -1 (kTypeMismatch when it is none), else text, converted
// for the column as an assignment is. The condition holds its own WHERE; an empty one
// changes every row.
bool UpdateField(db::Connection& connection, const QString& table, const QString& field, const QString& value,
                 int isNumeric, const QString& condition, rt::ErrorInfo* error = nullptr);

// Moves to the first row whose field equals the value (a number when isNumeric = -1,
// else text without regard to case); when none does, to the first row.
bool FindRecord(db::Recordset& rs, int isNumeric, const QString& value, const QString& fieldName,
                rt::ErrorInfo* error = nullptr);
