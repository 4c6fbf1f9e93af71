// A date typed by hand: read strictly as a date in any form the program writes, or refused by the
// box's caption, and stored in one form.
#include "core/model/TypedDate.h"

#include <gtest/gtest.h>

namespace {

// Three forms are read: day-month-year with a month abbreviation in any case and a two- or
// four-digit year, day/month/year, and year-month-day. Each is stored as dd-MMM-yyyy, so "
// 1/3/2026 " becomes "01-Mar-2026". An impossible day, month 13, month-first order, a word, a
// number or a trailing time is refused.
TEST(TypedDate, ReadsADateStrictlyOrRefusesItByTheBoxsCaption) {
    const struct {
        const char* typed;
        QDate date; // invalid: refused
        const char* stored;
    } cases[] = {
        {"15-Mar-2026", QDate(2026, 3, 15), "15-Mar-2026"},
        {" 1/3/2026 ", QDate(2026, 3, 1), "01-Mar-2026"},
        {"2026-03-05", QDate(2026, 3, 5), "05-Mar-2026"},
        {"5-mar-26", QDate(2026, 3, 5), "05-Mar-2026"},
        {"29-Feb-2028", QDate(2028, 2, 29), "29-Feb-2028"},
        {"31/02/2026", QDate(), "31/02/2026"},
        {"29-Feb-2026", QDate(), "29-Feb-2026"},
        {"2026-13-01", QDate(), "2026-13-01"},
        {"12/25/2026", QDate(), "12/25/2026"},
        {"yesterday", QDate(), "yesterday"},
        {"1e13", QDate(), "1e13"},
        {"15-Mar-2026 25:00", QDate(), "15-Mar-2026 25:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const MadeDate made = MakeDate(QStringLiteral("Fitting Date"), QString::fromLatin1(c.typed));
        EXPECT_EQ(made.value.value_or(QDate()), c.date);
        // The refusal names the box's caption, quotes the typed text trimmed, and is empty exactly
        // when a date was read.
        EXPECT_EQ(made.refusal, c.date.isValid()
                                    ? QString()
                                    : QStringLiteral("The date in \"Fitting Date\" must be a date "
                                                     "such as 15-Mar-2026: \"%1\" cannot be used.")
                                          .arg(QString::fromLatin1(c.typed).trimmed()));
        // DateText keeps a refused entry as typed, only trimmed, so the user's text is not lost.
        EXPECT_EQ(DateText(QString::fromLatin1(c.typed)), QString::fromLatin1(c.stored).trimmed());
    }
}

// Blank boxes give neither a date nor a refusal, so a date box may be left empty without blocking
// a save.
TEST(TypedDate, AnEmptyBoxIsNoDateAndNoRefusal) {
    for (const char* typed : {"", "   "}) {
        const MadeDate made = MakeDate(QStringLiteral("Completion Date"), QString::fromLatin1(typed));
        EXPECT_FALSE(made.value);
        EXPECT_TRUE(made.refusal.isEmpty());
    }
}

} // namespace
