#pragma once

#include "platform/runtime/ErrorInfo.h"

#include "platform/db/Schema.h"

#include <QList>
#include <QString>

// The tables, views and starting rows of every kind of database file the program
// keeps, with the upgrade steps of their later versions, and the creation (or upgrade)
// of the files at start.

// The main database and the empty company template (the same schema).
const db::SchemaDef& MainDatabaseSchema();
const db::SchemaDef& CompanyListSchema();      // Dat\Freg.mdb
const db::SchemaDef& SecurityLockSchema();     // Dat\Vsecurity.mdb
const db::SchemaDef& PriceBookSchema();        // a supplier's price book (any path)
const db::SchemaDef& ScheduleSchema();         // Data\schedule.mdb
const db::SchemaDef& StaffSchema();            // Data\staff.mdb
const db::SchemaDef& PlannerCustomersSchema(); // Data\Customers.mdb

struct DatabaseFile {
    QString name; // Windows-style, below the program folder
    const db::SchemaDef* schema;
    // Opened by the start-up itself (the company list, the main database): the program
    // cannot start without it.
    bool openedAtStart = false;
};

// What the schedule file's second version writes into `Highest_Educ_attain` (a field the
// planner leaves empty) of each booking it sets aside in `waiting`: the second booking of a
// slot, which a file of the first version could hold. The planner names these to the user.
inline const QString kSetAsideBooking = QStringLiteral("SET ASIDE: SLOT TAKEN");

// Every database file the program folder holds, main database first.
QList<DatabaseFile> ProgramDatabaseFiles();

// Creates each file of ProgramDatabaseFiles that does not exist yet, and brings each
// one that does to its schema's version (db::CreateDatabase). Returns false when one
// could not be created or opened (a file made by a newer version of the program is
// refused and left unchanged), with one line per failure in `error`, each naming the
// file and saying whether it was to be created or opened; `cannotStart` tells whether a
// file opened at start is among them. A file opened at start that exists but cannot be
// opened for another reason (no database, locked, unreadable) is no failure here: the
// start-up's own opening (OpenMainConnection) offers Retry and Cancel for it.
bool CreateMissingDatabases(rt::ErrorInfo* error = nullptr, bool* cannotStart = nullptr);

// Adds upgrade steps after the shipped steps of a kind of file (one of the schemas
// above), so that tests can make a newer version without changing what ships. An empty
// list takes them away again.
void SetExtraSchemaSteps(const db::SchemaDef& schema, const QList<db::SchemaStep>& steps);
