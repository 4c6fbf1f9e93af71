#pragma once

#include <QString>

namespace ui {
class ListView;
}

// The list the rows handed to the export window come from.
enum class ExportSource { Products, Suppliers };

// The export window ("frmExcel") as the list windows see it: a list hands it the rows on
// view, and says what kind of list they come from, before the window is shown.
class IListExport {
public:
    virtual ~IListExport() = default;
    virtual void SetSource(ExportSource source, const ui::ListView& list) = 0;
};
