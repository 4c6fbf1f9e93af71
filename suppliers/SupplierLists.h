#pragma once

#include "core/data/ListWindow.h"
#include "suppliers/frmSupplierAE.h"

#include <QString>

namespace ui {
class ListView;
}

// What the supplier windows share.

// Shows the supplier editor modally, opened for `opening`.
void OpenSupplierEditor(const SupplierEditorOpening& opening);

// The supplier ledger as its lists show it: the transactions newest first, 75 a page,
// the columns named as their fields and each row's key in its tag.
ListConfig LedgerListConfig(const QString& name);

// The ledger list's sub-items of the credit and debt amounts.
constexpr int kCreditSubItem = 5;
constexpr int kDebtSubItem = 6;
