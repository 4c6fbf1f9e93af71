/*
 * Tests the helpers that turn a window's stay-on-top flag and single style flags on and off. In
 * Qt, changing a widget's window flags hides it, so these tests check that a visible window is
 * shown again at the same geometry, and that a hidden one stays hidden.
 */
#include "platform/ui/modAPI.h"
#include "tests/support/ProgramFolderTest.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using WindowHelpersTest = test::ProgramFolderTest;

TEST_F(WindowHelpersTest, TopMostShowsTheWindowWhereItWas) {
    QWidget window;
    window.setGeometry(120, 80, 300, 200);
    // The window was never shown, yet SetTopMost leaves it visible.
    ui::SetTopMost(&window, true);
    QApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window.geometry(), QRect(120, 80, 300, 200));

    ui::SetTopMost(&window, false);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window.geometry(), QRect(120, 80, 300, 200));
}

TEST_F(WindowHelpersTest, StyleBitsAreSetAndClearedOnAVisibleWindow) {
    QWidget window;
    // CustomizeWindowHint is set so that each title-bar hint can be turned on or off on its own.
    window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    window.setGeometry(50, 60, 200, 100);
    window.show();
    // Only the maximise bit goes. The minimise bit, visibility and geometry stay.
    EXPECT_TRUE(ui::SetWindowStyleBit(&window, Qt::WindowMaximizeButtonHint, false));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), QRect(50, 60, 200, 100));
    EXPECT_TRUE(ui::SetWindowStyleBit(&window, Qt::WindowMaximizeButtonHint, true));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMaximizeButtonHint);

    QWidget hidden;
    // On a hidden window the call still reports success.
    EXPECT_TRUE(ui::SetWindowStyleBit(&hidden, Qt::WindowStaysOnTopHint, true));
    EXPECT_FALSE(hidden.isVisible()); // only a visible window is shown again
}

} // namespace
