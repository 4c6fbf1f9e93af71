#pragma once

#include <QList>

class QWidget;

namespace ui {

// Makes Tab visit `controls` in the order given (the window's layout order), ahead of
// its other controls; hidden and disabled controls are passed over by Tab as usual. A
// control that hands its focus to an inner box (a record picker, a list) is placed by
// that box.
void SetTabOrder(const QList<QWidget*>& controls);

// A box the user types in or chooses from and can change: a line, number or text box that is
// not read-only, or a list.
bool IsChangeableBox(const QWidget* w);
// The first box of `window`, in Tab order, that the user can type in or choose from (shown
// and enabled, not read-only); null when there is none.
QWidget* FirstBox(QWidget* window);
// Puts the focus in the window's first box, as when the window starts over for the next record.
void FocusFirstBox(QWidget* window);
// Puts the focus there as the window opens, rather than on a tab bar or a button, unless the
// window has put it in one of its boxes itself. The desktop keys do this for every window.
void FocusFirstBoxOnOpening(QWidget* window);

// Leaves a read-only box out of the Tab order; a click still reaches it, for copying.
void SkipOnTab(QWidget* box);

} // namespace ui
