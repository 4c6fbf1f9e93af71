#pragma once

#include <Qt>

class QKeyEvent;

// Key codes, shift masks and mouse buttons as the windows' key and mouse handlers
// expect them (the Windows virtual-key numbers: Up is 38, F1 is 112).
namespace vb {

enum KeyCode : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyPause = 19,
    vbKeyCapital = 20,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKey0 = 48,       // to vbKey0 + 9
    vbKeyA = 65,       // to vbKeyA + 25
    vbKeyNumpad0 = 96, // to vbKeyNumpad0 + 9
    vbKeyMultiply = 106,
    vbKeyAdd = 107,
    vbKeySubtract = 109,
    vbKeyDecimal = 110,
    vbKeyDivide = 111,
    vbKeyF1 = 112, // to vbKeyF1 + 15 (F16)
    vbKeyNumlock = 144,
    vbKeyScrollLock = 145,
};

enum ShiftMask : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

} // namespace vb

namespace ui {

// The key code of a Qt key; keys on the numeric keypad (KeypadModifier) get the
// keypad codes. 0 for a key that has no code.
int VbKeyCode(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
int VbKeyCode(const QKeyEvent& event);

// vbShiftMask | vbCtrlMask | vbAltMask of the modifiers held.
int VbShift(Qt::KeyboardModifiers modifiers);

// The digit filter of number boxes: true when the key would type something other than
// an ASCII digit (keys that type nothing, such as arrows, Delete, Tab and Esc, pass). Backspace
// is refused only with `refuseBackspace`.
bool IsNonDigitKey(const QKeyEvent& event, bool refuseBackspace);

// vbLeftButton, vbRightButton, vbMiddleButton; 0 for any other button.
int VbButton(Qt::MouseButton button);

} // namespace ui
