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
// Puts the focus there, rather than on a tab bar or a button, the first time the window is
// shown (its showEvent); later showings leave the focus where the user had it. `focused`, when
// given, is set to the box before it takes the focus.
void FocusFirstBoxOnOpening(QWidget* window, QWidget** focused = nullptr);

// Leaves a read-only box out of the Tab order; a click still reaches it, for copying.
void SkipOnTab(QWidget* box);

} // namespace ui
