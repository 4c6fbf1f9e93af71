/*
 * Makes a named calendar widget with the calendar's typed-date popup turned off.
 */
#include "platform/ui/MonthView.h"

#include <QCalendarWidget>

namespace ui {

QCalendarWidget* NewMonthView(QWidget* parent, const QString& name) {
    auto* view = new QCalendarWidget(parent);
    view->setObjectName(name);
    view->setDateEditEnabled(false);
    return view;
}

} // namespace ui
