#pragma once

#include <QString>

namespace db {

// How the names and codes that records refer by compare: without the blanks around them, and
// with letter case folded over the whole of Unicode ("ÉTOILE FABRICS " is "étoile Fabrics").
// Two names are the same when their keys are. The files keep each compared name's key beside it
// (KeyColumn), so that the relations' checks, the uniqueness of names and the renames of lines
// compare keys with SQLite's own equality, as C++ compares them here: no two of them can
// disagree about a name, and no tool needs anything of this program's to read a file.
QString NameKey(const QString& name);
bool SameName(const QString& a, const QString& b);

// Which fold NameKey is: the version of its own rules and of the Unicode case tables it folds
// with. A file keeps the fold its keys were made with; keys made by another fold are made again.
QString NameFold();

// The column that keeps the keys of the names in `column`, beside it in the same table.
QString KeyColumn(const QString& column);

} // namespace db
