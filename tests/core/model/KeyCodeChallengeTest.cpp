// The key-code challenge: the answer to a formula, the digits drawn and the letters a
// formula box takes.
#include "core/model/KeyCodeChallenge.h"
#include "tests/support/KeyCodeDigits.h"

#include <gtest/gtest.h>

namespace {

using test::FixedKeyCodeDigits;

// The fixed digits fix each letter's digit, which this table shows as A 3, B 7, C 2, Z 5 and Y 4.
// So "AB" is answered only by "37". A longer, shorter, reversed, spaced or lettered answer is
// refused, and so is an empty formula with an empty answer.
TEST(KeyCodeChallenge, AnswerTable) {
    KeyCodeChallenge c;
    c.SetDigits(FixedKeyCodeDigits());
    const struct {
        const char* formula;
        const char* typed;
        bool right;
    } cases[] = {
        {"AB", "37", true},  {"AB", "371", false}, {"AB", "3", false},   {"AB", "73", false},
        {"AA", "33", true},  {"AA", "3", false},   {"ABC", "372", true}, {"AB", "3 7", false},
        {"AB", "AB", false}, {"AB", "  ", false},  {"", "", false},      {"A?", "30", false},
        {"ZY", "54", true},
    };
    // Boxes turns the formula text into the boxes Check takes. The streamed formula and answer
    // name the case that fails.
    for (const auto& k : cases)
        EXPECT_EQ(
            c.Check(KeyCodeChallenge::Boxes(QString::fromLatin1(k.formula)), QString::fromLatin1(k.typed)),
            k.right)
            << k.formula << " " << k.typed;
    // Empty boxes between letters are skipped.
    EXPECT_TRUE(c.Check({"A", "", "B", "", "", ""}, QStringLiteral("37")));
}

TEST(KeyCodeChallenge, DrawGivesDigits) {
    KeyCodeChallenge c;
    // Draw fills a digit for each of the 26 letters, indices 0 to 25, and each must lie in 0..9.
    c.Draw();
    for (int i = 0; i < 26; ++i) {
        EXPECT_GE(c.Digit(i), 0);
        EXPECT_LE(c.Digit(i), 9);
    }
}

// An empty box stays empty and a single ASCII letter comes back upper-cased. A digit, a sign, a
// blank, two letters or an accented letter gives no value.
TEST(KeyCodeChallenge, FormulaLetterFilter) {
    const struct {
        const char* typed;
        const char* result; // nullptr: refused
    } cases[] = {{"", ""},       {"b", "B"},     {"Q", "Q"},     {"1", nullptr},
                 {"-", nullptr}, {" ", nullptr}, {"ab", nullptr}};
    for (const auto& c : cases) {
        const std::optional<QString> r = KeyCodeChallenge::FormulaLetter(QString::fromLatin1(c.typed));
        // ASSERT stops the case on a wrong presence before *r is read.
        ASSERT_EQ(r.has_value(), c.result != nullptr) << c.typed;
        if (r) {
            EXPECT_EQ(*r, QString::fromLatin1(c.result));
        }
    }
    EXPECT_FALSE(KeyCodeChallenge::FormulaLetter(QStringLiteral("\u00e9")));
}

} // namespace
