#pragma once

#include <QList>

class QWidget;

namespace ui {

// Makes Tab visit `controls` in the order given (the window's layout order), ahead of
// its other controls; hidden and disabled controls are passed over by Tab as usual. A
// control that hands its focus to an inner box (a record picker, a list) is placed by
// that box.
void SetTabOrder(const QList<QWidget*>& controls);

// Leaves a read-only box out of the Tab order; a click still reaches it, for copying.
void SkipOnTab(QWidget* box);

} // namespace ui
