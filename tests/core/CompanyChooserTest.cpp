// The company-database chooser with its new-company and rename dialogs, on real database
// files in the test's program folder.
#include "core/Form4.h"
#include "core/FrmNewJob.h"
#include "core/FrmSReg.h"
#include "core/model/CompanyList.h"
#include "core/model/modADO.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/files/Ini.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/VbInput.h"
#include "tests/support/ProgramDatabases.h"
#include "tests/support/ProgramFolderTest.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <sys/stat.h>

namespace {

// Expected verbatim as the last line of the error for a folder that already exists.
const QString kFolderUsed = QStringLiteral(
    "This company folder is being used by another database change the name so it is unique company.");

// The chooser with its pop-up menu answered by the test: the item to choose, or none.
class Chooser : public FrmSReg {
public:
    // The action PopupMenu returns; nullptr stands for a menu closed without a choice.
    QAction* choice = nullptr;
    // Counts every menu request; left clicks also make one, as the rename test expects.
    int popups = 0;

protected:
    // Replaces the real menu so that no pop-up blocks the test.
    QAction* PopupMenu() override {
        ++popups;
        return choice;
    }
};

class CompanyChooserTest : public test::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // Each test gets its own copies of Freg.mdb and the company template;
        // ASSERT_NO_FATAL_FAILURE stops the test if the copy fails.
        ASSERT_NO_FATAL_FAILURE(test::CopyProgramDatabases());
    }
    void TearDown() override {
        // The connection and session are closed before the base tear-down, so no open database or
        // session state passes to the next test.
        CloseMainConnection();
        CurrentSession().Reset();
        ProgramFolderTest::TearDown();
    }

    // Backslash paths are resolved against the test's program folder.
    static QString fregFile() { return rt::ResolvePath(QStringLiteral("Dat\\Freg.mdb")); }

    // The stored list, read on a connection of its own.
    static QString storedList() {
        // A separate connection reads what was written, whatever the state of CN, which the
        // chooser may hold open.
        db::Connection conn;
        conn.Open(fregFile());
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT memo FROM TBL_BUSINESS_INFO"), conn);
        return rs.Fields(0).Value().Text();
    }
    static void storeList(const QString& text) {
        db::Connection conn;
        conn.Open(fregFile());
        // Must run before a chooser is built, since the chooser loads its grid from this list when
        // it opens.
        conn.Execute(QStringLiteral("UPDATE TBL_BUSINESS_INFO SET memo = ?"), {text});
    }

    // Command9 with the name typed into FrmNewJob and OK pressed; `answers` message boxes
    // are answered OK. Returns the new-company dialog's messages.
    QStringList addCompany(FrmSReg& chooser, const QString& name, int answers = 1) {
        for (int i = 0; i < answers; ++i)
            prompts().answerMsg(vb::vbOK);
        // Runs when the chooser opens FrmNewJob modally. It checks that the dialog knows its
        // chooser and is parented to it, types the name and presses Command2, which is OK.
        ui::PushModalHandler([name](QDialog& d) {
            auto& dialog = dynamic_cast<FrmNewJob&>(d);
            EXPECT_EQ(dialog.Chooser, dynamic_cast<FrmSReg*>(d.parentWidget()));
            dialog.Text1->setText(name);
            dialog.Command2->click();
            // A dialog the error kept open is cancelled, as the user would.
            return dialog.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        // Only this call's messages are returned; earlier ones stay in prompts().
        const qsizetype before = prompts().messages().size();
        chooser.Command9_Click();
        return prompts().messages().mid(before);
    }

    // The name dialog of the next right-click: `name` typed and "Ok" pressed.
    static void renameTo(const QString& name) {
        ui::PushModalHandler([name](QDialog& d) {
            auto& dialog = dynamic_cast<Form4&>(d);
            dialog.txtValue->setText(name);
            dialog.cmdOk->click();
            return dialog.result();
        });
    }

    static QStringList gridRow(const ui::FlexGrid& grid, int row) {
        // Columns 0 to 2: number, company name, folder path.
        return {grid.TextMatrix(row, 0), grid.TextMatrix(row, 1), grid.TextMatrix(row, 2)};
    }
};

} // namespace

TEST_F(CompanyChooserTest, OpensTheCompanyListFileAndReleasesItOnClose) {
    {
        // Scoped so that the chooser is destroyed before the final check that nothing was shown.
        FrmSReg chooser;
        EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Veltora Orvil "));
        // DbPath names the company list file, and CN is open on it while the chooser is up.
        EXPECT_EQ(DbPath, rt::AppPath() + QStringLiteral("\\Dat\\Freg.mdb"));
        EXPECT_EQ(CN.State(), db::adStateOpen);
        EXPECT_EQ(gridRow(*chooser.MSFlexGrid2, 0), (QStringList{"No", "Company Name", "Folder Path"}));
        EXPECT_EQ(chooser.MSFlexGrid2->Rows(), 1);
        EXPECT_FALSE(chooser.Frame1->isVisibleTo(&chooser));
        chooser.CmdContinue->click();
        EXPECT_EQ(chooser.result(), QDialog::Accepted);
        // Continue closes CN, releasing the file, while DbPath keeps naming it.
        EXPECT_NE(CN.State(), db::adStateOpen);
        EXPECT_EQ(DbPath, rt::AppPath() + QStringLiteral("\\Dat\\Freg.mdb"));
    }
    EXPECT_TRUE(prompts().shown().empty());
}

TEST_F(CompanyChooserTest, CloseEndsTheProgramWithoutAQuestion) {
    FrmSReg chooser;
    // The handler itself: ProgramEnded must not unwind through Qt's signal emission, which
    // is built without exceptions and would skip its own clean-up.
    EXPECT_THROW(chooser.Command2_Click(), test::ProgramEnded);
    EXPECT_TRUE(prompts().shown().empty());
    // Ending the program writes no veltora.ini.
    EXPECT_FALSE(QFileInfo::exists(rt::ResolvePath(QStringLiteral("veltora.ini"))));
}

TEST_F(CompanyChooserTest, ANewCompanyGetsAFolderADatabaseAndAListLine) {
    FrmSReg chooser;
    const QStringList shown = addCompany(chooser, QStringLiteral("North 2009"));

    const QString folder = QDir(home()).filePath(QStringLiteral("companies/North 2009"));
    // The message names the real folder under home(), while the list stores a backslash path that
    // starts at the program folder.
    EXPECT_EQ(shown, QStringList{QStringLiteral("New company File has been created at:\n") + folder});
    EXPECT_EQ(prompts().shown().back().style, vb::vbInformation);
    // The copy is a database of the program, ready to open.
    db::Connection company;
    ASSERT_NO_THROW(company.Open(QDir(folder).filePath(QStringLiteral("Db.mdb"))));
    db::Recordset rs;
    ASSERT_NO_THROW(rs.Open(QStringLiteral("SELECT * FROM TBL_BUSINESS_INFO"), company));

    // Each list line is name, "|", path, "|", then CRLF.
    EXPECT_EQ(storedList(), QStringLiteral("North 2009|\\companies\\North 2009|\r\n"));
    EXPECT_EQ(chooser.MSFlexGrid2->Rows(), 2);
    EXPECT_EQ(gridRow(*chooser.MSFlexGrid2, 1), (QStringList{"1", "North 2009", "\\companies\\North 2009"}));
}

TEST_F(CompanyChooserTest, ANewCompanyDatabaseIsReadableByItsOwnerOnly) {
    // With umask 022 a new file would be 0644; finding 0600 shows that the mode is set rather than
    // left to the umask. The old mask is restored before the asserts, so a failure cannot leave it
    // changed.
    const mode_t before = ::umask(022);
    FrmSReg chooser;
    addCompany(chooser, QStringLiteral("North 2009"));
    ::umask(before);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(QDir(home()).filePath(QStringLiteral("companies/North 2009/Db.mdb")))
                         .constData(),
                     &st),
              0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(CompanyChooserTest, BlanksAroundANameStayInTheListButNotInTheFolder) {
    FrmSReg chooser;
    addCompany(chooser, QStringLiteral(" X "));
    // Blanks are trimmed for the folder only.
    EXPECT_TRUE(QFileInfo(QDir(home()).filePath(QStringLiteral("companies/X/Db.mdb"))).isFile());
    EXPECT_EQ(storedList(), QStringLiteral(" X |\\companies\\ X |\r\n"));
    EXPECT_EQ(chooser.MSFlexGrid2->TextMatrix(1, 1), QStringLiteral(" X "));
}

TEST_F(CompanyChooserTest, TheStoredListSurvivesANewCompany) {
    const QString earlier =
        QStringLiteral("North 2009|\\companies\\North 2009|\r\nSouth|\\companies\\South|\r\n");
    // Two existing lines, numbered 1 and 2 in the grid; the new company must be appended as row 3
    // without disturbing them.
    storeList(earlier);
    FrmSReg chooser;
    EXPECT_EQ(chooser.MSFlexGrid2->Rows(), 3);
    EXPECT_EQ(gridRow(*chooser.MSFlexGrid2, 2), (QStringList{"2", "South", "\\companies\\South"}));
    addCompany(chooser, QStringLiteral("West 2026"));
    EXPECT_EQ(storedList(), earlier + QStringLiteral("West 2026|\\companies\\West 2026|\r\n"));
    EXPECT_EQ(gridRow(*chooser.MSFlexGrid2, 3), (QStringList{"3", "West 2026", "\\companies\\West 2026"}));
}

TEST_F(CompanyChooserTest, AnExistingFolderIsReportedAndTheListIsUnchanged) {
    storeList(QStringLiteral("North|\\companies\\North|\r\n"));
    // The folder exists but holds no database, so only the folder clash can cause the refusal.
    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("companies/North")));
    FrmSReg chooser;
    // Letter case does not make a second folder of the same name.
    for (const char* name : {"North", "NORTH"}) {
        SCOPED_TRACE(name);
        const QStringList shown = addCompany(chooser, QString::fromLatin1(name));
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Error:  "))) << shown[0].toStdString();
        EXPECT_TRUE(shown[0].endsWith(QLatin1Char('\n') + kFolderUsed));
        EXPECT_EQ(prompts().shown().back().style, vb::vbCritical);
        EXPECT_EQ(storedList(), QStringLiteral("North|\\companies\\North|\r\n"));
        // The existing folder is not filled with a database either.
        EXPECT_FALSE(QFileInfo::exists(QDir(home()).filePath(QStringLiteral("companies/North/Db.mdb"))));
    }
}

TEST_F(CompanyChooserTest, NamesThatWouldLeaveTheCompaniesFolderAreRefused) {
    FrmSReg chooser;
    // A line feed at the end (pasted) would split the list line as "|" would.
    for (const char* name : {"..", ".", " .. ", "a/b", "..\\up", "tab\there", "   ", "A|B", " |", "North\n",
                             "North\r\n", "\tNorth"}) {
        SCOPED_TRACE(name);
        const QStringList shown = addCompany(chooser, QString::fromLatin1(name));
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains(QStringLiteral("cannot be used as a company name")))
            << shown[0].toStdString();
    }
    // Every refusal happens before anything is made: no list line and not even the companies
    // folder.
    EXPECT_EQ(storedList(), QString());
    EXPECT_EQ(QDir(home()).entryList({QStringLiteral("companies")}, QDir::Dirs), QStringList());
    EXPECT_FALSE(QFileInfo::exists(QDir(home()).filePath(QStringLiteral("up"))));
}

// Invisible format and separator characters would make two names that look alike, or turn a
// name round on screen: they are refused as control characters are. A name longer than a
// folder name can be is told as such rather than as a missing path.
TEST_F(CompanyChooserTest, InvisibleCharactersAndOverlongNamesAreRefused) {
    FrmSReg chooser;
    const struct {
        QString name;
        const char* refusal;
    } cases[] = {{QStringLiteral("North\u202Ehtron"), "cannot be used as a company name"},
                 {QStringLiteral("No\u200Brth"), "cannot be used as a company name"},
                 {QStringLiteral("\uFEFFNorth"), "cannot be used as a company name"},
                 {QStringLiteral("North\u2028South"), "cannot be used as a company name"},
                 {QStringLiteral("North\u2029"), "cannot be used as a company name"},
                 {QString(256, QLatin1Char('N')), "is too long for a company name"},
                 {QString(128, QChar(0x00E9)), "is too long for a company name"}}; // 256 bytes
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.left(20).toStdString());
        const QStringList shown = addCompany(chooser, c.name);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains(QString::fromLatin1(c.refusal))) << shown[0].toStdString();
        EXPECT_FALSE(shown[0].contains(QStringLiteral("Path not found")));
    }
    EXPECT_EQ(storedList(), QString());
    EXPECT_EQ(QDir(home()).entryList({QStringLiteral("companies")}, QDir::Dirs), QStringList());
    // The longest name a folder takes is a company like any other.
    addCompany(chooser, QString(255, QLatin1Char('N')));
    EXPECT_TRUE(QFileInfo::exists(
        QDir(home()).filePath(QStringLiteral("companies/") + QString(255, QLatin1Char('N')))));
}

TEST_F(CompanyChooserTest, AnEmptyNameDoesNothingAndCancelAddsNothing) {
    FrmSReg chooser;
    ui::PushModalHandler([](QDialog& d) {
        auto& dialog = dynamic_cast<FrmNewJob&>(d);
        // The path box starts with the companies prefix and no name.
        EXPECT_EQ(dialog.Text2->text(), QStringLiteral("\\companies\\"));
        dialog.Command2->click(); // empty: the dialog stays
        EXPECT_EQ(dialog.result(), 0);
        // Command1 is Cancel, which closes the dialog, so the chooser adds no row.
        dialog.Command1->click();
        return dialog.result();
    });
    chooser.Command9_Click();
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(chooser.MSFlexGrid2->Rows(), 1);
}

TEST_F(CompanyChooserTest, AFailedTemplateCopyIsReportedAndTheCompanyNotListed) {
    // The template each new company's database is copied from.
    ASSERT_TRUE(QFile::remove(rt::ResolvePath(QStringLiteral("veltoradata\\Db.mdb"))));
    FrmSReg chooser;
    const QStringList shown = addCompany(chooser, QStringLiteral("North 2009"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("The company database could not be created")));
    EXPECT_EQ(storedList(), QString());
    EXPECT_EQ(chooser.MSFlexGrid2->Rows(), 1);
    // Nothing half made is left, so the same name can be used once the template is back.
    EXPECT_FALSE(QFileInfo::exists(QDir(home()).filePath(QStringLiteral("companies/North 2009"))));
}

TEST_F(CompanyChooserTest, ARightClickRenamesTheSelectedRowOrSavesTheListUnchanged) {
    storeList(QStringLiteral("North|\\companies\\North|\r\nSouth|\\companies\\South|\r\n"));
    Chooser chooser;
    // Row 2 is South; the rename dialog starts from the selected row's name.
    chooser.MSFlexGrid2->setCurrentCell(2, 1);

    // The menu closed without a choice, then "Cancel" in the name dialog: no new name.
    chooser.MSFlexGrid2_MouseUp(vb::vbRightButton);
    chooser.choice = chooser.MunResetCompanyName;
    ui::PushModalHandler([](QDialog& d) {
        auto& dialog = dynamic_cast<Form4&>(d);
        EXPECT_EQ(dialog.txtValue->text(), QStringLiteral("South"));
        dialog.txtValue->setText(QStringLiteral("Ignored"));
        dialog.cmdCancel->click();
        return dialog.result();
    });
    chooser.MSFlexGrid2_MouseUp(vb::vbRightButton);
    EXPECT_EQ(chooser.popups, 2);
    // Neither the empty menu nor Cancel changed the list.
    EXPECT_EQ(storedList(), QStringLiteral("North|\\companies\\North|\r\nSouth|\\companies\\South|\r\n"));

    // "Ok" renames the row; the folder stays as it was.
    renameTo(QStringLiteral("South Ltd"));
    // The selection is set again before each right click.
    chooser.MSFlexGrid2->setCurrentCell(2, 1);
    chooser.MSFlexGrid2_MouseUp(vb::vbRightButton);
    // Only the name part of the line changes; the folder path and the folder stay.
    EXPECT_EQ(storedList(), QStringLiteral("North|\\companies\\North|\r\nSouth Ltd|\\companies\\South|\r\n"));
    EXPECT_EQ(gridRow(*chooser.MSFlexGrid2, 2), (QStringList{"2", "South Ltd", "\\companies\\South"}));

    // A left click only enables "Continue".
    chooser.CmdContinue->setEnabled(false);
    chooser.MSFlexGrid2_MouseUp(vb::vbLeftButton);
    EXPECT_TRUE(chooser.CmdContinue->isEnabled());
    EXPECT_EQ(chooser.popups, 3);
}

TEST_F(CompanyChooserTest, ARenameThatWouldSplitTheListLineIsRefused) {
    const QString list = QStringLiteral("North|\\companies\\North|\r\n");
    storeList(list);
    Chooser chooser;
    chooser.choice = chooser.MunResetCompanyName;
    for (const char* name : {"A|B", "South\n"}) {
        SCOPED_TRACE(name);
        renameTo(QString::fromLatin1(name));
        // "A|B" would add a field to the line and "South\n" would end it early, so both are
        // refused before anything is written.
        chooser.MSFlexGrid2->setCurrentCell(1, 1);
        prompts().answerMsg(vb::vbOK);
        chooser.MSFlexGrid2_MouseUp(vb::vbRightButton);
        ASSERT_EQ(prompts().messages().size(), 1);
        EXPECT_TRUE(prompts().messages()[0].contains(QStringLiteral("cannot be used as a company name")));
        EXPECT_EQ(storedList(), list);
        EXPECT_EQ(gridRow(*chooser.MSFlexGrid2, 1), (QStringList{"1", "North", "\\companies\\North"}));
        prompts().clear();
    }
}

TEST_F(CompanyChooserTest, SavePathWritesThePathFile) {
    FrmSReg chooser;
    chooser.TxtPath->setText(QStringLiteral("/media/box/link.lnk"));
    // The expected text is TxtPath with "lnk" replaced by ".ini", hence the double dot.
    EXPECT_EQ(chooser.TxtCheckForLdb->text(), QStringLiteral("/media/box/link..ini"));
    chooser.TxtCaption->setText(QStringLiteral("Drop Box"));
    // Command16 stores the path as path1 and the caption as path2 in path.ini.
    chooser.Command16_Click();
    EXPECT_EQ(ReadINI(QStringLiteral("path"), QStringLiteral("path1"), QStringLiteral("path.ini")),
              QStringLiteral("/media/box/link.lnk"));
    EXPECT_EQ(ReadINI(QStringLiteral("path"), QStringLiteral("path2"), QStringLiteral("path.ini")),
              QStringLiteral("Drop Box"));
    // Another copy saves its caption meanwhile; a second save writes only the path changed here.
    ASSERT_TRUE(WriteINI(QStringLiteral("path"), QStringLiteral("path2"), QStringLiteral("Their Box"),
                         QStringLiteral("path.ini")));
    chooser.TxtPath->setText(QStringLiteral("/media/box/other.lnk"));
    chooser.Command16_Click();
    EXPECT_EQ(ReadINI(QStringLiteral("path"), QStringLiteral("path1"), QStringLiteral("path.ini")),
              QStringLiteral("/media/box/other.lnk"));
    EXPECT_EQ(ReadINI(QStringLiteral("path"), QStringLiteral("path2"), QStringLiteral("path.ini")),
              QStringLiteral("Their Box"));
    // Continue's text follows the tab: tab 1 carries the saved caption, tab 0 the plain label.
    chooser.SSTab2->setCurrentIndex(1);
    EXPECT_EQ(chooser.CmdContinue->text(), QStringLiteral("Load From Drop Box"));
    chooser.SSTab2->setCurrentIndex(0);
    EXPECT_EQ(chooser.CmdContinue->text(), QStringLiteral("Load Database"));
}

TEST_F(CompanyChooserTest, SavePathReportsAPathFileThatCannotBeWritten) {
    // A folder where the file should be: it can be neither read nor replaced.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("path.ini"))));
    FrmSReg chooser;
    chooser.TxtPath->setText(QStringLiteral("/media/box/link.lnk"));
    prompts().answerMsg(vb::vbOK);
    chooser.Command16_Click();
    ASSERT_EQ(prompts().messages().size(), 1);
    // The message starts with the fixed text and a CRLF, and names the file that could not be
    // written.
    EXPECT_TRUE(prompts().messages()[0].startsWith(QStringLiteral("The path could not be saved.\r\n")))
        << prompts().messages()[0].toStdString();
    EXPECT_TRUE(prompts().messages()[0].contains(QStringLiteral("path.ini")));
    EXPECT_EQ(prompts().shown()[0].style, vb::vbCritical);
}
