// The main of every test executable: headless by default, one QApplication.
#include "platform/ui/DesktopKeys.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Test discovery runs the binaries outside CTest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // As the program does: the keys of every window.
    ui::InstallDesktopKeys();
    return RUN_ALL_TESTS();
}
