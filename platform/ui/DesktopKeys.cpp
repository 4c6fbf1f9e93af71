#include "platform/ui/DesktopKeys.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace ui {

namespace {

class DesktopKeys : public QObject {
public:
    explicit DesktopKeys(QObject* parent) : QObject(parent) {
        setObjectName(QStringLiteral("ui::DesktopKeys"));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A button is shown before its dialog looks for a default among the auto-default ones.
        if (event->type() == QEvent::Show) {
            auto* push = qobject_cast<QPushButton*>(watched);
            if (push && !push->isDefault() && qobject_cast<QDialog*>(push->window()) &&
                !qobject_cast<QDialogButtonBox*>(push->parentWidget()))
                push->setAutoDefault(false);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)) ||
            !button->hasFocus() || !button->isEnabled())
            return false;
        // A held key presses once.
        if (key->isAutoRepeat())
            return true;
        if (auto* push = qobject_cast<QPushButton*>(button); push && push->menu())
            push->showMenu();
        else
            button->click();
        return true;
    }
};

} // namespace

void InstallDesktopKeys() {
    if (!qApp || qApp->findChild<QObject*>(QStringLiteral("ui::DesktopKeys"), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new DesktopKeys(qApp));
}

} // namespace ui
