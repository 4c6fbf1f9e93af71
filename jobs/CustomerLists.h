#pragma once

#include "jobs/CustomerEditorOpening.h"

// What the customer windows share: opening the customer editor.

// Shows the customer editor modally: State 0 new, 1 edit of `pk`, opened by `mode`.
void OpenCustomerEditor(int state, int pk, CustomerEditorMode mode = CustomerEditorMode::Plain);
