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
