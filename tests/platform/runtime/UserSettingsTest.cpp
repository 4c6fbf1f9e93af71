// The per-user settings file: defaults, round trips and a file that cannot be written.
#include "platform/runtime/UserSettings.h"
#include "tests/support/ProgramFolderBaseTest.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

namespace {

class UserSettingsTest : public test::ProgramFolderBaseTest {};

TEST_F(UserSettingsTest, DefaultUntilSavedThenTheSavedValueInItsSection) {
    EXPECT_EQ(rt::GetSetting("Options", "Printer", "None"), "None");
    ASSERT_TRUE(rt::SaveSetting("Options", "Printer", "Office Laser"));
    ASSERT_TRUE(rt::SaveSetting("Options", "Copies", "12"));
    EXPECT_EQ(rt::GetSetting("Options", "Printer", "None"), "Office Laser");
    EXPECT_EQ(rt::GetSetting("Options", "Copies", "1"), "12");
    EXPECT_EQ(rt::GetSetting("Other", "Printer", "None"), "None");
    EXPECT_TRUE(QFile::exists(rt::SettingsFile()));
}

TEST_F(UserSettingsTest, UnwritableFolderReportsFailureAndKeepsTheOldValue) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes through folder permissions";
    ASSERT_TRUE(rt::SaveSetting("Options", "Copies", "3"));
    const QString folder = QFileInfo(rt::SettingsFile()).absolutePath();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool saved = rt::SaveSetting("Options", "Copies", "4");
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(saved);
    EXPECT_EQ(rt::GetSetting("Options", "Copies", "1"), "3");
}

TEST_F(UserSettingsTest, FollowsXdgConfigHome) {
    rt::SetSettingsFile(QString());
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/some/config");
    const QString file = rt::SettingsFile();
    if (old.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", old);
    EXPECT_EQ(file, "/some/config/veltora-orvil/settings.ini");
}

} // namespace
