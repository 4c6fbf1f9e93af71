#pragma once

#include "platform/runtime/UserSettings.h"

#include <QString>
#include <optional>

// The printer set-up's per-user settings: the chosen printer and number of copies.
namespace reports {

inline const QString kOptionsSection = QStringLiteral("Options");

inline QString SavedPrinterName() {
    return rt::GetSetting(kOptionsSection, QStringLiteral("Printer"), QStringLiteral("None"));
}
inline void SavePrinterSetting(const QString& deviceName) {
    rt::SaveSetting(kOptionsSection, QStringLiteral("Printer"), deviceName);
}

// The number of copies of a report: a whole number from 1 to 999, read by the one figure
// reader ("  7  " is 7); nothing for any other text ("12abc", "1,0,0", "1 000", "1e400", "2.5").
std::optional<int> ReadCopies(const QString& text);
// The message refusing `text` as the number of copies; "" when it can be used.
QString CopiesRefusal(const QString& text);

// The saved number of copies, as the copies box shows it; "1" when none is saved, and when
// the saved value is no number of copies (Error.log then names the key).
QString SavedCopies();
// Saves the number of copies (ReadCopies) as a plain number; false, with nothing written,
// when `copies` is no number of copies or the settings cannot be written.
bool SaveCopiesSetting(const QString& copies);

} // namespace reports
