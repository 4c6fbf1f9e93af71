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
    const std::function<bool(const QString&)> isText = [&](const QString& name) {
        return textColumns.contains(name.toLower());
    };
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
    for (const auto& [in, out] : cases)
        EXPECT_EQ(db::TranslateJet(QString::fromUtf8(in), isText), QString::fromUtf8(out)) << in;
}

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
    for (const Case& c : cases) {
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

TEST(JetSql, QuotesValuesAndChecksNumbers) {
    EXPECT_EQ(db::Quote(QStringLiteral("O'Brien")), QStringLiteral("'O''Brien'"));
    EXPECT_EQ(db::Quote(QStringLiteral("x' OR '1'='1")), QStringLiteral("'x'' OR ''1''=''1'"));
    EXPECT_EQ(db::NumberLiteral(QStringLiteral("1,250.00")), QStringLiteral("1250"));
    EXPECT_EQ(db::NumberLiteral(QStringLiteral(" -5 ")), QStringLiteral("-5"));
    try {
        db::NumberLiteral(QStringLiteral("5; DROP TABLE t"));
        FAIL() << "a text that is no number must not pass";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number, db::kTypeMismatch);
    }
}
