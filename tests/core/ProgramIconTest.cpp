// The program's own icon and the desktop entry that names it, as shipped in resources/.
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QSettings>
#include <gtest/gtest.h>

TEST(ProgramIcon, ShipsAsAPictureTheDesktopEntryNames) {
    const QDir resources(QStringLiteral(VELTORA_RESOURCES_DIR));
    const QImage picture(resources.filePath(QStringLiteral("veltora-orvil.png")));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(256, 256)); // sharp from the title bar up to a launcher
    EXPECT_TRUE(resources.exists(QStringLiteral("veltora-orvil.svg")));

    QSettings entry(resources.filePath(QStringLiteral("veltora-orvil.desktop")), QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(entry.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
    EXPECT_EQ(entry.value(QStringLiteral("Name")).toString(), QStringLiteral("Veltora Orvil"));
    EXPECT_EQ(entry.value(QStringLiteral("Icon")).toString(), QStringLiteral("veltora-orvil"));
    EXPECT_TRUE(entry.value(QStringLiteral("Exec")).toString().startsWith(QStringLiteral("veltora-orvil")));
}
