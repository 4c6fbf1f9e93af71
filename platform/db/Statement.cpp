/*
 * Wraps SQLite for the data layer: a Statement prepares one SQL text, refuses anything after it
 * but blanks, semicolons and comments, binds Variants by their kind, steps rows and reads columns
 * either raw or as Variants. Each failing SQLite call here raises its error through ThrowSqlite,
 * which maps result codes to DbError numbers, or to an InUseRefusal for a file's own foreign key.
 * ToVariant turns a raw column into a Variant by the field's declared type, reading stored date
 * text and day numbers back as dates. ConnectionImpl::close releases the handle and forgets what
 * was cached for it.
 */
#include "platform/db/Statement.h"

#include "platform/db/DbError.h"

#include <QFile>
#include <cstring>

namespace db::detail {

namespace {

// Returns -1 at the first character that is no digit ("2a" gives -1); parseStoredDate passes that
// -1 to QDate or QTime, which then are invalid.
int digits(const unsigned char* s, int count) {
    int v = 0;
    for (int i = 0; i < count; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

// "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss", the forms dates are stored in.
bool parseStoredDate(const unsigned char* s, int n, QDate& date, QTime& time) {
    // The length is checked before any index, so s[4] and s[7] are always in range, and for 19
    // characters the highest index read is 18.
    if ((n != 10 && n != 19) || s[4] != '-' || s[7] != '-')
        return false;
    date = QDate(digits(s, 4), digits(s + 5, 2), digits(s + 8, 2));
    time = QTime(0, 0);
    // "2026-12-16 07:00:00" gives 16 Dec 2026 at 07:00:00; a 'T' between date and time is taken as
    // well, and a bare date gets midnight.
    if (n == 19) {
        if ((s[10] != ' ' && s[10] != 'T') || s[13] != ':' || s[16] != ':')
            return false;
        time = QTime(digits(s + 11, 2), digits(s + 14, 2), digits(s + 17, 2));
    }
    // A bad digit or an impossible day such as "2026-02-30" fails here, so ToVariant keeps the
    // value as text.
    return date.isValid() && time.isValid();
}

bool onlyBlanks(const char* tail) {
    // Blanks, semicolons and comments may follow the statement; nothing else.
    const char* p = tail;
    while (*p) {
        if (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == ';') {
            ++p;
        } else if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n')
                ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            const char* end = strstr(p + 2, "*/");
            if (!end)
                return true;
            p = end + 2;
        } else {
            return false;
        }
    }
    return true;
}

// A day number in a date column as a date; one that names no date stays the number
// it is, as text that reads as no date stays text.
Variant DateOrNumber(double serial, const Variant& number) {
    const QDateTime date = SerialToDate(serial);
    // A day number that gives no valid date is returned as the Variant it was read as, unchanged.
    return date.isValid() ? Variant(date) : number;
}

} // namespace

ConnectionImpl::~ConnectionImpl() {
    close();
}

// Safe to call twice: with no handle only the cached state is reset, so a later open reads its
// text columns, schema and key version afresh.
void ConnectionImpl::close() {
    if (db) {
        // The connection leaves the open list before its handle is closed.
        RemoveOpen(this);
        sqlite3_close_v2(db);
    }
    db = nullptr;
    textColumns.clear();
    textColumnsKnown = false;
    schema.reset();
    keyedVersion = -1;
}

// Throws kObjectClosed rather than handing a null handle to SQLite.
sqlite3* ConnectionImpl::handle() const {
    if (!db)
        throw DbError(kObjectClosed,
                      QStringLiteral("Operation is not allowed when the connection is closed."));
    return db;
}

[[noreturn]] void ThrowSqlite(sqlite3* db, int rc) {
    // With no handle, the message comes from the result code alone.
    QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    // A file that may not be changed is named, so that the user can be told which (IsReadOnly).
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    // rc & 0xff takes the primary code from an extended one, so SQLITE_READONLY_DBMOVED is treated
    // as SQLITE_READONLY.
    if ((rc & 0xff) == SQLITE_READONLY && file && *file)
        message += QStringLiteral(": ") + QFile::decodeName(file);
    long long number = kGeneralFailure;
    switch (rc & 0xff) {
    // Plain SQL errors are told apart only by the start of SQLite's message text.
    case SQLITE_ERROR:
        if (message.startsWith(QLatin1String("no such column")))
            number = kMissingParameter;
        else if (message.startsWith(QLatin1String("no such table")))
            number = kNoSuchTable;
        else
            number = kSyntaxError;
        break;
    case SQLITE_MISMATCH:
        number = kTypeMismatch;
        break;
    case SQLITE_RANGE:
        number = kMissingParameter;
        break;
    default: // constraints (a refused delete among them), locks, I/O, a file that is no database
        number = kGeneralFailure;
    }
    // A foreign key of a file's own refuses as a declared relation does.
    if (rc == SQLITE_CONSTRAINT_FOREIGNKEY)
        throw InUseRefusal(message);
    throw DbError(number, message);
}

void Exec(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        ThrowSqlite(db, rc);
}

QString StoredDateText(const QDateTime& value) {
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

Statement::Statement(sqlite3* db, const QString& sql) : m_db(db) {
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    // Passing the byte count spares SQLite a scan for the terminator; `tail` points just past the
    // first statement.
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_stmt, &tail);
    if (rc != SQLITE_OK)
        ThrowSqlite(db, rc);
    // SQLite returns OK with no statement for text holding only blanks or comments.
    if (!m_stmt)
        throw DbError(kSyntaxError, QStringLiteral("The statement is empty."));
    if (tail && !onlyBlanks(tail)) {
        // A throwing constructor runs no destructor, so the statement is finalized here.
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw DbError(kSyntaxError, QStringLiteral("Characters found after end of SQL statement."));
    }
}

Statement::~Statement() {
    sqlite3_finalize(m_stmt);
}

void Statement::Bind(const QList<Variant>& params) {
    // The counts must match exactly: too few values give kMissingParameter, too many give
    // kWrongArguments; values bind at 1-based indexes.
    const int wanted = sqlite3_bind_parameter_count(m_stmt);
    if (wanted != params.size())
        throw DbError(
            wanted > params.size() ? kMissingParameter : kWrongArguments,
            QStringLiteral("The statement takes %1 values; %2 were given.").arg(wanted).arg(params.size()));
    for (int i = 0; i < params.size(); ++i)
        BindAt(i + 1, params[i]);
}

void Statement::BindAt(int index, const Variant& v) {
    int rc = SQLITE_OK;
    switch (v.Kind()) {
    case VariantKind::Null:
        rc = sqlite3_bind_null(m_stmt, index);
        break;
    case VariantKind::Integer:
    case VariantKind::Boolean: // True is stored as -1
        rc = sqlite3_bind_int64(m_stmt, index, v.ToLong());
        break;
    case VariantKind::Double:
        rc = sqlite3_bind_double(m_stmt, index, v.ToDouble());
        break;
    case VariantKind::Date: {
        const QByteArray t = StoredDateText(v.ToDate()).toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because `t` is destroyed when this block
        // ends.
        rc = sqlite3_bind_text(m_stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        break;
    }
    case VariantKind::Text: {
        const QByteArray t = v.ToString().toUtf8();
        rc = sqlite3_bind_text(m_stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        break;
    }
    case VariantKind::Binary: {
        const QByteArray b = v.ToBytes();
        rc = sqlite3_bind_blob(m_stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK)
        ThrowSqlite(m_db, rc);
}

bool Statement::Step() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // ThrowSqlite never returns, so no value is needed after it.
    ThrowSqlite(m_db, rc);
}

QString Statement::ColumnName(int i) const {
    return QString::fromUtf8(sqlite3_column_name(m_stmt, i));
}
QString Statement::DeclType(int i) const {
    return QString::fromUtf8(sqlite3_column_decltype(m_stmt, i));
}
QString Statement::TableName(int i) const {
    return QString::fromUtf8(sqlite3_column_table_name(m_stmt, i));
}
QString Statement::OriginName(int i) const {
    return QString::fromUtf8(sqlite3_column_origin_name(m_stmt, i));
}

// For text and blobs `data` points into SQLite's own buffer, valid only until the statement steps
// again, is reset or finalized.
RawValue Statement::Raw(int i) const {
    RawValue raw;
    raw.kind = sqlite3_column_type(m_stmt, i);
    switch (raw.kind) {
    case SQLITE_INTEGER:
        raw.integer = sqlite3_column_int64(m_stmt, i);
        break;
    case SQLITE_FLOAT:
        raw.real = sqlite3_column_double(m_stmt, i);
        break;
    case SQLITE_TEXT:
        raw.data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
        raw.bytes = sqlite3_column_bytes(m_stmt, i);
        break;
    case SQLITE_NULL:
        break;
    // Any type other than the four above is read as a blob.
    default:
        raw.kind = SQLITE_BLOB;
        raw.data = static_cast<const char*>(sqlite3_column_blob(m_stmt, i));
        raw.bytes = sqlite3_column_bytes(m_stmt, i);
    }
    return raw;
}

Variant Statement::Value(int i, FieldType type) const {
    return ToVariant(Raw(i), type);
}

Variant ToVariant(const RawValue& raw, FieldType type) {
    switch (raw.kind) {
    case SQLITE_NULL:
        return Variant();
    case SQLITE_INTEGER: {
        const long long v = raw.integer;
        // The declared type decides: an integer 7 becomes 7.0 in a Double or Currency field, True
        // in a Boolean field, "7" in a Text field.
        switch (type) {
        case FieldType::Double:
        case FieldType::Currency:
            return Variant(double(v));
        case FieldType::Boolean:
            return Variant(v != 0);
        case FieldType::Date:
            return DateOrNumber(double(v), Variant(v));
        case FieldType::Text:
            return Variant(QString::number(v));
        default:
            return Variant(v);
        }
    }
    case SQLITE_FLOAT: {
        const double v = raw.real;
        switch (type) {
        case FieldType::Boolean:
            return Variant(v != 0);
        case FieldType::Date:
            return DateOrNumber(v, Variant(v));
        case FieldType::Text:
            return Variant(NumberText(v));
        default:
            return Variant(v);
        }
    }
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const unsigned char*>(raw.data);
        // Only text in a stored date form becomes a date; any other text in a date column stays
        // text.
        if (type == FieldType::Date) {
            QDate d;
            QTime t;
            if (parseStoredDate(text, raw.bytes, d, t))
                return Variant(d, t);
        }
        return Variant(QString::fromUtf8(raw.data, raw.bytes));
    }
    // The blob's bytes are copied into the QByteArray, so the Variant outlives the statement's
    // buffer.
    default:
        return Variant(QByteArray(raw.data, raw.bytes));
    }
}

} // namespace db::detail
