// The file browser and the folder browser.
#include "core/FrmFilesBrowser.h"
#include "core/BrowseFolders.h"
#include "core/PickerTargets.h"
#include "platform/ui/FileListBoxes.h"
#include "tests/support/ProgramFolderTest.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Records each path handed back by the browser, in order.
struct FakeCaller final : IFileTarget {
    QStringList files;
    void TakeFile(const QString& path) override { files << path; }
};

class FrmFilesBrowserTest : public test::ProgramFolderTest {
protected:
    // Creates empty files with mixed-case extensions. One .mdb sits in the Drapes subfolder, so it
    // is not listed at the top of companies.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        for (const char* name : {"readme.TXT", "setup.exe", "veltora.ini", "companies/Drapes/Db.mdb",
                                 "companies/Old.MDB", "companies/list.txt"}) {
            QDir().mkpath(QFileInfo(path(QString::fromLatin1(name))).absolutePath());
            QFile f(path(QString::fromLatin1(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    // OpenFor sets the caller and the mode before the browser is shown.
    std::unique_ptr<FrmFilesBrowser> browser(BrowseFor kind) {
        auto b = std::make_unique<FrmFilesBrowser>();
        b->OpenFor(&caller, kind);
        b->show();
        return b;
    }
    FakeCaller caller;
};

} // namespace

// Databases opens in companies and lists only Old.MDB. Programs and TextFiles open at the program
// folder. cleanPath makes the empty folder compare equal to the program folder.
TEST_F(FrmFilesBrowserTest, EachModeListsItsFilesFromItsFolder) {
    struct Case {
        BrowseFor kind;
        const char* folder; // below the program folder
        QStringList files;
    };
    const Case cases[] = {
        {BrowseFor::Databases, "companies", {"Old.MDB"}},
        {BrowseFor::Programs, "", {"setup.exe"}},
        {BrowseFor::TextFiles, "", {"readme.TXT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        auto b = browser(c.kind);
        EXPECT_EQ(b->Dir1->Path(), QDir::cleanPath(path(QString::fromLatin1(c.folder))));
        EXPECT_EQ(b->File1->FileNames(), c.files);
        EXPECT_EQ(b->Text1->text(), QString());
    }
    // Without a company folder the database browser stays at the program folder.
    QDir(path("companies")).removeRecursively();
    auto b = browser(BrowseFor::Databases);
    EXPECT_EQ(b->Dir1->Path(), home());
    EXPECT_EQ(b->File1->Pattern(), QStringLiteral("*.mdb"));
}

// Apply with no file chosen accepts but hands on nothing. Close hands on nothing even with a file
// chosen, and rejects. Apply with a file hands on its full path and hides the browser.
TEST_F(FrmFilesBrowserTest, ApplyHandsTheChosenPathToTheCallerAndCloseHandsNothing) {
    auto b = browser(BrowseFor::Databases);
    EXPECT_EQ(b->windowTitle(), QStringLiteral("File Browser"));
    EXPECT_TRUE(b->Text1->isReadOnly());
    EXPECT_TRUE(b->CmdHelp->isHidden());

    // Apply before a file is chosen closes without handing anything on.
    b->Command1->click();
    EXPECT_TRUE(caller.files.isEmpty());
    EXPECT_EQ(b->result(), QDialog::Accepted);

    b = browser(BrowseFor::Databases);
    b->Dir1->SetPath(path("companies/Drapes"));
    b->File1->SetPath(path("companies/Drapes"));
    b->File1->setCurrentRow(0);
    EXPECT_EQ(b->Text1->text(), path("companies/Drapes/Db.mdb"));
    b->CmdClose->click();
    EXPECT_TRUE(caller.files.isEmpty());
    EXPECT_EQ(b->result(), QDialog::Rejected);

    b = browser(BrowseFor::Programs);
    b->File1->setCurrentRow(0);
    b->Command1_Click();
    EXPECT_EQ(caller.files, QStringList{path("setup.exe")});
    EXPECT_FALSE(b->isVisible());
}

// An empty answer gives an empty string, and a chosen folder is returned as given. Each call shows
// one folder prompt carrying the slide show text.
TEST_F(FrmFilesBrowserTest, FolderBrowserAsksForTheSlideShowFolderAndCancelGivesNothing) {
    prompts().answerFile(QString());
    EXPECT_EQ(BrowseFolders::BrowseForFolder(home()), QString());
    prompts().answerFile(path("companies"));
    EXPECT_EQ(BrowseFolders::BrowseForFolder(home()), path("companies"));
    ASSERT_EQ(prompts().shown().size(), 2u);
    EXPECT_EQ(prompts().shown()[0].kind, test::ShownPrompt::Folder);
    EXPECT_EQ(
        prompts().shown()[0].prompt,
        QStringLiteral("Click on the directory containing the images you wish to include in the Slide Show"));
}
