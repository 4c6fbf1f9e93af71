#include "platform/db/Backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace db {

namespace {

constexpr int kBusyTimeoutMs = 5000;

QString sqliteMessage(sqlite3* handle, int rc) {
    return handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(rc));
}

// Closes the handles however the copy ends.
struct Handles {
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    ~Handles() {
        sqlite3_close_v2(to);
        sqlite3_close_v2(from);
    }
};

} // namespace

bool BackupDatabaseFile(const QString& source, const QString& target, rt::ErrorInfo* error) {
    if (!QFileInfo(source).isFile())
        return rt::Fail(error, QStringLiteral("The database file '%1' does not exist.").arg(source));
    const QString folder = QFileInfo(target).absolutePath();
    if (!QFileInfo(folder).isDir())
        return rt::Fail(error, QStringLiteral("The folder '%1' does not exist.").arg(folder));

    // A unique name beside the target, created by us alone and readable by the owner only.
    QTemporaryFile temp(QDir(folder).filePath(QStringLiteral(".backup-XXXXXX")));
    if (!temp.open())
        return rt::Fail(error, QStringLiteral("Cannot write in '%1': %2").arg(folder, temp.errorString()));
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString tempName = temp.fileName();
    temp.close();

    {
        Handles h;
        int rc =
            sqlite3_open_v2(QFile::encodeName(source).constData(), &h.from, SQLITE_OPEN_READONLY, nullptr);
        if (rc != SQLITE_OK)
            return rt::Fail(error,
                            QStringLiteral("Cannot open '%1': %2").arg(source, sqliteMessage(h.from, rc)));
        sqlite3_busy_timeout(h.from, kBusyTimeoutMs);
        rc = sqlite3_open_v2(QFile::encodeName(tempName).constData(), &h.to, SQLITE_OPEN_READWRITE, nullptr);
        if (rc != SQLITE_OK)
            return rt::Fail(error,
                            QStringLiteral("Cannot write '%1': %2").arg(target, sqliteMessage(h.to, rc)));
        sqlite3_backup* backup = sqlite3_backup_init(h.to, "main", h.from, "main");
        if (!backup)
            return rt::Fail(error,
                            QStringLiteral("Cannot copy '%1': %2").arg(source, sqliteMessage(h.to, 0)));
        // One step copies every page under one read transaction: a consistent snapshot.
        rc = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE)
            return rt::Fail(error,
                            QStringLiteral("Cannot copy '%1': %2").arg(source, sqliteMessage(h.to, rc)));
        // The copy stands alone: no -wal file beside it holds part of it.
        rc = sqlite3_exec(h.to, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return rt::Fail(error,
                            QStringLiteral("Cannot copy '%1': %2").arg(source, sqliteMessage(h.to, rc)));
    }

    // rename(2) replaces an earlier copy at once; the temporary goes on failure.
    if (std::rename(QFile::encodeName(tempName).constData(), QFile::encodeName(target).constData()) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(tempName);
        return rt::Fail(error, QStringLiteral("Cannot write '%1': %2").arg(target, why));
    }
    temp.setAutoRemove(false);
    return true;
}

} // namespace db
