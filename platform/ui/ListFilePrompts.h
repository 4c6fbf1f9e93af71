#pragma once

#include <QString>
#include <QStringList>

class QListWidget;

// The pick-list files (platform/files/ListFile.h) as the windows use them: a failure shows
// "An error has occured " with the reason (OK button, no icon; a save names the file too,
// ReportFileNotSaved), and a save that worked shows "List has been saved" (information
// icon, title "Veltora Lists").

// Replaces `entries` with the lines of the file; on failure reports, leaves `entries`
// empty and returns false.
bool LoadListFile(const QString& fileName, QStringList& entries);

// Writes the entries, replacing the file whole, then confirms; on failure reports, leaves
// the old file as it was and returns false.
bool SaveListFile(const QString& fileName, const QStringList& entries);

// The same for a list box: its items are the entries.
void LoadListFile(const QString& fileName, QListWidget* list);
void SaveListFile(const QString& fileName, QListWidget* list);

// Saves the changes made in the list box since its entries were `read` on top of what the
// file holds now (platform/files/ListFile.h: SaveListChanges), then confirms; the list box
// and `read` then hold what the file holds, entries another copy saved meanwhile included.
// On failure reports, leaves the file, the list box and `read` as they were and returns
// false.
bool SaveListChanges(const QString& fileName, QStringList& read, QListWidget* list);

// The entries of a list box.
QStringList ListEntries(const QListWidget* list);
