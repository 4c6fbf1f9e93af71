#include "platform/db/Schema.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Quote.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QFile>
#include <QFileInfo>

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

QString CreateTableSql(const TableDef& table) {
    QStringList columns;
    for (const ColumnDef& c : table.columns)
        columns.append(QuoteName(c.name) + QLatin1Char(' ') + declaration(c.kind));
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(QuoteName(table.name), columns.join(QStringLiteral(", ")));
}

bool CreateDatabase(const QString& path, const SchemaDef& schema, QString* error) {
    const bool existed = QFileInfo::exists(path);
    try {
        Connection conn;
        conn.OpenOrCreate(path);
        Recordset rs;
        rs.Open(QStringLiteral("SELECT (SELECT user_version FROM pragma_user_version) AS version, "
                               "(SELECT COUNT(*) FROM sqlite_master) AS objects"),
                conn);
        const bool empty = rs.Fields(0).Value().ToLong() == 0 && rs.Fields(1).Value().ToLong() == 0;
        rs.Close();
        if (!empty) return true;
        Transaction tx(conn, Transaction::Immediate);
        for (const TableDef& t : schema.tables)
            conn.Execute(CreateTableSql(t));
        for (const IndexDef& i : schema.indexes) {
            QStringList columns;
            for (const QString& c : i.columns)
                columns.append(QuoteName(c));
            conn.Execute(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                             .arg(QuoteName(i.name), QuoteName(i.table), columns.join(QLatin1Char(','))));
        }
        for (const ViewDef& v : schema.views)
            conn.Execute(QStringLiteral("CREATE VIEW %1 AS %2").arg(QuoteName(v.name), v.select));
        for (const SeedRow& row : schema.rows) {
            QStringList names;
            for (const QString& c : row.columns)
                names.append(QuoteName(c));
            conn.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(QuoteName(row.table), names.join(QLatin1Char(',')),
                                  QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                         row.values);
        }
        conn.Execute(QStringLiteral("PRAGMA user_version = %1").arg(schema.version));
        tx.Commit();
        return true;
    } catch (const DbError& e) {
        if (error) *error = e.description;
    }
    if (!existed)
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
    return false;
}

} // namespace db
