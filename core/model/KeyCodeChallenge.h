#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The challenge both administrator locks put: a random digit beside each letter A to Z,
// and a secret formula of two to six of those letters (one letter a box, empty boxes
// skipped). The right answer is the digits beside the formula's letters, in order.
class KeyCodeChallenge {
public:
    // 26 new digits, one draw of the system's random generator each.
    void Draw();
    void SetDigits(const std::array<int, 26>& digits) { m_digits = digits; }
    // The digit beside letter `index` (0 for A).
    int Digit(int index) const { return m_digits[size_t(index)]; }

    // True when `typed` is the answer to the formula in `boxes`: as many characters as
    // filled boxes, each the digit beside its box's letter. A box holding anything but
    // one letter A to Z never matches.
    bool Check(const QStringList& boxes, const QString& typed) const;

    // A formula box as it stands after losing the focus: "" stays "", one letter becomes
    // its capital; anything else has no place in a box (nothing).
    static std::optional<QString> FormulaLetter(const QString& text);
    // The boxes joined, empty ones skipped.
    static QString Join(const QStringList& boxes);
    // A formula as six boxes, one letter a box; the rest empty.
    static QStringList Boxes(const QString& formula);
    // The formula used while none is stored, from veltora.ini [Security] `key` (letters
    // A to Z only, two to six of them), else `fallback`.
    static QString DefaultFormula(const QString& key, const QString& fallback);

private:
    std::array<int, 26> m_digits{};
};
