#pragma once

#include <QString>
#include <QStringList>

class QListWidget;

// Pick-list files: one entry a line, each ended by CR LF, Windows-1252, no header and
// no escaping; empty and repeated lines are entries too. A relative `fileName` is
// resolved below the program folder, matching existing names without regard to case.

// Replaces `entries` with the lines of the file. On failure shows "An error has occured "
// with the reason, leaves `entries` empty and returns false.
bool LoadListFile(const QString& fileName, QStringList& entries);

// Writes the entries, replacing the file whole, then shows "List has been saved". On
// failure shows "An error has occured " with the reason, leaves the old file as it was
// and returns false.
bool SaveListFile(const QString& fileName, const QStringList& entries);

// The same for a list box: its items are the entries.
void LoadListFile(const QString& fileName, QListWidget* list);
void SaveListFile(const QString& fileName, QListWidget* list);
