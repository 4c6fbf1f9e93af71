/*
 * Tests the file list, the folder tree and the drive list over a small tree of empty files made in
 * the program folder for each test. The file list filters names by patterns without regard to
 * case. The tree shows the chain of folders from the root down, plus the folders inside the
 * current one. LinkFileLists joins drive, tree and file list, so a move in one carries on to the
 * next. Several tests delete a folder that was listed, to check that each box refuses it, keeps
 * its state and reports the failure.
 */
#include "platform/ui/FileListBoxes.h"
#include "tests/support/ProgramFolderTest.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

class FileListBoxesTest : public test::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // Names mix case and some have doubled extensions, so patterns must match whole names:
        // "picture.jpg.txt" is a text file, not a picture. The last name puts a file two folders
        // down.
        for (const char* name : {"b.JPG", "a.bmp", "c.Gif", "notes.txt", "setup.exe", "setup.exe.bak",
                                 "picture.jpg.txt", "store/images/x.png"}) {
            const QString file = path(QString::fromLatin1(name));
            // mkpath makes store/images for the nested file. For every other file the folder
            // already exists.
            QDir().mkpath(QFileInfo(file).absolutePath());
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
};

} // namespace

// Patterns are split at semicolons and trimmed. Names come back sorted without regard to case, so
// a.bmp, b.JPG and c.Gif keep that order. "*.*" and an empty pattern list every file in the folder
// itself, and "*.exe*" also matches setup.exe.bak.
TEST_F(FileListBoxesTest, FileListShowsTheFilesWhoseNamesMatchAPatternWhateverTheirCase) {
    struct Case {
        const char* pattern;
        QStringList expected;
    };
    const Case cases[] = {
        {"*.bmp;*.wmf;*.ico;*.gif;*.jpg", {"a.bmp", "b.JPG", "c.Gif"}},
        {"*.JPG", {"b.JPG"}},
        {" *.txt ; *.bmp ", {"a.bmp", "notes.txt", "picture.jpg.txt"}},
        {"*.exe*", {"setup.exe", "setup.exe.bak"}},
        {"*.mdb", {}},
        {"*.*", {"a.bmp", "b.JPG", "c.Gif", "notes.txt", "picture.jpg.txt", "setup.exe", "setup.exe.bak"}},
        {"", {"a.bmp", "b.JPG", "c.Gif", "notes.txt", "picture.jpg.txt", "setup.exe", "setup.exe.bak"}},
    };
    ui::FileListBox list;
    ASSERT_TRUE(list.SetPath(home()));
    for (const Case& c : cases) {
        list.SetPattern(QString::fromLatin1(c.pattern));
        EXPECT_EQ(list.FileNames(), c.expected) << c.pattern;
    }
}

TEST_F(FileListBoxesTest, FileListMovesWithTheArrowKeysAndKeepsItsListForAFolderItCannotRead) {
    ui::FileListBox list;
    list.SetPattern(QStringLiteral("*.bmp;*.jpg;*.gif"));
    // The path is cleaned, so store/../ leaves the list on the home folder. Nothing is selected
    // yet, so the name and path are empty.
    ASSERT_TRUE(list.SetPath(home() + QStringLiteral("/store/../")));
    EXPECT_EQ(list.Path(), home());
    EXPECT_EQ(list.FileName(), QString());
    EXPECT_EQ(list.FilePath(), QString());

    QSignalSpy clicks(&list, &ui::FileListBox::Click);
    list.setCurrentRow(0);
    // Setting row 0 and then pressing Down give two Clicks, one for each change of current row.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(list.FileName(), QStringLiteral("b.JPG"));
    EXPECT_EQ(list.FilePath(), home() + QStringLiteral("/b.JPG"));

    // A missing folder, a file and an empty path are each refused, and the list keeps its folder
    // and its three entries.
    for (const QString& bad : {path("none"), path("a.bmp"), QString()}) {
        EXPECT_FALSE(list.SetPath(bad)) << bad.toStdString();
        EXPECT_EQ(list.Path(), home());
        EXPECT_EQ(list.count(), 3);
    }
    // Reading the folder again drops the selection without a Click.
    QFile::remove(path("b.JPG"));
    // Refresh rereads the folder, so the deleted b.JPG drops out.
    list.Refresh();
    EXPECT_EQ(list.FileNames(), QStringList({"a.bmp", "c.Gif"}));
    EXPECT_EQ(list.FileName(), QString());
    EXPECT_EQ(clicks.count(), 2);
}

// The expected list is built by walking up from store and prepending each folder, giving the root
// first, then the way down to store, then store's one child.
TEST_F(FileListBoxesTest, FolderTreeShowsTheWayDownAndTheFoldersInsideAndMovesOnActivation) {
    ui::DirListBox tree;
    ASSERT_TRUE(tree.SetPath(path("store")));
    QStringList expected;
    for (QDir up(path("store"));;) {
        expected.prepend(QDir::cleanPath(up.absolutePath()));
        if (!up.cdUp())
            break;
    }
    expected << path("store/images");
    EXPECT_EQ(tree.EntryPaths(), expected);
    EXPECT_EQ(tree.currentItem()->data(0, Qt::UserRole).toString(), path("store"));

    QSignalSpy changes(&tree, &ui::DirListBox::Change);
    QSignalSpy failures(&tree, &ui::DirListBox::AccessFailed);
    // images is store's only child, so child(0) is that folder.
    QTreeWidgetItem* images = tree.currentItem()->child(0);
    Q_EMIT tree.itemActivated(images, 0);
    EXPECT_EQ(tree.Path(), path("store/images"));
    EXPECT_EQ(changes.count(), 1);

    // A folder that went away since it was listed: the tree stays and says so.
    QDir(path("store")).removeRecursively();
    // Activating the parent, store, after it was deleted leaves the tree on images and emits
    // AccessFailed instead of Change.
    Q_EMIT tree.itemActivated(tree.currentItem()->parent(), 0);
    EXPECT_EQ(tree.Path(), path("store/images"));
    EXPECT_EQ(failures.count(), 1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(tree.SetPath(path("store")));
}

TEST_F(FileListBoxesTest, LinkedListsFollowTheFolderAndTellWhenOneCannotBeRead) {
    ui::DriveListBox drive;
    ui::DirListBox tree;
    ui::FileListBox files;
    // On this platform the drive of any folder is the root, so a path under home selects "/".
    ASSERT_GE(drive.count(), 1);
    drive.SetDrive(home());
    EXPECT_EQ(drive.Drive(), QStringLiteral("/"));
    ui::LinkFileLists(&drive, &tree, &files);
    tree.SetPath(home());
    files.SetPath(home());

    tree.SetPath(path("store"));
    // Activating images in the tree carries the path on to the file list, which then shows only
    // x.png.
    Q_EMIT tree.itemActivated(tree.currentItem()->child(0), 0);
    EXPECT_EQ(files.Path(), path("store/images"));
    EXPECT_EQ(files.FileNames(), QStringList{"x.png"});

    // Choosing the first drive moves both the tree and the file list to its root.
    Q_EMIT drive.activated(0);
    EXPECT_EQ(tree.Path(), QStringLiteral("/"));
    EXPECT_EQ(files.Path(), QStringLiteral("/"));

    tree.SetPath(home());
    QDir(path("store")).removeRecursively();
    // The linked boxes report an unreadable folder with a message, so its OK answer is queued
    // before store is activated.
    prompts().answerMsg(vb::vbOK);
    Q_EMIT tree.itemActivated(tree.currentItem()->child(0), 0); // "store"
    EXPECT_EQ(prompts().messages(), QStringList{"No access to this drive"});
    EXPECT_EQ(tree.Path(), home());
}
