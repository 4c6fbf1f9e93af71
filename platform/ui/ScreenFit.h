#pragma once

class QWidget;

namespace ui {

// A window placed inside the available area of its screen: made smaller when it is larger
// (never below its minimum size), then moved so that as much of it as possible shows, its
// top-left corner first.
void FitToScreen(QWidget* window);
// From now on every top-level window the application shows is fitted as it is shown (menus,
// pop-ups and tool tips excepted: they place themselves).
void KeepWindowsOnScreen();

} // namespace ui
