// The one-sheet workbook writer, read back from the file it writes.
#include "platform/office/Workbook.h"
#include "tests/support/ProgramFolderTest.h"
#include "tests/support/XlsxReader.h"

#include <QDir>
#include <QFile>

namespace {

class WorkbookTest : public test::ProgramFolderTest {
protected:
    static QByteArray bytes(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(WorkbookTest, WritesTextsFormatsAndWidths) {
    office::Workbook book(QStringLiteral("Veltora Export to Excel"));
    const office::CellFormat heading{true, 33, true};
    book.SetCell(1, 1, QStringLiteral("SName"), heading);
    book.SetCell(1, 2, QStringLiteral("SellingPrice"), heading);
    book.SetCell(2, 1, QStringLiteral("Acme & Sons <Fabrics>"));
    book.SetCell(2, 2, QStringLiteral("\u00a31234.50"));
    book.SetCell(3, 2, QStringLiteral("01234 567890"));
    book.FitColumns();
    const QString file = path(QStringLiteral("export.xlsx"));
    rt::ErrorInfo error;
    ASSERT_TRUE(book.Save(file, &error)) << error.description.toStdString();

    const QList<QStringList> rows = test::XlsxRows(file);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], (QStringList{"SName", "SellingPrice"}));
    EXPECT_EQ(rows[1], (QStringList{"Acme & Sons <Fabrics>", QStringLiteral("\u00a31234.50")}));
    EXPECT_EQ(rows[2], (QStringList{"", "01234 567890"})); // a number kept as the text it is
    EXPECT_TRUE(test::XlsxPart(file, QStringLiteral("xl/workbook.xml"))
                    .contains(QStringLiteral("name=\"Veltora Export to Excel\"")));
    const QString styles = test::XlsxPart(file, QStringLiteral("xl/styles.xml"));
    EXPECT_TRUE(styles.contains(QStringLiteral("FF00CCFF"))) << "palette colour 33";
    EXPECT_TRUE(styles.contains(QStringLiteral("<b/>")));
    EXPECT_TRUE(styles.contains(QStringLiteral("<left style=\"thin\">")));
    // Column A fits its longest text (21 characters), B its bold heading.
    const QString sheet = test::XlsxPart(file, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<col min=\"1\" max=\"1\" width=\"23.7109375\"")))
        << sheet.toStdString();
}

// Texts the file format would read as escapes are written so that they show as given, an
// underscore shared by two of them too; other underscores are left alone.
TEST(WorkbookCellXml, EscapesOnlyWhatWouldReadAsAnEscape) {
    const struct {
        const char* text;
        const char* xml;
    } cases[] = {
        {"_x0041_", "_x005F_x0041_"},     {"_x0041_x0042_", "_x005F_x0041_x005F_x0042_"},
        {"a_x00fF_b", "a_x005F_x00fF_b"}, {"_x004G_", "_x004G_"},
        {"_X0041_", "_X0041_"},           {"_x0041", "_x0041"},
        {"snake_case_x", "snake_case_x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(office::CellXml(QString::fromLatin1(c.text)), QString::fromLatin1(c.xml)) << c.text;
}

// What a cell holds: 32,767 characters as shown and as written, escapes counted; a
// character outside the basic plane is kept whole or not at all.
TEST_F(WorkbookTest, TextsOverTheCellLimitAreCutToWhatACellHolds) {
    const int limit = office::kCellTextLimit;
    const QString emoji = QStringLiteral("\U0001F600");
    const struct {
        const char* what;
        QString text;
        QString kept;
    } cases[] = {
        {"at the limit", QString(limit, 'a'), QString(limit, 'a')},
        {"one over", QString(limit + 1, 'a'), QString(limit, 'a')},
        {"a pair across the limit", QString(limit - 1, 'a') + emoji, QString(limit - 1, 'a')},
        // Its underscore is written as an escape: only "_x00" is room for.
        {"an escape across the limit", QString(limit - 10, 'a') + "_x0041_",
         QString(limit - 10, 'a') + "_x00"},
        {"an escape within", QString(limit - 13, 'a') + "_x0041_", QString(limit - 13, 'a') + "_x0041_"},
    };
    office::Workbook book(QStringLiteral("Sheet"));
    int row = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(office::FittedCellText(c.text), c.kept);
        EXPECT_EQ(book.SetCell(row, 1, c.text), c.kept == c.text);
        ++row;
    }
    // The writer takes every cell as kept, and the spreadsheet shows it so.
    const QString file = path(QStringLiteral("limit.xlsx"));
    rt::ErrorInfo error;
    ASSERT_TRUE(book.Save(file, &error)) << error.description.toStdString();
    const QList<QStringList> rows = test::XlsxRows(file);
    ASSERT_EQ(rows.size(), int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(rows[int(i)].value(0), cases[i].kept) << cases[i].what;
}

TEST_F(WorkbookTest, AFailedSaveLeavesTheEarlierFileAndNoTemporary) {
    const QString file = path(QStringLiteral("export.xlsx"));
    {
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    // A sheet name the file format refuses makes the writer fail part-way.
    office::Workbook book(QStringLiteral("Bad [name]"));
    book.SetCell(1, 1, QStringLiteral("x"));
    rt::ErrorInfo error;
    EXPECT_FALSE(book.Save(file, &error));
    EXPECT_FALSE(error.description.isEmpty());
    EXPECT_EQ(bytes(file), QByteArray("earlier"));
    EXPECT_EQ(QDir(home()).entryList(QDir::Files | QDir::Hidden), QStringList{"export.xlsx"});

    // A folder that does not exist.
    office::Workbook good(QStringLiteral("Sheet"));
    EXPECT_FALSE(good.Save(path(QStringLiteral("missing/export.xlsx")), &error));
    EXPECT_TRUE(error.description.contains(QStringLiteral("export.xlsx"))) << error.description.toStdString();
}

} // namespace
