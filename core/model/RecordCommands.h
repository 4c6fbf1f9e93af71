#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QString>

// Plain SQL commands on a record and finding a row. Values are bound as parameters;
// database errors are raised to the caller as db::DbError (a delete refused by a related
// row is kGeneralFailure).

// "DELETE FROM <table> WHERE <keyField> = <key>" on CN, the key being keyNumber when
// isNumeric = -1, else keyText.
void DeleteRecord(const QString& table, const QString& keyField, const QString& keyText, int isNumeric,
                  int keyNumber);

// "UPDATE <table> SET <field> = <value> <condition>" on the connection. The value is a
// number when isNumeric = -1 (kTypeMismatch when it is none), else text, converted
// for the column as an assignment is. The condition holds its own WHERE; an empty one
// changes every row.
void UpdateField(db::Connection& connection, const QString& table, const QString& field, const QString& value,
                 int isNumeric, const QString& condition);

// Moves to the first row whose field equals the value (a number when isNumeric = -1,
// else text without regard to case); when none does, to the first row.
void FindRecord(db::Recordset& rs, int isNumeric, const QString& value, const QString& fieldName);
