#include "platform/ui/MenuShortcutGuard.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

namespace ui {

namespace {

class ShortcutFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Shortcut)
            if (auto* action = qobject_cast<QAction*>(watched))
                return !IsReachable(action);
        return false;
    }
};

void guard(const QList<QAction*>& actions, QObject* filter) {
    for (QAction* a : actions) {
        a->installEventFilter(filter);
        if (QMenu* menu = a->menu())
            guard(menu->actions(), filter);
    }
}

} // namespace

bool IsReachable(const QAction* action) {
    if (!action || !action->isVisible() || !action->isEnabled())
        return false;
    bool contained = false;
    for (QObject* owner : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(owner)) {
            contained = true;
            if (menu->menuAction() == action)
                continue;
            // A menu that belongs to no bar or menu is a pop-up: reachable by itself.
            if (menu->menuAction()->associatedObjects().isEmpty() || IsReachable(menu->menuAction()))
                return true;
        } else if (qobject_cast<QMenuBar*>(owner)) {
            return true;
        }
    }
    return !contained;
}

void GuardMenuShortcuts(QMenuBar* bar) {
    if (!bar)
        return;
    guard(bar->actions(), new ShortcutFilter(bar));
}

} // namespace ui
