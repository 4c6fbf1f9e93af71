#include "platform/db/Schema.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/NameCompare.h"
#include "platform/db/Quote.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include "platform/runtime/AppPath.h"
#include "platform/runtime/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <unistd.h>

namespace db {

namespace {

QString declaration(ColumnKind kind) {
    switch (kind) {
    case ColumnKind::Key:
        return QStringLiteral("INTEGER PRIMARY KEY");
    case ColumnKind::TextKey:
        return QStringLiteral("TEXT COLLATE NOCASE PRIMARY KEY");
    case ColumnKind::UniqueText:
        return QStringLiteral("TEXT COLLATE NOCASE UNIQUE");
    case ColumnKind::Text:
    case ColumnKind::Memo:
        return QStringLiteral("TEXT COLLATE NOCASE");
    default:
        return DeclaredTypeName(kind);
    }
}

} // namespace

QString DeclaredTypeName(ColumnKind kind) {
    switch (kind) {
    case ColumnKind::Key:
    case ColumnKind::Long:
        return QStringLiteral("INTEGER");
    case ColumnKind::Double:
        return QStringLiteral("DOUBLE");
    case ColumnKind::Currency:
        return QStringLiteral("CURRENCY");
    case ColumnKind::DateTime:
        return QStringLiteral("DATETIME");
    case ColumnKind::YesNo:
        return QStringLiteral("BOOLEAN");
    case ColumnKind::Binary:
        return QStringLiteral("BLOB");
    default:
        return QStringLiteral("TEXT");
    }
}

SchemaStep KeyedNamesStep(const QList<KeyedName>& names, const QStringList& dropped) {
    SchemaStep step;
    step.tables.append({QString::fromLatin1(kNameKeysTable), {{QStringLiteral("Fold"), ColumnKind::Text}}});
    for (const QString& index : dropped)
        step.statements.append(QStringLiteral("DROP INDEX IF EXISTS %1").arg(QuoteName(index)));
    for (const KeyedName& n : names) {
        const QString key = KeyColumn(n.column);
        step.columns.append({n.table, {key, ColumnKind::Text}});
        const QString suffix = n.table + QLatin1Char('_') + key;
        step.statements.append(
            QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                .arg(QuoteName(QStringLiteral("idx_") + suffix), QuoteName(n.table), QuoteName(key)));
        // This program writes the key with the name; another program knows nothing of keys.
        step.statements.append(
            QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 WHEN NEW.%4 IS OLD.%4 AND NEW.%2 IS "
                           "NOT OLD.%2 BEGIN UPDATE %3 SET %4 = NULL WHERE rowid = NEW.rowid; END")
                .arg(QuoteName(QStringLiteral("trg_") + suffix), QuoteName(n.column), QuoteName(n.table),
                     QuoteName(key)));
    }
    return step;
}

QString CreateTableSql(const TableDef& table) {
    QStringList columns;
    for (const ColumnDef& c : table.columns)
        columns.append(QuoteName(c.name) + QLatin1Char(' ') + declaration(c.kind));
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(QuoteName(table.name), columns.join(QStringLiteral(", ")));
}

namespace {

// The schema version SQLite keeps at byte 60 of a database file's header, read without
// opening the file as a database (opening may already change it: the journal mode).
// Nothing when the file is missing, empty or no database; opening then says why.
std::optional<int> headerVersion(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header = f.read(100);
    if (header.size() < 100 || !header.startsWith("SQLite format 3"))
        return std::nullopt;
    return qFromBigEndian<qint32>(header.constData() + 60);
}

// The version a file holds, read without writing a byte of it, its WAL or its -shm.
std::optional<int> storedVersion(const QString& file) {
    const std::optional<int> header = headerVersion(file);
    if (!header || !QFileInfo::exists(file + QStringLiteral("-wal")))
        return header;
    return WalUserVersion(file).value_or(*header);
}

long long number(Connection& conn, const QString& sql) {
    Recordset rs;
    rs.Open(sql, conn);
    return rs.Fields(0).Value().ToLong();
}

int fileVersion(Connection& conn) {
    return int(number(conn, QStringLiteral("SELECT user_version FROM pragma_user_version")));
}

// Tells the refusal of a newer file from other failures of its number (IsNewerFile).
const QString kNewerFileSource = QStringLiteral("Schema version");

DbError newerFile(const QString& file, int version, const SchemaDef& schema) {
    return DbError(kGeneralFailure,
                   QStringLiteral("The database file '%1' was made by a newer version of the program "
                                  "(schema version %2; this version reads up to %3). It has been left "
                                  "unchanged.")
                       .arg(file)
                       .arg(version)
                       .arg(schema.Version()),
                   kNewerFileSource);
}

void runStep(Connection& conn, const SchemaStep& step) {
    for (const TableDef& t : step.tables)
        conn.Execute(CreateTableSql(t));
    for (const AddedColumn& c : step.columns)
        conn.Execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                         .arg(QuoteName(c.table), QuoteName(c.column.name), declaration(c.column.kind)));
    for (const ViewDef& v : step.views) {
        conn.Execute(QStringLiteral("DROP VIEW IF EXISTS %1").arg(QuoteName(v.name)));
        conn.Execute(QStringLiteral("CREATE VIEW %1 AS %2").arg(QuoteName(v.name), v.select));
    }
    for (const SeedRow& row : step.rows) {
        QStringList names;
        for (const QString& c : row.columns)
            names.append(QuoteName(c));
        conn.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(QuoteName(row.table), names.join(QLatin1Char(',')),
                              QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                     row.values);
    }
    if (step.mend)
        step.mend(conn);
    for (const QString& statement : step.statements)
        conn.Execute(statement);
}

// Inside the caller's transaction: runs the steps after `version` (0: an empty file,
// which gets the first version too) and stamps the schema's version.
void bringUpToDate(Connection& conn, int version, const SchemaDef& schema) {
    if (version == 0)
        runStep(conn, {schema.tables, {}, schema.views, schema.rows, {}});
    for (qsizetype i = qMax(version - 1, 0); i < schema.steps.size(); ++i)
        runStep(conn, schema.steps[i]);
    KeyNames(conn, schema);
    conn.Execute(QStringLiteral("PRAGMA user_version = %1").arg(schema.Version()));
}

// Opens `conn` through `open` on the existing `file` and upgrades it; raises DbError.
void openAndUpgrade(Connection& conn, const QString& file, const std::function<void()>& open,
                    const SchemaDef& schema) {
    if (const std::optional<int> v = storedVersion(file); v && *v > schema.Version())
        throw newerFile(file, *v, schema);
    open();
    const int seen = fileVersion(conn);
    if (seen == schema.Version()) {
        KeyNames(conn, schema);
        return;
    }
    if (seen > schema.Version())
        throw newerFile(file, seen, schema);
    // Read again under the write lock: another program may have upgraded it meanwhile.
    Transaction tx(conn, Transaction::Immediate);
    const int version = fileVersion(conn);
    if (version > schema.Version())
        throw newerFile(file, version, schema);
    if (version == schema.Version()) {
        KeyNames(conn, schema);
        tx.Commit();
        return;
    }
    if (version < 0 ||
        (version == 0 && number(conn, QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) != 0))
        throw DbError(
            kGeneralFailure,
            QStringLiteral("The file '%1' was not made by this program (it holds tables but no schema "
                           "version). It has been left unchanged.")
                .arg(file));
    bringUpToDate(conn, version, schema);
    tx.Commit();
}

bool openChecked(Connection& conn, const QString& file, const std::function<void()>& open,
                 const SchemaDef& schema, rt::ErrorInfo* error) {
    const bool wasOpen = conn.State() == adStateOpen;
    try {
        openAndUpgrade(conn, file, open, schema);
        conn.SetSchema(schema);
        return true;
    } catch (const DbError& e) {
        if (!wasOpen)
            conn.Close();
        if (error)
            *error = e.Info();
    }
    return false;
}

enum class Made { Created, AlreadyThere, Failed };

// Moves the finished temporary file to `file` unless a file of that name exists. A hard
// link never replaces a name; where the file system has none, a rename that refuses to
// replace does the same.
Made placeNew(const QString& temp, const QString& file, rt::ErrorInfo* error) {
    const QByteArray from = QFile::encodeName(temp);
    const QByteArray to = QFile::encodeName(file);
    if (::link(from.constData(), to.constData()) == 0)
        return Made::Created;
    int err = errno;
    if (err != EEXIST) {
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return Made::Created;
        err = errno;
    }
    if (err == EEXIST)
        return Made::AlreadyThere;
    rt::Fail(error, QStringLiteral("Could not put the new database file in place as '%1': %2")
                        .arg(file, QString::fromLocal8Bit(std::strerror(err))));
    return Made::Failed;
}

// Builds the whole file under a temporary name beside `file`, then puts it in place.
Made createNew(const QString& file, const SchemaDef& schema, rt::ErrorInfo* error) {
    const QFileInfo info(file);
    if (!rt::MakeOwnerOnlyPath(info.absolutePath())) {
        rt::Fail(error, QStringLiteral("Could not create the folder '%1'.").arg(info.absolutePath()));
        return Made::Failed;
    }
    // mkstemp makes the file readable by its owner only; SQLite gives the -wal and
    // -shm files the same permissions.
    QByteArray name = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                        QStringLiteral(".new-XXXXXX"));
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        rt::Fail(error, QStringLiteral("Could not create a file in '%1'.").arg(info.absolutePath()));
        return Made::Failed;
    }
    ::close(fd);
    const QString temp = QFile::decodeName(name);
    Made made = Made::Failed;
    try {
        Connection conn;
        conn.OpenOrCreate(temp);
        Transaction tx(conn, Transaction::Immediate);
        bringUpToDate(conn, 0, schema);
        tx.Commit();
        // Closing the last connection folds the WAL into the file and removes it.
        conn.Close();
        made = placeNew(temp, file, error);
    } catch (const DbError& e) {
        if (error)
            *error = e.Info();
    }
    // Only the temporary name is removed: once linked, the file lives on under `file`.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(temp + QLatin1String(suffix));
    return made;
}

} // namespace

bool IsNewerFile(const rt::ErrorInfo& error) {
    return error.number == kGeneralFailure && error.source == kNewerFileSource;
}

bool OpenDatabase(Connection& conn, const QString& connectionString, const SchemaDef& schema,
                  rt::ErrorInfo* error) {
    return openChecked(
        conn, DataSourcePath(connectionString), [&] { conn.Open(connectionString); }, schema, error);
}

bool CreateDatabase(const QString& path, const SchemaDef& schema, rt::ErrorInfo* error) {
    const QString file = rt::ResolvePath(path);
    if (!QFileInfo::exists(file)) {
        const Made made = createNew(file, schema, error);
        if (made != Made::AlreadyThere)
            return made == Made::Created;
    }
    // The file was there, or another program made it first: open and check it. (Should it
    // vanish meanwhile, it is made again empty and filled under SQLite's write lock.)
    Connection conn;
    rt::ErrorInfo why;
    if (openChecked(
            conn, file, [&] { conn.OpenOrCreate(file); }, schema, &why))
        return true;
    if (error)
        *error = why;
    return false;
}

} // namespace db
