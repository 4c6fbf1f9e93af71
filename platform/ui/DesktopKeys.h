#pragma once

// Keys that work in every window of the program as on any desktop, whatever the window
// makes of them: Enter (or the keypad's Enter) on a focused button presses that button.
// Qt gives Enter to a dialog's default button unless the focused button is an
// auto-default one, and outside dialogs a button ignores it; only Space pressed it.
//
// Enter elsewhere in a dialog presses only the button the dialog names as its default
// (setDefault before it is shown), or none: Qt would make every push button of a dialog
// auto-default and, where none is named, pick the first one it finds (an item-number or
// save button) as the default. Buttons of a QDialogButtonBox keep Qt's own rules.
//
// Alt and a letter that no shown control takes (its button is on a page not shown, or there
// is none) types nothing into the box with the focus: Qt would type the letter.
//
// Every window opens with the focus in its first box the user can change (FirstBox), not on
// its tab bar or a button, unless it put the focus in one of its boxes itself.
namespace ui {

// Installs the keys on the running application; once is enough, more does no harm.
void InstallDesktopKeys();

} // namespace ui
