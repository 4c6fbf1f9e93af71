#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Variant.h"
#include "platform/runtime/ErrorInfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace db {

// How a column is declared. The declared type decides how a value is read back and
// shown (Field::Type), so each kind has exactly one declaration:
//   Key         INTEGER PRIMARY KEY (values always supplied, never generated)
//   TextKey     TEXT COLLATE NOCASE PRIMARY KEY
//   Long        INTEGER
//   Text, Memo  TEXT COLLATE NOCASE
//   UniqueText  TEXT COLLATE NOCASE UNIQUE
//   Double      DOUBLE
//   Currency    CURRENCY
//   DateTime    DATETIME (stored "yyyy-MM-dd HH:mm:ss")
//   YesNo       BOOLEAN (True stored as -1)
//   Binary      BLOB
enum class ColumnKind {
    Key,
    TextKey,
    Long,
    Text,
    Memo,
    UniqueText,
    Double,
    Currency,
    DateTime,
    YesNo,
    Binary
};

// What a column's values stand for, whatever their declared kind: text, or a figure (an
// amount of 0 or more, an amount that may be below 0, or a rate from 0 to 100) stored as a
// number or as its text. The declaration leaves the file as it is; it tells what may be
// stored there.
enum class Holds { Text, Amount, SignedAmount, Rate };

struct ColumnDef {
    QString name;
    ColumnKind kind;
    Holds holds = Holds::Text;
    // A column of lines (each ending in a line feed) of fields (each ending in "|"): what
    // the first fields hold, those past the list holding text.
    QList<Holds> lineFields = {};
    // The form a figure is stored in when the column is text: a format such as "#,##0.00"
    // or "0.00", or empty for the number with the places it needs ("7", "17.5"). A column
    // of another kind stores the number itself.
    QString format = {};
    // The same for each field of `lineFields`; a field past the list, or an empty format,
    // stores the number with the places it needs.
    QStringList lineFormats = {};
};

struct TableDef {
    QString name;
    QList<ColumnDef> columns;
};

// A column of one table holding a code of another table's rows: a row of `parent` is used by
// every row of `table` whose `column` holds the row's `parentColumn`, compared without regard
// to case or to blanks around the code (an empty code names no row); both columns store their
// codes without such blanks, and both are keyed names of their files (KeyedName), compared by
// their keys. It is no SQL constraint, so declaring one changes no file and needs no new version.
// What the one write path and the one delete path make of it:
// - Connection::Delete refuses to delete a used row, naming each row using it by its `label`
//   column ("1 payment (TRA-1) uses this record"). A row whose code another row of `parent`
//   still holds (an older file may hold a name twice) is that row's, and keeps nothing back.
// - A write that changes a row's `parentColumn` changes every row using the old code with it,
//   in the same transaction, unless another row of `parent` still holds the old code.
// - A write that puts a code into `column` (a new row, or a changed code) refuses one that
//   names no row of `parent`, in the write's own transaction ("The customer C00003 has been
//   deleted by another user, ..."), unless the column is `freeText`: a text the user types or
//   that comes from outside, which names a row only when it matches one.
// - With `lineField`, `column` holds lines of fields (ColumnDef::lineFields) and the code is that
//   field (0-based) of each line. A rename is carried into those fields; the lines are a record
//   of what was sold, so they keep no delete back and no write of them is checked.
struct Relation {
    QString table;
    QString column;
    QString parent;
    QString parentColumn;
    QString label;
    // What a row of `table` is called, one and several ("payment", "payments"), and what a
    // row of `parent` is ("customer"), in the words the windows use; empty: the table's name.
    QString noun = {};
    QString nouns = {};
    QString parentNoun = {};
    bool freeText = false;
    int lineField = -1;
    // A relation between two of the program's files: the files holding `table` and `parent`,
    // named as below the program folder ("Data\\schedule.mdb"); both empty within one file.
    // Each side is kept by a connection open on its own file: a delete of a used row is refused
    // as within one file, the other file read under its write lock, which the delete holds
    // until it commits, so that no row can come to use the record meanwhile; a code written
    // into `column` must name a row of `parent` in its file (unless `freeText`); a changed code
    // of a used row is refused, as no write carries it into the other file.
    QString file = {};
    QString parentFile = {};
    // Where the code stands in `column`: from this character on (0-based), after a head of
    // fixed width that is no part of it (a booking's day before its staff member's code).
    int codeAt = 0;
    // A column holding a date (stored "yyyy-MM-dd"), shown before `label` as the windows
    // show dates when a using row is named ("16-Dec-2026 07:00"); empty: none.
    QString labelDate = {};
};

// What works again the columns of a table's rows that are worked from a code a relation carries
// into them (a product's store line, which names its supplier and category), given by the model
// that owns the table: every write that carries a renamed code into rows of `table` runs it on
// those rows (their rowids), with the column carried, on the connection writing and inside its
// transaction. It returns false, with the reason in `error`, to refuse the write; nothing is
// written then. The data layer knows no more of the table than that.
using CarriedWork = std::function<bool(Connection& connection, const QString& column,
                                       const QList<long long>& rowids, rt::ErrorInfo* error)>;
// Sets the work of `table` for every connection; an empty one takes it away.
void SetCarriedWork(const QString& table, CarriedWork work);

// Whether `column` of `table` holds a relation's code, on either side (not a column of lines).
bool IsRelationCode(const SchemaDef& schema, const QString& table, const QString& column);

// A column whose values are compared as names: a relation's code on either side, a unique name,
// a name a store finds records by. Beside it, the column KeyColumn(`column`) keeps the NameKey of
// each value from character `codeAt` on ("" for Null), indexed plainly, so that every comparison
// is SQLite's own equality of keys (see NameCompare.h):
// - The one write path (Connection::Update and Insert, a Recordset's AddNew and Update) writes
//   the key with every write of the column; a key given with the cells is not taken.
// - A key is Null only for a row another program added, or renamed (a trigger then makes the key
//   Null): such rows are keyed when the file is opened, after this program writes by a plain
//   statement, and before a comparison once another connection has written to the file.
// - The file keeps the fold its keys were made with (NameFold); opened by a program whose fold
//   differs, it is keyed again whole.
struct KeyedName {
    QString table;
    QString column;
    int codeAt = 0;
};

// A name the user gives the rows of `table` in `column`, which others name a row by: no two rows
// hold names that compare the same (a keyed name). A write giving a row a name another row holds
// is refused (kNameTaken) with NameTakenText, naming that row as its list shows it: its name in
// quotes, then its `code` in brackets and "of" its `owner`, where the row holds them
// ("the pattern book "Autumn Velvets" of Émile Textiles"). A row keeping the name it has is never
// refused, so a file already holding a name twice can still be written.
struct UniqueName {
    QString table;
    QString column;
    QString noun; // what a row is called ("pattern book")
    QString code = {};
    QString owner = {};
};

// The one refusal of a name another record holds: "The category name "rails" is already used by
// the category "Poles", so this record cannot be saved." `holder` is the record as its list shows
// it ("\"Poles\"").
QString NameTakenText(const QString& noun, const QString& name, const QString& holder);

struct ViewDef {
    QString name;
    QString select;
};

struct SeedRow {
    QString table;
    QStringList columns;
    QList<Variant> values;
};

struct AddedColumn {
    QString table;
    ColumnDef column;
};

// What one schema version adds to a file of the version before: new tables, new
// columns of existing tables (never a key or unique column: SQLite cannot add those),
// views (a view of the same name is replaced), rows, rows the version moves or mends
// (`mend`, written through the connection's Insert, Update and Delete like any other
// rows), and last any other statement (an index, a changed value), run as written.
struct SchemaStep {
    QList<TableDef> tables;
    QList<AddedColumn> columns;
    QList<ViewDef> views;
    QList<SeedRow> rows;
    QStringList statements;
    std::function<void(Connection&)> mend = {};
};

// The check a kind of file puts every written row through, whatever writes it (a Recordset's
// Update, Connection::Update or Insert): the cells about to be written to a row of `table`,
// each of which it may replace by the form it is stored in. It refuses the write by returning
// false with the reason in `refusal`, which the write raises as its DbError; nothing is
// written then.
using WriteCheck = bool (*)(const SchemaDef& schema, const QString& table, QList<WrittenCell>& cells,
                            rt::ErrorInfo& refusal);

// One kind of database file: what its first version holds, and the steps of each later
// version, in order (steps[0] makes version 2). A feature that needs a new table or
// column adds a step; the first version's lists never change, or files made earlier
// would lack what new ones have. New files are built from the first version plus every
// step, the same way an older file is upgraded.
struct SchemaDef {
    QList<TableDef> tables;
    QList<ViewDef> views;
    QList<SeedRow> rows;
    QList<SchemaStep> steps;
    // Every row written to a file of this kind passes it; none: rows are stored as given.
    WriteCheck writeCheck = nullptr;
    // Which columns hold another row's code, whatever version added the tables.
    QList<Relation> relations = {};
    // The columns compared as names, each with its key (a step adds the key columns:
    // KeyedNamesStep), and the names no two rows may share.
    QList<KeyedName> keyedNames = {};
    QList<UniqueName> uniqueNames = {};

    // The version this program stamps (PRAGMA user_version) and reads up to.
    int Version() const { return 1 + int(steps.size()); }
};

// The table of a file with keyed names that keeps the fold its keys were made with, in its one
// row's column `Fold`.
inline constexpr const char* kNameKeysTable = "NameKeys";

// The step that gives the keyed names `names` their keys: the key columns, one plain index each,
// a trigger each that makes a key Null when another program changes its name without it, and
// the table that keeps the fold the keys were made with. The keys are made as the opening that
// runs the step ends (KeyNames). `dropped` names indexes the keys replace, dropped first.
SchemaStep KeyedNamesStep(const QList<KeyedName>& names, const QStringList& dropped = {});

// Brings the keys of the file `conn` is open on up to date with the schema's keyed names: every
// key made again when the file keeps another fold than NameFold (the fold then stamped), and every
// Null key made. Writes only when something is to be keyed, in the caller's transaction or in a
// transaction of its own. Raises DbError.
void KeyNames(Connection& conn, const SchemaDef& schema);

// The type name a column kind is declared with ("TEXT", "CURRENCY", ...), as
// PRAGMA table_info reports it.
QString DeclaredTypeName(ColumnKind kind);
QString CreateTableSql(const TableDef& table);

// Opens `conn` on the existing database file a connection string names (or a bare
// path, as Connection::Open takes them) and brings it to the schema's version: the steps
// of every later version run in one transaction, which also stamps the new version, so
// an upgrade happens whole or not at all, and a second program upgrading at the same
// time waits and then finds nothing to do. An empty file is filled with the whole
// schema.
// Returns false with the error in `error`, leaving `conn` closed, when the file cannot
// be opened, when it was made by a newer version of the program (it is then refused
// before it is opened, its version read even from its WAL without writing, so not one
// byte of it, its WAL or its -shm changes; IsNewerFile tells this refusal), when it holds
// tables but no version (it is no file of this program), or when a step fails.
bool OpenDatabase(Connection& conn, const QString& connectionString, const SchemaDef& schema,
                  rt::ErrorInfo* error = nullptr);

// True when `error` is OpenDatabase's or CreateDatabase's refusal of a file made by a newer
// version of the program.
bool IsNewerFile(const rt::ErrorInfo& error);

// Makes sure the database file at `path` exists with the schema's version. A missing
// file is built in a temporary file beside it (folders included, readable by its owner
// only) and moved into place only if no file has appeared there meanwhile; a file that
// exists, or that another program made first, is opened and upgraded as OpenDatabase
// does. Nothing but the temporary file is ever removed. On failure returns false with
// the reason in `error`.
bool CreateDatabase(const QString& path, const SchemaDef& schema, rt::ErrorInfo* error = nullptr);

} // namespace db
