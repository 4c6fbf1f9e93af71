#include "platform/ui/WindowTeardown.h"

#include <QEvent>
#include <QWidget>

namespace ui {

namespace {

// Installed last on every control, so it sees a focus change before the control's own
// filters and handlers do, and keeps it from them.
class FocusSwallower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        return type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::FocusAboutToChange ||
               QObject::eventFilter(watched, event);
    }
};

} // namespace

void BeginTeardown(QWidget& window) {
    // Signals only: Qt emits `destroyed` even from a blocked object, so what watches a
    // control's or model's end (a view its model, the window list its windows) still hears it.
    const QList<QObject*> parts = window.findChildren<QObject*>();
    auto* swallower = new FocusSwallower(&window);
    window.blockSignals(true);
    window.installEventFilter(swallower);
    for (QObject* part : parts) {
        part->blockSignals(true);
        if (part->isWidgetType())
            part->installEventFilter(swallower);
    }
    window.hide();
}

} // namespace ui
