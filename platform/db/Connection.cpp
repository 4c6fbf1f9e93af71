#include "platform/db/Connection.h"

#include "platform/db/DbError.h"
#include "platform/db/JetSql.h"
#include "platform/db/Quote.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/OwnerOnly.h"
#include "platform/runtime/VbFormat.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <fcntl.h>
#include <unistd.h>

namespace db {

namespace {

constexpr int kBusyTimeoutMs = 5000;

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
    int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    try {
        if (rc != SQLITE_OK)
            detail::ThrowSqlite(db, rc);
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        detail::Exec(db, "PRAGMA journal_mode=WAL");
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
}

} // namespace

namespace detail {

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
    rt::ErrorInfo refusal;
    if (schema && schema->writeCheck && !schema->writeCheck(*schema, table, cells, refusal))
        throw DbError(refusal.number, refusal.description);
}

} // namespace detail

QString DataSourcePath(const QString& connectionString) {
    const QString path = dataSourceOf(connectionString);
    return path.isEmpty() ? path : rt::ResolvePath(path);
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
    while (st.Step()) {
    }
    const QString head = sql.trimmed().left(6).toUpper();
    if (head == QLatin1String("CREATE") || head.startsWith(QLatin1String("ALTER")) ||
        head.startsWith(QLatin1String("DROP")))
        d->forgetSchema();
    return st.ReadOnly() ? 0 : sqlite3_changes64(db);
}

namespace {

// The cells checked, then converted for their columns as a field assignment converts them.
QList<WrittenCell> checkedCells(const Connection& conn, detail::ConnectionImpl& d, const QString& table,
                                const QList<WrittenCell>& cells) {
    if (cells.isEmpty())
        throw DbError(kWrongArguments, QStringLiteral("No column was given to write."));
    QList<WrittenCell> out = cells;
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
    return out;
}

} // namespace

long long Connection::Update(const QString& table, const QList<WrittenCell>& cells, const QString& where,
                             const QList<Variant>& params) {
    const QList<WrittenCell> checked = checkedCells(*this, *d, table, cells);
    QStringList sets;
    QList<Variant> values;
    for (const WrittenCell& c : checked) {
        sets.append(QuoteName(c.column) + QStringLiteral(" = ?"));
        values.append(c.value);
    }
    QString sql = QStringLiteral("UPDATE %1 SET %2").arg(QuoteName(table), sets.join(QStringLiteral(", ")));
    if (!where.trimmed().isEmpty())
        sql += QLatin1Char(' ') + where;
    return Execute(sql, values + params);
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
    return Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(QuoteName(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                   values);
}

namespace {

// How many rows using a record a refusal names.
constexpr int kUsersNamed = 3;

// What uses the rows of `table` that `where` selects, one line a relation ("2 rows of
// tbl_Jobs (J-1, J-2) use this record"); empty when nothing does.
QString usersOf(sqlite3* db, const SchemaDef& schema, const QString& table, const QString& where,
                const QList<Variant>& params) {
    QStringList lines;
    for (const Relation& r : schema.relations) {
        if (r.parent.compare(table, Qt::CaseInsensitive) != 0)
            continue;
        // COLLATE on the left makes the match case-blind whatever the columns declare.
        const QString using_ = QStringLiteral("FROM %1 WHERE %2 COLLATE NOCASE IN (SELECT %3 FROM %4 %5) "
                                              "AND TRIM(%2) <> ''")
                                   .arg(QuoteName(r.table), QuoteName(r.column), QuoteName(r.parentColumn),
                                        QuoteName(r.parent), where);
        detail::Statement count(db, QStringLiteral("SELECT COUNT(*) ") + using_);
        count.Bind(params);
        const long long n = count.Step() ? count.Value(0, FieldType::Integer).ToLong() : 0;
        if (n == 0)
            continue;
        detail::Statement named(db, QStringLiteral("SELECT ") + QuoteName(r.label) + QLatin1Char(' ') +
                                        using_ + QStringLiteral(" ORDER BY 1 LIMIT ") +
                                        QString::number(kUsersNamed));
        named.Bind(params);
        QStringList names;
        while (named.Step()) {
            const QString name = named.Value(0, FieldType::Text).Text().trimmed();
            if (!name.isEmpty())
                names.append(name);
        }
        if (n > kUsersNamed)
            names.append(QStringLiteral("..."));
        const QString shown =
            names.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(names.join(QStringLiteral(", ")));
        lines.append(
            n == 1
                ? QStringLiteral("1 row of %1%2 uses this record").arg(r.table, shown)
                : QStringLiteral("%1 rows of %2%3 use this record").arg(QString::number(n), r.table, shown));
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

long long Connection::Delete(const QString& table, const QString& where, const QList<Variant>& params) {
    return deleteRows(table, where.trimmed().isEmpty() ? QString() : d->translate(where), params);
}

long long Connection::deleteRows(const QString& table, const QString& where, const QList<Variant>& params) {
    sqlite3* db = d->handle();
    Transaction transaction(*this);
    if (const SchemaDef* schema = Schema()) {
        const QString users = usersOf(db, *schema, table, where, params);
        if (!users.isEmpty())
            throw DbError(kGeneralFailure, users);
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

bool Connection::InTransaction() const {
    return d->db && !sqlite3_get_autocommit(d->db);
}

} // namespace db
