/*
 * Copies a recordset into a list view, with the field names as headers and the records as rows,
 * and turns a database error into a message box.
 */
#include "core/data/modMain.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Prompts.h"

namespace {

// Str(): a number that is not negative gets a leading blank where the sign would be.
QString strText(const db::Variant& v) {
    if (!v.IsNumber())
        return v.Text();
    const QString text = v.ToString();
    // 5 gives " 5" and -5 stays "-5"; a value that is not a number goes through Text instead.
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char(' ') + text;
}

} // namespace

bool FillListViewFromRecordset(db::Recordset& rs, ui::ListView& listView) {
    try {
        listView.ColumnHeaders().Clear();
        listView.ListItems().Clear();
        const int fields = rs.FieldCount();
        for (int i = 0; i < fields; ++i)
            listView.ColumnHeaders().Add(QString(), rs.Fields(i).Name(), 2000);
        // With no records the headers stay, the list is disabled, and true is still returned.
        if (rs.RecordCount() == 0) {
            listView.setEnabled(false);
            return true;
        }
        // Counted in 32 bits: far more rows than a 16-bit count could walk.
        const int count = int(rs.RecordCount());
        // Starts at the current record and stops at the count or at end of file, whichever comes
        // first.
        for (int n = 0; n < count && !rs.IsEOF(); ++n, rs.MoveNext()) {
            ui::ListItem* item = listView.ListItems().Add(QString(), strText(rs.Fields(0).Value()));
            for (int i = 1; i < fields; ++i)
                item->SetSubItems(i, rs.Fields(i).Value().Text());
        }
        listView.setEnabled(true);
        return true;
    } catch (const db::DbError& e) {
        // The columns and rows added before the error stay in the list.
        MsgBox(QStringLiteral("An error has occurred! \r\n\r\n") + QString::number(e.number) +
                   QStringLiteral(": ") + e.description + QLatin1Char(' '),
               vb::vbExclamation);
        return false;
    }
}
