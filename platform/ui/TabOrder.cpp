#include "platform/ui/TabOrder.h"

#include <QWidget>

namespace ui {

void SetTabOrder(const QList<QWidget*>& controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void SkipOnTab(QWidget* box) {
    box->setFocusPolicy(Qt::ClickFocus);
}

} // namespace ui
