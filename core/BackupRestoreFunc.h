#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QDate>
#include <QString>

// The database backup: a consistent copy of the main database into a dated folder, and
// the folder picker of the backup window.

// "Veltora-Backup - yyyy.mm.dd": the folder a backup made on `day` goes into.
QString BackupFolderName(const QDate& day);

struct BackupResult {
    bool ok = false;
    QString file;        // the copy made (or that would have been made)
    rt::ErrorInfo error; // why not, unless ok
};

// Copies the database file `source` into `destFolder`\Veltora-Backup - <day>\Db.mdb,
// making the folders that are missing; a backup made earlier the same day is replaced.
// The copy is SQLite's online backup, consistent while the program has the database
// open, and replaces an earlier copy only once it is complete.
BackupResult BackupCopy(const QString& source, const QString& destFolder,
                        const QDate& day = QDate::currentDate());

// The folder picker titled `title` (over the window that is up); the chosen folder, or ""
// when the user cancels.
QString PickBackupFolder(const QString& title);
