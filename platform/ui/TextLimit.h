#pragma once

class QPlainTextEdit;

namespace ui {

// Gives a multi-line box the length limit a single-line box has: what is typed or pasted
// past `maxLength` characters is cut from the end of the insertion. Text the program sets
// (setPlainText) is kept whole, so a longer stored text is never shortened by opening it.
void LimitLength(QPlainTextEdit* box, int maxLength);

} // namespace ui
