#pragma once

#include "platform/db/Field.h"
#include "platform/db/Variant.h"

#include <QList>
#include <QString>
#include <memory>

namespace db {

namespace detail {
struct ConnectionImpl;
}

constexpr int adStateClosed = 0;
constexpr int adStateOpen = 1;

// The file a connection string's `Data Source=` names (or a bare path), resolved below
// the program folder as Connection::Open resolves it.
QString DataSourcePath(const QString& connectionString);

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
    long long Execute(const QString& sql, const QList<Variant>& params = {});

    // The declared kind of a table's column (kMissingParameter when there is none).
    FieldType ColumnType(const QString& table, const QString& column) const;

    bool InTransaction() const;
    bool operator==(const Connection& other) const { return d == other.d; }

private:
    friend class Recordset;
    friend class Transaction;
    std::shared_ptr<detail::ConnectionImpl> d;
};

} // namespace db
