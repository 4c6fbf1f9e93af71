#include "platform/files/HeldFileLock.h"
#include "tests/platform/files/FileFixture.h"

#include <QFileInfo>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using HeldFileLockTest = test::FileFixture;

// A copy of the program that takes the lock, says so through `ready`, and holds it until
// `release` is closed; then it ends without giving the lock up itself.
pid_t holdInChild(const QString& path, const int (&ready)[2], const int (&release)[2]) {
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        close(release[1]);
        const HeldFileLock lock(path);
        const char held = lock.Held() ? 'y' : 'n';
        (void)!write(ready[1], &held, 1);
        char none;
        (void)!read(release[0], &none, 1);
        _exit(0);
    }
    close(ready[1]);
    close(release[0]);
    return child;
}

TEST_F(HeldFileLockTest, ALockIsHeldUntilItsProcessEndsHoweverItEnds) {
    const QString file = path(QStringLiteral("OR-00004.lock"));
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t child = holdInChild(file, ready, release);
    ASSERT_GT(child, 0);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_FALSE(HeldFileLock(file).Held()); // the other copy runs

    close(release[1]); // the other copy ends
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(ready[0]);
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
