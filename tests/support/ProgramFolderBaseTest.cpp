/*
 * Does the same set-up as ProgramFolder in a fixture's steps: SetUp makes the temporary directory
 * and redirects the app path, TMP, settings file and EndProgram, and TearDown restores them and
 * deletes the directory.
 */
#include "tests/support/ProgramFolderBaseTest.h"

#include "platform/runtime/AppPath.h"
#include "platform/runtime/EndProgram.h"
#include "platform/runtime/UserSettings.h"

#include <QDir>

namespace test {

void ProgramFolderBaseTest::SetUp() {
    m_dir = std::make_unique<QTemporaryDir>();
    // A failed assertion returns from SetUp here, before anything global is changed.
    ASSERT_TRUE(m_dir->isValid());
    QDir(m_dir->path()).mkpath(QStringLiteral("home"));
    QDir(m_dir->path()).mkpath(QStringLiteral("tmp"));
    rt::SetAppPath(m_dir->filePath(QStringLiteral("home")));
    // The old TMP is saved just before it is overwritten; TearDown unsets TMP again when it was
    // null.
    m_oldTmp = qgetenv("TMP");
    qputenv("TMP", m_dir->filePath(QStringLiteral("tmp")).toLocal8Bit());
    rt::SetEndProgramHook([] { throw ProgramEnded{}; });
    rt::SetSettingsFile(m_dir->filePath(QStringLiteral("config/settings.ini")));
}

void ProgramFolderBaseTest::TearDown() {
    rt::SetEndProgramHook(nullptr);
    rt::SetSettingsFile(QString());
    if (m_oldTmp.isNull())
        qunsetenv("TMP");
    else
        qputenv("TMP", m_oldTmp);
    rt::SetAppPath(QString());
    m_dir.reset();
}

QString ProgramFolderBaseTest::home() const {
    return rt::AppPath();
}

QString ProgramFolderBaseTest::path(const QString& relative) const {
    return QDir(rt::AppPath()).filePath(relative);
}

void ProgramFolderBaseTest::seedResources() {
    rt::SeedProgramFolder(rt::AppPath(), QStringLiteral(VELTORA_RESOURCES_DIR));
}

} // namespace test
