#include "core/model/modADO.h"

#include "core/model/DatabaseFiles.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/files/Ini.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/EndProgram.h"
#include "platform/runtime/TextFile.h"

#include <QDir>
#include <QFile>
#include <limits>

namespace {

QString setting(const char* key, const char* fallback) {
    const QString value =
        ReadINI(QStringLiteral("Database"), QString::fromLatin1(key), QStringLiteral("veltora.ini"));
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

QString reportDsnPath() {
    return rt::ResolvePath(QStringLiteral("rptCN.dsn"));
}

// The schema of the file a name given CN stands for, looked up by the file it resolves to
// (the name is formed with "\\", as the program folder's own names are): one of the program
// folder's files, else a file named as one of their kinds (every company's "Db.mdb").
// Nothing for any other file: CN is opened on the program's own files only, and never
// without the schema that checks what is written to them.
const db::SchemaDef* schemaOf(const QString& name) {
    const QList<DatabaseFile> files = ProgramDatabaseFiles();
    for (const DatabaseFile& f : files)
        if (rt::SamePath(name, f.name))
            return f.schema;
    for (const DatabaseFile& f : files)
        if (rt::SameFileName(name, f.name))
            return f.schema;
    return nullptr;
}

} // namespace

QString DatabasePassword() {
    return setting("Password", "8357396481");
}

QString LockPassword() {
    return setting("LockPassword", "937215quilted");
}

QString ConnectionString() {
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + DbPath +
           QStringLiteral(";Persist Security Info=False;Jet OLEDB:Database Password=") + DatabasePassword();
}

bool OpenMainConnection(const OpenRetryHandler& askRetry) {
    for (;;) {
        // Opening checks the file's schema version: an older file is upgraded, a newer
        // one refused untouched.
        rt::ErrorInfo e;
        if (const db::SchemaDef* schema = schemaOf(DbPath)) {
            if (db::OpenDatabase(CN, ConnectionString(), *schema, &e))
                return true;
        } else {
            e = {db::kGeneralFailure,
                 QStringLiteral("The file '%1' is none of the program's database files, so it has not "
                                "been opened.")
                     .arg(rt::ResolvePath(DbPath)),
                 QStringLiteral("OpenMainConnection")};
        }
        // The description names the file, never the connection string.
        const QString text =
            QStringLiteral("Error # ") + QString::number(e.number) + QStringLiteral("\r\n") +
            QStringLiteral("Description: ") + e.description + QStringLiteral("\n") +
            QStringLiteral("There has been an error in loading in a database file. Please try again");
        if (!askRetry)
            return false;
        if (!askRetry(text))
            rt::EndProgram();
    }
}

void CloseMainConnection() {
    CN = db::Connection();
}

std::optional<int> TryGetNextNumber(const QString& tableName, NumberingFailure* failure) {
    NumberingFailure unused;
    NumberingFailure& f = failure ? *failure : unused;
    f = NumberingFailure();
    const QString source = QStringLiteral("GetNextNumber");
    bool started = false;
    try {
        db::Transaction tx(CN, db::Transaction::Immediate);
        started = true;
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT TableName, NextNo FROM TBL_GENERATOR WHERE TableName = ?"), CN,
                {tableName});
        if (rs.IsEOF()) {
            f.error = {db::kGeneralFailure,
                       QStringLiteral("There is no record counter for '%1'.").arg(tableName), source};
            return std::nullopt;
        }
        const db::Variant next = rs.Fields(QStringLiteral("NextNo")).Value();
        const long long n = next.IsNull() ? 0 : next.ToLong();
        if (n < 0 || n >= std::numeric_limits<int>::max()) {
            f.error = {db::kGeneralFailure,
                       QStringLiteral("The record counter for '%1' is out of range.").arg(tableName), source};
            return std::nullopt;
        }
        CN.Update(QStringLiteral("TBL_GENERATOR"), {{QStringLiteral("NextNo"), n + 1}},
                  QStringLiteral("WHERE TableName = ?"), {tableName});
        tx.Commit();
        return int(n);
    } catch (const db::DbError& e) {
        f.error = e.Info();
        // Only starting the immediate transaction waits for the write lock; SQLite
        // reports a lock held past the busy timeout as "database is locked".
        f.busy = !started && db::IsLocked(e.Info());
        return std::nullopt;
    }
}

int GetNextNumber(const QString& tableName) {
    return TryGetNextNumber(tableName).value_or(0);
}

bool WriteReportDsn(rt::ErrorInfo* error) {
    const QString folder = rt::AppPath();
    const QStringList lines = {QStringLiteral("[ODBC]"),
                               QStringLiteral("DRIVER=Microsoft Access Driver (*.mdb)"),
                               QStringLiteral("UID=admin"),
                               QStringLiteral("UserCommitSync=Yes"),
                               QStringLiteral("Threads=3"),
                               QStringLiteral("SafeTransactions=0"),
                               QStringLiteral("PageTimeout=5"),
                               QStringLiteral("MaxScanRows=8"),
                               QStringLiteral("MaxBufferSize=2048"),
                               QStringLiteral("FIL=MS Access"),
                               QStringLiteral("DriverId=25"),
                               QStringLiteral("DefaultDir=") + folder,
                               QStringLiteral("DBQ=") + QDir(folder).filePath(QStringLiteral("Db.mdb"))};
    return rt::WriteTextLines(reportDsnPath(), lines, error);
}

void DeleteReportDsn() {
    QFile::remove(reportDsnPath());
}
