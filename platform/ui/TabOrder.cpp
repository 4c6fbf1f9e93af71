#include "platform/ui/TabOrder.h"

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
