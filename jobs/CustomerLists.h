#pragma once

#include <QString>

class ListWindow;
namespace db {
class Variant;
}

// What the customer lists share: opening the customer editor, the balance rule of a
// delete, and searching within a list's own set of customers.

// Shows the customer editor modally: State 0 new, 1 edit of `pk`; `txtinfo` is the
// opener's mode.
void OpenCustomerEditor(int state, int pk, const QString& txtinfo = QStringLiteral("0"));

// A customer who still owes money cannot be deleted. An empty balance counts as 0.
bool BalanceBlocksDelete(const db::Variant& balance);

// Shows the base statement's records that also meet the search condition, so a list
// restricted to some customers never shows others.
void FilterWithinBase(ListWindow& list, const QString& srcCondition);
