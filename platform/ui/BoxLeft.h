#pragma once

#include <functional>

class QLineEdit;
class QWidget;

namespace ui {

// Calls `left` when the user is done with `box`: leaves it for another control of its window,
// or presses Enter in it. A box also loses the focus when its window does (to a message, the
// box's own refusal among them, or to another window) and while the window hides, closes or
// is destroyed; none of that is the user leaving the box, and `left` is not called then. A
// check or reformat run there would show its message again during a close, or run on a
// window whose own parts are already gone (a wizard deleted while shown).
void OnBoxLeft(QLineEdit& box, QWidget& window, std::function<void()> left);

} // namespace ui
