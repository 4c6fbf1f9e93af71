/*
 * Translates Qt keys, modifiers and mouse buttons into the vb codes declared in VbInput.h, and
 * supplies the digit filter of number boxes. VbKeyCode tries the keypad codes first when
 * KeypadModifier is held, then the contiguous runs of letters, digits and function keys by offset,
 * then the two lookup tables, and gives 0 when nothing matches. VbShift and VbButton each map one
 * Qt value onto a vb bit or code. IsNonDigitKey reads the event's text rather than its key, so
 * only what a key would type decides.
 */
#include "platform/ui/VbInput.h"

#include <QKeyEvent>

namespace ui {

namespace {

// One Qt key and its vb code. Both tables are searched front to back, and the first pair whose Qt
// key matches gives the code.
struct KeyPair {
    int qt;
    int vb;
};

// Keys whose codes are not a run of letters, digits or function keys. Shifted
// punctuation keeps the code of its key, as the keyboard sends it.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, vb::vbKeyBack},
    {Qt::Key_Tab, vb::vbKeyTab},
    {Qt::Key_Backtab, vb::vbKeyTab},
    {Qt::Key_Return, vb::vbKeyReturn},
    {Qt::Key_Enter, vb::vbKeyReturn},
    {Qt::Key_Shift, vb::vbKeyShift},
    {Qt::Key_Control, vb::vbKeyControl},
    {Qt::Key_Alt, vb::vbKeyMenu},
    {Qt::Key_Pause, vb::vbKeyPause},
    {Qt::Key_CapsLock, vb::vbKeyCapital},
    {Qt::Key_Escape, vb::vbKeyEscape},
    {Qt::Key_Space, vb::vbKeySpace},
    {Qt::Key_PageUp, vb::vbKeyPageUp},
    {Qt::Key_PageDown, vb::vbKeyPageDown},
    {Qt::Key_End, vb::vbKeyEnd},
    {Qt::Key_Home, vb::vbKeyHome},
    {Qt::Key_Left, vb::vbKeyLeft},
    {Qt::Key_Up, vb::vbKeyUp},
    {Qt::Key_Right, vb::vbKeyRight},
    {Qt::Key_Down, vb::vbKeyDown},
    {Qt::Key_Insert, vb::vbKeyInsert},
    {Qt::Key_Delete, vb::vbKeyDelete},
    {Qt::Key_NumLock, vb::vbKeyNumlock},
    {Qt::Key_ScrollLock, vb::vbKeyScrollLock},
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
};

// Shifted digits on a US keyboard, which keep the digit's code.
constexpr KeyPair kShiftedDigits[] = {
    {Qt::Key_ParenRight, vb::vbKey0},      {Qt::Key_Exclam, vb::vbKey0 + 1},
    {Qt::Key_At, vb::vbKey0 + 2},          {Qt::Key_NumberSign, vb::vbKey0 + 3},
    {Qt::Key_Dollar, vb::vbKey0 + 4},      {Qt::Key_Percent, vb::vbKey0 + 5},
    {Qt::Key_AsciiCircum, vb::vbKey0 + 6}, {Qt::Key_Ampersand, vb::vbKey0 + 7},
    {Qt::Key_Asterisk, vb::vbKey0 + 8},    {Qt::Key_ParenLeft, vb::vbKey0 + 9},
};

// Returns 0 for a key with no keypad code, so that VbKeyCode falls through to the ordinary
// mapping. For example, Qt::Key_7 gives vbKeyNumpad0 + 7 = 103, and both Period and Comma give
// vbKeyDecimal.
int keypadCode(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return vb::vbKeyNumpad0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk:
        return vb::vbKeyMultiply;
    case Qt::Key_Plus:
        return vb::vbKeyAdd;
    case Qt::Key_Minus:
        return vb::vbKeySubtract;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return vb::vbKeyDecimal;
    case Qt::Key_Slash:
        return vb::vbKeyDivide;
    default:
        return 0;
    }
}

} // namespace

int VbKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    // This is checked before the digit run so that keypad 5 gives Numpad5 rather than the digit 5.
    // A keypad key without a keypad code, such as keypad Enter, falls through: Key_Enter is found
    // in kKeys and gives vbKeyReturn.
    if (modifiers & Qt::KeypadModifier) {
        if (const int code = keypadCode(qtKey))
            return code;
    }
    // Qt's letters run contiguously from A to Z, as the vb codes do, so the offset carries across:
    // Key_C gives 65 + 2 = 67.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return vb::vbKeyA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return vb::vbKey0 + (qtKey - Qt::Key_0);
    // F1 to F16 are contiguous on both sides: Key_F5 gives 112 + 4 = 116. Qt keys beyond F16 get
    // no code.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F16)
        return vb::vbKeyF1 + (qtKey - Qt::Key_F1);
    for (const KeyPair& k : kKeys)
        if (k.qt == qtKey)
            return k.vb;
    // Searched only after kKeys. Key_Asterisk without KeypadModifier therefore gives vbKey0 + 8 =
    // 56.
    for (const KeyPair& k : kShiftedDigits)
        if (k.qt == qtKey)
            return k.vb;
    return 0;
}

int VbKeyCode(const QKeyEvent& event) {
    return VbKeyCode(event.key(), event.modifiers());
}

// Each of Shift, Ctrl and Alt sets its own bit, and any other modifier is ignored. Shift with Alt
// gives 1 | 4 = 5.
int VbShift(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= vb::vbShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= vb::vbCtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= vb::vbAltMask;
    return shift;
}

// Takes a single button, not a combination. Any button other than left, right or middle gives 0.
int VbButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return vb::vbLeftButton;
    case Qt::RightButton:
        return vb::vbRightButton;
    case Qt::MiddleButton:
        return vb::vbMiddleButton;
    default:
        return 0;
    }
}

} // namespace ui

namespace ui {

// Backspace is decided before the text is read, because its text is a control character and would
// otherwise pass as typing nothing.
bool IsNonDigitKey(const QKeyEvent& event, bool refuseBackspace) {
    if (event.key() == Qt::Key_Backspace)
        return refuseBackspace;
    const QString text = event.text();
    // Tab and Esc bring a control character, but type nothing: they move on and cancel.
    if (text.isEmpty() || (text.size() == 1 && text.at(0).category() == QChar::Other_Control))
        return false;
    // Refuses any text that is not exactly one ASCII digit. Multi-character text and digits from
    // other scripts are therefore refused as well.
    return !(text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9'));
}

} // namespace ui
