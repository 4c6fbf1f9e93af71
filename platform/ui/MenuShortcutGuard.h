#pragma once

class QAction;
class QMenuBar;

namespace ui {

// A menu item that is hidden, disabled, or inside a hidden or disabled menu cannot be
// reached, and neither can its shortcut key. Qt keeps the shortcuts of items inside a
// hidden menu live, and whether a hidden item's own shortcut fires depends on the Qt
// version; this guard settles both for every item of the menu bar.
void GuardMenuShortcuts(QMenuBar* bar);

// The item and every menu above it are visible and enabled.
bool IsReachable(const QAction* action);

} // namespace ui
