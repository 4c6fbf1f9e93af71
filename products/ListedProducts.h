#pragma once

#include "core/data/ListWindow.h"
#include "products/model/ProductChange.h"

#include <functional>
#include <optional>

class TickListWindow;
namespace ui {
class ListView;
}

// What the product tick lists (the mass changer and the online-store flag lists) share about
// the rows they list and another copy of the program changing them meanwhile.

// The rows of the page: each row's product key, tick and the values of `columns` as shown.
QList<PageRow> ListedRows(const ui::ListView& list, const QList<ListColumn>& columns);

// Runs `apply` over `rows`; while it finds a value another copy of the program changed since the
// list was read (nothing written), names each and asks whether to go on from the values stored
// now (`deleting`: delete the products as they are now). The last result, or nothing when the
// user says No: the list is re-loaded and nothing has been written.
std::optional<ChangeResult>
ApplyUnlessChangedMeanwhile(TickListWindow& list, QList<PageRow> rows, bool deleting,
                            const std::function<ChangeResult(const QList<PageRow>&)>& apply);
