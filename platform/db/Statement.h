#pragma once

// Inside the data layer only: the SQLite handle a Connection shares with its
// recordsets, and one prepared statement.

#include "platform/db/Field.h"
#include "platform/db/Variant.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <sys/types.h>
#include <vector>

namespace db {
struct KeyedName;
struct SchemaDef;
struct WrittenCell;
} // namespace db

namespace db::detail {

struct ConnectionImpl {
    sqlite3* db = nullptr;
    QString path;
    pid_t openedBy = 0; // the process that opened it: a forked one inherits it, but not its locks
    // Lower-case names of the columns declared as text in every table that has them;
    // the Jet translation joins texts with + only between these.
    QSet<QString> textColumns;
    bool textColumnsKnown = false;
    // The kind of file, whose write check every written row passes; none for a file opened
    // as it is.
    std::shared_ptr<const SchemaDef> schema;
    // The rows being made (AwaitedRecord): table and code, one entry a holder.
    QList<std::pair<QString, QString>> awaited;
    // What to undo if the writes made under each open Transaction, innermost last, are rolled
    // back (Connection::OnRollback).
    std::vector<std::vector<std::function<void()>>> rollbackUndo;
    // PRAGMA data_version when the keys of the file's names were last made whole: another
    // connection has written since when it reads otherwise (-1: not known).
    long long keyedVersion = -1;

    ~ConnectionImpl();
    void close();
    sqlite3* handle() const; // raises kObjectClosed when closed
    QString translate(const QString& sql);
    void forgetSchema() { textColumnsKnown = false; }
    // Lets the file's write check see (and put into their stored form) the cells about to
    // be written to a row of `table`; its DbError refuses the write.
    void checkWrite(const QString& table, QList<WrittenCell>& cells) const;
    // The keyed name of the schema that is `column` of `table`; nullptr when there is none.
    const KeyedName* keyedName(const QString& table, const QString& column) const;
    // Whether `column` of `table` keeps the keys of a keyed name.
    bool isKeyColumn(const QString& table, const QString& column) const;
    // The cells of the keys of the names among `cells` (as stored), one a keyed name written.
    QList<WrittenCell> keyCells(const QString& table, const QList<WrittenCell>& cells) const;
    // Before names are compared: keys the rows another connection has left without a key since
    // the keys were last made whole here.
    void keyOthersNames();
};

// The open connections of the process (CloseAllConnections): opening adds one, closing
// takes it away.
void AddOpen(ConnectionImpl* connection);
void RemoveOpen(ConnectionImpl* connection);

// Raises the DbError that stands for SQLite's result code `rc` on `db`.
[[noreturn]] void ThrowSqlite(sqlite3* db, int rc);

// Runs a statement that takes no values and returns no rows.
void Exec(sqlite3* db, const char* sql);

// Text stored for a date: "yyyy-MM-dd HH:mm:ss".
QString StoredDateText(const QDateTime& value);

// A column value as SQLite hands it over, before it becomes a Variant. A static
// recordset keeps its cells so (text and blobs copied into its own memory) and makes
// the Variant only when the cell is read: most cells of a large result never are.
struct RawValue {
    int kind = SQLITE_NULL; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
    int bytes = 0;          // length of text or blob
    union {
        long long integer;
        double real;
        const char* data; // text (UTF-8) or blob; not terminated
    };
    RawValue() : integer(0) {}
};

// The Variant of a raw value read from a column of the given kind: integers become
// doubles in a Double column, dates parse from their stored text, and so on.
Variant ToVariant(const RawValue& raw, FieldType type);

class Statement {
public:
    // Prepares one statement (already in SQLite's dialect). Text after the first
    // statement raises kSyntaxError, so a value can never smuggle in a second one.
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds every ? in order; a count that does not match raises kMissingParameter.
    void Bind(const QList<Variant>& params);
    void BindAt(int index, const Variant& value); // 1-based
    // True while a row is ready; false when done. Errors raise.
    bool Step();
    // Ready to be bound and run again.
    void Reset() { sqlite3_reset(m_stmt); }

    bool ReadOnly() const { return sqlite3_stmt_readonly(m_stmt) != 0; }
    int ColumnCount() const { return sqlite3_column_count(m_stmt); }
    QString ColumnName(int i) const;
    QString DeclType(int i) const;
    QString TableName(int i) const;
    QString OriginName(int i) const;
    Variant Value(int i, FieldType type) const;
    // The value as SQLite holds it; text and blobs point into the statement and last
    // until the next Step.
    RawValue Raw(int i) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

} // namespace db::detail
