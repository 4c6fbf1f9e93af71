/*
 * Changes a window's flags while keeping its place. Because setWindowFlags hides the window, the
 * geometry is restored afterwards and the window is shown again when asked, without being
 * activated.
 */
#include "platform/ui/modAPI.h"

#include <QWidget>

namespace ui {

namespace {

// Changing window flags hides the window and may forget where it was.
void applyFlags(QWidget* window, Qt::WindowFlags flags, bool show) {
    // Both the geometry and the caller's WA_ShowWithoutActivating setting are read before
    // setWindowFlags can hide the window and lose them.
    const QRect place = window->geometry();
    const bool quiet = window->testAttribute(Qt::WA_ShowWithoutActivating);
    window->setWindowFlags(flags);
    window->setGeometry(place);
    if (show) {
        window->setAttribute(Qt::WA_ShowWithoutActivating, true);
        window->show();
        // Restores the caller's own setting, so later shows activate as they did before.
        window->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
    }
}

} // namespace

void SetTopMost(QWidget* window, bool onTop) {
    if (!window)
        return;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    // Always shows, even a window that was hidden beforehand.
    applyFlags(window, flags, true);
}

bool SetWindowStyleBit(QWidget* window, Qt::WindowFlags bits, bool setThem) {
    if (!window)
        return false;
    const Qt::WindowFlags written = setThem ? window->windowFlags() | bits : window->windowFlags() & ~bits;
    // A hidden window keeps its flags changed but stays hidden.
    applyFlags(window, written, window->isVisible());
    return window->windowFlags() == written;
}

} // namespace ui
