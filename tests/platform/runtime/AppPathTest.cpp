#include "platform/runtime/AppPath.h"
#include "tests/support/ProgramFolderTest.h"

#include <QDir>
#include <QFile>

using AppPathTest = test::ProgramFolderTest;

TEST_F(AppPathTest, ResolvesExistingNamesWithoutRegardToCase) {
    QDir(home()).mkpath(QStringLiteral("Dat"));
    QFile f(path(QStringLiteral("Dat/TieBackslist.Dat")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(rt::ResolvePath(QStringLiteral("dat\\TieBackslist.dat")), path(QStringLiteral("Dat/TieBackslist.Dat")));
    // A name that does not exist keeps its spelling, below the matched folders.
    EXPECT_EQ(rt::ResolvePath(QStringLiteral("DAT\\New\\x.txt")), path(QStringLiteral("Dat/New/x.txt")));
}
