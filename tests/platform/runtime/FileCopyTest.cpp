/*
 * Tests the runtime's file copy. CopyFileReplacing must copy every byte over an existing target,
 * or fail with a described ErrorInfo. On failure it leaves the target exactly as before and no
 * stray file beside it. IsSameFile decides whether two paths reach one existing file.
 * CopyOwnerOnlyFile must give mode 0600 whatever the umask or the old target's mode. The fixture's
 * write and read work on paths below the test's home folder.
 */
#include "platform/runtime/FileCopy.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FileSnapshot.h"
#include "tests/support/ProgramFolderBaseTest.h"

#include <QDir>
#include <QFile>
#include <optional>
#include <sys/stat.h>

namespace {

class FileCopyTest : public test::ProgramFolderBaseTest {
protected:
    // Creates the parent folders first and fails the test if fewer bytes than given were written.
    void write(const QString& relative, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray read(const QString& relative) {
        QFile f(path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // More than one chunk of the copy loop, with every byte value.
    static QByteArray picture() {
        QByteArray bytes;
        // 7 is odd, so any 256 consecutive values of i give all 256 byte values. The 200000 bytes
        // cover them hundreds of times over and exceed one chunk of the copy loop.
        for (int i = 0; i < 200000; ++i)
            bytes.append(char(i * 7 % 256));
        return bytes;
    }
};

} // namespace

TEST_F(FileCopyTest, CopiesEveryByteAndReplacesAnOldFile) {
    write("from/a.bmp", picture());
    write("to/a.bmp", "old picture");
    rt::ErrorInfo error;
    EXPECT_TRUE(rt::CopyFileReplacing(path("from/a.bmp"), path("to/a.bmp"), &error))
        << error.description.toStdString();
    EXPECT_EQ(read("to/a.bmp"), picture());
    EXPECT_EQ(read("from/a.bmp"), picture());
    // Hidden files are listed too, so a leftover temporary file under a dot name would show up
    // here.
    EXPECT_EQ(QDir(path("to")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.bmp"});
}

TEST_F(FileCopyTest, AFailedCopyReportsAndLeavesTheOldFileAsItWas) {
    struct Case {
        const char* what;
        QString from;
        QString to;
        bool fullDisk;
    };
    write("from/a.bmp", picture());
    write("to/a.bmp", "old picture");
    // link.bmp is a symbolic link to a.bmp, so copying it onto a.bmp is a copy of a file onto
    // itself under another name.
    QFile::link(path("to/a.bmp"), path("to/link.bmp"));
    const Case cases[] = {
        {"missing source", path("from/none.bmp"), path("to/a.bmp"), false},
        {"the file onto itself", path("to/a.bmp"), path("to/a.bmp"), false},
        {"the file onto itself through a link", path("to/link.bmp"), path("to/a.bmp"), false},
        {"full disk", path("from/a.bmp"), path("to/a.bmp"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The snapshot taken before each case must equal the one taken after it.
        const test::FileSnapshot before = test::FileSnapshot::Of(path("to/a.bmp"));
        rt::ErrorInfo error;
        {
            // Files may not grow past 1000 bytes while the copy runs, as on a full disk.
            std::optional<test::FileSizeLimit> limit;
            if (c.fullDisk) {
                // The limit exists only in the full-disk case, and only inside this block, so it
                // is lifted before the checks below read the files. The test stops if the limit
                // could not be applied.
                ASSERT_TRUE(limit.emplace(1000).active());
            }
            EXPECT_FALSE(rt::CopyFileReplacing(c.from, c.to, &error));
        }
        EXPECT_FALSE(error.description.isEmpty());
        EXPECT_EQ(test::FileSnapshot::Of(path("to/a.bmp")), before);
    }
    // No half-written copy is left beside the target.
    EXPECT_EQ(QDir(path("to")).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.bmp", "link.bmp"}));
    // A target folder that is not there is reported, not made; the reason names the file.
    rt::ErrorInfo error;
    // A missing target folder is reported with error number 76 and a description starting "Cannot
    // write '<target>': ", and the folder is not created.
    EXPECT_FALSE(rt::CopyFileReplacing(path("from/a.bmp"), path("nowhere/a.bmp"), &error));
    EXPECT_TRUE(
        error.description.startsWith(QStringLiteral("Cannot write '") + path("nowhere/a.bmp") + "': "))
        << error.description.toStdString();
    EXPECT_EQ(error.number, 76); // path not found
    EXPECT_FALSE(QFileInfo::exists(path("nowhere")));
    // The same ErrorInfo is reused, so its number and description must be overwritten by this
    // second failure, the missing source.
    EXPECT_FALSE(rt::CopyFileReplacing(path("from/none.bmp"), path("to/b.bmp"), &error));
    EXPECT_EQ(error.number, 53); // file not found
    EXPECT_TRUE(error.description.startsWith(QStringLiteral("Cannot read '") + path("from/none.bmp") + "': "))
        << error.description.toStdString();
}

// IsSameFile follows symbolic links and normalizes a trailing slash and "..". Two files with equal
// content in different places are different files. A path that does not exist is not the same file
// even as itself.
TEST_F(FileCopyTest, SameFileFollowsLinksAndNeedsAnExistingFile) {
    write("a/pic.jpg", "x");
    write("b/pic.jpg", "x");
    QFile::link(path("a"), path("alias"));
    EXPECT_TRUE(rt::IsSameFile(path("a/pic.jpg"), path("alias/pic.jpg")));
    EXPECT_TRUE(rt::IsSameFile(path("a/"), path("alias")));
    EXPECT_TRUE(rt::IsSameFile(path("a/../a/pic.jpg"), path("a/pic.jpg")));
    EXPECT_FALSE(rt::IsSameFile(path("a/pic.jpg"), path("b/pic.jpg")));
    EXPECT_FALSE(rt::IsSameFile(path("a/none.jpg"), path("a/none.jpg")));
}

TEST_F(FileCopyTest, AnOwnerOnlyCopyIs0600WhateverTheUmaskOrTheOldTarget) {
    // The umask 022 would leave group and other read bits on a new file, and both the source and
    // the old target are world-readable. The 0600 result therefore has to come from the copy
    // itself.
    const mode_t before = ::umask(022);
    const QString source = path(QStringLiteral("a.dat"));
    write("a.dat", "data");
    ASSERT_TRUE(QFile::setPermissions(source, QFile::permissions(source) | QFileDevice::ReadOther));
    const QString fresh = path(QStringLiteral("new.dat"));
    const QString replaced = path(QStringLiteral("old.dat"));
    write("old.dat", "old");
    ASSERT_EQ(::chmod(QFile::encodeName(replaced).constData(), 0644), 0);
    for (const QString& target : {fresh, replaced}) {
        rt::ErrorInfo error;
        ASSERT_TRUE(rt::CopyOwnerOnlyFile(source, target, &error)) << error.description.toStdString();
        // stat is used to read the raw mode bits, independent of Qt's permission flags.
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << target.toStdString();
        // read takes a path relative to home, and both targets lie directly in it, so the bare
        // file name is enough.
        EXPECT_EQ(read(QFileInfo(target).fileName()), QByteArray("data"));
    }
    ::umask(before);
}
