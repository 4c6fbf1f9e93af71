#pragma once

namespace db {
class Recordset;
}
namespace ui {
class ListView;
}

// Replaces the list view's columns and rows with the recordset's: a column of 2000
// twips headed by each field's name, then a row for each record from the current one
// on (a number in the first column as Str writes it: " 5", "-5"; Null as ""). The list
// is disabled while it has no rows. A failure shows "An error has occurred! " with the
// error's number and description and returns false.
bool FillListViewFromRecordset(db::Recordset& rs, ui::ListView& listView);
