// The per-user settings file: defaults, round trips and a file that cannot be written.
#include "platform/runtime/UserSettings.h"
#include "tests/support/ProgramFolderBaseTest.h"

#include <QDir>
#include <QFile>

namespace {

// The base fixture supplies the folder setup. The first test relies on no setting being stored
// when it starts, since it reads the default before any save.
class UserSettingsTest : public test::ProgramFolderBaseTest {};

// Keys are looked up per section, so Printer saved under Options is not seen under Other. The
// settings file exists once a save has succeeded.
TEST_F(UserSettingsTest, DefaultUntilSavedThenTheSavedValueInItsSection) {
    EXPECT_EQ(rt::GetSetting("Options", "Printer", "None"), "None");
    ASSERT_TRUE(rt::SaveSetting("Options", "Printer", "Office Laser"));
    ASSERT_TRUE(rt::SaveSetting("Options", "Copies", "12"));
    EXPECT_EQ(rt::GetSetting("Options", "Printer", "None"), "Office Laser");
    EXPECT_EQ(rt::GetSetting("Options", "Copies", "1"), "12");
    EXPECT_EQ(rt::GetSetting("Other", "Printer", "None"), "None");
    EXPECT_TRUE(QFile::exists(rt::SettingsFile()));
}

// A file that cannot be written is reported; reading it gives the defaults.
TEST_F(UserSettingsTest, UnwritableFileReportsFailure) {
    // The blocker is a plain file named after the settings folder with "-file" appended. Once a
    // settings path is placed below it, no folder can be made there, so the save has to fail.
    const QString blocker = QFileInfo(rt::SettingsFile()).absolutePath() + QStringLiteral("-file");
    // Makes the parent folder first, so that the blocker file itself can be written.
    QDir().mkpath(QFileInfo(blocker).absolutePath());
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    rt::SetSettingsFile(blocker + QStringLiteral("/settings.ini")); // below a plain file
    EXPECT_FALSE(rt::SaveSetting("Options", "Copies", "4"));
    EXPECT_EQ(rt::GetSetting("Options", "Copies", "1"), "1");
}

TEST_F(UserSettingsTest, FollowsXdgConfigHome) {
    // An empty path drops any override, so SettingsFile() falls back to the environment.
    rt::SetSettingsFile(QString());
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/some/config");
    const QString file = rt::SettingsFile();
    // The variable is restored right after the read and before the check, so later tests see the
    // environment as it was. A null old value means the variable was unset, not empty, so it is
    // removed again.
    if (old.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", old);
    EXPECT_EQ(file, "/some/config/veltora-orvil/settings.ini");
}

} // namespace
