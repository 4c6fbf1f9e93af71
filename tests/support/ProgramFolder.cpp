/*
 * Points the app path, TMP, the settings file and EndProgram at a temporary directory for the
 * object's life and puts each back on destruction; home(), path() and seedResources() read the app
 * path as it stands then.
 */
#include "tests/support/ProgramFolder.h"

#include "platform/runtime/AppPath.h"
#include "platform/runtime/EndProgram.h"
#include "platform/runtime/UserSettings.h"

#include <QDir>
#include <gtest/gtest.h>

namespace test {

// TMP is read before create() changes it; a null value marks it as unset.
ProgramFolder::ProgramFolder() : m_oldTmp(qgetenv("TMP")) {
    create();
}

void ProgramFolder::create() {
    ASSERT_TRUE(m_dir.isValid());
    QDir(m_dir.path()).mkpath(QStringLiteral("home"));
    QDir(m_dir.path()).mkpath(QStringLiteral("tmp"));
    rt::SetAppPath(m_dir.filePath(QStringLiteral("home")));
    qputenv("TMP", m_dir.filePath(QStringLiteral("tmp")).toLocal8Bit());
    rt::SetEndProgramHook([] { throw ProgramEnded{}; });
    rt::SetSettingsFile(m_dir.filePath(QStringLiteral("config/settings.ini")));
}

ProgramFolder::~ProgramFolder() {
    rt::SetEndProgramHook(nullptr);
    rt::SetSettingsFile(QString());
    // Null means TMP was unset at the start, so it is removed rather than set empty.
    if (m_oldTmp.isNull())
        qunsetenv("TMP");
    else
        qputenv("TMP", m_oldTmp);
    rt::SetAppPath(QString());
}

QString ProgramFolder::home() const {
    return rt::AppPath();
}

QString ProgramFolder::path(const QString& relative) const {
    return QDir(rt::AppPath()).filePath(relative);
}

void ProgramFolder::seedResources() const {
    rt::SeedProgramFolder(rt::AppPath(), QStringLiteral(VELTORA_RESOURCES_DIR));
}

} // namespace test
