// Copying a file onto another: whole or not at all.
#include "platform/files/FileCopy.h"
#include "tests/support/ProgramFolderBaseTest.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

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

TEST_F(FileCopyTest, AnOwnerOnlyCopyIs0600WhateverTheUmaskOrTheOldTarget) {
    const mode_t before = ::umask(022);
    const QString source = path(QStringLiteral("a.dat"));
    write(source, "data");
    ASSERT_TRUE(QFile::setPermissions(source, QFile::permissions(source) | QFileDevice::ReadOther));
    const QString fresh = path(QStringLiteral("new.dat"));
    const QString replaced = path(QStringLiteral("old.dat"));
    write(replaced, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(replaced).constData(), 0644), 0);
    for (const QString& target : {fresh, replaced}) {
        QString error;
        ASSERT_TRUE(CopyOwnerOnlyFile(source, target, &error)) << error.toStdString();
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << target.toStdString();
        EXPECT_EQ(read(target), QByteArray("data"));
    }
    ::umask(before);
}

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
