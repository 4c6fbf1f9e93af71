// Copying a file onto another: whole or not at all.
#include "platform/files/FileCopy.h"
#include "tests/support/ProgramFolderBaseTest.h"

#include <QDir>
#include <QFile>

using FileCopyTest = test::ProgramFolderBaseTest;

namespace {

void write(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST_F(FileCopyTest, ReplacesTheTargetOrLeavesItAsItWas) {
    const QString source = path(QStringLiteral("a.dat"));
    const QString target = path(QStringLiteral("b.dat"));
    write(source, QByteArray(100000, 'n'));
    write(target, "old");
    QString error;
    ASSERT_TRUE(CopyFileReplacing(source, target, &error)) << error.toStdString();
    EXPECT_EQ(read(target), QByteArray(100000, 'n'));

    write(target, "old");
    EXPECT_FALSE(CopyFileReplacing(path(QStringLiteral("missing.dat")), target, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(read(target), QByteArray("old"));
    // A target in a folder that is not there.
    EXPECT_FALSE(CopyFileReplacing(source, path(QStringLiteral("none/b.dat")), &error));
    EXPECT_EQ(QDir(home()).entryList(QDir::Files), (QStringList{"a.dat", "b.dat"}));
}
