#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>

// INI files with the semantics of Windows private-profile files: sections and keys
// match without regard to case, values are trimmed, other lines are kept as they
// are, the file is Windows-1252 with CR LF line ends. A relative `fileName` is
// resolved below the program folder.

// The value of `key` in `[section]`; "" when the file, section or key is missing.
// At most 254 characters are returned.
QString ReadINI(const QString& section, const QString& key, const QString& fileName);

// The value of `key` in `[section]` of the lines of an INI file, read as ReadINI reads it
// but whole: files whose values are longer than a setting read them with this.
QString IniValue(const QStringList& lines, const QString& section, const QString& key);

// The values of the lines of an INI file, read once into a table: Value gives what
// IniValue gives for the same lines, without reading them again, so a file of many keys
// is looked up in time proportional to its size.
class IniTable {
public:
    explicit IniTable(const QStringList& lines);
    QString Value(const QString& section, const QString& key) const;

private:
    QHash<QString, QString> m_values; // "section\nkey", case-folded → value
};

// Writes `key=value` into `[section]`, creating the file (readable and writable by its
// owner only) and the section when needed.
// A CR or LF in the value is written as a blank so the file keeps its shape.
// Reports nothing; returns false (and sets `error`) when the file could not be read or
// written, leaving it as it was.
bool WriteINI(const QString& section, const QString& key, const QString& value, const QString& fileName,
              rt::ErrorInfo* error = nullptr);

// Writes every `key=value` of `entries` into `[section]` at once, as WriteINI writes one:
// the file holds all of them or, when it could not be written, none.
bool WriteINIKeys(const QString& section, const QList<std::pair<QString, QString>>& entries,
                  const QString& fileName, rt::ErrorInfo* error = nullptr);

// One key of a section as a window read it from the file (or last saved it) and as it holds it
// now.
struct IniChange {
    QString key;
    QString read;
    QString value;
};

// Lays the keys a window changed (those whose value, as the file would give it back, differs
// from what it read) onto `[section]` of the file as it is now, as WriteINIKeys writes them:
// every other key keeps what the file holds now, another copy's saves since the read included.
// A key of `keys` the file lacks is added with the value it reads as now, "", so the file holds
// every key of the list. The file is re-read and replaced under the lock WriteINI takes, and
// left untouched when nothing changes. `stored`, when given, gets the value each key reads as
// after the save (cut as ReadINI cuts it). Returns false (and sets `error`) when the file could
// not be read or written, leaving it as it was.
bool WriteINIChanges(const QString& section, const QList<IniChange>& keys, const QString& fileName,
                     QStringList* stored = nullptr, rt::ErrorInfo* error = nullptr);

// How long WriteINI waits for another copy of the program to finish writing the same file
// before it fails: 5000 ms. Tests shorten it.
void SetIniLockWait(int milliseconds);
