// The job exchange file (.vel) on its own: its rows, its lines and its text.
#include "jobs/model/JobExchangeFile.h"
#include "platform/files/Ini.h"
#include "platform/runtime/Cp1252.h"
#include "platform/runtime/TextFile.h"
#include "tests/support/ProgramFolderBaseTest.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Each case gives the file's lines, the rows that should come back, how many counted rows were
// skipped, and whether the read should carry an error. Section and key names match whatever their
// case ("[estimate]", "ROWSCOUNT", "row1"). The older "StringN" keys read like "RowN". In "cut
// short and missing", Rowscount=3: Row1 lacks its closing bar and Row2 is absent, so both are
// skipped (2), and only Row3 comes back. A count too large for an int still reads the rows there
// are and reports INT_MAX skipped.
TEST(JobExchangeRowsTest, ReadsTheCountedRowsWhole) {
    // "12.50|" plus 300 x's plus "|" makes a 307-character row, which must come back whole.
    const QString longRow = QStringLiteral("12.50|") + QString(300, QLatin1Char('x')) + QStringLiteral("|");
    struct Case {
        const char* name;
        QStringList lines;
        QStringList rows;
        // Counted rows that were not returned, because they were missing or cut short.
        int skipped;
        // Whether the read's error description is set. A refused file also returns no rows.
        bool error;
    };
    const Case cases[] = {
        {"rows",
         {"[Estimate]", "Rowscount=2", "Row1=1.00|a|", "Row2=2.00|b 3/4|"},
         {"1.00|a|", "2.00|b 3/4|"},
         0,
         false},
        {"a line longer than a setting",
         {"[estimate]", "ROWSCOUNT=1", "row1=" + longRow},
         {longRow},
         0,
         false},
        {"older names",
         {"[Estimate]", "Rowscount=2", "String1=1|a|", "String2=2|b|"},
         {"1|a|", "2|b|"},
         0,
         false},
        {"none", {"[Estimate]", "Rowscount=0", "Row1=1|a|"}, {}, 0, false},
        {"negative", {"[Estimate]", "Rowscount=-3"}, {}, 0, false},
        {"cut short and missing", {"[Estimate]", "Rowscount=3", "Row1=1|a", "Row3=3|c|"}, {"3|c|"}, 2, false},
        {"counted beyond the file",
         {"[Estimate]", "Rowscount=99999999999", "Row1=1|a|"},
         {"1|a|"},
         INT_MAX,
         false},
        {"count not a number", {"[Estimate]", "Rowscount=abc", "Row1=1|a|"}, {}, 0, true},
        {"a price that is no figure",
         {"[Estimate]", "Rowscount=2", "Row1=1.00|a|", "Row2=1e400|b|"},
         {},
         0,
         true},
        {"a discount, a blank price and an old five-field row",
         {"[Estimate]", "Rowscount=3", "Row1=-5.00|Discount|||||", "Row2=|Note|||||",
          "Row3=1,250.50|a|b|c|d|"},
         {"-5.00|Discount|||||", "|Note|||||", "1,250.50|a|b|c|d|"},
         0,
         false},
        {"no count", {"[Details]", "Rowscount=1", "[Estimate]", "Row1=1|a|"}, {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows parses the lines as given. No file is involved, so each case checks the parsing
        // alone.
        const JobExchangeRows read = jobexchange::Rows(c.lines);
        EXPECT_EQ(read.rows, c.rows);
        EXPECT_EQ(read.skipped, c.skipped);
        // Only the presence of an error is compared here. The description is printed when the case
        // fails.
        EXPECT_EQ(!read.error.description.isEmpty(), c.error) << read.error.description.toStdString();
    }
}

// Each row is read as the job reads a typed line: the same fields, the price as the same figure
// in the form a typed line keeps it.
TEST(JobExchangeRowsTest, RowsAreReadAsItemLines) {
    const JobExchangeRows read =
        jobexchange::Rows({"[Estimate]", "Rowscount=4", "Row1=120.00|Curtains|a~b~|CurtainWizard|C1|x|",
                           "Row2=1,250.5|Old|i|w|2|", "Row3=  7  |Seven|||||", "Row4=|Note|||||"});
    // An ASSERT, so that a refused read stops the test before items[0] to items[3] are indexed.
    ASSERT_TRUE(read.error.description.isEmpty()) << read.error.description.toStdString();
    ASSERT_EQ(read.items.size(), 4);
    EXPECT_EQ(read.items[0].Fields(),
              QStringList({"120.00", "Curtains", "a~b~", "CurtainWizard", "C1", "x"}));
    // "1,250.5" loses its grouping comma and gains a second decimal place. The five-field row
    // gains an empty sixth field.
    EXPECT_EQ(read.items[1].Fields(), QStringList({"1250.50", "Old", "i", "w", "2", ""}));
    // The price keeps its figure as well as its text: Counted() gives 1250.5 for the text
    // "1250.50".
    EXPECT_DOUBLE_EQ(read.items[1].price.Counted(), 1250.5);
    // "  7  " is trimmed and written with two places, giving "7.00".
    EXPECT_EQ(read.items[2].Fields().value(0), "7.00");
    // A blank price stays blank rather than becoming "0.00".
    EXPECT_EQ(read.items[3].Fields().value(0), "");
}

// A row whose price is no figure refuses the whole file, and the refusal names every such row
// and the field, quoting what it holds, ten at most.
TEST(JobExchangeRowsTest, APriceThatIsNoFigureRefusesTheFileNamingEachRow) {
    // The clause a refusal uses when a price parses but lies outside plus or minus one million
    // million.
    const QString range =
        QStringLiteral("must be a number from -1,000,000,000,000.00 to 1,000,000,000,000.00");
    // Each price with the clause its refusal must quote. "1e400" overflows a double. "1e13" and
    // "999999999999999" parse but lie past the range. "inf", "nan", hex, misplaced commas and
    // trailing letters are not numbers at all.
    const struct {
        const char* price;
        QString refusal;
    } cases[] = {
        {"inf", "must be a number: \"inf\""},
        {"nan", "must be a number: \"nan\""},
        {"1e400", range + ": \"1e400\""},
        {"1e13", range + ": \"1e13\""},
        {"abc", "must be a number: \"abc\""},
        {"12abc", "must be a number: \"12abc\""},
        {"999999999999999", range + ": \"999999999999999\""},
        {"1,0,0", "must be a number: \"1,0,0\""},
        {"0x10", "must be a number: \"0x10\""},
    };
    // The count is one more than the bad prices: Row1 is good and Rows 2 to 10 hold the nine bad
    // ones.
    QStringList lines{"[Estimate]", QStringLiteral("Rowscount=%1").arg(std::size(cases) + 1),
                      "Row1=5.00|Good|||||"};
    // The heading counts only the refused rows: 9 here, not the 10 counted.
    QString expected =
        QStringLiteral("%1 rows of the file hold a figure that cannot be used; nothing has been "
                       "imported.")
            .arg(std::size(cases));
    // Starts at 2 because Row1 holds the good price.
    int row = 2;
    for (const auto& c : cases) {
        lines << QStringLiteral("Row%1=%2|Item|||||").arg(row).arg(QString::fromLatin1(c.price));
        expected +=
            QStringLiteral("\r\nRow %1: The amount in \"Price\" %2 cannot be used.").arg(row).arg(c.refusal);
        ++row;
    }
    const JobExchangeRows read = jobexchange::Rows(lines);
    EXPECT_EQ(read.error.description, expected);
    // Row1 was good, yet nothing comes back: one bad price refuses the whole file.
    EXPECT_TRUE(read.rows.isEmpty());
    EXPECT_TRUE(read.items.isEmpty());

    // One row alone, and more than the message names.
    EXPECT_EQ(jobexchange::Rows({"[Estimate]", "Rowscount=1", "Row1=abc|a|"}).error.description,
              "A row of the file holds a figure that cannot be used; nothing has been imported.\r\n"
              "Row 1: The amount in \"Price\" must be a number: \"abc\" cannot be used.");
    QStringList many{"[Estimate]", "Rowscount=25"};
    // Prices "x1" to "x25", none of them a figure.
    for (int i = 1; i <= 25; ++i)
        many << QStringLiteral("Row%1=x%1|a|").arg(i);
    const QStringList shown = jobexchange::Rows(many).error.description.split("\r\n");
    // Twelve lines: the heading, ten named rows and the closing count of the rest.
    ASSERT_EQ(shown.size(), 12);
    EXPECT_EQ(shown[0], "25 rows of the file hold a figure that cannot be used; nothing has been imported.");
    EXPECT_TRUE(shown[10].startsWith("Row 10: ")) << shown[10].toStdString();
    // Of 25 refused rows, 10 are named, which leaves 15.
    EXPECT_EQ(shown[11], "... and 15 more.");
}

// Lines gives the [Details] keys, then [Estimate] with Rowscount and the rows numbered from Row1.
// The line break inside "0123\r\n456" becomes two spaces, "0123  456", so the value stays on one
// line.
TEST(JobExchangeRowsTest, WritesTheDetailsAndTheRowsAsRowN) {
    const JobExchange job{"OR-00012", "Smith", "Ann", "0123\r\n456", "01-Apr-2026", {"1|a|", "2|b|"}};
    EXPECT_EQ(
        jobexchange::Lines(job),
        (QStringList{"[Details]", "OrderID=OR-00012", "Address=Smith", "Contact=Ann", "Tele No=0123  456",
                     "Fitting Date=01-Apr-2026", "[Estimate]", "Rowscount=2", "Row1=1|a|", "Row2=2|b|"}));
}

// The fixture gives each test its own program folder, where path() places the files.
class JobExchangeFileTest : public test::ProgramFolderBaseTest {
protected:
    // Reads the whole file. A file that cannot be opened gives an empty array, which compares
    // unequal to any expected bytes.
    QByteArray bytes(const QString& file) const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(JobExchangeFileTest, TextTheCodePageLacksSurvivesAndOtherTextKeepsItsBytes) {
    const QString file = path(QStringLiteral("job.vel"));
    const struct {
        const char* name;
        QString text;
        // Whether the text needs characters outside code page 1252. When it does, the whole file
        // is written as UTF-8 behind a byte order mark. Otherwise every line is written in code
        // page 1252.
        bool utf8;
    } cases[] = {{"code page", QStringLiteral(u"Caf\u00E9 \u20AC5 \u2013 Velvet"), false},
                 {"beyond it",
                  QStringLiteral(u"\u0141\u00F3d\u017A \u2013 \u0411\u0430\u0440\u0445\u0430\u0442"), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same text goes into the Address key and into the row, so both the details and the
        // rows are checked.
        const JobExchange job{"OR-00001", c.text, "Ann", "0123", "01-Apr-2026", {"1.00|" + c.text + "|"}};
        rt::ErrorInfo error;
        ASSERT_TRUE(jobexchange::Write(file, job, &error)) << error.description.toStdString();
        QByteArray expected;
        // Each line ends with CRLF, including the last.
        for (const QString& line : jobexchange::Lines(job))
            expected += line.toUtf8() + "\r\n";
        if (!c.utf8) {
            expected.clear();
            for (const QString& line : jobexchange::Lines(job))
                expected += rt::ToCp1252(line) + "\r\n";
        } else {
            // The three bytes of the UTF-8 byte order mark.
            expected.prepend("\xEF\xBB\xBF");
        }
        EXPECT_EQ(bytes(file), expected);
        // Read must undo whichever encoding Write chose, giving back the rows exactly.
        const JobExchangeRows back = jobexchange::Read(file);
        EXPECT_EQ(back.rows, job.rows);
        // The INI reader must also get the Address back unchanged, whichever encoding the file
        // has.
        EXPECT_EQ(ReadINI("Details", "Address", file), c.text);
    }
}

TEST_F(JobExchangeFileTest, ALongFileReadsEveryRow) {
    JobExchange job{"OR-00001", "Smith", "", "", "", {}};
    // Rows such as "1.00|Item 1|||||". The file is read back through the file reader, not from a
    // list of lines.
    for (int i = 1; i <= 20000; ++i)
        job.rows << QStringLiteral("%1.00|Item %1|||||").arg(i);
    const QString file = path(QStringLiteral("long.vel"));
    rt::ErrorInfo error;
    ASSERT_TRUE(jobexchange::Write(file, job, &error)) << error.description.toStdString();
    const JobExchangeRows back = jobexchange::Read(file);
    EXPECT_TRUE(back.error.description.isEmpty());
    EXPECT_EQ(back.skipped, 0);
    // None of the 20000 rows is lost, skipped or reordered.
    EXPECT_EQ(back.rows, job.rows);
}

} // namespace
