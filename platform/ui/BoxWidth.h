#pragma once

class QLineEdit;
class QString;

namespace ui {

// Keeps a box at least wide enough to show `widest` whole in its font (frame, margins and
// the box's own text margins included), so that a layout never squeezes it to a cut text.
void FitWidthToText(QLineEdit* box, const QString& widest);

} // namespace ui
