/*
 * Fills a list view from a recordset: one page by absolute position, every row of a one-page
 * recordset numbered from a given position, or every row. Each public filler clears the rows first
 * and leaves the list empty when the recordset is closed or has no records. Columns map to fields
 * through fieldOfColumn, using firstColMode and subItemMode. Single-cell errors are swallowed in
 * cellText and valueText. The fillers move the recordset's cursor and leave it wherever the loop
 * stopped.
 */
#include "core/data/ListFillers.h"

#include "core/data/modFunction.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/ListView.h"
#include "platform/ui/WaitCursor.h"

#include <QCoreApplication>

namespace {

// The field of a row's column, by the modes of the fillers; -1 for the first column
// showing the position.
int fieldOfColumn(int column, int firstColMode, int subItemMode) {
    // Tracing column 2: with both modes -1 it reads field 1; with firstColMode 0 and subItemMode
    // -1 it reads field 2; with any subItemMode other than -1 it reads field 3. Column 0 reads
    // field 0 unless firstColMode is -1, which returns -1 so the position is shown.
    if (column == 0)
        return firstColMode == -1 ? -1 : 0;
    if (subItemMode != -1)
        return column + 1;
    return firstColMode == -1 ? column - 1 : column;
}

// FieldText of a field by number; "" when it does not exist or cannot be shown.
QString cellText(const db::Recordset& rs, int index) {
    // An out-of-range index, including the -1 for a position column, gives an empty cell instead
    // of a database error.
    if (index < 0 || index >= rs.FieldCount())
        return QString();
    // A DbError here blanks only this cell, so one unreadable value does not abort filling the
    // whole list.
    try {
        return FieldText(rs.Fields(index), 0);
    } catch (const db::DbError&) {
        return QString();
    }
}

// This returns the raw value text, unformatted by FieldText, so the iconValue comparison and the
// tag use the stored text. An unknown field name yields "".
QString valueText(const db::Recordset& rs, const QString& field) {
    try {
        return rs.Fields(field).Value().Text();
    } catch (const db::DbError&) {
        return QString();
    }
}

// Adds one row for the current record and fills its columns.
ui::ListItem* addRow(ui::ListView& lv, const db::Recordset& rs, long long position, int nColumns, int icon,
                     int firstColMode, int subItemMode) {
    const int first = fieldOfColumn(0, firstColMode, subItemMode);
    ui::ListItem* item = lv.ListItems().Add(
        QString(), first < 0 ? QString::number(position) : cellText(rs, first), icon, icon);
    for (int i = 1; i < nColumns; ++i)
        item->SetSubItems(i, cellText(rs, fieldOfColumn(i, firstColMode, subItemMode)));
    return item;
}

} // namespace

QString FieldText(const db::Field& field, int keepNewLines) {
    const db::Variant& v = field.Value();
    // Null is settled before the type switch, so a Null number or date shows empty rather than as
    // a formatted zero or date.
    if (v.IsNull())
        return QString();
    switch (field.Type()) {
    case db::FieldType::Double:
    case db::FieldType::Currency:
        // For example, 1234.5 becomes "1,234.50".
        return rt::Format(v.ToDouble(), QStringLiteral("#,##0.00"));
    case db::FieldType::Date:
        return rt::FormatDate(v.ToDate(), QStringLiteral("dd-MMM-yyyy"));
    default:
        break;
    }
    QString text = v.Text();
    // Only -1 keeps line breaks; any other value, including the 0 that cellText passes, flattens
    // the text.
    if (keepNewLines != -1) {
        // A list cell holds one line: CR LF becomes one blank, as does a lone CR or LF.
        text.replace(QLatin1String("\r\n"), QLatin1String(" "));
        text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return text;
}

namespace {

// Adds rows from the current record on, numbered from `position`, up to record number
// endPos or the end of the recordset.
void fillFromCurrent(ui::ListView& listView, db::Recordset& rs, long long position, long long endPos,
                     int nColumns, int icon, int firstColMode, int subItemMode, const QString& iconField,
                     const QString& iconValue, int altIcon, const QString& tagField) {
    // The wait cursor is restored when this scope ends; processEvents runs once so the cursor
    // appears before the loop starts.
    const ui::WaitCursor hourglass;
    QCoreApplication::processEvents();
    for (; !rs.IsEOF(); rs.MoveNext(), ++position) {
        // The alternate picture applies only when iconField is given and the field's raw text
        // equals iconValue exactly.
        const bool alt = !iconField.isEmpty() && valueText(rs, iconField) == iconValue;
        ui::ListItem* item =
            addRow(listView, rs, position, nColumns, alt ? altIcon : icon, firstColMode, subItemMode);
        const QString row = QString::number(position);
        item->SetTag(tagField.isEmpty() ? row : JoinTag(valueText(rs, tagField), row));
        // The limit is tested after the row is added, so row endPos itself is shown; for example,
        // startPos 21 and endPos 40 add 20 rows. An endPos below the start still adds one row.
        if (position >= endPos)
            break;
    }
}

} // namespace

void FillListViewPage(ui::ListView& listView, db::Recordset& rs, int startPos, int endPos, int nColumns,
                      int icon, int firstColMode, int subItemMode, const QString& iconField,
                      const QString& iconValue, int altIcon, const QString& tagField) {
    listView.ListItems().Clear();
    if (rs.State() != db::adStateOpen || rs.RecordCount() == 0)
        return;
    // A start outside 1..RecordCount leaves the list empty before the cursor is moved.
    if (startPos < 1 || startPos > rs.RecordCount())
        return;
    rs.SetAbsolutePosition(startPos);
    fillFromCurrent(listView, rs, startPos, endPos, nColumns, icon, firstColMode, subItemMode, iconField,
                    iconValue, altIcon, tagField);
}

void FillListViewRows(ui::ListView& listView, db::Recordset& rs, int firstPos, int nColumns, int icon,
                      int firstColMode, int subItemMode, const QString& iconField, const QString& iconValue,
                      int altIcon, const QString& tagField) {
    listView.ListItems().Clear();
    if (rs.State() != db::adStateOpen || rs.RecordCount() == 0)
        return;
    rs.MoveFirst();
    // Ending at firstPos + RecordCount - 1 makes the loop run to the recordset's last record; for
    // example, firstPos 41 with 20 records numbers the rows 41 to 60.
    fillFromCurrent(listView, rs, firstPos, firstPos + rs.RecordCount() - 1, nColumns, icon, firstColMode,
                    subItemMode, iconField, iconValue, altIcon, tagField);
}

void FillListViewAll(ui::ListView& listView, db::Recordset& rs, int nColumns, int icon, int firstColMode,
                     int subItemMode, const QString& tagField) {
    listView.ListItems().Clear();
    if (rs.State() != db::adStateOpen || rs.RecordCount() == 0)
        return;
    rs.MoveFirst();
    // Unlike the page fillers, this numbers rows from 1 and shows no wait cursor. It uses no
    // alternate picture and sets a tag only when tagField is given.
    for (long long position = 1; !rs.IsEOF(); rs.MoveNext(), ++position) {
        ui::ListItem* item = addRow(listView, rs, position, nColumns, icon, firstColMode, subItemMode);
        if (!tagField.isEmpty())
            item->SetTag(valueText(rs, tagField));
    }
}

double ColumnTotal(const ui::ListView& list, int subItem) {
    double sum = 0;
    // Rows are 1-based; an empty list totals 0.
    for (int i = 1; i <= list.ListItems().Count(); ++i)
        sum += MoneyVal(list.ListItems().Item(i)->SubItems(subItem));
    return sum;
}
