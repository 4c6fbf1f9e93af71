/*
 * Checks the number and date formatting, date parsing and number reading helpers against tables of
 * inputs and expected texts. Each test walks its table and tags every check with SCOPED_TRACE, so
 * a failure names the input that caused it. The date tests set the default locale to German to
 * show that month and day names still come out in English, then restore it. The round-trip test
 * feeds FormatDate's output straight into ParseDate. The number tests cover half-away-from-zero
 * rounding, values too large to scale, non-finite values, and the cases where IsNumeric and Val
 * must agree.
 */
#include "platform/runtime/VbFormat.h"
#include "tests/support/ProgramFolderBaseTest.h"

#include <QLocale>
#include <cmath>
#include <optional>

using VbFormatTest = test::ProgramFolderBaseTest;

TEST_F(VbFormatTest, FormatsNumbersRoundingHalfAwayFromZero) {
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    // Each row holds a value, a format and the expected text. A carry can lengthen the number and
    // add a group: 999.5 with "#,##0" becomes "1,000". Zeros in the format set a minimum digit
    // count, so "00000" pads 42 to "00042" but leaves all six digits of 123456.
    const Case cases[] = {
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {0, "#,##0.00", "0.00"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {999999.995, "#,##0.00", "1,000,000.00"},
        {1234.5, "0.00", "1234.50"},
        {1.005, "0.00", "1.01"}, // 1.005 is 1.00499999... in binary
        {2.675, "0.00", "2.68"},
        {-1.005, "0.00", "-1.01"},
        {-0.001, "0.00", "0.00"}, // rounds to zero: no sign
        {2.5, "#,##0", "3"},
        {-2.5, "#,##0", "-3"},
        {999.5, "#,##0", "1,000"},
        {0.4, "#,##0", "0"},
        {0.05, "0.0", "0.1"},
        {0.04, "0.0", "0.0"},
        {42, "00000", "00042"},
        {123456, "00000", "123456"},
    };
    for (const Case& c : cases) {
        // The trace carries the value and the format, because a failure inside the loop would
        // otherwise point only at the EXPECT line.
        SCOPED_TRACE(std::to_string(c.value) + " " + c.format);
        EXPECT_EQ(rt::Format(c.value, QString::fromLatin1(c.format)).toStdString(), c.expected);
    }
}

// A figure too large to scale to its decimals is written whole, digit for digit, with its
// sign; no number is ever written as "inf." (which reads back as 0), and what is no finite
// number is written as nothing.
TEST_F(VbFormatTest, WritesEveryFiniteNumberInFullAndNeverInfinity) {
    // Only the leading and trailing digits are checked, since a value near 1e308 written whole
    // runs past 300 digits. The digits are the double's exact value: 1.8e306 begins
    // 18000000000000001. The last row fits whole, so its start and end are the entire text.
    const struct {
        double value;
        const char* format;
        const char* starts;
        const char* ends;
    } large[] = {{1.8e306, "0.00", "18000000000000001", "344.00"},
                 {-1e308, "0.00", "-1000000000000000", ".00"},
                 {1e308, "#,##0.00", "100,000,000,000,000,0", ".00"},
                 {-1.7e308, "#,##0", "-169,999,999,999,999,99", ",589,632"},
                 {999999999999.99, "#,##0.00", "999,999,999,999.99", "999,999,999,999.99"}};
    for (const auto& c : large) {
        SCOPED_TRACE(std::to_string(c.value) + " " + c.format);
        const QString text = rt::Format(c.value, QString::fromLatin1(c.format));
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(c.starts))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QString::fromLatin1(c.ends))) << text.toStdString();
    }
    // HUGE_VAL is positive infinity. Together with its negative and NaN, each of these must give
    // the empty string under every format.
    for (double endless : {HUGE_VAL, -HUGE_VAL, std::nan("")})
        for (const char* format : {"0.00", "#,##0.00", "0"})
            EXPECT_EQ(rt::Format(endless, QString::fromLatin1(format)), QString()) << endless << format;
}

// Values meant to sit on a half, such as 0.125 and -0.285, round away from zero. Values just below
// a half, such as 2.4999 and 1.0049999, round down. EXPECT_DOUBLE_EQ tolerates a few units in the
// last place.
TEST_F(VbFormatTest, RoundToRemovesBinaryErrorBeforeRounding) {
    struct Case {
        double value;
        int digits;
        double expected;
    };
    const Case cases[] = {
        {1.005, 2, 1.01},    {0.125, 2, 0.13},        {-2.5, 0, -3},      {2.4999, 0, 2},
        {1.0049999, 2, 1.0}, {1234.5678, 2, 1234.57}, {-0.285, 2, -0.29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " to " + std::to_string(c.digits));
        EXPECT_DOUBLE_EQ(rt::RoundTo(c.value, c.digits), c.expected);
    }
}

TEST_F(VbFormatTest, FormatsDatesWithEnglishNamesWhateverTheLocale) {
    // A default-constructed QLocale copies the current default. The loop uses only EXPECT, which
    // never returns early, so the restore at the end always runs.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The three times cover an afternoon hour (14 shown as 02 PM), an hour just after midnight (0
    // shown as 12 AM) and half past noon (12 stays 12 PM).
    const QDateTime afternoon(QDate(2009, 3, 5), QTime(14, 7, 9));
    const QDateTime midnight(QDate(2009, 12, 25), QTime(0, 5));
    const QDateTime noon(QDate(2009, 12, 25), QTime(12, 30));
    struct Case {
        QDateTime value;
        const char* format;
        const char* expected;
    };
    // "yyyymmdd" has no separators and still reads mm as the month. "ddd" and "dddd" give short
    // and full day names, and "mmm" and "mmmm" give short and full month names. "nn" is always
    // minutes. An invalid QDateTime gives an empty string.
    const Case cases[] = {
        {afternoon, "dd-MMM-yyyy", "05-Mar-2009"},
        {afternoon, "yyyymmdd", "20090305"},
        {afternoon, "yyyy.mm.dd", "2009.03.05"},
        // MM after HH is minutes; AMPM makes the hour 12-hour.
        {afternoon, "dd-MMM-yyyy HH:MM AMPM", "05-Mar-2009 02:07 PM"},
        {midnight, "dd-MMM-yyyy HH:MM AMPM", "25-Dec-2009 12:05 AM"},
        {noon, "dd-MMM-yyyy HH:MM AMPM", "25-Dec-2009 12:30 PM"},
        {afternoon, "ddd. mmm. d, yyyy @ h:mm AM/PM", "Thu. Mar. 5, 2009 @ 2:07 PM"},
        {afternoon, "h:mm am/pm", "2:07 pm"},
        {afternoon, "dddd, d mmmm yy", "Thursday, 5 March 09"},
        {afternoon, "hh:nn:ss", "14:07:09"},
        // After the minutes token the next "mm" is a month again.
        {afternoon, "hh:nn dd/mm/yyyy", "14:07 05/03/2009"},
        {QDateTime(), "dd-MMM-yyyy", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(rt::FormatDate(c.value, QString::fromLatin1(c.format)).toStdString(), c.expected);
    }
    QLocale::setDefault(saved);
}

// Surrounding blanks and lower-case month names are accepted. Two-digit years such as 09 and 08
// land in the 2000s, and "5/3/2009" reads the day first. "31-Feb" is refused rather than rolled
// over, and "13:00 PM" is refused because a 12-hour time cannot pass 12.
TEST_F(VbFormatTest, ParsesTheDateFormsTheProgramWrites) {
    struct Case {
        const char* text;
        QDateTime expected; // invalid: not a date
    };
    const Case cases[] = {
        {"05-Mar-2009", QDateTime(QDate(2009, 3, 5), QTime(0, 0))},
        {" 5-mar-09 ", QDateTime(QDate(2009, 3, 5), QTime(0, 0))},
        {"05-Mar-1995", QDateTime(QDate(1995, 3, 5), QTime(0, 0))},
        {"05-Mar-2009 02:07 PM", QDateTime(QDate(2009, 3, 5), QTime(14, 7))},
        {"25-Dec-2009 12:05 AM", QDateTime(QDate(2009, 12, 25), QTime(0, 5))},
        {"2009-03-05 14:07:33", QDateTime(QDate(2009, 3, 5), QTime(14, 7, 33))},
        {"2009-03-05", QDateTime(QDate(2009, 3, 5), QTime(0, 0))},
        {"5/3/2009", QDateTime(QDate(2009, 3, 5), QTime(0, 0))},
        {"01-Mar-08", QDateTime(QDate(2008, 3, 1), QTime(0, 0))},
        {"01-Mar-0100", QDateTime(QDate(100, 3, 1), QTime(0, 0))},
        {"01-Mar-999", QDateTime(QDate(999, 3, 1), QTime(0, 0))},
        {"0008-3-1", QDateTime()}, // a four-digit year is taken as written, and years before 100 are refused
        {"01-Mar-0008", QDateTime()},
        {"1/3/0099", QDateTime()},
        {"31-Feb-2009", QDateTime()},
        {"2009-03-05 25:00", QDateTime()},
        {"05-Mar-2009 13:00 PM", QDateTime()},
        {"05-Xyz-2009", QDateTime()},
        {"", QDateTime()},
        {"yesterday", QDateTime()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QDateTime parsed = rt::ParseDate(QString::fromLatin1(c.text));
        // Validity is compared for every row, and the ISO texts only for valid dates. The texts
        // make a failure show both date and time.
        EXPECT_EQ(parsed.isValid(), c.expected.isValid());
        if (c.expected.isValid()) {
            EXPECT_EQ(parsed.toString(Qt::ISODate).toStdString(),
                      c.expected.toString(Qt::ISODate).toStdString());
        }
    }
}

// Dates from year 100, the smallest year ParseDate accepts, up to 9999 must come back unchanged
// from each of the three written forms. Every form includes seconds, so the full time is checked
// too.
TEST_F(VbFormatTest, ADateWrittenReadsBackAsItself) {
    const QDateTime dates[] = {
        QDateTime(QDate(100, 1, 1), QTime(0, 0)),     QDateTime(QDate(999, 12, 31), QTime(0, 0)),
        QDateTime(QDate(1929, 3, 1), QTime(0, 0)),    QDateTime(QDate(2023, 3, 15), QTime(23, 59, 59)),
        QDateTime(QDate(9999, 12, 31), QTime(13, 5)),
    };
    for (const QDateTime& date : dates) {
        for (const char* format : {"dd-mmm-yyyy hh:nn:ss", "yyyy-mm-dd hh:nn:ss", "d/m/yyyy hh:nn:ss"}) {
            const QString text = rt::FormatDate(date, QString::fromLatin1(format));
            SCOPED_TRACE(text.toStdString());
            // QDateTime equality compares date and time together.
            EXPECT_EQ(rt::ParseDate(text), date);
        }
    }
}

// Val reads from the start until the number ends. Blanks and tabs between characters are skipped
// ("  1 2 3" gives 123, "\t-\t4" gives -4). A comma or a second point stops it ("1,234" gives 1,
// "1.2.3" gives 1.2). An exponent marker with no digits is dropped ("1e" gives 1). Text with no
// leading number gives 0.
TEST_F(VbFormatTest, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"12abc", 12},  {"  1 2 3", 123}, {"\t-\t4", -4}, {"-3.5e2", -350}, {"1,234", 1}, {".5", 0.5},
        {"1.2.3", 1.2}, {"1e", 1},        {"+7", 7},      {"abc", 0},       {"", 0},      {"-", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(rt::Val(QString::fromLatin1(c.text)), c.expected);
    }
}

// IsNumeric is stricter than Val. It refuses embedded blanks, trailing letters, a lone sign or
// point, a misplaced group such as "1,23", and overflow such as "1e999". Surrounding blanks,
// Unicode spaces included, and correct thousands groups pass.
TEST_F(VbFormatTest, IsNumericAcceptsTypedNumbersOnlyAndValReadsThem) {
    struct Case {
        QString text;
        std::optional<double> number; // none: not a number
    };
    const Case cases[] = {
        {QStringLiteral("12"), 12},
        {QStringLiteral("-3.5"), -3.5},
        {QStringLiteral("1,234.56"), 1234.56},
        {QStringLiteral(" 7 "), 7},
        {QStringLiteral("1e5"), 1e5},
        {QStringLiteral(".5"), 0.5},
        {QStringLiteral("5."), 5},
        {QStringLiteral("1e308"), 1e308},
        // Blanks of every kind around the number, as pasted text brings them.
        {QStringLiteral(u"\u00A012.50"), 12.5},
        {QStringLiteral("\v\v\v7777"), 7777},
        {QStringLiteral(u"\f1,250.00\u3000\u2028"), 1250},
        {QStringLiteral(""), {}},
        {QStringLiteral("abc"), {}},
        {QStringLiteral("12a"), {}},
        {QStringLiteral("."), {}},
        {QStringLiteral("-"), {}},
        {QStringLiteral("1,23"), {}},
        {QStringLiteral("e5"), {}},
        {QStringLiteral("1 2"), {}},
        {QStringLiteral("1e999"), {}},         // beyond a double
        {QStringLiteral(u"\u0661\u0662"), {}}, // Arabic-Indic digits: Val reads them as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(rt::IsNumeric(c.text), c.number.has_value());
        if (c.number) {
            // What passes as a number is read as that number, never as 0.
            EXPECT_DOUBLE_EQ(rt::Val(QString(c.text).remove(u',')), *c.number);
        }
    }
}
