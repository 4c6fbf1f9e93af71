#pragma once

#include <QString>

namespace db {
class Recordset;
}

// The "Modification History" box of the editors: when the current row of `rs` was
// added and last changed, and by whom (tbl_SM_Users.CompleteName). A value that
// cannot be read (no current row, a Null, an unknown user) is left empty; nothing
// here reports an error.
QString ModificationHistoryText(const db::Recordset& rs);
void ShowModificationHistory(const db::Recordset& rs);
