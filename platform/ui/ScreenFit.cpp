/*
 * Keeps windows and drop-downs inside the usable area of a screen. FitToScreen shrinks a window to
 * the available area less the frame the window manager adds, never below its minimum size, then
 * moves its frame inside. KeepWindowsOnScreen installs one application-wide filter that runs
 * FitToScreen whenever a plain top-level window is shown. DropDownPlace works out a global
 * position for a pop-up under an anchor widget.
 */
#include "platform/ui/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ui {

namespace {

class ScreenFitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            const Qt::WindowType type = w->windowType();
            // Pop-ups, tool tips and splash screens are left where they place themselves.
            if (w->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen)
                FitToScreen(w);
        }
        // Never consumes the event, so the show goes on as normal.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void FitToScreen(QWidget* window) {
    // Maximized, full-screen and minimized windows already have their size set by the window
    // manager.
    if (!window || window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect outer = window->frameGeometry();
    // The frame around the client area, which the window manager adds.
    const QSize frame = outer.size() - window->size();
    const QSize room = (area.size() - frame).expandedTo(window->minimumSize());
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room));
    const QSize size = window->frameGeometry().size();
    // The right and bottom edges are clamped first, then the left and top, so the top-left corner
    // wins when the window is larger than the area. With area 0..1919, width 2000 and x 100: min
    // gives -80, then max gives 0.
    const int x = std::max(area.left(), std::min(outer.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(outer.y(), area.bottom() + 1 - size.height()));
    if (x != outer.x() || y != outer.y())
        window->move(x, y);
}

QPoint DropDownPlace(const QWidget* anchor, const QSize& size) {
    const QPoint below = anchor->mapToGlobal(QPoint(0, anchor->height()));
    const QScreen* screen = QGuiApplication::screenAt(below);
    if (!screen)
        screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return below;
    const QRect area = screen->availableGeometry();
    int x = std::max(area.left(), std::min(below.x(), area.right() + 1 - size.width()));
    int y = below.y();
    if (y + size.height() > area.bottom() + 1) {
        const int above = anchor->mapToGlobal(QPoint(0, 0)).y() - size.height();
        // Opens above the anchor if it fits there. Otherwise it sits against the bottom edge, but
        // never above the area's top.
        y = above >= area.top() ? above : std::max(area.top(), area.bottom() + 1 - size.height());
    }
    return {x, y};
}

void KeepWindowsOnScreen() {
    // The static pointer lets repeated calls install the filter only once. The filter is parented
    // to the application, which owns it.
    static ScreenFitter* fitter = nullptr;
    if (fitter || !qApp)
        return;
    fitter = new ScreenFitter(qApp);
    qApp->installEventFilter(fitter);
}

} // namespace ui
