#pragma once

#include <QString>

namespace ui {
class ListView;
}

// The export window ("frmExcel") as the list windows see it: a list hands it the rows on
// view, and says what kind of list they come from, before the window is shown.
class IListExport {
public:
    virtual ~IListExport() = default;
    // mode "0": the product list; "1": the supplier list.
    virtual void SetSource(const QString& mode, const ui::ListView& list) = 0;
};
