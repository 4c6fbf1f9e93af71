/*
 * Copies what a list view currently shows into plain values for the export window: column headers
 * and widths in order, then one string list per row.
 */
#include "core/data/ListExport.h"

#include "platform/ui/ListView.h"

ListRows RowsShownBy(const ui::ListView& list) {
    ListRows shown;
    const int columns = list.ColumnHeaders().Count();
    for (int c = 1; c <= columns; ++c) {
        const ui::ColumnHeader* header = list.ColumnHeaders().Item(c);
        shown.headers << header->Text();
        shown.widths << header->Width();
    }
    for (int r = 1; r <= list.ListItems().Count(); ++r) {
        const ui::ListItem* item = list.ListItems().Item(r);
        QStringList row{item->Text()};
        // Column 1 is the item's own Text, so sub-items run from 1 to columns - 1, giving each row
        // exactly as many cells as there are headers.
        for (int c = 1; c < columns; ++c)
            row << item->SubItems(c);
        shown.rows << row;
    }
    return shown;
}
