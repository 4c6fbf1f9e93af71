#pragma once

#include <QString>

// The texts every editor and list window shows alike, kept in one place so that the
// windows say the same thing in the same words.
namespace msg {

// A save refused because the row was changed or removed since it was read; some windows
// say it without the last line.
inline const QString kSaveConflictNoNote =
    QStringLiteral("This record cannot be saved, some values may have been changed and saved\n"
                   "by another user since it was last read. Please re-load to read the new information.");
inline const QString kSaveConflict = kSaveConflictNoNote + QStringLiteral("\nMake a note of the records ID");
// A save of a record that another user deleted since it was read.
inline const QString kRecordDeleted =
    QStringLiteral("This record has been deleted by another user since it was read, so it cannot be saved.");
inline const QString kNewSaved = QStringLiteral("New record has been successfully saved.");
inline const QString kChangesSaved = QStringLiteral("Changes in  record has been successfully saved.");
inline const QString kAddAnother = QStringLiteral("Do you want to add another new record?");
// No number could be taken for a new record because another copy of the program is
// writing to the database.
inline const QString kDatabaseBusy =
    QStringLiteral("The database is busy: another copy of the program is saving to it.\n"
                   "Please try again in a moment.");
// A delete that needs an administrator.
inline const QString kAdminNeeded = QStringLiteral("Admin rights are needed to use this option.");
inline const QString kAccessDenied = QStringLiteral("Access Denied");
// A list row whose record another user removed meanwhile.
inline const QString kRecordRemoved =
    QStringLiteral("This record has been removed by other user.Click 'OK' button to refresh the records.");

} // namespace msg
