#pragma once

#include <QString>

struct sqlite3;

namespace db {

// How the names and codes that records refer by compare: letter case folded over the whole of
// Unicode ("ÉTOILE" is "étoile"), and, for SameName, the blanks around them left out. The
// relations' checks, the uniqueness of names and the renames of lines all compare so, in C++
// and in SQL (kNameCollation), so that no two of them can disagree about a name.
int CompareNames(const QString& a, const QString& b);
bool SameName(const QString& a, const QString& b);

// The SQL collation of CompareNames, registered on every connection to a program file; the
// indexes on trimmed names are built with it.
inline constexpr const char* kNameCollation = "NAMECASE";
// Registers kNameCollation on `db`; SQLite's result code.
int RegisterNameCollation(sqlite3* db);
// The SQL of `column` (a quoted name or an expression) as names are compared: trimmed, in
// kNameCollation.
QString NameSql(const QString& column);

} // namespace db
