/*
 * Checks, reads and stores the per-user number of copies. ReadCopies holds the only rule (a whole
 * number from 1 to 999). CopiesRefusal, SavedCopies and SaveCopiesSetting all go through it, so
 * any value SaveCopiesSetting writes is a plain number that ReadCopies accepts.
 */
#include "reports/PrinterSettings.h"

#include "core/data/SettingFigure.h"
#include "core/model/Values.h"

#include <cmath>

namespace reports {

namespace {
const QString kCopiesKey = QStringLiteral("Copies");
constexpr int kMostCopies = 999;
// The longest typed text quoted whole in the refusal; a longer one is cut and marked.
constexpr int kQuotedLength = 24;
} // namespace

std::optional<int> ReadCopies(const QString& text) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const Figure figure = ReadFigure(text, FigureKind::Quantity);
    // Fractions fail the floor comparison; values outside 1 to 999 are refused.
    if (!figure.usable() || figure.value != std::floor(figure.value) || figure.value < 1 ||
        figure.value > kMostCopies)
        return std::nullopt;
    return int(figure.value);
}

QString CopiesRefusal(const QString& text) {
    if (ReadCopies(text))
        return QString();
    QString shown = text.trimmed();
    // A 30-character text is cut to its first 21 characters plus "...", which makes 24.
    if (shown.size() > kQuotedLength)
        shown = shown.left(kQuotedLength - 3) + QStringLiteral("...");
    return QStringLiteral(
               "The number in \"Copies\" must be a whole number from 1 to %1: \"%2\" cannot be used.")
        .arg(kMostCopies)
        .arg(shown);
}

QString SavedCopies() {
    // A missing setting reads as "1", which is accepted.
    const QString stored = rt::GetSetting(kOptionsSection, kCopiesKey, QStringLiteral("1"));
    if (const std::optional<int> copies = ReadCopies(stored))
        return QString::number(*copies);
    // The log names the key as "[Options] Copies" with the refusal and the "1" used instead.
    LogUnusableSetting(rt::SettingsFile(), QStringLiteral("[%1] %2").arg(kOptionsSection, kCopiesKey),
                       CopiesRefusal(stored), QStringLiteral("1"));
    return QStringLiteral("1");
}

bool SaveCopiesSetting(const QString& copies) {
    const std::optional<int> number = ReadCopies(copies);
    // The short-circuit writes nothing when the text is refused.
    return number && rt::SaveSetting(kOptionsSection, kCopiesKey, QString::number(*number));
}

} // namespace reports
