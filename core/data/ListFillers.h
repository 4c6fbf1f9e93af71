#pragma once

#include <QString>

namespace db {
class Field;
class Recordset;
} // namespace db
namespace ui {
class ListView;
}

// Filling a list view from a recordset: one page of a list window, or every row of a
// selection list. No error of a single cell reaches the caller: a value that cannot
// be shown leaves its cell empty.

// The display text of a field: doubles and currency "#,##0.00", dates "dd-MMM-yyyy",
// anything else as text with its line breaks made blanks (unless keepNewLines = -1);
// "" for Null.
QString FieldText(const db::Field& field, int keepNewLines);

// Replaces the rows with the records startPos to endPos (1-based positions).
// - The first column shows field 0 (firstColMode not -1) or the record's position.
// - Sub-items 1 to nColumns - 1: with subItemMode = -1 sub-item i shows field i (field
//   i - 1 when the first column shows the position); otherwise field i + 1.
// - The picture is altIcon when iconField is given and its value equals iconValue,
//   else icon.
// - The tag is the tagField value + "*~~~~~*" + the record number, or the record
//   number alone when no tagField is given.
// Shows the hourglass meanwhile and lets pending window events run once.
void FillListViewPage(ui::ListView& listView, db::Recordset& rs, int startPos, int endPos, int nColumns,
                      int icon, int firstColMode, int subItemMode, const QString& iconField,
                      const QString& iconValue, int altIcon, const QString& tagField);

// Replaces the rows with every record of a recordset that holds one page only, its first
// record being record number firstPos of the list; otherwise as FillListViewPage.
void FillListViewRows(ui::ListView& listView, db::Recordset& rs, int firstPos, int nColumns, int icon,
                      int firstColMode, int subItemMode, const QString& iconField, const QString& iconValue,
                      int altIcon, const QString& tagField);

// Replaces the rows with every record; columns as FillListViewPage, the tag the
// tagField value alone.
void FillListViewAll(ui::ListView& listView, db::Recordset& rs, int nColumns, int icon, int firstColMode,
                     int subItemMode, const QString& tagField);

// The amounts of one column of the rows on screen added up (sub-item `subItem`, 1 the
// second column); a cell that is no number counts 0.
double ColumnTotal(const ui::ListView& list, int subItem);
