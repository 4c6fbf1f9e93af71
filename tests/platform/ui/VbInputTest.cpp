/*
 * Checks how Qt keys and modifiers are turned into the numeric key codes, shift masks and mouse
 * button numbers the handlers test. Each key is checked both as a raw key with modifiers and
 * through a QKeyEvent built from them.
 */
#include "platform/ui/VbInput.h"
#include "tests/support/ProgramFolderTest.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

using VbInputTest = test::ProgramFolderTest;

TEST_F(VbInputTest, QtKeysMapToTheKeyCodesTheHandlersTest) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    // The keypad modifier chooses the keypad code: 5 gives 101, not 48 + 5, and a period gives
    // 110, not 190. Shift+A gives the same 65 as A, and Shift+! gives 49, the code of the 1 key.
    // An unmapped key such as Launch0 gives 0.
    const Case cases[] = {
        {Qt::Key_Up, Qt::NoModifier, 38},      {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_PageUp, Qt::NoModifier, 33},  {Qt::Key_PageDown, Qt::NoModifier, 34},
        {Qt::Key_Return, Qt::NoModifier, 13},  {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27},  {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_A, Qt::ShiftModifier, 65},    {Qt::Key_Z, Qt::NoModifier, 90},
        {Qt::Key_0, Qt::NoModifier, 48},       {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {Qt::Key_5, Qt::KeypadModifier, 101},  {Qt::Key_Period, Qt::KeypadModifier, 110},
        {Qt::Key_Period, Qt::NoModifier, 190}, {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F12, Qt::NoModifier, 123},    {Qt::Key_Launch0, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::VbKeyCode(c.key, c.modifiers), c.code) << "Qt key 0x" << std::hex << c.key;
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(ui::VbKeyCode(event), c.code);
    }
}

TEST_F(VbInputTest, ShiftMasksAndButtons) {
    EXPECT_EQ(ui::VbShift(Qt::NoModifier), 0);
    EXPECT_EQ(ui::VbShift(Qt::ShiftModifier | Qt::AltModifier), vb::vbShiftMask | vb::vbAltMask);
    // The keypad modifier adds no bit to the mask.
    EXPECT_EQ(ui::VbShift(Qt::ControlModifier | Qt::KeypadModifier), vb::vbCtrlMask);
    EXPECT_EQ(ui::VbButton(Qt::LeftButton), 1);
    EXPECT_EQ(ui::VbButton(Qt::RightButton), 2);
    EXPECT_EQ(ui::VbButton(Qt::MiddleButton), 4);
    // Buttons other than left, right and middle give 0.
    EXPECT_EQ(ui::VbButton(Qt::BackButton), 0);
}

} // namespace
