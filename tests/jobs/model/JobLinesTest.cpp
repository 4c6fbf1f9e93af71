/*
 * Tests the bar-separated line texts of a job. Read splits a text into lines of a given field
 * count: it pads short lines, drops extra fields, and ignores text after the last bar. Write
 * cleans each field so that a bar, tilde or line break typed into it cannot shift the fields when
 * the line is read back; only the record field keeps its "~". UpgradeOldItems adds an empty sixth
 * field to five-field item lines. MarkOrdered and FindProduct find a product line by its fields,
 * use the row only to choose among equal lines, and mark a line with a leading "*".
 */
#include "jobs/model/JobLines.h"

#include <gtest/gtest.h>

namespace {

using joblines::Read;

// The cases show lines read to six fields. A seventh field is dropped, and a line of four gains
// two empty fields. A line ended by LF alone still keeps its sixth field "w". In "4|d|tail",
// "tail" has no closing bar, so it is no field and the line is padded instead.
TEST(JobLinesTest, TheReaderGivesEveryLineItsFieldsWhateverItsShape) {
    struct Case {
        const char* name;
        QString text;
        QList<QStringList> lines;
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"six fields",
         "1.00|A|r~|CurtainWizard|C1|p|\r\n",
         {{"1.00", "A", "r~", "CurtainWizard", "C1", "p"}}},
        {"seven fields", "1|2|3|4|5|6|7|\r\n", {{"1", "2", "3", "4", "5", "6"}}},
        {"four bars", "9.50|B|r|T|\r\n", {{"9.50", "B", "r", "T", "", ""}}},
        {"no final line end",
         "1|a|||||\r\n2|b|||||",
         {{"1", "a", "", "", "", ""}, {"2", "b", "", "", "", ""}}},
        {"LF only keeps the last field", "3|c|x|y|z|w|\n", {{"3", "c", "x", "y", "z", "w"}}},
        {"text after the last bar", "4|d|tail", {{"4", "d", "", "", "", ""}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.text, joblines::kItemFields), c.lines) << c.name;
}

TEST(JobLinesTest, WrittenLinesReadBackAsTheyWereEvenWithBarsAndLineBreaksInAField) {
    const QList<QStringList> lines = {{"Voile, 2|3 m", "2", "12.50", "25.00", "Acme\r\nLtd"},
                                      {"", "", "", "", ""}};
    // A product line has five fields, and no field is treated as a record.
    const QString text = joblines::Write(lines, joblines::kProductFields);
    // The bar in "2|3" is written as "/", and the CRLF in "Acme\r\nLtd" as two spaces. Every field
    // closes with a bar and every line with CRLF, so an all-empty line is five bars.
    EXPECT_EQ(text, "Voile, 2/3 m|2|12.50|25.00|Acme  Ltd|\r\n|||||\r\n");
    EXPECT_EQ(
        Read(text, joblines::kProductFields),
        (QList<QStringList>{{"Voile, 2/3 m", "2", "12.50", "25.00", "Acme  Ltd"}, {"", "", "", "", ""}}));
}

// Whatever is typed into a field, the line reads back with its fields where they were.
TEST(JobLinesTest, EveryFieldIsCleanedOfBarsTildesAndLineBreaks) {
    const struct {
        // What is typed, what a plain field reads back as, and what the record field reads back
        // as. Only the tilde differs: it becomes "-" outside the record.
        const char *typed, *stored, *inRecord;
    } characters[] = {{"2|", "2/", "2/"},  {"2~", "2-", "2~"}, // the record's own marks stay
                      {"2\r", "2 ", "2 "}, {"2\n", "2 ", "2 "},
                      {"2\t", "2 ", "2 "}, {"a|b~c\r\nd", "a/b-c  d", "a/b~c  d"}};
    for (const auto& c : characters) {
        // Each character is tried in each of the six field positions in turn, one field at a time.
        for (int field = 0; field < joblines::kItemFields; ++field) {
            QStringList line = {"1.00", "Blind", "r1~r2~", "BlindsWizard", "SB1", "p"};
            line[field] = QString::fromLatin1(c.typed);
            QStringList expected = line;
            expected[field] =
                QString::fromLatin1(field == joblines::kItemRecordField ? c.inRecord : c.stored);
            // The record field's index is passed to Write, which is why "~" survives there alone.
            const QString text = joblines::Write({line}, joblines::kItemFields, joblines::kItemRecordField);
            // A single line must come back, so a cleaned line break cannot have split the line in
            // two.
            EXPECT_EQ(Read(text, joblines::kItemFields), QList<QStringList>{expected})
                << c.typed << " in field " << field;
        }
    }
    // Other line texts have no record: a "~" is cleaned in every field.
    EXPECT_EQ(joblines::Write({{"a~b", "1", "2", "3", "4"}}, joblines::kProductFields), "a-b|1|2|3|4|\r\n");
}

TEST(JobLinesTest, OnlyLinesOfFiveFieldsGainAnEmptySixth) {
    struct Case {
        const char* name;
        QString text;
        bool changed;
        QString after;
    };
    // Five-field lines gain an empty sixth even when six-field lines stand among them. A text that
    // has a four-field line and no five-field line is left unchanged.
    const Case cases[] = {
        {"all five", "1.00|A|r~|CurtainWizard|C1|\r\n2.00|B|s~|CurtainWizard|C2|\r\n", true,
         "1.00|A|r~|CurtainWizard|C1||\r\n2.00|B|s~|CurtainWizard|C2||\r\n"},
        {"mixed four and six", "1|a|b|c|\r\n2|a|b|c|d|e|\r\n", false, "1|a|b|c|\r\n2|a|b|c|d|e|\r\n"},
        {"mixed five and six", "1|a|b|c|d|\r\n2|a|b|c|d|e|\r\n", true, "1|a|b|c|d||\r\n2|a|b|c|d|e|\r\n"},
        {"empty", "", false, ""},
    };
    for (const Case& c : cases) {
        QString text = c.text;
        // The return tells whether the text was changed.
        EXPECT_EQ(joblines::UpgradeOldItems(text), c.changed) << c.name;
        EXPECT_EQ(text, c.after) << c.name;
        // A second pass finds no five-field line left, so upgrading an upgraded text changes
        // nothing.
        EXPECT_FALSE(joblines::UpgradeOldItems(text)) << c.name << ": upgraded twice";
    }
}

} // namespace

// A line is found by what it holds, wherever it now stands: the row is a hint among lines alike;
// a supplier renamed since still finds it; a line marked already, or one with other figures, is
// not the line to mark.
TEST(JobLinesTest, AnOrderedLineIsMarkedOnceWhereverItNowStands) {
    // Four lines: A with supplier Acme, two equal B lines at rows 1 and 2, and C at row 3, already
    // marked with "*".
    const QString text = "A|1|1.00|1.00|Acme|\r\nB|2|1.00|2.00||\r\nB|2|1.00|2.00||\r\n*C|1|5.00|5.00||\r\n";
    struct Case {
        const char* line; // its five fields
        int index;
        bool marked;
        const char* after;
    };
    // With hint 2 the B at row 2 is marked. With hint 0 the nearest B, at row 1, is marked. With
    // hint 7, beyond the text, A is still found though its supplier now reads "Acme Group". B with
    // other figures, the already-marked C, and a line given with its own "*" all mark nothing.
    for (const Case& c :
         {Case{"B|2|1.00|2.00||", 2, true,
               "A|1|1.00|1.00|Acme|\r\nB|2|1.00|2.00||\r\n*B|2|1.00|2.00||\r\n*C|1|5.00|5.00||\r\n"},
          Case{"B|2|1.00|2.00||", 0, true,
               "A|1|1.00|1.00|Acme|\r\n*B|2|1.00|2.00||\r\nB|2|1.00|2.00||\r\n*C|1|5.00|5.00||\r\n"},
          Case{"A|1|1.00|1.00|Acme Group|", 7, true,
               "*A|1|1.00|1.00|Acme|\r\nB|2|1.00|2.00||\r\nB|2|1.00|2.00||\r\n*C|1|5.00|5.00||\r\n"},
          Case{"B|3|1.00|3.00||", 1, false, ""}, Case{"C|1|5.00|5.00||", 3, false, ""},
          Case{"*B|2|1.00|2.00||", 1, false, ""}}) {
        SCOPED_TRACE(c.line);
        // Builds the line from the five fields of the case's text.
        const JobProductLine line = JobProductLine::Of(QString::fromLatin1(c.line).split('|'));
        QString changed = text;
        EXPECT_EQ(joblines::MarkOrdered(changed, line, c.index), c.marked);
        // A line that is not marked leaves the text exactly as it was.
        EXPECT_EQ(changed, c.marked ? QString::fromLatin1(c.after) : text);
    }
    // The line marked already is found as such, and only so.
    const QList<JobProductLine> lines = joblines::ReadProducts(text);
    const JobProductLine ordered = JobProductLine::Of({"C", "1", "5.00", "5.00", ""});
    // With the last argument true, the marked C at row 3 is found.
    EXPECT_EQ(joblines::FindProduct(lines, ordered, 0, true), 3);
    // Without it, the only C is the marked one, so the search finds nothing.
    EXPECT_EQ(joblines::FindProduct(lines, ordered, 3), -1);
}
