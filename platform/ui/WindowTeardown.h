#pragma once

class QWidget;

namespace ui {

// The first thing the destructor of a window does when its controls' handlers read what the
// window holds as members (a document, a model, a store). C++ destroys those members before
// QWidget's own destructor hides the window, and the hiding moves the focus: the box that had
// it would finish its editing and run its handlers (a list's `activated`, a box's
// `editingFinished`, an event filter watching it lose the focus) on members already gone.
// From here on no signal of the window or of its controls reaches a handler and no focus
// change reaches a control or what watches it; the window hides at once.
void BeginTeardown(QWidget& window);

} // namespace ui
