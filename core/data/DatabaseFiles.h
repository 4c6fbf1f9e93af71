#pragma once

#include "platform/db/Schema.h"

#include <QList>
#include <QString>

// The tables, views and starting rows of every kind of database file the program
// keeps, and the creation of the files that are missing at start.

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
};

// Every database file the program folder holds, main database first.
QList<DatabaseFile> ProgramDatabaseFiles();

// Creates each file of ProgramDatabaseFiles that does not exist yet. Returns false
// when one could not be created, with one line per failure in `error`.
bool CreateMissingDatabases(QString* error = nullptr);
