#include "platform/db/Connection.h"

#include "platform/db/DbError.h"
#include "platform/db/JetSql.h"
#include "platform/db/NameCompare.h"
#include "platform/db/OpenConnections.h"
#include "platform/db/Quote.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/EndProgram.h"
#include "platform/runtime/OwnerOnly.h"
#include "platform/runtime/VbFormat.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <cstdlib>
#include <fcntl.h>
#include <list>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <unistd.h>
#include <vector>

namespace db {

namespace {

constexpr int kBusyTimeoutMs = 5000;
// How long the checkpoint at the program's end waits for another copy's write, or for its read
// of an older state of the file, to finish. Both last milliseconds in a running program.
constexpr int kEndCheckpointWaitMs = 1000;

// SQLite maps a file's -shm once per process and shares that mapping among the process's
// connections to the file. A reader that maps it read-only (WalUserVersion) holds this
// exclusively; an opening holds it shared until its connection has mapped the -shm for
// writing. Otherwise a connection opened meanwhile would join the read-only mapping and
// could never write.
std::shared_mutex shmMapping;

std::mutex openMutex;
std::vector<detail::ConnectionImpl*>& openConnections() {
    static std::vector<detail::ConnectionImpl*> open;
    return open;
}

QString dataSourceOf(const QString& connectionString) {
    if (!connectionString.contains(QLatin1Char('=')))
        return connectionString.trimmed();
    const QStringList parts = connectionString.split(QLatin1Char(';'));
    for (const QString& part : parts) {
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq > 0 && part.left(eq).trimmed().compare(QLatin1String("Data Source"), Qt::CaseInsensitive) == 0)
            return part.mid(eq + 1).trimmed();
    }
    return QString();
}

QString valueText(sqlite3_value* v) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

// like(pattern, text [, escape]): X LIKE Y calls like(Y, X).
void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    QChar escape;
    if (argc == 3) {
        const QString e = valueText(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e.at(0);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    const int textBytes = sqlite3_value_bytes(argv[1]);
    const auto* pattern = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int patternBytes = sqlite3_value_bytes(argv[0]);
    sqlite3_result_int(ctx, JetLikeUtf8(text, textBytes, pattern, patternBytes, escape) ? 1 : 0);
}

void cdateFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    QDateTime date;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        date = SerialToDate(sqlite3_value_double(argv[0]));
        break;
    case SQLITE_TEXT:
        date = rt::ParseDate(valueText(argv[0]).trimmed());
        break;
    default:
        break;
    }
    if (!date.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArray text = detail::StoredDateText(date).toUtf8();
    sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

void openFile(detail::ConnectionImpl& d, const QString& path, bool create) {
    if (d.db)
        throw DbError(kGeneralFailure, QStringLiteral("The connection is already open."));
    if (path.isEmpty())
        throw DbError(kGeneralFailure, QStringLiteral("No database file was named."));
    const QString file = rt::ResolvePath(path);
    if (QFileInfo(file).isDir())
        throw DbError(kGeneralFailure, QStringLiteral("'%1' is a folder, not a database file.").arg(file));
    if (!QFileInfo(file).isFile()) {
        if (!create)
            throw DbError(kGeneralFailure, QStringLiteral("Could not find file '%1'.").arg(file));
        rt::MakeOwnerOnlyPath(QFileInfo(file).absolutePath());
        // SQLite gives its -wal and -shm files the database file's permissions.
        const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0)
            throw DbError(kGeneralFailure, QStringLiteral("Could not create file '%1'.").arg(file));
        ::close(fd);
    }
    sqlite3* db = nullptr;
    std::shared_lock mapping(shmMapping);
    int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    try {
        if (rc != SQLITE_OK)
            detail::ThrowSqlite(db, rc);
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // Reads the file, so its WAL is opened and the -shm mapped here.
        detail::Exec(db, "PRAGMA journal_mode=WAL");
        mapping.unlock();
        detail::Exec(db, "PRAGMA foreign_keys=ON");
        for (int args : {2, 3}) {
            rc = sqlite3_create_function(db, "like", args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                         likeFunction, nullptr, nullptr);
            if (rc != SQLITE_OK)
                detail::ThrowSqlite(db, rc);
        }
        rc = sqlite3_create_function(db, "CDate", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                     cdateFunction, nullptr, nullptr);
        if (rc != SQLITE_OK)
            detail::ThrowSqlite(db, rc);
    } catch (const DbError& e) {
        sqlite3_close_v2(db);
        // Whatever went wrong, the file could not be opened.
        throw DbError(kGeneralFailure, QStringLiteral("Cannot open '%1': %2").arg(file, e.description));
    }
    d.db = db;
    d.path = file;
    d.openedBy = ::getpid();
    detail::AddOpen(&d);
    // Whatever way the program ends, its files are closed whole first: by its own end, by the
    // return from main, or by exit() (which Qt calls when the display goes away).
    static std::once_flag closedAtEnd;
    std::call_once(closedAtEnd, [] {
        rt::AtEndProgram(CloseAllConnections);
        std::atexit(CloseAllConnections);
    });
}

// The key `name` keeps of `value`: "" for Null, never Null itself (a Null key is one not made).
QString keyOf(const KeyedName& name, const Variant& value) {
    const QString key = value.IsNull() ? QString() : NameKey(value.Text().mid(name.codeAt));
    return key.isNull() ? QStringLiteral("") : key;
}

long long dataVersion(sqlite3* db) {
    detail::Statement st(db, QStringLiteral("PRAGMA data_version"));
    return st.Step() ? st.Value(0, FieldType::Integer).ToLong() : -1;
}

// Runs `write` in a transaction of its own, or inside the caller's.
template <class Write> void inTransaction(sqlite3* db, const Write& write) {
    const bool nested = !sqlite3_get_autocommit(db);
    detail::Exec(db, nested ? "SAVEPOINT veltora_keys" : "BEGIN IMMEDIATE");
    try {
        write();
        detail::Exec(db, nested ? "RELEASE veltora_keys" : "COMMIT");
    } catch (...) {
        sqlite3_exec(db, nested ? "ROLLBACK TO veltora_keys; RELEASE veltora_keys" : "ROLLBACK", nullptr,
                     nullptr, nullptr);
        throw;
    }
}

// Whether a row of `names` has no key.
bool anyUnkeyed(sqlite3* db, const QList<KeyedName>& names) {
    for (const KeyedName& n : names) {
        detail::Statement st(db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 IS NULL LIMIT 1")
                                     .arg(QuoteName(n.table), QuoteName(KeyColumn(n.column))));
        if (st.Step())
            return true;
    }
    return false;
}

// Keys every row of `names` (of the tables `only`, unless empty) that has no key; returns how
// many rows it keyed.
long long keyUnkeyed(sqlite3* db, const QList<KeyedName>& names, const QStringList& only = {}) {
    long long keyed = 0;
    for (const KeyedName& n : names) {
        if (!only.isEmpty() && !only.contains(n.table, Qt::CaseInsensitive))
            continue;
        const QString key = QuoteName(KeyColumn(n.column));
        // Read whole first: each key written takes its row out of the index being read.
        QList<std::pair<long long, Variant>> rows;
        detail::Statement unkeyed(db, QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 IS NULL")
                                          .arg(QuoteName(n.column), QuoteName(n.table), key));
        while (unkeyed.Step())
            rows.append({unkeyed.Value(0, FieldType::Integer).ToLong(), unkeyed.Value(1, FieldType::Text)});
        if (rows.isEmpty())
            continue;
        detail::Statement write(
            db, QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(QuoteName(n.table), key));
        for (const auto& [rowid, value] : rows) {
            write.Bind({keyOf(n, value), rowid});
            write.Step();
            write.Reset();
        }
        keyed += rows.size();
    }
    return keyed;
}

// The tables a plain statement writes rows to, as SQLite's update hook names them.
void noteWritten(void* tables, int op, const char*, const char* table, sqlite3_int64) {
    auto& written = *static_cast<QStringList*>(tables);
    if (op == SQLITE_DELETE)
        return;
    const QString name = QString::fromUtf8(table);
    if (!written.contains(name))
        written.append(name);
}

} // namespace

void KeyNames(Connection& conn, const SchemaDef& schema) {
    if (schema.keyedNames.isEmpty())
        return;
    sqlite3* db = conn.d->handle();
    const QString fold = NameFold();
    const QString table = QuoteName(QString::fromLatin1(kNameKeysTable));
    bool refold = true;
    {
        detail::Statement stored(db, QStringLiteral("SELECT Fold FROM %1").arg(table));
        refold = !stored.Step() || stored.Value(0, FieldType::Text).Text() != fold;
    }
    if (!refold && !anyUnkeyed(db, schema.keyedNames))
        return;
    inTransaction(db, [&] {
        if (refold) {
            for (const KeyedName& n : schema.keyedNames)
                detail::Exec(db, QStringLiteral("UPDATE %1 SET %2 = NULL")
                                     .arg(QuoteName(n.table), QuoteName(KeyColumn(n.column)))
                                     .toUtf8()
                                     .constData());
            detail::Exec(db, QStringLiteral("DELETE FROM %1").arg(table).toUtf8().constData());
            detail::Statement stamp(db, QStringLiteral("INSERT INTO %1 (Fold) VALUES (?)").arg(table));
            stamp.Bind({fold});
            stamp.Step();
        }
        keyUnkeyed(db, schema.keyedNames);
    });
}

namespace detail {

void AddOpen(ConnectionImpl* connection) {
    const std::lock_guard lock(openMutex);
    openConnections().push_back(connection);
}

void RemoveOpen(ConnectionImpl* connection) {
    const std::lock_guard lock(openMutex);
    std::erase(openConnections(), connection);
}

QString ConnectionImpl::translate(const QString& sql) {
    return TranslateJet(sql, [this](const QString& name) {
        if (!textColumnsKnown) {
            // A name is text when every table that has it declares it text.
            QHash<QString, bool> isText;
            Statement tables(handle(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
            while (tables.Step()) {
                Statement info(db, QStringLiteral("SELECT name, type FROM pragma_table_info(?)"));
                info.Bind({tables.Value(0, FieldType::Text)});
                while (info.Step()) {
                    const QString column = info.Value(0, FieldType::Text).Text().toLower();
                    const bool text =
                        FieldTypeOfDecl(info.Value(1, FieldType::Text).Text()) == FieldType::Text;
                    isText[column] = isText.value(column, true) && text;
                }
            }
            textColumns.clear();
            for (auto it = isText.cbegin(); it != isText.cend(); ++it)
                if (it.value())
                    textColumns.insert(it.key());
            textColumnsKnown = true;
        }
        return textColumns.contains(name.toLower());
    });
}

void ConnectionImpl::checkWrite(const QString& table, QList<WrittenCell>& cells) const {
    if (!schema)
        return;
    // A code of a relation is stored without the blanks around it, as it is compared.
    for (WrittenCell& c : cells)
        if (c.value.Kind() == VariantKind::Text && IsRelationCode(*schema, table, c.column))
            c.value = c.value.Text().trimmed();
    rt::ErrorInfo refusal;
    if (schema->writeCheck && !schema->writeCheck(*schema, table, cells, refusal))
        throw DbError(refusal.number, refusal.description);
}

const KeyedName* ConnectionImpl::keyedName(const QString& table, const QString& column) const {
    if (schema)
        for (const KeyedName& n : schema->keyedNames)
            if (n.table.compare(table, Qt::CaseInsensitive) == 0 &&
                n.column.compare(column, Qt::CaseInsensitive) == 0)
                return &n;
    return nullptr;
}

bool ConnectionImpl::isKeyColumn(const QString& table, const QString& column) const {
    if (schema)
        for (const KeyedName& n : schema->keyedNames)
            if (n.table.compare(table, Qt::CaseInsensitive) == 0 &&
                KeyColumn(n.column).compare(column, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

QList<WrittenCell> ConnectionImpl::keyCells(const QString& table, const QList<WrittenCell>& cells) const {
    QList<WrittenCell> out;
    for (const WrittenCell& c : cells)
        if (const KeyedName* n = keyedName(table, c.column))
            out.append({KeyColumn(n->column), keyOf(*n, c.value)});
    return out;
}

void ConnectionImpl::keyOthersNames() {
    if (!schema || schema->keyedNames.isEmpty())
        return;
    const long long version = dataVersion(handle());
    if (version == keyedVersion)
        return;
    long long keyed = 0;
    if (anyUnkeyed(db, schema->keyedNames))
        inTransaction(db, [&] { keyed = keyUnkeyed(db, schema->keyedNames); });
    // Keys made inside a write that is then undone are looked for again.
    keyedVersion = keyed == 0 ? version : -1;
}

} // namespace detail

QString DataSourcePath(const QString& connectionString) {
    const QString path = dataSourceOf(connectionString);
    return path.isEmpty() ? path : rt::ResolvePath(path);
}

std::optional<int> WalUserVersion(const QString& file) {
    // A read-only connection that does not checkpoint when it closes, with an existing
    // -shm mapped read-only: the first connection to map it for writing would reset and
    // rebuild it. (Without one, SQLite makes one beside the file, as any opening would.)
    QByteArray uri = "file:" + QFile::encodeName(file).toPercentEncoding("/");
    if (QFileInfo::exists(file + QStringLiteral("-shm")))
        uri += "?readonly_shm=1";
    const std::unique_lock mapping(shmMapping);
    sqlite3* db = nullptr;
    std::optional<int> version;
    if (sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            version = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return version;
}

void CloseAllConnections() {
    std::vector<detail::ConnectionImpl*> open;
    {
        const std::lock_guard lock(openMutex);
        open = openConnections();
    }
    for (detail::ConnectionImpl* c : open) {
        // A connection a forked process inherited is its parent's: SQLite's handles do not cross
        // a fork, and a close here would act on locks only the parent holds.
        if (c->openedBy != ::getpid())
            continue;
        // A statement left prepared would keep the handle open past its close.
        while (sqlite3_stmt* st = sqlite3_next_stmt(c->db, nullptr))
            sqlite3_finalize(st);
        // SQLite folds the WAL into the file only when the last connection of all processes
        // closes it, so while another copy of the program runs this copy's changes would stay in
        // the -wal, which a copy of the file alone lacks. The checkpoint copies every committed
        // page into the file itself once no other copy is writing and none reads an older state
        // of it. It waits at most kEndCheckpointWaitMs for that; past it (another copy's long
        // read) it copies what no reader still needs and gives up. Nothing is lost either way:
        // what it leaves stays committed in the -wal, for the next checkpoint (at the latest when
        // the last copy closes the file). A failure changes nothing, so it is not reported.
        sqlite3_busy_timeout(c->db, kEndCheckpointWaitMs);
        sqlite3_wal_checkpoint_v2(c->db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
        c->close();
    }
}

bool AnyWriteTransaction() {
    const std::lock_guard lock(openMutex);
    for (const detail::ConnectionImpl* c : openConnections())
        if (sqlite3_txn_state(c->db, nullptr) == SQLITE_TXN_WRITE)
            return true;
    return false;
}

Connection::Connection() : d(std::make_shared<detail::ConnectionImpl>()) {}

void Connection::Open(const QString& connectionString) {
    openFile(*d, dataSourceOf(connectionString), false);
}

void Connection::OpenOrCreate(const QString& path) {
    openFile(*d, path, true);
}

void Connection::Close() {
    d->close();
}

int Connection::State() const {
    return d->db ? adStateOpen : adStateClosed;
}

QString Connection::DataSource() const {
    return d->path;
}

long long Connection::Execute(const QString& sql, const QList<Variant>& params) {
    sqlite3* db = d->handle();
    detail::Statement st(db, d->translate(sql));
    st.Bind(params);
    // The rows such a statement writes get their names' keys at once, as a write through Update
    // gives them.
    QStringList written;
    const bool keyed = d->schema && !d->schema->keyedNames.isEmpty() && !st.ReadOnly();
    if (keyed)
        sqlite3_update_hook(db, &noteWritten, &written);
    try {
        while (st.Step()) {
        }
    } catch (const DbError&) {
        if (keyed)
            sqlite3_update_hook(db, nullptr, nullptr);
        throw;
    }
    if (keyed)
        sqlite3_update_hook(db, nullptr, nullptr);
    const long long changed = st.ReadOnly() ? 0 : sqlite3_changes64(db);
    const QString head = sql.trimmed().left(6).toUpper();
    if (head == QLatin1String("CREATE") || head.startsWith(QLatin1String("ALTER")) ||
        head.startsWith(QLatin1String("DROP")))
        d->forgetSchema();
    bool unkeyed = false;
    for (const KeyedName& n : keyed ? d->schema->keyedNames : QList<KeyedName>())
        unkeyed = unkeyed || written.contains(n.table, Qt::CaseInsensitive);
    if (unkeyed)
        inTransaction(db, [&] { keyUnkeyed(db, d->schema->keyedNames, written); });
    return changed;
}

namespace {

// The cells checked, then converted for their columns as a field assignment converts them.
QList<WrittenCell> checkedCells(const Connection& conn, detail::ConnectionImpl& d, const QString& table,
                                const QList<WrittenCell>& cells) {
    if (cells.isEmpty())
        throw DbError(kWrongArguments, QStringLiteral("No column was given to write."));
    QList<WrittenCell> out;
    for (const WrittenCell& c : cells)
        if (!d.isKeyColumn(table, c.column))
            out.append(c);
    d.checkWrite(table, out);
    for (WrittenCell& c : out) {
        FieldType type = FieldType::Empty;
        try {
            type = conn.ColumnType(table, c.column);
        } catch (const DbError&) {
            // An unknown column: the statement itself reports it.
        }
        c.value = ConvertForColumn(c.value, type);
    }
    return out + d.keyCells(table, out);
}

} // namespace

long long Connection::Update(const QString& table, const QList<WrittenCell>& cells, const QString& where,
                             const QList<Variant>& params) {
    return updateRows(table, cells, where.trimmed().isEmpty() ? QString() : d->translate(where), params);
}

long long Connection::updateRows(const QString& table, const QList<WrittenCell>& cells, const QString& where,
                                 const QList<Variant>& params) {
    const QList<WrittenCell> checked = checkedCells(*this, *d, table, cells);
    QStringList sets;
    QList<Variant> values;
    for (const WrittenCell& c : checked) {
        sets.append(QuoteName(c.column) + QStringLiteral(" = ?"));
        values.append(c.value);
    }
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2 %3").arg(QuoteName(table), sets.join(QStringLiteral(", ")), where);
    return writeRelated(table, checked, false, where, params, [&] {
        sqlite3* db = d->handle();
        detail::Statement st(db, sql);
        st.Bind(values + params);
        st.Step();
        return static_cast<long long>(sqlite3_changes64(db));
    });
}

long long Connection::Insert(const QString& table, const QList<WrittenCell>& cells) {
    const QList<WrittenCell> checked = checkedCells(*this, *d, table, cells);
    QStringList names;
    QStringList marks;
    QList<Variant> values;
    for (const WrittenCell& c : checked) {
        names.append(QuoteName(c.column));
        marks.append(QStringLiteral("?"));
        values.append(c.value);
    }
    return writeRelated(table, checked, true, QString(), {}, [&] {
        sqlite3* db = d->handle();
        detail::Statement st(
            db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(QuoteName(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        st.Bind(values);
        st.Step();
        return static_cast<long long>(sqlite3_changes64(db));
    });
}

namespace {

// How many rows using a record a refusal names.
constexpr int kUsersNamed = 3;

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Two codes of a relation compare as names do (SameName).
bool sameCode(const QString& a, const QString& b) {
    return SameName(a, b);
}

// A relation's column as its codes are compared in SQL: by their keys, which the files index.
QString codeSql(const QString& column) {
    return QuoteName(KeyColumn(column));
}

// The code a value names a row by; empty for Null.
QString codeOf(const Variant& value) {
    return value.IsNull() ? QString() : value.Text();
}

const WrittenCell* cellOf(const QList<WrittenCell>& cells, const QString& column) {
    for (const WrittenCell& c : cells)
        if (sameName(c.column, column))
            return &c;
    return nullptr;
}

bool acrossFiles(const Relation& r) {
    return !r.file.isEmpty() || !r.parentFile.isEmpty();
}

// Whether the connection is open on the program file `name`.
bool isFile(const detail::ConnectionImpl& d, const QString& name) {
    return !d.path.isEmpty() && !name.isEmpty() && rt::SamePath(d.path, name);
}

// Whether the connection keeps the relation's using side (the rows of `table`) and its
// parent side (the rows of `parent`): both within one file, one across files.
bool keepsUsers(const detail::ConnectionImpl& d, const Relation& r) {
    return !acrossFiles(r) || isFile(d, r.file);
}
bool keepsParent(const detail::ConnectionImpl& d, const Relation& r) {
    return !acrossFiles(r) || isFile(d, r.parentFile);
}

// The code a relation's column holds, as it is compared in SQL: its key keeps the code alone.
QString codeSql(const Relation& r) {
    return codeSql(r.column);
}

// The other program files a write or a delete reads for its relations across files, each
// opened once. One read under its write lock keeps that lock until the holder goes, after
// the caller has committed: no row of it can come to use a record the caller deletes. A
// file that is not there holds no rows.
class OtherFiles {
public:
    OtherFiles() = default;
    OtherFiles(const OtherFiles&) = delete;
    OtherFiles& operator=(const OtherFiles&) = delete;
    ~OtherFiles() {
        for (const Open& f : m_open) {
            if (f.locked)
                sqlite3_exec(f.db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close_v2(f.db);
        }
    }

    // The file `name`, under its write lock when `locked`; nullptr when it is not there.
    sqlite3* Get(const QString& name, bool locked) {
        const QString path = rt::ResolvePath(name);
        Open* found = nullptr;
        for (Open& f : m_open)
            if (rt::SamePath(f.path, path))
                found = &f;
        if (!found) {
            if (!QFileInfo(path).isFile())
                return nullptr;
            sqlite3* db = nullptr;
            std::shared_lock mapping(shmMapping);
            int rc =
                sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            if (rc == SQLITE_OK) {
                sqlite3_busy_timeout(db, kBusyTimeoutMs);
                // Reads the file, so its -shm is mapped under the lock.
                rc = sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
            }
            mapping.unlock();
            if (rc != SQLITE_OK) {
                sqlite3_close_v2(db);
                throw DbError(kGeneralFailure, QStringLiteral("Cannot open '%1'.").arg(path));
            }
            m_open.push_back({path, db, false});
            found = &m_open.back();
        }
        if (locked && !found->locked) {
            detail::Exec(found->db, "BEGIN IMMEDIATE");
            found->locked = true;
        }
        return found->db;
    }

private:
    struct Open {
        QString path;
        sqlite3* db;
        bool locked;
    };
    std::list<Open> m_open;
};

// The rowid of a row of `table` other than the rows `except` that holds `code` in `column`;
// nothing when none does.
std::optional<long long> holder(sqlite3* db, const QString& table, const QString& column, const QString& code,
                                const QList<long long>& except = {}) {
    QString sql = QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ?").arg(QuoteName(table), codeSql(column));
    QList<Variant> params = {NameKey(code)};
    if (!except.isEmpty()) {
        QStringList marks;
        for (long long rowid : except) {
            marks.append(QStringLiteral("?"));
            params.append(rowid);
        }
        sql += QStringLiteral(" AND rowid NOT IN (%1)").arg(marks.join(QLatin1Char(',')));
    }
    detail::Statement st(db, sql + QStringLiteral(" LIMIT 1"));
    st.Bind(params);
    if (st.Step())
        return st.Value(0, FieldType::Integer).ToLong();
    // A row another program wrote has no key until it is keyed: its name is compared here.
    detail::Statement unkeyed(db, QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 IS NULL")
                                      .arg(QuoteName(column), QuoteName(table), codeSql(column)));
    while (unkeyed.Step()) {
        const long long rowid = unkeyed.Value(0, FieldType::Integer).ToLong();
        if (!except.contains(rowid) && SameName(codeOf(unkeyed.Value(1, FieldType::Text)), code))
            return rowid;
    }
    return std::nullopt;
}

// Whether a row of `table` other than the rows `except` holds `code` in `column`.
bool holds(sqlite3* db, const QString& table, const QString& column, const QString& code,
           const QList<long long>& except = {}) {
    return holder(db, table, column, code, except).has_value();
}

// Whether writing `cells` to `table` touches a relation: a code it must check, or a code
// others may use.
bool touchesRelations(const detail::ConnectionImpl& d, const SchemaDef& schema, const QString& table,
                      const QList<WrittenCell>& cells) {
    for (const Relation& r : schema.relations)
        if ((sameName(r.table, table) && !r.freeText && r.lineField < 0 && cellOf(cells, r.column) &&
             keepsUsers(d, r)) ||
            (sameName(r.parent, table) && cellOf(cells, r.parentColumn) && keepsParent(d, r)))
            return true;
    return false;
}

// How the rows of a relation's table are named: "1 payment", "2 payments", or by the table.
QString countOf(const Relation& r, long long n) {
    if (n == 1)
        return QStringLiteral("1 ") + (r.noun.isEmpty() ? QStringLiteral("row of ") + r.table : r.noun);
    return QString::number(n) + QLatin1Char(' ') +
           (r.nouns.isEmpty() ? QStringLiteral("rows of ") + r.table : r.nouns);
}

// What uses the rows of `table` that `where` selects, one line a relation ("2 jobs (J-1,
// J-2) use this record"); empty when nothing does. A row naming a code that a row of `table`
// outside them holds too is that row's. A relation across files reads the other file under
// its write lock (`others`).
QString usersOf(const detail::ConnectionImpl& d, const SchemaDef& schema, const QString& table,
                const QString& where, const QList<Variant>& params, OtherFiles& others,
                const QString& parentColumn = QString()) {
    sqlite3* db = d.handle();
    QStringList lines;
    for (const Relation& r : schema.relations) {
        if (!sameName(r.parent, table) || r.lineField >= 0 || !keepsParent(d, r) ||
            (!parentColumn.isEmpty() && !sameName(r.parentColumn, parentColumn)))
            continue;
        const QString code = codeSql(r);
        // The statement tail selecting the using rows, where they are, and its values.
        sqlite3* on = db;
        QString using_;
        QList<Variant> values;
        if (!acrossFiles(r)) {
            // The keys, which are indexed, find the rows.
            using_ = QStringLiteral("FROM %1 WHERE %2 IN (SELECT %3 FROM %4 %5) AND %2 <> '' AND %2 NOT IN "
                                    "(SELECT %3 FROM %4 WHERE %3 IS NOT NULL AND rowid NOT IN (SELECT rowid "
                                    "FROM %4 %5))")
                         .arg(QuoteName(r.table), code, codeSql(r.parentColumn), QuoteName(r.parent), where);
            values = params + params;
        } else {
            QList<long long> rowids;
            QStringList codes;
            detail::Statement selected(db, QStringLiteral("SELECT rowid, %1 FROM %2 %3")
                                               .arg(QuoteName(r.parentColumn), QuoteName(r.parent), where));
            selected.Bind(params);
            while (selected.Step()) {
                rowids.append(selected.Value(0, FieldType::Integer).ToLong());
                if (const QString c = codeOf(selected.Value(1, FieldType::Text)).trimmed(); !c.isEmpty())
                    codes.append(c);
            }
            for (const QString& c : codes)
                if (!holds(db, r.parent, r.parentColumn, c, rowids))
                    values.append(NameKey(c));
            if (values.isEmpty() || !(on = others.Get(r.file, true)))
                continue;
            // Rows another program wrote there are keyed under the lock, undone with it.
            keyUnkeyed(on, {{r.table, r.column, r.codeAt}});
            using_ = QStringLiteral("FROM %1 WHERE %2 IN (%3)")
                         .arg(QuoteName(r.table), code,
                              QStringList(values.size(), QStringLiteral("?")).join(QLatin1Char(',')));
        }
        detail::Statement count(on, QStringLiteral("SELECT COUNT(*) ") + using_);
        count.Bind(values);
        const long long n = count.Step() ? count.Value(0, FieldType::Integer).ToLong() : 0;
        if (n == 0)
            continue;
        const QString label = r.labelDate.isEmpty()
                                  ? QuoteName(r.label)
                                  : QuoteName(r.labelDate) + QStringLiteral(", ") + QuoteName(r.label);
        detail::Statement named(
            on, QStringLiteral("SELECT ") + label + QLatin1Char(' ') + using_ + QStringLiteral(" ORDER BY ") +
                    (r.labelDate.isEmpty() ? QStringLiteral("1") : QStringLiteral("1, 2")) +
                    QStringLiteral(" LIMIT ") + QString::number(kUsersNamed));
        named.Bind(values);
        QStringList names;
        while (named.Step()) {
            QString name = named.Value(r.labelDate.isEmpty() ? 0 : 1, FieldType::Text).Text().trimmed();
            if (!r.labelDate.isEmpty()) {
                const QDate day =
                    QDate::fromString(named.Value(0, FieldType::Text).Text().left(10), Qt::ISODate);
                if (day.isValid())
                    name = (rt::FormatDate(day, QStringLiteral("dd-MMM-yyyy")) + QLatin1Char(' ') + name)
                               .trimmed();
            }
            if (!name.isEmpty())
                names.append(name);
        }
        if (n > kUsersNamed)
            names.append(QStringLiteral("..."));
        const QString shown =
            names.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(names.join(QStringLiteral(", ")));
        lines.append(countOf(r, n) + shown +
                     (n == 1 ? QStringLiteral(" uses this record") : QStringLiteral(" use this record")));
    }
    return lines.join(QStringLiteral("\r\n"));
}

// Refuses a code written into a relation's column that names no row of its parent: a new
// row's code, or a changed one (a code written back as it was read is no new reference).
void checkParents(const detail::ConnectionImpl& d, const SchemaDef& schema, const QString& table,
                  const QList<WrittenCell>& cells, OtherFiles& others) {
    for (const Relation& r : schema.relations) {
        if (r.freeText || r.lineField >= 0 || !sameName(r.table, table) || !keepsUsers(d, r))
            continue;
        const WrittenCell* c = cellOf(cells, r.column);
        if (!c)
            continue;
        const QString code = codeOf(c->value).mid(r.codeAt);
        if (code.trimmed().isEmpty() ||
            (!c->asRead.IsNull() && sameCode(codeOf(c->asRead).mid(r.codeAt), code)))
            continue;
        bool awaited = false;
        for (const auto& [parent, awaitedCode] : d.awaited)
            awaited = awaited || (sameName(parent, r.parent) && sameCode(awaitedCode, code));
        // The parent's file is only read: its own deletes take this file's lock first.
        sqlite3* parents = acrossFiles(r) ? others.Get(r.parentFile, false) : d.handle();
        if (awaited || (parents && holds(parents, r.parent, r.parentColumn, code)))
            continue;
        throw DbError(kRelatedRecordMissing,
                      QStringLiteral("The %1 %2 has been deleted by another user, so this %3 cannot be "
                                     "saved for it.")
                          .arg(r.parentNoun.isEmpty() ? r.parent : r.parentNoun, code.trimmed(),
                               r.noun.isEmpty() ? QStringLiteral("record") : r.noun));
    }
}

// A code of a used row about to change: the rows of `relation` holding `from` are to hold
// `to`.
struct Rename {
    const Relation* relation;
    QString from;
    QString to;
};

struct Renames {
    QList<long long> rowids; // the rows written
    QList<Rename> renames;
};

// The codes the write of `cells` to the rows `where` selects changes, read before the write.
// A code blanked while rows use it is refused as a delete of the row would be.
Renames readRenames(const detail::ConnectionImpl& d, const SchemaDef& schema, const QString& table,
                    const QList<WrittenCell>& cells, const QString& where, const QList<Variant>& params,
                    OtherFiles& others) {
    sqlite3* db = d.handle();
    Renames out;
    for (const Relation& r : schema.relations) {
        const WrittenCell* c =
            sameName(r.parent, table) && keepsParent(d, r) ? cellOf(cells, r.parentColumn) : nullptr;
        if (!c)
            continue;
        const QString to = codeOf(c->value);
        detail::Statement st(db, QStringLiteral("SELECT rowid, %1 FROM %2 %3")
                                     .arg(QuoteName(r.parentColumn), QuoteName(table), where));
        st.Bind(params);
        while (st.Step()) {
            const long long rowid = st.Value(0, FieldType::Integer).ToLong();
            if (!out.rowids.contains(rowid))
                out.rowids.append(rowid);
            const QString from = codeOf(st.Value(1, FieldType::Text));
            if (from.trimmed().isEmpty() || from.trimmed() == to.trimmed())
                continue;
            bool known = false;
            for (const Rename& n : out.renames)
                known = known || (n.relation == &r && n.from == from);
            if (!known)
                out.renames.append({&r, from, to});
        }
    }
    for (const Rename& n : out.renames) {
        const Relation& r = *n.relation;
        // A code carried over stays used; one blanked, or one another file uses, is refused.
        if ((!n.to.trimmed().isEmpty() && !acrossFiles(r)) ||
            holds(db, r.parent, r.parentColumn, n.from, out.rowids))
            continue;
        const QString users = usersOf(d, schema, table, where, params, others, r.parentColumn);
        if (!users.isEmpty())
            throw InUseRefusal(users);
    }
    return out;
}

// Refuses a write that gives a row of `table` (a new one, or the rows `where` selects) a name
// that another row holds (SchemaDef::uniqueNames), naming that row. A row keeping its name is
// not refused, so a file already holding a name twice can still be written.
void checkNames(sqlite3* db, const SchemaDef& schema, const QString& table, const QList<WrittenCell>& cells,
                bool adding, const QString& where, const QList<Variant>& params) {
    for (const UniqueName& u : schema.uniqueNames) {
        const WrittenCell* c = sameName(u.table, table) ? cellOf(cells, u.column) : nullptr;
        const QString name = c ? codeOf(c->value).trimmed() : QString();
        if (name.isEmpty())
            continue;
        QList<long long> rowids;
        bool renamed = adding;
        if (!adding) {
            detail::Statement st(db, QStringLiteral("SELECT rowid, %1 FROM %2 %3")
                                         .arg(QuoteName(u.column), QuoteName(table), where));
            st.Bind(params);
            while (st.Step()) {
                rowids.append(st.Value(0, FieldType::Integer).ToLong());
                renamed = renamed || !sameCode(codeOf(st.Value(1, FieldType::Text)), name);
            }
        }
        if (!renamed)
            continue;
        const std::optional<long long> other = holder(db, table, u.column, name, rowids);
        if (!other)
            continue;
        // The holder as its list shows it: its name, its code, whose it is.
        const auto column = [](const QString& shownColumn) {
            return shownColumn.isEmpty() ? QStringLiteral("NULL") : QuoteName(shownColumn);
        };
        detail::Statement held(
            db, QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE rowid = ?")
                    .arg(QuoteName(u.column), column(u.code), column(u.owner), QuoteName(table)));
        held.Bind({*other});
        held.Step();
        QString shown = QStringLiteral("\"%1\"").arg(codeOf(held.Value(0, FieldType::Text)).trimmed());
        if (const QString code = codeOf(held.Value(1, FieldType::Text)).trimmed(); !code.isEmpty())
            shown += QStringLiteral(" (%1)").arg(code);
        if (const QString owner = codeOf(held.Value(2, FieldType::Text)).trimmed(); !owner.isEmpty())
            shown += QStringLiteral(" of ") + owner;
        throw DbError(kNameTaken, NameTakenText(u.noun, name, shown));
    }
}

// The text of lines (`column` of `r`) with every line's code field holding `from` made `to`.
QString renamedLines(const Relation& r, const QString& text, const QString& from, const QString& to) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        QStringList fields = line.split(QLatin1Char('|'));
        // What follows the last bar is no field.
        if (fields.size() - 1 > r.lineField && sameCode(fields[r.lineField], from)) {
            fields[r.lineField] = to;
            line = fields.join(QLatin1Char('|'));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// A name written with the key it had (a change of case, of the blanks around it) was seen by the
// file's trigger as a change by another program, which clears the key: it is given again. A cell
// read as it is written changed no name.
void rekeyCleared(const detail::ConnectionImpl& d, const QString& table, const QList<WrittenCell>& cells) {
    for (const WrittenCell& c : cells) {
        const KeyedName* n = d.keyedName(table, c.column);
        if (!n || (!c.asRead.IsNull() &&
                   (codeOf(c.asRead) == codeOf(c.value) || keyOf(*n, c.asRead) != keyOf(*n, c.value))))
            continue;
        detail::Statement st(
            d.handle(), QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 IS NULL AND %3 IS ? "
                                       "COLLATE BINARY")
                            .arg(QuoteName(table), QuoteName(KeyColumn(n->column)), QuoteName(n->column)));
        st.Bind({keyOf(*n, c.value), c.value});
        st.Step();
    }
}

// A LIKE pattern (escaped by a backslash) matching any text that holds `text`.
QString containing(const QString& text) {
    QString out = text;
    for (const char* special : {"\\", "%", "_"})
        out.replace(QLatin1String(special), QStringLiteral("\\") + QLatin1String(special));
    return QLatin1Char('%') + out + QLatin1Char('%');
}

} // namespace

namespace {

QHash<QString, CarriedWork>& carriedWorks() {
    static QHash<QString, CarriedWork> works;
    return works;
}

// Runs the work of `table` on the rows a rename carried into; a refusal refuses the write.
void workCarried(Connection& connection, const QString& table, const QString& column,
                 const QList<long long>& rowids) {
    const CarriedWork work = carriedWorks().value(table.toLower());
    if (!work || rowids.isEmpty())
        return;
    rt::ErrorInfo error;
    if (!work(connection, column, rowids, &error))
        throw DbError(error.number ? error.number : kGeneralFailure, error.description);
}

} // namespace

void SetCarriedWork(const QString& table, CarriedWork work) {
    if (work)
        carriedWorks().insert(table.toLower(), std::move(work));
    else
        carriedWorks().remove(table.toLower());
}

QString NameTakenText(const QString& noun, const QString& name, const QString& holder) {
    return QStringLiteral("The %1 name \"%2\" is already used by the %1 %3, so this record cannot be saved.")
        .arg(noun, name, holder);
}

bool IsRelationCode(const SchemaDef& schema, const QString& table, const QString& column) {
    for (const Relation& r : schema.relations)
        if ((r.lineField < 0 && sameName(r.table, table) && sameName(r.column, column)) ||
            (sameName(r.parent, table) && sameName(r.parentColumn, column)))
            return true;
    return false;
}

long long Connection::writeRelated(const QString& table, const QList<WrittenCell>& cells, bool adding,
                                   const QString& where, const QList<Variant>& params,
                                   const std::function<long long()>& write) {
    const SchemaDef* schema = Schema();
    const bool names = !d->keyCells(table, cells).isEmpty();
    if (!schema || (!names && !touchesRelations(*d, *schema, table, cells)))
        return write();
    sqlite3* db = d->handle();
    OtherFiles others; // after the commit, its locks go
    Transaction transaction(*this);
    d->keyOthersNames();
    checkParents(*d, *schema, table, cells, others);
    checkNames(db, *schema, table, cells, adding, where, params);
    const Renames renames =
        adding ? Renames() : readRenames(*d, *schema, table, cells, where, params, others);
    const long long before = sqlite3_total_changes64(db);
    const long long written = write();
    // Rows changed beside the write's own are the file's triggers clearing keys.
    if (!adding && sqlite3_total_changes64(db) - before > written)
        rekeyCleared(*d, table, cells);
    for (const Rename& n : renames.renames) {
        const Relation& r = *n.relation;
        // Another row of the same code keeps the rows that use it; another file's rows were
        // refused the change unless none used the code.
        if (acrossFiles(r) || holds(db, r.parent, r.parentColumn, n.from, renames.rowids))
            continue;
        if (r.lineField < 0) {
            const QString holding = QStringLiteral("WHERE %1 = ?").arg(codeSql(r.column));
            QList<long long> carried;
            detail::Statement st(db,
                                 QStringLiteral("SELECT rowid FROM %1 %2").arg(QuoteName(r.table), holding));
            st.Bind({NameKey(n.from)});
            while (st.Step())
                carried.append(st.Value(0, FieldType::Integer).ToLong());
            updateRows(r.table, {{r.column, n.to, n.from}}, holding, {NameKey(n.from)});
            workCarried(*this, r.table, r.column, carried);
            continue;
        }
        QList<std::pair<long long, QString>> texts;
        detail::Statement st(db, QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %1 LIKE ? ESCAPE '\\'")
                                     .arg(QuoteName(r.column), QuoteName(r.table)));
        st.Bind({containing(n.from.trimmed())});
        while (st.Step())
            texts.append({st.Value(0, FieldType::Integer).ToLong(), st.Value(1, FieldType::Text).Text()});
        QList<long long> carried;
        for (const auto& [rowid, text] : texts) {
            const QString renamed = renamedLines(r, text, n.from, n.to);
            if (renamed != text) {
                updateRows(r.table, {{r.column, renamed, text}}, QStringLiteral("WHERE rowid = ?"), {rowid});
                carried.append(rowid);
            }
        }
        workCarried(*this, r.table, r.column, carried);
    }
    transaction.Commit();
    return written;
}

long long Connection::Delete(const QString& table, const QString& where, const QList<Variant>& params) {
    return deleteRows(table, where.trimmed().isEmpty() ? QString() : d->translate(where), params);
}

long long Connection::deleteRows(const QString& table, const QString& where, const QList<Variant>& params) {
    sqlite3* db = d->handle();
    OtherFiles others; // after the commit, its locks go
    Transaction transaction(*this);
    if (const SchemaDef* schema = Schema()) {
        d->keyOthersNames();
        const QString users = usersOf(*d, *schema, table, where, params, others);
        if (!users.isEmpty())
            throw InUseRefusal(users);
    }
    detail::Statement st(db, QStringLiteral("DELETE FROM %1 %2").arg(QuoteName(table), where));
    st.Bind(params);
    st.Step();
    const long long deleted = sqlite3_changes64(db);
    transaction.Commit();
    return deleted;
}

void Connection::SetSchema(const SchemaDef& schema) {
    d->schema = std::make_shared<const SchemaDef>(schema);
}

const SchemaDef* Connection::Schema() const {
    return d->schema.get();
}

FieldType Connection::ColumnType(const QString& table, const QString& column) const {
    const char* declared = nullptr;
    const int rc = sqlite3_table_column_metadata(d->handle(), nullptr, table.toUtf8().constData(),
                                                 column.toUtf8().constData(), &declared, nullptr, nullptr,
                                                 nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw DbError(kMissingParameter, QStringLiteral("Unknown column '%1' of '%2'.").arg(column, table));
    return FieldTypeOfDecl(QString::fromUtf8(declared));
}

AwaitedRecord::AwaitedRecord(const Connection& connection, const QString& table, const QString& code)
    : m_conn(connection.d), m_table(table), m_code(code) {
    m_conn->awaited.append({table, code});
}

AwaitedRecord::~AwaitedRecord() {
    m_conn->awaited.removeOne(std::pair<QString, QString>(m_table, m_code));
}

void Connection::KeyChangedNames() {
    d->keyOthersNames();
}

bool Connection::InTransaction() const {
    return d->db && !sqlite3_get_autocommit(d->db);
}

void Connection::OnRollback(std::function<void()> undo) {
    if (!d->rollbackUndo.empty())
        d->rollbackUndo.back().push_back(std::move(undo));
}

} // namespace db
