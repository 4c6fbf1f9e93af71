// Curtain files read and written without the wizard: the line forms, the checks that
// refuse a file whole, and the costing sheet's text.
#include "wizards/model/CurtainFile.h"
#include "platform/runtime/TextFile.h"
#include "tests/support/ProgramFolderBaseTest.h"
#include "wizards/model/CostingSheet.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Fixture whose path() names files in the base test's folder; validLines gives a file every check
// accepts, for the tests to spoil one line at a time.
class CurtainFileTest : public test::ProgramFolderBaseTest {
protected:
    // 40 valid lines: texts "t<line>", figures "<line>", truths "False", ticks "0".
    static QStringList validLines() {
        QStringList lines;
        // Each line's kind picks its text; a figure line holds its own line number, so it reads as
        // a valid figure.
        for (int line = 1; line <= curtainfile::kLines; ++line) {
            switch (curtainfile::KindOf(line)) {
            case curtainfile::LineKind::Text:
                lines << QStringLiteral("t%1").arg(line);
                break;
            case curtainfile::LineKind::Figure:
                lines << QString::number(line);
                break;
            case curtainfile::LineKind::Truth:
                lines << QStringLiteral("False");
                break;
            case curtainfile::LineKind::Tick:
                lines << QStringLiteral("0");
                break;
            }
        }
        return lines;
    }
};

TEST_F(CurtainFileTest, LineKindsFollowTheControls) {
    QList<int> figures, truths, ticks;
    // Collects the line numbers of each kind across all 40 lines.
    for (int line = 1; line <= curtainfile::kLines; ++line) {
        if (curtainfile::KindOf(line) == curtainfile::LineKind::Figure)
            figures << line;
        if (curtainfile::KindOf(line) == curtainfile::LineKind::Truth)
            truths << line;
        if (curtainfile::KindOf(line) == curtainfile::LineKind::Tick)
            ticks << line;
    }
    // The measurements typed and the prices: not the worked results, nor the names.
    EXPECT_EQ(figures, QList<int>({1, 2, 3, 4, 5, 7, 9, 10, 18, 19, 23, 24, 28, 29, 38, 39, 40}));
    EXPECT_EQ(truths, QList<int>({13, 14, 15, 20, 21}));
    // Lines in none of the three lists are text lines, such as 6, 17 and 25.
    EXPECT_EQ(ticks, QList<int>({26, 27, 32, 33, 34, 35, 36}));
}

TEST_F(CurtainFileTest, NamedValuesSitAtTheirLinesAndTheLastLabourPriceStands) {
    curtainfile::Values v;
    v.track = QStringLiteral("120");
    v.checkListOption = QStringLiteral("True");
    v.fabricName = QStringLiteral("Velvet");
    v.tieBackStyle = QStringLiteral("Plaited");
    v.fourSides = QStringLiteral("1");
    v.labourPrice = QStringLiteral("12.50");
    const QStringList lines = curtainfile::LinesOf(v);
    ASSERT_EQ(lines.size(), curtainfile::kLines);
    const struct {
        int line;
        const char* text;
    } cases[] = {{1, "120"}, {14, "True"},  {17, "Velvet"}, {25, "Plaited"},
                 {36, "1"},  {39, "12.50"}, {40, "12.50"},  {2, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(lines[c.line - 1], QString::fromLatin1(c.text)) << "line " << c.line;
    QStringList edited = lines;
    edited[39] = QStringLiteral("9.00");
    const curtainfile::Values back = curtainfile::ValuesOf(edited);
    EXPECT_EQ(back.labourPrice, QStringLiteral("9.00"));
    EXPECT_EQ(back.fabricName, QStringLiteral("Velvet"));
    EXPECT_EQ(back.fourSides, QStringLiteral("1"));
}

TEST_F(CurtainFileTest, ValuesAreReadInTheirFileForm) {
    struct Case {
        int line;
        const char* text;
        const char* value; // nullptr: the file is refused
    };
    // Text lines are trimmed. Truth lines take True, true, -1 or 1 as True and FALSE or 0 as
    // False, but refuse yes or an empty line. Tick lines are trimmed whole numbers, with 1.6 kept
    // as 2, and refuse empty, x or 99999999. Figure lines are trimmed yet kept as typed, 1,250.00
    // and 1e2 included, and may be empty.
    const Case cases[] = {
        {17, " Velvet ", "Velvet"},
        {17, "", ""},
        {13, "True", "True"},
        {13, "true", "True"},
        {13, "-1", "True"},
        {13, "1", "True"},
        {13, "FALSE", "False"},
        {13, "0", "False"},
        {14, "yes", nullptr},
        {20, "", nullptr},
        {26, "1", "1"},
        {26, " 0 ", "0"},
        {27, "2", "2"},
        {32, "", nullptr},
        {36, "x", nullptr},
        {33, "1.6", "2"},
        {34, "99999999", nullptr},
        {6, "Plain Fabric Used", "Plain Fabric Used"},
        {18, " 12.50 ", "12.50"},
        {18, "", ""},
        {18, "1,250.00", "1,250.00"},
        {1, "1e2", "1e2"},
    };
    for (const Case& c : cases) {
        QStringList lines = validLines();
        lines[c.line - 1] = QString::fromLatin1(c.text);
        rt::ErrorInfo error;
        // On refusal Parse returns no values, and the error starts with the line number.
        const QStringList values = curtainfile::Parse(lines, &error);
        SCOPED_TRACE(
            QStringLiteral("line %1 \"%2\"").arg(c.line).arg(QString::fromLatin1(c.text)).toStdString());
        if (!c.value) {
            EXPECT_TRUE(values.isEmpty());
            EXPECT_TRUE(error.description.startsWith(QStringLiteral("Line %1 ").arg(c.line)))
                << error.description.toStdString();
            continue;
        }
        // An accepted file yields all 40 values.
        ASSERT_EQ(values.size(), curtainfile::kLines) << error.description.toStdString();
        EXPECT_EQ(values[c.line - 1], QString::fromLatin1(c.value));
    }
}

// A figure that is no figure refuses the file by its line and the caption the wizard refuses
// it by, whichever figure line holds it.
TEST_F(CurtainFileTest, AFigureThatIsNoFigureRefusesTheFileByItsLineAndBox) {
    const struct {
        int line;
        const char* text;
        const char* refusal;
    } cases[] = {
        {18, "inf", "The amount in \"Price per Metre\" must be a number: \"inf\" cannot be used."},
        {18, "nan", "The amount in \"Price per Metre\" must be a number: \"nan\" cannot be used."},
        {18, "abc", "The amount in \"Price per Metre\" must be a number: \"abc\" cannot be used."},
        {19, "12abc", "The amount in \"Tape Price per Metre\" must be a number: \"12abc\" cannot be used."},
        {1, "1e400",
         "The amount in \"Track Width (Inches)\" must be a number from 0 to 1,000,000,000,000.00: \"1e400\" "
         "cannot be used."},
        {24, "1e13",
         "The amount in \"Tie Backs Unit Price\" must be a number from 0 to 1,000,000,000,000.00: \"1e13\" "
         "cannot be used."},
        {29, "999999999999999",
         "The amount in \"Interlining Price\" must be a number from 0 to 1,000,000,000,000.00: "
         "\"999999999999999\" cannot be used."},
        {4, "-1", "The amount in \"Drop (Inches)\" must be a number of 0 or more: \"-1\" cannot be used."},
        {40, "0x10", "The amount in \"Price per Width\" must be a number: \"0x10\" cannot be used."},
        {39, "1,0,0", "The amount in \"Price per Width\" must be a number: \"1,0,0\" cannot be used."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("line %1 \"%2\"").arg(c.line).arg(QString::fromLatin1(c.text)).toStdString());
        QStringList lines = validLines();
        lines[c.line - 1] = QString::fromLatin1(c.text);
        rt::ErrorInfo error;
        // Parse returns nothing and puts the line number in front of the box's own refusal.
        EXPECT_TRUE(curtainfile::Parse(lines, &error).isEmpty());
        EXPECT_EQ(error.description, QStringLiteral("Line %1 of the curtain file: %2")
                                         .arg(c.line)
                                         .arg(QString::fromLatin1(c.refusal)));
    }
}

TEST_F(CurtainFileTest, AFileMustHoldFortyLines) {
    // Short files are refused with the count they end at; a 45-line file is accepted and only 40
    // values come back.
    for (int count : {0, 39, 40, 45}) {
        QStringList lines = validLines();
        while (lines.size() > count)
            lines.removeLast();
        while (lines.size() < count)
            lines << QStringLiteral("extra");
        rt::ErrorInfo error;
        const QStringList values = curtainfile::Parse(lines, &error);
        EXPECT_EQ(values.size(), count >= 40 ? 40 : 0) << count;
        if (count < 40) {
            EXPECT_EQ(error.description,
                      QStringLiteral("The curtain file ends at line %1; it needs 40 lines.").arg(count));
        }
    }
}

TEST_F(CurtainFileTest, WrittenFilesReadBackAndMissingOrBadFilesReportWhy) {
    QStringList values = validLines();
    // An embedded CR LF is written as two spaces, so the value read back is Velvet  Red.
    values[16] = QStringLiteral("Velvet\r\nRed"); // a line break cannot reach the file
    values[12] = QStringLiteral("True");
    values[25] = QStringLiteral("1");
    // The same path later serves as a file standing where a folder would have to be made.
    const QString file = path(QStringLiteral("curtain.vex"));
    rt::ErrorInfo error;
    ASSERT_TRUE(curtainfile::Write(file, values, &error)) << error.description.toStdString();
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // Every line, the last included, ends with CR LF, giving 40 of them.
    EXPECT_EQ(bytes.count("\r\n"), 40);
    EXPECT_TRUE(bytes.startsWith("1\r\n2\r\n3\r\n4\r\n5\r\nt6\r\n"));
    QStringList back;
    ASSERT_TRUE(curtainfile::Read(file, back, &error)) << error.description.toStdString();
    values[16] = QStringLiteral("Velvet  Red");
    EXPECT_EQ(back, values);

    // Reading a missing file fails, empties the output list and says why.
    EXPECT_FALSE(curtainfile::Read(path(QStringLiteral("none.vex")), back, &error));
    EXPECT_TRUE(back.isEmpty());
    EXPECT_FALSE(error.description.isEmpty());

    // A folder that cannot be made (a file holds its name) is reported.
    EXPECT_FALSE(curtainfile::Write(file + QStringLiteral("/c.vex"), values, &error));
    EXPECT_FALSE(error.description.isEmpty());
}

TEST_F(CurtainFileTest, TextTheCodePageLacksSurvivesAndOtherTextKeepsItsBytes) {
    const QString file = path(QStringLiteral("curtain.vex"));
    const QByteArray mark = "\xEF\xBB\xBF";
    // Text the code page can hold is written in its bytes with no mark; text it cannot hold makes
    // the whole file UTF-8 behind the mark.
    const struct {
        const char* name;
        int line;
        QString text;
        bool marked;      // the file starts with the UTF-8 mark
        QByteArray bytes; // the line as the file holds it
    } cases[] = {
        {"code page", 17, QStringLiteral(u"Caf\u00E9 \u2013 Velvet"), false, "\r\nCaf\xE9 \x96 Velvet\r\n"},
        {"beyond it", 17, QStringLiteral(u"\u0141\u00F3d\u017A \u2013 \u0411\u0430\u0440\u0445\u0430\u0442"),
         true,
         "\r\n\xC5\x81\xC3\xB3"
         "d\xC5\xBA \xE2\x80\x93 \xD0\x91"},
        // Windows-1252 text that would read as the UTF-8 mark goes as UTF-8; as the track width
        // it is then refused by its own text, not by what a lost mark would leave.
        {"mark-like", 1, QStringLiteral(u"\u00EF\u00BB\u00BFx"), true,
         "\xEF\xBB\xBF\xC3\xAF\xC2\xBB\xC2\xBFx\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList values = validLines();
        values[c.line - 1] = c.text;
        rt::ErrorInfo error;
        ASSERT_TRUE(curtainfile::Write(file, values, &error)) << error.description.toStdString();
        QFile raw(file);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        EXPECT_EQ(bytes.startsWith(mark), c.marked);
        EXPECT_TRUE(bytes.contains(c.bytes));
        QStringList back;
        // A figure line cannot hold this text, so the read refuses it by its own text, which shows
        // the mark-like characters were not taken as a mark.
        if (curtainfile::KindOf(c.line) == curtainfile::LineKind::Figure) {
            EXPECT_FALSE(curtainfile::Read(file, back, &error));
            EXPECT_EQ(error.description,
                      QStringLiteral("Line 1 of the curtain file: The amount in \"Track Width "
                                     "(Inches)\" must be a number: \"%1\" cannot be used.")
                          .arg(c.text));
            continue;
        }
        // Text lines read back as written, whichever encoding the file was written in.
        ASSERT_TRUE(curtainfile::Read(file, back, &error)) << error.description.toStdString();
        EXPECT_EQ(back, values);
    }
}

TEST_F(CurtainFileTest, TheCostingSheetWithAndWithoutPricesAndAJob) {
    // Compose lays out the job, date and item number, then the room, description and summary, then
    // the totals block, then Office Use, each part set off by CR LF pairs.
    costingsheet::Inputs in;
    in.job = {QStringLiteral("Ann Smith"), QStringLiteral("AC-7"), QStringLiteral("1 High St"),
              QStringLiteral("E-12")};
    in.date = QStringLiteral("15/03/2024");
    in.itemNumber = QStringLiteral("C20240315-57");
    in.room = QStringLiteral("1");
    in.description = QStringLiteral("Lounge");
    in.summary = QStringLiteral("Fabric 10.00\r\nLabour 80.00");
    in.subTotal = QStringLiteral("90.00");
    in.vatTotal = QStringLiteral("18.00");
    in.total = QStringLiteral("108.00");
    const QString tail = QStringLiteral("\r\n\r\nRoom Ref: 1\r\n\r\nRoom Description: Lounge\r\n\r\n"
                                        "Fabric 10.00\r\nLabour 80.00\r\n\r\n");
    const QString totals =
        QStringLiteral("Summary ==================================================\r\n\r\n"
                       "Sub Total ............. 90.00\r\nVat/Tax Total ........ 18.00\r\n"
                       "Total Price ........... 108.00\r\n\r\n"
                       "==========================================================\r\n\r\n");
    EXPECT_EQ(costingsheet::Compose(in),
              QStringLiteral("Customers Name: Ann Smith\r\n\r\nCustomers Ref Number: AC-7\r\n\r\n"
                             "Customers Address: 1 High St\r\n\r\nDate: 15/03/2024\r\n"
                             "Estimate Ref Number: E-12\r\nItem Number: C20240315-57") +
                  tail + totals + QStringLiteral("Office Use"));
    // Without prices the totals block is dropped. Without a job the customer lines become blanks,
    // and the address, estimate and item number lines are left out.
    in.withPrices = false;
    in.withJob = false;
    EXPECT_EQ(costingsheet::Compose(in),
              QStringLiteral("Customers Name: __________________________________________\r\n\r\n"
                             "Customers Ref Number: ____________________________________________ \r\n\r\n"
                             "Date: 15/03/2024") +
                  tail + QStringLiteral("Office Use"));
}

} // namespace
