#include "platform/ui/BoxLeft.h"

#include <QEvent>
#include <QLineEdit>
#include <QWidget>

namespace ui {

namespace {

// Follows whether a window is shown; it is the window's child, so it outlives the window's
// own parts and still sees the window hide when it is destroyed while shown.
class WindowShown : public QObject {
public:
    explicit WindowShown(QWidget& window) : QObject(&window), m_window(window) {
        window.installEventFilter(this);
    }

    static WindowShown& of(QWidget& window) {
        for (QObject* child : window.children())
            if (auto* shown = dynamic_cast<WindowShown*>(child))
                return *shown;
        return *new WindowShown(window);
    }

    // The user, not the window, took the focus away.
    bool userLeft() const { return !m_hiding && !(m_window.isVisible() && !m_window.isActiveWindow()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Show)
            m_hiding = false;
        else if (watched == &m_window && event->type() == QEvent::Hide)
            m_hiding = true;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_window;
    bool m_hiding = false;
};

} // namespace

void OnBoxLeft(QLineEdit& box, QWidget& window, std::function<void()> left) {
    WindowShown& shown = WindowShown::of(window);
    QObject::connect(&box, &QLineEdit::editingFinished, &shown, [&shown, left = std::move(left)] {
        if (shown.userLeft())
            left();
    });
}

} // namespace ui
