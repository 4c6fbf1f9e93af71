#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ui {
class ListView;
}

// The list the rows handed to the export window come from.
enum class ExportSource { Products, Suppliers };

// What a list window shows, as values: its column headers in order, each row's first text
// followed by its further columns, and the headers' widths.
struct ListRows {
    QStringList headers;
    QList<QStringList> rows;
    QList<int> widths = {}; // none: each column as wide as a new one
};

// The rows on view of `list`.
ListRows RowsShownBy(const ui::ListView& list);

// The export window ("frmExcel") as the list windows see it: a list hands it the rows on
// view, and says what kind of list they come from, before the window is shown.
class IListExport {
public:
    virtual ~IListExport() = default;
    virtual void SetSource(ExportSource source, const ListRows& rows) = 0;
};
