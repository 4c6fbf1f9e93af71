#pragma once

class QLineEdit;
class QPlainTextEdit;

namespace ui {

// Gives a multi-line box the length limit a single-line box has: what is typed or pasted
// past `maxLength` characters is cut from the end of the insertion. Text the program sets
// (setPlainText) is kept whole, so a longer stored text is never shortened by opening it.
void LimitLength(QPlainTextEdit* box, int maxLength);
// The same for a single-line box, whose own maximum length would also cut the text the
// program sets (setText): a longer text set by the program is kept whole, and typing
// cannot make it longer still.
void LimitLength(QLineEdit* box, int maxLength);

} // namespace ui
