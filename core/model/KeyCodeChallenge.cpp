/*
 * Holds the 26 digits of the key-code challenge. Draw refills them and Check compares a typed
 * answer against the digits of a formula's letters. The static helpers move a formula between six
 * boxes and its joined text, and read a default formula from the settings file.
 */
#include "core/model/KeyCodeChallenge.h"

#include "platform/files/Ini.h"

#include <QRandomGenerator>
#include <QRegularExpression>

void KeyCodeChallenge::Draw() {
    for (int& d : m_digits)
        d = int(QRandomGenerator::system()->bounded(10));
}

bool KeyCodeChallenge::Check(const QStringList& boxes, const QString& typed) const {
    QString expected;
    for (const QString& box : boxes) {
        if (box.isEmpty())
            continue;
        if (box.size() != 1 || box[0] < QLatin1Char('A') || box[0] > QLatin1Char('Z'))
            return false;
        // With C beside 4 and F beside 7, the boxes "C","F","","","","" expect "47".
        expected += QString::number(m_digits[size_t(box[0].unicode() - 'A')]);
    }
    // When every box is empty, the check fails even if nothing was typed.
    return !expected.isEmpty() && typed == expected;
}

std::optional<QString> KeyCodeChallenge::FormulaLetter(const QString& text) {
    if (text.isEmpty())
        return QString();
    const QString upper = text.toUpper();
    if (upper.size() != 1 || upper[0] < QLatin1Char('A') || upper[0] > QLatin1Char('Z'))
        return std::nullopt;
    return upper;
}

QString KeyCodeChallenge::Join(const QStringList& boxes) {
    QString out;
    for (const QString& box : boxes)
        out += box;
    return out;
}

QStringList KeyCodeChallenge::Boxes(const QString& formula) {
    QStringList out;
    // Letters past the sixth are dropped; for two to six letters, Join(Boxes(f)) gives f back.
    for (int i = 0; i < 6; ++i)
        out.append(i < formula.size() ? QString(formula[i]) : QString());
    return out;
}

QString KeyCodeChallenge::DefaultFormula(const QString& key, const QString& fallback) {
    const QString value =
        ReadINI(QStringLiteral("Security"), key, QStringLiteral("veltora.ini")).trimmed().toUpper();
    static const QRegularExpression letters(QStringLiteral("^[A-Z]{2,6}$"));
    // For example, "abc" is accepted as "ABC", while "A1" or a single letter falls back to
    // `fallback`.
    return letters.match(value).hasMatch() ? value : fallback;
}
