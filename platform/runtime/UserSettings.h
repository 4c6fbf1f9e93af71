#pragma once

#include <QString>

// The per-user settings store: one INI file per user,
// $XDG_CONFIG_HOME/veltora-orvil/settings.ini (normally ~/.config/...), a section a
// group of keys. Every write replaces the file atomically, so a failed write keeps the
// settings as they were.
namespace rt {

// The file in use (tests point it at a file of their own; "" restores the user's).
QString SettingsFile();
void SetSettingsFile(const QString& file);

// The value of a key, or `defaultValue` when it is not set or the file cannot be read.
QString GetSetting(const QString& section, const QString& key, const QString& defaultValue = QString());
// False when the file cannot be written (the old settings are kept).
bool SaveSetting(const QString& section, const QString& key, const QString& value);

} // namespace rt
