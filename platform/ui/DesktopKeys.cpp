#include "platform/ui/DesktopKeys.h"

#include "platform/ui/TabOrder.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace ui {

namespace {

// A control that takes typed text, or looks a row up by it.
bool takesTypedText(const QObject* o) {
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o) ||
           qobject_cast<const QComboBox*>(o) || qobject_cast<const QTextEdit*>(o) ||
           qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QAbstractItemView*>(o);
}

// A window the user works in: a main window, a dialog or a list window, not a pop-up or a
// file dialog (which chooses its own box).
QWidget* openedWindow(QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w)
        return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
        return sub->widget();
    if (!w->isWindow() || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog) ||
        qobject_cast<QFileDialog*>(w))
        return nullptr;
    return w;
}

class DesktopKeys : public QObject {
public:
    explicit DesktopKeys(QObject* parent) : QObject(parent) {
        setObjectName(QStringLiteral("ui::DesktopKeys"));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Sent once the window has shown itself (its own showEvent has run), before it is active.
        if (event->type() == QEvent::ShowToParent) {
            if (QWidget* window = openedWindow(watched))
                FocusFirstBoxOnOpening(window);
            return false;
        }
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
        // Shortcuts have had the key first: an Alt letter that reaches a box was nobody's.
        if ((key->modifiers() & Qt::AltModifier) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && !key->text().isEmpty() &&
            key->text().at(0).isPrint() && takesTypedText(watched))
            return true;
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
