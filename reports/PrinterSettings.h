#pragma once

#include "platform/runtime/UserSettings.h"

// The printer set-up's per-user settings: the chosen printer and number of copies.
namespace reports {

inline const QString kOptionsSection = QStringLiteral("Options");

inline QString SavedPrinterName() {
    return rt::GetSetting(kOptionsSection, QStringLiteral("Printer"), QStringLiteral("None"));
}
inline void SavePrinterSetting(const QString& deviceName) {
    rt::SaveSetting(kOptionsSection, QStringLiteral("Printer"), deviceName);
}
inline QString SavedCopies() {
    return rt::GetSetting(kOptionsSection, QStringLiteral("Copies"), QStringLiteral("1"));
}
inline void SaveCopiesSetting(const QString& copies) {
    rt::SaveSetting(kOptionsSection, QStringLiteral("Copies"), copies);
}

} // namespace reports
