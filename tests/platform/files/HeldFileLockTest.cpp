#include "platform/files/HeldFileLock.h"
#include "tests/platform/files/FileFixture.h"
#include "tests/support/OtherCopyProcess.h"

#include <QFileInfo>

namespace {

using HeldFileLockTest = test::FileFixture;

TEST_F(HeldFileLockTest, ALockIsHeldUntilItsProcessEndsHoweverItEnds) {
    const QString file = path(QStringLiteral("OR-00004.lock"));
    // The other copy keeps its lock until it ends.
    test::OtherCopy other([&file] { return (new HeldFileLock(file))->Held(); });
    EXPECT_TRUE(other.Started());
    EXPECT_FALSE(HeldFileLock(file).Held()); // the other copy runs

    other.End();
    HeldFileLock mine(file);
    EXPECT_TRUE(mine.Held());
    EXPECT_FALSE(HeldFileLock(file).Held()); // a second one here is refused as another copy's
    mine.RemoveFile();
    EXPECT_FALSE(mine.Held());
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(HeldFileLockTest, ALockWhoseFileCannotBeMadeIsNotHeld) {
    HeldFileLock lock(path(QStringLiteral("missing/OR-00004.lock")));
    EXPECT_FALSE(lock.Held());
    lock.RemoveFile(); // nothing to remove
}

} // namespace

// Copies working as one user each hold the shared lock; the lock alone is had only while none
// does, and while it is held no copy takes the shared one.
TEST_F(HeldFileLockTest, SharedLocksGoTogetherAndKeepTheLockAloneOut) {
    const QString file = path(QStringLiteral("7.lock"));
    {
        const HeldFileLock one(file, HeldFileLock::Shared);
        const HeldFileLock two(file, HeldFileLock::Shared);
        EXPECT_TRUE(one.Held());
        EXPECT_TRUE(two.Held());
        EXPECT_FALSE(HeldFileLock(file).Held());
    }
    const HeldFileLock alone(file);
    EXPECT_TRUE(alone.Held());
    EXPECT_FALSE(HeldFileLock(file, HeldFileLock::Shared).Held());
}
