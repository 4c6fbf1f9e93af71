#pragma once

#include "platform/db/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace db {

// How a column is declared. The declared type decides how a value is read back and
// shown (Field::Type), so each kind has exactly one declaration:
//   Key         INTEGER PRIMARY KEY (values always supplied, never generated)
//   TextKey     TEXT COLLATE NOCASE PRIMARY KEY
//   Long        INTEGER
//   Text, Memo  TEXT COLLATE NOCASE
//   UniqueText  TEXT COLLATE NOCASE UNIQUE
//   Double      DOUBLE
//   Currency    CURRENCY
//   DateTime    DATETIME (stored "yyyy-MM-dd HH:mm:ss")
//   YesNo       BOOLEAN (True stored as -1)
//   Binary      BLOB
enum class ColumnKind {
    Key,
    TextKey,
    Long,
    Text,
    Memo,
    UniqueText,
    Double,
    Currency,
    DateTime,
    YesNo,
    Binary
};

struct ColumnDef {
    QString name;
    ColumnKind kind;
};

struct TableDef {
    QString name;
    QList<ColumnDef> columns;
};

struct ViewDef {
    QString name;
    QString select;
};

// An index on columns of a table (for the sort orders lists read by).
struct IndexDef {
    QString name;
    QString table;
    QStringList columns;
};

struct SeedRow {
    QString table;
    QStringList columns;
    QList<Variant> values;
};

// Everything one kind of database file holds when it is new.
struct SchemaDef {
    int version = 1; // stamped as PRAGMA user_version
    QList<TableDef> tables;
    QList<ViewDef> views;
    QList<IndexDef> indexes;
    QList<SeedRow> rows;
};

// The type name a column kind is declared with ("TEXT", "CURRENCY", ...), as
// PRAGMA table_info reports it.
QString DeclaredTypeName(ColumnKind kind);
QString CreateTableSql(const TableDef& table);

// Creates the database file at `path` (folders included, readable by its owner only)
// with its tables, views and rows in one transaction, and stamps its version. A file
// that already holds a database is left as it is. On failure returns false with the
// reason in `error`, and a file this call created is removed again, so nothing half
// made is left behind.
bool CreateDatabase(const QString& path, const SchemaDef& schema, QString* error = nullptr);

} // namespace db
