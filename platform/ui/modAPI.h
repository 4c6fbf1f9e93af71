#pragma once

#include <Qt>

class QWidget;

// Window helpers on the window manager's flags.
namespace ui {

// Puts the window into (onTop true) or out of the band of windows that stay on top,
// without moving, sizing or activating it, and shows it.
void SetTopMost(QWidget* window, bool onTop);

// Sets or clears the given window flags and redraws the frame (a visible window is
// shown again, as changing flags hides it). True when the flags read back are
// those written.
bool SetWindowStyleBit(QWidget* window, Qt::WindowFlags bits, bool setThem);

} // namespace ui
