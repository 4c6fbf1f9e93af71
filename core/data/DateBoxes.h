#pragma once

#include "core/data/modFunction.h"
#include "core/model/TypedDate.h"

#include <QList>

class QEvent;
class QWidget;

// A box holding a date typed by hand, with the caption its refusal names (MakeDate).
struct DateBox {
    QWidget* box;
    QString caption;
};
// The first date that cannot be used and its box; empty when every box holds a date or
// nothing. A box the user cannot reach to type into keeps what is stored, unchecked.
FigureCheck CheckDates(const QList<DateBox>& boxes);
// True when every box holds a date or nothing; otherwise refuses the first (FigureCheckPassed).
bool DatesUsable(const QList<DateBox>& boxes);
// On the box's focus-out `event`: a date is written as every date is shown ("15-Mar-2026");
// a text that is no date stays as typed and is refused when the user moved on by Tab or a
// click (LeftByTheUser).
void TellDateRefusalOnLeaving(const DateBox& box, const QEvent& event);

// Whether the box lost the focus by `event` to the user moving on within its window, by Tab
// or by a click on anything but a button (a button clicked checks for itself).
bool LeftByTheUser(const QWidget* box, const QEvent& event);
