#include "platform/ui/TabOrder.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {
// A control that hands the focus on (a picker to its box, a list to its view) takes no
// focus itself, so Qt would leave it out of the order: the widget it hands to stands in.
QWidget* focusTaker(QWidget* control) {
    while (control->focusProxy())
        control = control->focusProxy();
    return control;
}

} // namespace

bool IsChangeableBox(const QWidget* w) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return !edit->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return !spin->isReadOnly();
    if (qobject_cast<const QComboBox*>(w))
        return true;
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(w))
        return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(w))
        return !text->isReadOnly();
    return false;
}

namespace {
bool canTakeFocus(const QWidget* w, const QWidget* window) {
    return w && w->isEnabled() && w->isVisibleTo(window) && IsChangeableBox(w);
}
} // namespace

QWidget* FirstBox(QWidget* window) {
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && canTakeFocus(w, window))
            return w;
    return nullptr;
}

void FocusFirstBox(QWidget* window) {
    if (QWidget* box = FirstBox(window))
        box->setFocus(Qt::OtherFocusReason);
}

void FocusFirstBoxOnOpening(QWidget* window) {
    // A box the window chose itself before showing is its first box.
    QWidget* own = window->focusWidget();
    if (own && own != window && window->isAncestorOf(own) && canTakeFocus(own, window))
        return;
    FocusFirstBox(window);
}

void SetTabOrder(const QList<QWidget*>& controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        QWidget* taker = focusTaker(control);
        if (previous)
            QWidget::setTabOrder(previous, taker);
        previous = taker;
    }
}

void SkipOnTab(QWidget* box) {
    box->setFocusPolicy(Qt::ClickFocus);
}

} // namespace ui
