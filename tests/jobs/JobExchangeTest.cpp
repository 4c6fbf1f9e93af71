// The job editor's export and import through the job exchange file (.vel).
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"
#include "jobs/JobExchangeView.h"
#include "jobs/JobItemsView.h"
#include "jobs/JobTotalsView.h"
#include "jobs/model/JobExchangeFile.h"
#include "platform/files/Ini.h"
#include "platform/runtime/Cp1252.h"
#include "platform/runtime/TextFile.h"
#include "platform/ui/FlexGrid.h"
#include "tests/jobs/JobEditorTest.h"
#include "tests/support/ProgramFolderBaseTest.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each exchange file lives in an "import-export" folder under the test's own path; the helpers
// name it and write raw bytes into it, so a test can hand the import any file contents it likes.
class JobExchangeTest : public test::JobEditorTest {
protected:
    QString file(const char* name) const { return path(QStringLiteral("import-export/") + name); }
    void write(const char* name, const QByteArray& bytes) const {
        // The folder may not exist yet, and opening a file inside a missing folder would fail.
        QDir(home()).mkpath(QStringLiteral("import-export"));
        QFile f(file(name));
        // A fatal failure here returns only from this helper, so the calling test goes on unless
        // it checks for it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(JobExchangeTest, AnExportedJobImportsIntoAnEmptyJobAsItWas) {
    // The description is 295 characters long (15 plus 280), so a field this long is carried
    // through export and import.
    const QString longDescription = QStringLiteral("Lined curtains ") + QString(280, QLatin1Char('w'));
    // The first row has a sixth field "x" and the other two leave it empty; each line ends "\r\n"
    // as a stored item list does.
    const QString items = QStringLiteral("120.00|Curtains 3/4 length|info|Curtain|1|x|\r\n") +
                          QStringLiteral("45.50|") + longDescription +
                          QStringLiteral("|info|Curtain|2||\r\n") +
                          QStringLiteral("10.00|Tie backs|info|TieBacks|3||\r\n");
    addJob(7, "Smith");
    setJob(7, "Memo2", items);
    setJob(7, "Ext5", QStringLiteral("0123 456"));
    auto source = editor(1, 7);
    // Four grid rows are one heading row plus the three items.
    ASSERT_EQ(source->Items->MSFlexGrid2->Rows(), 4);
    prompts().answerFile(file("OR-00007.vel"));
    source->Exchange->CmdExport_Click();
    EXPECT_EQ(prompts().shown().back().prompt, "Export File...");
    EXPECT_EQ(source->Exchange->Text7->text(), file("OR-00007.vel"));
    EXPECT_EQ(ReadINI("Estimate", "Rowscount", file("OR-00007.vel")), "3");
    EXPECT_EQ(ReadINI("Details", "Tele No", file("OR-00007.vel")), "0123 456");
    // A row is written to the file without its line ending.
    EXPECT_EQ(ReadINI("Estimate", "Row1", file("OR-00007.vel")),
              "120.00|Curtains 3/4 length|info|Curtain|1|x|");

    auto target = editor(0);
    prompts().answerFile(file("OR-00007.vel"));
    target->Exchange->CmdImport_Click();
    EXPECT_EQ(prompts().shown().back().prompt, "Import A Veltora .vel File..");
    // The box shows its lines joined by "\n" alone, so the stored "\r\n" is compared with the "\r"
    // removed.
    EXPECT_EQ(target->TxtList2->toPlainText(), QString(items).remove(QLatin1Char('\r')));
    EXPECT_EQ(target->Items->MSFlexGrid2->Rows(), 4);
    // The total is worked out from the imported rows: 120.00 + 45.50 + 10.00 = 175.50.
    EXPECT_EQ(target->Totals->TxtTotal2->text(), "175.50");
    EXPECT_EQ(target->Details->txtEntry[1]->text(), ""); // the file's details do not change the customer
    EXPECT_EQ(target->Exchange->Text7->text(), file("OR-00007.vel"));
    // After the import, the list holds three entries, as many as the file's rows.
    target->Exchange->Command10_Click();
    EXPECT_EQ(target->Exchange->List1->count(), 3);
}

TEST_F(JobExchangeTest, ImportAddsAfterTheJobsOwnItemsAndLeavesOutIncompleteLines) {
    addJob(7, "Smith");
    setJob(7, "Memo2", QStringLiteral("5.00|Own|||||\r\n"));
    // This file names its rows String1 to String3; String2 has only two fields, so it is the one
    // incomplete line.
    write("older.vel", "[Estimate]\r\nRowscount=3\r\nString1=1.00|Old one|||||\r\nString2=2.00|cut\r\n"
                       "String3=3.00|Old three|||||\r\n");
    auto e = editor(1, 7);
    prompts().answerFile(file("older.vel"));
    prompts().answerMsg(vb::vbOK);
    e->Exchange->CmdImport_Click();
    // The file's rows follow the job's own line, and String2 is dropped: 5.00 + 1.00 + 3.00 gives
    // the 9.00 total.
    EXPECT_EQ(e->TxtList2->toPlainText(), "5.00|Own|||||\n1.00|Old one|||||\n3.00|Old three|||||\n");
    EXPECT_EQ(e->Totals->TxtTotal2->text(), "9.00");
    EXPECT_EQ(prompts().messages(),
              QStringList{"1 line(s) of the file were incomplete and have not been added."});
}

TEST_F(JobExchangeTest, AFileWithoutRowsOrWithABadCountAddsNothing) {
    addJob(7, "Smith");
    setJob(7, "Memo2", QStringLiteral("5.00|Own|||||\r\n"));
    struct Case {
        const char* name;
        const char* bytes;
        bool error;
    };
    // A count of 0 adds nothing without a message and keeps the file name; a count that is no
    // number, or a file with no Estimate section, each give one error and clear the name.
    for (const Case& c : {Case{"none.vel", "[Estimate]\r\nRowscount=0\r\n", false},
                          Case{"abc.vel", "[Estimate]\r\nRowscount=abc\r\nRow1=1|a|\r\n", true},
                          Case{"missing.vel", "[Details]\r\nOrderID=OR-1\r\n", true}}) {
        SCOPED_TRACE(c.name);
        write(c.name, c.bytes);
        // A new editor for each case keeps one case's import from showing in the next.
        auto e = editor(1, 7);
        prompts().clear();
        prompts().answerFile(file(c.name));
        if (c.error)
            prompts().answerMsg(vb::vbOK);
        e->Exchange->CmdImport_Click();
        EXPECT_EQ(e->TxtList2->toPlainText(), "5.00|Own|||||\n");
        EXPECT_EQ(e->Totals->TxtTotal2->text(), "5.00");
        EXPECT_EQ(prompts().messages().size(), c.error ? 1 : 0);
        if (c.error) {
            // The message begins "Error:" followed by two spaces.
            EXPECT_TRUE(prompts().messages().value(0).startsWith("Error:  "));
        }
        EXPECT_EQ(e->Exchange->Text7->text(), c.error ? "" : file(c.name));
    }
}

// A row's price is read as a typed line's is: a file with a price that is no figure is refused
// by its row and field, adds nothing, and a save afterwards stores the job as it was; a good
// file's rows, a discount among them, are added with their prices in the form a typed line
// keeps ("  7  " and "1,000" are "7.00" and "1000.00").
TEST_F(JobExchangeTest, APriceThatIsNoFigureRefusesTheFileAndTheJobIsStoredWithoutIt) {
    const QString own = QStringLiteral("5.00|Own|||||\r\n");
    addJob(7, "Smith", "5.00");
    setJob(7, "Memo2", own);
    // The same range text as a typed price's refusal, shared by the out-of-range cases below.
    const QString range =
        QStringLiteral("must be a number from -1,000,000,000,000.00 to 1,000,000,000,000.00");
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        // The bad price sits between two good rows; the whole file is refused, so even Row1 is not
        // added.
        write("bad.vel", QByteArray("[Estimate]\r\nRowscount=3\r\nRow1=90.00|Good|||||\r\nRow2=") + c.price +
                             "|Bad|||||\r\nRow3=1.00|Also good|||||\r\n");
        auto e = editor(1, 7);
        prompts().clear();
        prompts().answerFile(file("bad.vel"));
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(e->Exchange->CmdImport, Qt::LeftButton);
        EXPECT_EQ(
            prompts().messages(),
            QStringList{"Error:  A row of the file holds a figure that cannot be used; nothing has been "
                        "imported.\r\nRow 2: The amount in \"Price\" " +
                        c.refusal + " cannot be used."});
        EXPECT_EQ(e->TxtList2->toPlainText(), "5.00|Own|||||\n");
        // Two grid rows are the heading and the job's own line.
        EXPECT_EQ(e->Items->MSFlexGrid2->Rows(), 2);
        EXPECT_EQ(e->Totals->TxtTotal2->text(), "5.00");
        EXPECT_EQ(e->Exchange->Text7->text(), "");
        prompts().clear();
        // The save after a refusal must store the item list and total the job had before the
        // import.
        QTest::mouseClick(e->Totals->cmdSave, Qt::LeftButton);
        EXPECT_EQ(prompts().messages(), QStringList());
        EXPECT_EQ(job(7, "Memo2"), own);
        EXPECT_EQ(job(7, "TotalPrice"), "5.00");
    }

    // Each price as a typed line keeps it, from the item grid to the stored job.
    write("good.vel", "[Estimate]\r\nRowscount=5\r\nRow1=90.00|Good|||||\r\nRow2=-5|Discount|||||\r\n"
                      "Row3=1,250.50|Old|i|w|2|\r\nRow4=  7  |Seven|||||\r\nRow5=1,000|Thousand|||||\r\n");
    auto e = editor(1, 7);
    prompts().clear();
    prompts().answerFile(file("good.vel"));
    QTest::mouseClick(e->Exchange->CmdImport, Qt::LeftButton);
    EXPECT_EQ(prompts().messages(), QStringList());
    // 5.00 + 90.00 - 5.00 + 1,250.50 + 7.00 + 1,000.00 = 2,347.50; the total box shows thousands
    // separators, the grid's prices none.
    EXPECT_EQ(e->Totals->TxtTotal2->text(), "2,347.50");
    const QStringList prices = {"5.00", "90.00", "-5.00", "1250.50", "7.00", "1000.00"};
    // Seven grid rows are the heading, the job's own line and the five imported rows.
    ASSERT_EQ(e->Items->MSFlexGrid2->Rows(), 7);
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(e->Items->MSFlexGrid2->TextMatrix(r, 1), prices[r - 1]) << "row " << r;
    const QString imported =
        QStringLiteral("90.00|Good|||||\r\n-5.00|Discount|||||\r\n1250.50|Old|i|w|2||\r\n"
                       "7.00|Seven|||||\r\n1000.00|Thousand|||||\r\n");
    EXPECT_EQ(e->TxtList2->toPlainText(), QString(own + imported).remove(QLatin1Char('\r')));
    QTest::mouseClick(e->Totals->cmdSave, Qt::LeftButton);
    EXPECT_EQ(prompts().messages(), QStringList());
    EXPECT_EQ(job(7, "Memo2"), own + imported);
    EXPECT_EQ(job(7, "TotalPrice"), "2,347.50");
}

TEST_F(JobExchangeTest, CancelledDialogsAndAFailedExportChangeNothing) {
    addJob(7, "Smith");
    setJob(7, "Memo2", QStringLiteral("5.00|Own|||||\r\n"));
    auto e = editor(1, 7);
    // An empty answer stands for a cancelled file dialog, first on export and then on import.
    prompts().answerFile("");
    e->Exchange->CmdExport_Click();
    prompts().answerFile("");
    e->Exchange->CmdImport_Click();
    EXPECT_EQ(e->Exchange->Text7->text(), "");
    EXPECT_EQ(e->TxtList2->toPlainText(), "5.00|Own|||||\n");
    // No file of any name was written by the cancelled export.
    EXPECT_TRUE(QDir(path("import-export")).entryList(QDir::Files).isEmpty());

    // A folder in the file's place cannot be written.
    QDir(home()).mkpath("import-export/taken.vel");
    prompts().answerFile(file("taken.vel"));
    prompts().answerMsg(vb::vbOK);
    e->Exchange->CmdExport_Click();
    // The failure message names the file that could not be written, and the file name box stays
    // empty.
    EXPECT_TRUE(prompts().messages().value(0).contains(file("taken.vel")));
    EXPECT_EQ(e->Exchange->Text7->text(), "");
}

// The file holds the customer's name and telephone: it is the owner's alone, as the program's
// other files are, whether it is new or replaces one others could read.
TEST_F(JobExchangeTest, AnExportedFileIsReadableByItsOwnerAlone) {
    addJob(7, "Smith");
    setJob(7, "Ext5", QStringLiteral("0123 456"));
    setJob(7, "Memo2", QStringLiteral("5.00|Own|||||\r\n"));
    auto e = editor(1, 7);
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Owner read and write plus group and other read: a file anyone on the machine can read.
    const QFileDevice::Permissions everyone = ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    struct Case {
        const char* name;
        bool existing; // a file others could read is there already
    };
    for (const Case& c : {Case{"new.vel", false}, Case{"old.vel", true}}) {
        SCOPED_TRACE(c.name);
        // For the existing case a world-readable file is put in place first, so the export must
        // narrow its permissions, not just create a new file.
        if (c.existing) {
            write(c.name, "[Details]\r\n");
            ASSERT_TRUE(QFile::setPermissions(file(c.name), everyone));
        }
        prompts().answerFile(file(c.name));
        QTest::mouseClick(e->Exchange->CmdExport, Qt::LeftButton);
        EXPECT_EQ(ReadINI("Details", "Tele No", file(c.name)), "0123 456");
        // Masking with the world-readable set looks only at owner read and write and at group and
        // other read: the owner's two must remain and the other two must be gone.
        EXPECT_EQ(QFile::permissions(file(c.name)) & everyone, ownerOnly);
    }
}

} // namespace
