#pragma once

class QPoint;
class QSize;
class QWidget;

namespace ui {

// A window placed inside the available area of its screen: made smaller when it is larger
// (never below its minimum size), then moved so that as much of it as possible shows, its
// top-left corner first.
void FitToScreen(QWidget* window);
// Where a drop-down of `size` opens under the widget `anchor` (its left edges together): moved
// left so that it ends at the screen's right edge, above the widget when there is no room
// below, and never off the screen's top or left. In global coordinates.
QPoint DropDownPlace(const QWidget* anchor, const QSize& size);
// From now on every top-level window the application shows is fitted as it is shown (menus,
// pop-ups and tool tips excepted: they place themselves).
void KeepWindowsOnScreen();

} // namespace ui
