#include "platform/runtime/UserSettings.h"

#include "platform/runtime/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace rt {

namespace {

QString& FileOverride() {
    static QString file;
    return file;
}

} // namespace

QString SettingsFile() {
    if (!FileOverride().isEmpty())
        return FileOverride();
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::home().filePath(QStringLiteral(".config"));
    return QDir(config).filePath(QStringLiteral("veltora-orvil/settings.ini"));
}

void SetSettingsFile(const QString& file) {
    FileOverride() = file;
}

QString GetSetting(const QString& section, const QString& key, const QString& defaultValue) {
    const QSettings settings(SettingsFile(), QSettings::IniFormat);
    return settings.value(section + QLatin1Char('/') + key, defaultValue).toString();
}

bool SaveSetting(const QString& section, const QString& key, const QString& value) {
    // QSettings writes through a temporary file that replaces the old one. The file and its
    // folder are the user's alone, as every file the program keeps.
    const QString file = SettingsFile();
    MakeOwnerOnlyPath(QFileInfo(file).absolutePath());
    QSettings settings(file, QSettings::IniFormat);
    settings.setAtomicSyncRequired(true);
    settings.setValue(section + QLatin1Char('/') + key, value);
    settings.sync();
    QFile::setPermissions(file, kOwnerOnlyFile);
    return settings.status() == QSettings::NoError;
}

} // namespace rt
