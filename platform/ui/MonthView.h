#pragma once

#include <QString>

class QCalendarWidget;
class QWidget;

namespace ui {

// A month view: a calendar whose day is picked by a click or moved to by the arrow keys,
// with no typed-date popup. Qt's popup keeps a date validator that it frees only once the
// typed date is taken or dropped, so a window closed while it shows would leak it; a month
// view never took typed dates.
QCalendarWidget* NewMonthView(QWidget* parent, const QString& name);

} // namespace ui
