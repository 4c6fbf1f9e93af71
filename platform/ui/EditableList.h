#pragma once

class QComboBox;

namespace ui {

// Enter (or the keypad's Enter) in an editable list keeps the text the list shows, typed or
// put there by the program. Qt's list puts its completer's last match in its place when the
// whole text is selected, as it is after Tab: a list showing a text that is not its current
// entry ("0.50" over "0.00") went back to that entry.
void KeepShownTextOnEnter(QComboBox& list);

} // namespace ui
