#pragma once

#include <QString>

// What the customer windows share: opening the customer editor.

// Shows the customer editor modally: State 0 new, 1 edit of `pk`; `txtinfo` is the
// opener's mode.
void OpenCustomerEditor(int state, int pk, const QString& txtinfo = QStringLiteral("0"));
