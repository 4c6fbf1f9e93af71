/*
 * Puts a backup at <dest>/<dated folder>/Db.mdb. The dated folder is made owner-only first; if
 * that fails, the call returns with ok false and an error before any copying, and otherwise ok is
 * the copy's own result.
 */
#include "core/BackupRestoreFunc.h"

#include "platform/db/Backup.h"
#include "platform/runtime/OwnerOnly.h"
#include "platform/ui/Prompts.h"

#include <QDir>

QString BackupFolderName(const QDate& day) {
    return QStringLiteral("Veltora-Backup - ") + day.toString(QStringLiteral("yyyy.MM.dd"));
}

BackupResult BackupCopy(const QString& source, const QString& destFolder, const QDate& day) {
    BackupResult result;
    const QString folder = QDir(destFolder).filePath(BackupFolderName(day));
    // The file path is filled in before the folder check, so a failed result still names where the
    // copy would have gone.
    result.file = QDir(folder).filePath(QStringLiteral("Db.mdb"));
    if (!rt::MakeOwnerOnlyPath(folder)) {
        rt::Fail(&result.error,
                 QStringLiteral("The folder '%1' cannot be created.").arg(QDir::toNativeSeparators(folder)));
        return result;
    }
    result.ok = db::BackupDatabaseFile(source, result.file, &result.error);
    return result;
}

QString PickBackupFolder(const QString& title) {
    return BrowseForFolder(title);
}
