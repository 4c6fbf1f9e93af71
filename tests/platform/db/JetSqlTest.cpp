// The Jet-dialect rewriting, the accent-blind LIKE and the quoting helper.
#include "platform/db/JetSql.h"
#include "platform/db/DbError.h"
#include "platform/db/Quote.h"

#include <QStringList>
#include <cstring>
#include <gtest/gtest.h>

TEST(JetSql, TranslatesTheJetForms) {
    const QStringList textColumns = {QStringLiteral("mi"),        QStringLiteral("address"),
                                     QStringLiteral("ctrl#"),     QStringLiteral("first name"),
                                     QStringLiteral("last name"), QStringLiteral("curr_position"),
                                     QStringLiteral("ext16")};
    // The lookup lowers the name first, so "MI", "Ext16" and "Curr_Position" in the queries match
    // the lower-case entries of textColumns.
    const std::function<bool(const QString&)> isText = [&](const QString& name) {
        return textColumns.contains(name.toLower());
    };
    // Each pair is Jet SQL and the text TranslateJet must give. A date literal such as
    // #01-Mar-2009# becomes a quoted 'yyyy-MM-dd hh:mm:ss' text, reading #3/1/2009# month first. A
    // text column compared with dates is wrapped in CDate. & joins with || and IFNULL on each
    // side, while + becomes || only when both sides are text columns or quoted strings. Anything
    // inside quotes or brackets, and a #...# that is no date, stays as written.
    const std::pair<const char*, const char*> cases[] = {
        {"[DateDue] BETWEEN #01-Mar-2009# AND #31-Mar-2009#",
         "[DateDue] BETWEEN '2009-03-01 00:00:00' AND '2009-03-31 00:00:00'"},
        {"[Ext16] BETWEEN #01-Mar-2009# AND #31-Mar-2009#", // dates kept as text
         "CDate([Ext16]) BETWEEN '2009-03-01 00:00:00' AND '2009-03-31 00:00:00'"},
        {"Ext16 BETWEEN 'a' AND 'b'", "Ext16 BETWEEN 'a' AND 'b'"},
        {"DateDue <= #3/1/2009#", "DateDue <= '2009-03-01 00:00:00'"}, // month first
        {"d = #12/31/2009 2:30 PM#", "d = '2009-12-31 14:30:00'"},
        {"[MI] & [Address]='k'", "IFNULL([MI],'') || IFNULL([Address],'') COLLATE NOCASE='k'"},
        {"a & b & c",
         "IFNULL(a,'') || IFNULL(IFNULL(b,'') COLLATE NOCASE,'') || IFNULL(c,'') COLLATE NOCASE"},
        {"t.a & Trim(b)", "IFNULL(t.a,'') || IFNULL(Trim(b),'') COLLATE NOCASE"},
        {"MI + Address='k'", "MI || Address COLLATE NOCASE='k'"},
        {"[ctrl#] + [First Name] +','+ [Last Name] +' '+ Mi + Curr_Position Like '%k%'",
         "[ctrl#] || [First Name] COLLATE NOCASE ||',' COLLATE NOCASE|| [Last Name] COLLATE NOCASE ||' ' "
         "COLLATE NOCASE|| Mi COLLATE NOCASE || Curr_Position COLLATE NOCASE Like '%k%'"},
        {"Age + 1", "Age + 1"},             // numbers still add
        {"Address + Age", "Address + Age"}, // only text with text joins
        {"Name = 'Smith & #1#' + x", "Name = 'Smith & #1#' + x"},
        {"[a&b] = \"c+d\"", "[a&b] = \"c+d\""},
        {"x = #not a date#", "x = #not a date#"},
        {"SELECT * FROM t", "SELECT * FROM t"},
    };
    // The input is streamed on failure, so the report shows which case broke.
    for (const auto& [in, out] : cases)
        EXPECT_EQ(db::TranslateJet(QString::fromUtf8(in), isText), QString::fromUtf8(out)) << in;
}

// LIKE here folds case and accents on both sides; % takes any run, even an empty one, _ takes
// exactly one character, and the escape "!" makes the next character literal, so "50!%" matches
// "50%" but not "500".
TEST(JetSql, LikeIgnoresCaseAndAccents) {
    struct Case {
        const char* text;
        const char* pattern;
        bool match;
    };
    const Case cases[] = {
        {"Smith", "%MIT%", true},
        {"Café Rouge", "%cafe%", true},
        {"ÉTOILE", "%étoile", true},
        {"Müller", "mul%", true},
        {"abc", "a_c", true},
        {"abc", "a_", false},
        {"abc", "%", true},
        {"", "%", true},
        {"", "_", false},
        {"50%", "50!%", true},
        {"500", "50!%", false},
        {"abcabd", "%abd", true},
        {"YES", "%yes%", true},
        {"No", "%YES%", false},
    };
    // Every case goes through both entry points, the QString one and the UTF-8 byte one, and both
    // must agree.
    for (const Case& c : cases) {
        // The UTF-8 call gets byte lengths from strlen, so an accented letter in these literals
        // counts as two bytes there.
        EXPECT_EQ(db::JetLike(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern), QLatin1Char('!')),
                  c.match)
            << c.text << " LIKE " << c.pattern;
        // As SQLite calls it: plain ASCII is matched on the bytes.
        EXPECT_EQ(
            db::JetLikeUtf8(c.text, int(strlen(c.text)), c.pattern, int(strlen(c.pattern)), QLatin1Char('!')),
            c.match)
            << c.text << " LIKE " << c.pattern << " (UTF-8)";
    }
}

// The escape is matched as written, before folding: one that folds to nothing (a
// combining mark) or to two characters (the ligature fi) still marks the next character.
TEST(JetSql, LikeEscapeIsTheCharacterAsWritten) {
    // The escape is one UTF-16 unit, which lets the cases use characters whose folded form is
    // empty or longer than one character.
    struct Case {
        const char* text;
        const char* pattern;
        char16_t escape;
        bool match;
    };
    const Case cases[] = {
        {"50%", "50\u06EC%", u'\u06EC', true},
        {"500", "50\u06EC%", u'\u06EC', false},
        {"a", "a", u'\u06EC', true},
        {"x%y", "x\uFB01%y", u'\uFB01', true},
        {"xzy", "x\uFB01%y", u'\uFB01', false},
        {"FIFI", "\uFB01\uFB01fi", u'\uFB01', true}, // the escaped ligature folds to "fi"
        {"fi", "\uFB01\uFB01fi", u'\uFB01', false},
        {"_", "A_", u'A', true},
        {"x", "A_", u'A', false},
        {"ax", "a_", u'A', true},     // only the escape as written, not its other case
        {"e", "!\u00C9", u'!', true}, // the escaped character is folded like the rest
        {"50!", "50!", u'!', true},   // an escape at the end is itself
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString pattern = QString::fromUtf8(c.pattern);
        EXPECT_EQ(db::JetLike(text, pattern, QChar(c.escape)), c.match) << c.text << " LIKE " << c.pattern;
        // Both paths get their bytes from the same QString through toUtf8, so they see identical
        // text, and the sizes passed are byte counts.
        const QByteArray t = text.toUtf8(), p = pattern.toUtf8();
        EXPECT_EQ(
            db::JetLikeUtf8(t.constData(), int(t.size()), p.constData(), int(p.size()), QChar(c.escape)),
            c.match)
            << c.text << " LIKE " << c.pattern << " (UTF-8)";
    }
}

// Quote wraps a value in single quotes and doubles each quote inside it, so the OR text stays one
// literal. NumberLiteral strips grouping commas and spaces ("1,250.00" gives "1250").
TEST(JetSql, QuotesValuesAndChecksNumbers) {
    EXPECT_EQ(db::Quote(QStringLiteral("O'Brien")), QStringLiteral("'O''Brien'"));
    EXPECT_EQ(db::Quote(QStringLiteral("x' OR '1'='1")), QStringLiteral("'x'' OR ''1''=''1'"));
    EXPECT_EQ(db::NumberLiteral(QStringLiteral("1,250.00")), QStringLiteral("1250"));
    EXPECT_EQ(db::NumberLiteral(QStringLiteral(" -5 ")), QStringLiteral("-5"));
    // Text that is no number must throw DbError with kTypeMismatch. FAIL marks the test failed if
    // the call returns instead.
    try {
        db::NumberLiteral(QStringLiteral("5; DROP TABLE t"));
        FAIL() << "a text that is no number must not pass";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number, db::kTypeMismatch);
    }
}
