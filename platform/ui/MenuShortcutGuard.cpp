#include "platform/ui/MenuShortcutGuard.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QWidget>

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

// Whether a reachable item among `actions` (or in their menus) has `key`.
bool reachableItemHas(const QList<QAction*>& actions, const QKeySequence& key) {
    for (const QAction* a : actions) {
        if (a->shortcuts().contains(key) && IsReachable(a))
            return true;
        if (const QMenu* menu = a->menu(); menu && reachableItemHas(menu->actions(), key))
            return true;
    }
    return false;
}

// Whether `key` is one of the editing keys of the desktop's key scheme (select all, end of
// line, redo, ...), which Qt's boxes take before any menu sees them.
bool isEditingKey(const QKeySequence& key) {
    const QMetaEnum keys = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int i = 0; i < keys.keyCount(); ++i)
        if (QKeySequence::keyBindings(QKeySequence::StandardKey(keys.value(i))).contains(key))
            return true;
    return false;
}

// Sees every box's claim on a key (Qt asks the focused box first, with a ShortcutOverride)
// before the box does: in the bar's window a reachable item's editing key is not claimed, so
// the shortcut goes to the item.
class KeyYield final : public QObject {
public:
    explicit KeyYield(QMenuBar* bar) : QObject(bar), m_bar(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* box = qobject_cast<QWidget*>(watched);
        if (!box || box->window() != m_bar->window())
            return false;
        const auto* press = static_cast<QKeyEvent*>(event);
        const QKeySequence key(
            QKeyCombination(press->modifiers() & ~Qt::KeypadModifier, Qt::Key(press->key())));
        if (!isEditingKey(key) || !reachableItemHas(m_bar->actions(), key))
            return false;
        event->ignore();
        return true;
    }

private:
    QMenuBar* m_bar;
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
    // Removed with the bar, as every filter is when it goes.
    QCoreApplication::instance()->installEventFilter(new KeyYield(bar));
}

} // namespace ui
