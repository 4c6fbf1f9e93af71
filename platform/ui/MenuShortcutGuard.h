#pragma once

class QAction;
class QMenuBar;

namespace ui {

// A menu item that is hidden, disabled, or inside a hidden or disabled menu cannot be
// reached, and neither can its shortcut key. Qt keeps the shortcuts of items inside a
// hidden menu live, and whether a hidden item's own shortcut fires depends on the Qt
// version; this guard settles both for every item of the menu bar.
// The key of an item that can be reached is the item's from any box of the bar's window, as
// the menu shows it: a box gives up an editing key of the desktop's key scheme that is also an
// item's (Ctrl+E "end of line" beside "Exit", Ctrl+A "select all" beside another item). A key
// a control claims as its own (a picker's F4) stays the control's.
void GuardMenuShortcuts(QMenuBar* bar);

// The item and every menu above it are visible and enabled.
bool IsReachable(const QAction* action);

} // namespace ui
