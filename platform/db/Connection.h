#pragma once

#include "platform/db/Field.h"
#include "platform/db/Variant.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace db {

namespace detail {
struct ConnectionImpl;
}
struct SchemaDef;

// A column of a row about to be written and the value stored there.
struct WrittenCell {
    QString column;
    Variant value;
    // What the row held there when it was read, for a change of a row read; else Null.
    Variant asRead = {};
};

constexpr int adStateClosed = 0;
constexpr int adStateOpen = 1;

// The file a connection string's `Data Source=` names (or a bare path), resolved below
// the program folder as Connection::Open resolves it.
QString DataSourcePath(const QString& connectionString);

// The schema version (user_version) SQLite reads for `file`, its WAL included, where a
// program that ended before a checkpoint left its latest first page; read without
// writing a byte of the file, its WAL or its -shm. Nothing when it cannot be read.
std::optional<int> WalUserVersion(const QString& file);

// A connection to one database file. Copies share the same connection, as object
// references do: a recordset keeps its connection alive after the last Connection
// variable is released (`CN = db::Connection()`), and can still update through it.
//
// Every connection runs in WAL mode with a busy timeout and foreign keys on, and has
// the case- and accent-blind LIKE registered, and CDate(x): the stored form of the
// date x holds ("yyyy-MM-dd HH:mm:ss") from a stored date, a text such as
// "01-Mar-2009" or a day number, Null when x is Null or no date. Statements are written in the program's
// Jet dialect (see TranslateJet). Every failure raises DbError with the provider's
// numbers (DbError.h).
class Connection {
public:
    Connection(); // a fresh, closed connection

    // Opens the file named by `Data Source=` in the connection string (any other
    // part, such as a password, is accepted and ignored: the files are not
    // encrypted). A bare path is taken as the data source. A missing file is not
    // created: it raises kGeneralFailure "Could not find file". Opening an open
    // connection raises kGeneralFailure.
    void Open(const QString& connectionString);
    // Opens a file that must exist, or creates it readable by its owner only.
    void OpenOrCreate(const QString& path);
    void Close();
    int State() const;
    QString DataSource() const;

    // Runs one statement with its ? parameters bound in order; returns the number of
    // rows changed
    // (0 for a query). More than one statement in the text raises kSyntaxError.
    // Rows are written through Update and Insert (or a Recordset), never by a statement
    // here, so that every value stored passes the file's write check. (Rows a statement
    // writes all the same get their names' keys once it has run: KeyedName.)
    long long Execute(const QString& sql, const QList<Variant>& params = {});

    // The one way a statement writes values: sets the cells in every row of `table` that
    // `where` ("WHERE ...", empty for every row, its ?s bound to `params`) selects, or adds
    // one row of them. Each value is converted for its column as a field assignment is, and
    // the cells pass the write check of the file's kind (SchemaDef::writeCheck) first,
    // which may refuse them (raising its DbError, nothing written) or store them in their
    // stored form. Then the file kind's relations (SchemaDef::relations) are kept, in one
    // transaction with the write (a savepoint inside the caller's): a code written into a
    // relation's column must name a row that is there (or awaited, AwaitedRecord), else
    // kRelatedRecordMissing and nothing is written; a changed code of a used row is carried
    // over to the rows that use it. A Recordset's AddNew and Update take the same path.
    // Returns the number of rows written.
    long long Update(const QString& table, const QList<WrittenCell>& cells, const QString& where = QString(),
                     const QList<Variant>& params = {});
    long long Insert(const QString& table, const QList<WrittenCell>& cells);
    // The one way rows are deleted: removes every row of `table` that `where` ("WHERE ...",
    // empty for every row, its ?s bound to `params`) selects, unless a row of another table
    // still uses one of them (the file kind's SchemaDef::relations); then it raises
    // kGeneralFailure naming the rows that use them ("1 row of tbl_Jobs (J-1) uses this
    // record") and deletes nothing. The check and the delete run in one transaction (a
    // savepoint inside the caller's), so no row can come to use one in between. Returns the
    // number of rows deleted.
    long long Delete(const QString& table, const QString& where = QString(),
                     const QList<Variant>& params = {});

    // The kind of file the connection is open on (set by OpenDatabase): its write check
    // applies to every row written through the connection and its recordsets. Nothing
    // for a file opened as it is; Close forgets it.
    void SetSchema(const SchemaDef& schema);
    const SchemaDef* Schema() const;

    // The declared kind of a table's column (kMissingParameter when there is none).
    FieldType ColumnType(const QString& table, const QString& column) const;

    // Before names are compared by their keys outside a write (a look-up of a name): keys the
    // rows another program has left without a key since the keys were last made whole here
    // (KeyedName). Raises DbError.
    void KeyChangedNames();

    bool InTransaction() const;
    // While a Transaction is open: `undo` runs if what was written under it is rolled back, by
    // that transaction or by one around it (a savepoint released into its outer transaction goes
    // with it; a failed commit rolls back), so that what a caller keeps of a write (the row a
    // recordset holds as read) follows the file. Dropped once the outermost transaction commits.
    // Outside a Transaction it does nothing: what was written is committed.
    void OnRollback(std::function<void()> undo);
    bool operator==(const Connection& other) const { return d == other.d; }

private:
    // Delete and Update with a condition already in SQLite's dialect.
    long long deleteRows(const QString& table, const QString& where, const QList<Variant>& params);
    long long updateRows(const QString& table, const QList<WrittenCell>& cells, const QString& where,
                         const QList<Variant>& params);
    // Runs `write`, the statement that writes `cells` (as checked) to the rows of `table` that
    // `where` (SQLite's dialect, its ?s bound to `params`) selects, or adds a row of them
    // (`adding`), with what the relations ask of it (see Update), in one transaction.
    // Returns what `write` returns.
    long long writeRelated(const QString& table, const QList<WrittenCell>& cells, bool adding,
                           const QString& where, const QList<Variant>& params,
                           const std::function<long long()>& write);

    friend class Recordset;
    friend class Transaction;
    friend class AwaitedRecord;
    friend void KeyNames(Connection& conn, const SchemaDef& schema);
    std::shared_ptr<detail::ConnectionImpl> d;
};

// While it lives, a write through the connection may name `code` as a row of `table` that is
// not stored yet: a record this program is making, whose users are written before it (the
// payments of a new job, taken before the job's first save). A code that is neither stored
// nor awaited is refused (Connection::Update).
class AwaitedRecord {
public:
    AwaitedRecord(const Connection& connection, const QString& table, const QString& code);
    ~AwaitedRecord();
    AwaitedRecord(const AwaitedRecord&) = delete;
    AwaitedRecord& operator=(const AwaitedRecord&) = delete;

private:
    std::shared_ptr<detail::ConnectionImpl> m_conn;
    QString m_table;
    QString m_code;
};

} // namespace db
