// The job exchange file (.vel): its reader on its own, and the job editor's export and
// import through it.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobExchangeFile.h"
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
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(JobExchangeRowsTest, ReadsTheCountedRowsWhole) {
    const QString longRow = QString(300, QLatin1Char('x')) + QStringLiteral("|");
    struct Case {
        const char* name;
        QStringList lines;
        QStringList rows;
        int skipped;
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
        {"no count", {"[Details]", "Rowscount=1", "[Estimate]", "Row1=1|a|"}, {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JobExchangeRows read = jobexchange::Rows(c.lines);
        EXPECT_EQ(read.rows, c.rows);
        EXPECT_EQ(read.skipped, c.skipped);
        EXPECT_EQ(!read.error.description.isEmpty(), c.error) << read.error.description.toStdString();
    }
}

TEST(JobExchangeRowsTest, WritesTheDetailsAndTheRowsAsRowN) {
    const JobExchange job{"OR-00012", "Smith", "Ann", "0123\r\n456", "01-Apr-2026", {"1|a|", "2|b|"}};
    EXPECT_EQ(
        jobexchange::Lines(job),
        (QStringList{"[Details]", "OrderID=OR-00012", "Address=Smith", "Contact=Ann", "Tele No=0123  456",
                     "Fitting Date=01-Apr-2026", "[Estimate]", "Rowscount=2", "Row1=1|a|", "Row2=2|b|"}));
}

class JobExchangeFileTest : public test::ProgramFolderBaseTest {
protected:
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
        bool utf8;
    } cases[] = {{"code page", QStringLiteral(u"Caf\u00E9 \u20AC5 \u2013 Velvet"), false},
                 {"beyond it",
                  QStringLiteral(u"\u0141\u00F3d\u017A \u2013 \u0411\u0430\u0440\u0445\u0430\u0442"), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const JobExchange job{"OR-00001", c.text, "Ann", "0123", "01-Apr-2026", {"1.00|" + c.text + "|"}};
        rt::ErrorInfo error;
        ASSERT_TRUE(jobexchange::Write(file, job, &error)) << error.description.toStdString();
        QByteArray expected;
        for (const QString& line : jobexchange::Lines(job))
            expected += line.toUtf8() + "\r\n";
        if (!c.utf8) {
            expected.clear();
            for (const QString& line : jobexchange::Lines(job))
                expected += rt::ToCp1252(line) + "\r\n";
        } else {
            expected.prepend("\xEF\xBB\xBF");
        }
        EXPECT_EQ(bytes(file), expected);
        const JobExchangeRows back = jobexchange::Read(file);
        EXPECT_EQ(back.rows, job.rows);
        EXPECT_EQ(ReadINI("Details", "Address", file), c.text);
    }
}

TEST_F(JobExchangeFileTest, ALongFileReadsEveryRow) {
    JobExchange job{"OR-00001", "Smith", "", "", "", {}};
    for (int i = 1; i <= 20000; ++i)
        job.rows << QStringLiteral("%1.00|Item %1|||||").arg(i);
    const QString file = path(QStringLiteral("long.vel"));
    rt::ErrorInfo error;
    ASSERT_TRUE(jobexchange::Write(file, job, &error)) << error.description.toStdString();
    const JobExchangeRows back = jobexchange::Read(file);
    EXPECT_TRUE(back.error.description.isEmpty());
    EXPECT_EQ(back.skipped, 0);
    EXPECT_EQ(back.rows, job.rows);
}

class JobExchangeTest : public test::JobEditorTest {
protected:
    QString file(const char* name) const { return path(QStringLiteral("import-export/") + name); }
    void write(const char* name, const QByteArray& bytes) const {
        QDir(home()).mkpath(QStringLiteral("import-export"));
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(JobExchangeTest, AnExportedJobImportsIntoAnEmptyJobAsItWas) {
    const QString longDescription = QStringLiteral("Lined curtains ") + QString(280, QLatin1Char('w'));
    const QString items = QStringLiteral("120.00|Curtains 3/4 length|info|Curtain|1|x|\r\n") +
                          QStringLiteral("45.50|") + longDescription +
                          QStringLiteral("|info|Curtain|2||\r\n") +
                          QStringLiteral("10.00|Tie backs|info|TieBacks|3||\r\n");
    addJob(7, "Smith");
    setJob(7, "Memo2", items);
    setJob(7, "Ext5", QStringLiteral("0123 456"));
    auto source = editor(1, 7);
    ASSERT_EQ(source->MSFlexGrid2->Rows(), 4);
    prompts().answerFile(file("OR-00007.vel"));
    source->CmdExport_Click();
    EXPECT_EQ(prompts().shown().back().prompt, "Export File...");
    EXPECT_EQ(source->Text7->text(), file("OR-00007.vel"));
    EXPECT_EQ(ReadINI("Estimate", "Rowscount", file("OR-00007.vel")), "3");
    EXPECT_EQ(ReadINI("Details", "Tele No", file("OR-00007.vel")), "0123 456");
    EXPECT_EQ(ReadINI("Estimate", "Row1", file("OR-00007.vel")),
              "120.00|Curtains 3/4 length|info|Curtain|1|x|");

    auto target = editor(0);
    prompts().answerFile(file("OR-00007.vel"));
    target->CmdImport_Click();
    EXPECT_EQ(prompts().shown().back().prompt, "Import A Veltora .vel File..");
    EXPECT_EQ(target->TxtList2->toPlainText(), QString(items).remove(QLatin1Char('\r')));
    EXPECT_EQ(target->MSFlexGrid2->Rows(), 4);
    EXPECT_EQ(target->TxtTotal2->text(), "175.50");
    EXPECT_EQ(target->txtEntry[1]->text(), ""); // the file's details do not change the customer
    EXPECT_EQ(target->Text7->text(), file("OR-00007.vel"));
    target->Command10_Click();
    EXPECT_EQ(target->List1->count(), 3);
}

TEST_F(JobExchangeTest, ImportAddsAfterTheJobsOwnItemsAndLeavesOutIncompleteLines) {
    addJob(7, "Smith");
    setJob(7, "Memo2", QStringLiteral("5.00|Own|||||\r\n"));
    write("older.vel", "[Estimate]\r\nRowscount=3\r\nString1=1.00|Old one|||||\r\nString2=2.00|cut\r\n"
                       "String3=3.00|Old three|||||\r\n");
    auto e = editor(1, 7);
    prompts().answerFile(file("older.vel"));
    prompts().answerMsg(vb::vbOK);
    e->CmdImport_Click();
    EXPECT_EQ(e->TxtList2->toPlainText(), "5.00|Own|||||\n1.00|Old one|||||\n3.00|Old three|||||\n");
    EXPECT_EQ(e->TxtTotal2->text(), "9.00");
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
    for (const Case& c : {Case{"none.vel", "[Estimate]\r\nRowscount=0\r\n", false},
                          Case{"abc.vel", "[Estimate]\r\nRowscount=abc\r\nRow1=1|a|\r\n", true},
                          Case{"missing.vel", "[Details]\r\nOrderID=OR-1\r\n", true}}) {
        SCOPED_TRACE(c.name);
        write(c.name, c.bytes);
        auto e = editor(1, 7);
        prompts().clear();
        prompts().answerFile(file(c.name));
        if (c.error)
            prompts().answerMsg(vb::vbOK);
        e->CmdImport_Click();
        EXPECT_EQ(e->TxtList2->toPlainText(), "5.00|Own|||||\n");
        EXPECT_EQ(e->TxtTotal2->text(), "5.00");
        EXPECT_EQ(prompts().messages().size(), c.error ? 1 : 0);
        if (c.error) {
            EXPECT_TRUE(prompts().messages().value(0).startsWith("Error:  "));
        }
        EXPECT_EQ(e->Text7->text(), c.error ? "" : file(c.name));
    }
}

TEST_F(JobExchangeTest, CancelledDialogsAndAFailedExportChangeNothing) {
    addJob(7, "Smith");
    setJob(7, "Memo2", QStringLiteral("5.00|Own|||||\r\n"));
    auto e = editor(1, 7);
    prompts().answerFile("");
    e->CmdExport_Click();
    prompts().answerFile("");
    e->CmdImport_Click();
    EXPECT_EQ(e->Text7->text(), "");
    EXPECT_EQ(e->TxtList2->toPlainText(), "5.00|Own|||||\n");
    EXPECT_TRUE(QDir(path("import-export")).entryList(QDir::Files).isEmpty());

    // A folder in the file's place cannot be written.
    QDir(home()).mkpath("import-export/taken.vel");
    prompts().answerFile(file("taken.vel"));
    prompts().answerMsg(vb::vbOK);
    e->CmdExport_Click();
    EXPECT_TRUE(prompts().messages().value(0).contains(file("taken.vel")));
    EXPECT_EQ(e->Text7->text(), "");
}

} // namespace
