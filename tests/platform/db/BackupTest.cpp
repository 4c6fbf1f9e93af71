// The online backup of a database file: a consistent copy while the file is open, and
// failures that leave an earlier copy as it was.
#include "platform/db/Backup.h"
#include "platform/db/Recordset.h"
#include "tests/support/DbTestFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using test::DbTest;

namespace {

QStringList names(const QString& file) {
    db::Connection c;
    c.Open(file);
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT Name FROM people ORDER BY PK"), c);
    QStringList out;
    for (; !rs.IsEOF(); rs.MoveNext())
        out.append(rs.Fields(0).Value().Text());
    return out;
}

} // namespace

TEST_F(DbTest, BackupCopiesTheOpenDatabaseWithItsLatestRows) {
    // Rows committed a moment ago may still sit in the write-ahead log: a plain copy of
    // the file would miss them, the backup does not.
    addPerson(1, QStringLiteral("Ann"));
    addPerson(2, QStringLiteral("Bob"));
    const QString target = path(QStringLiteral("copy.db"));
    rt::ErrorInfo error;
    ASSERT_TRUE(db::BackupDatabaseFile(file(), target, &error)) << error.description.toStdString();
    EXPECT_EQ(names(target), (QStringList{"Ann", "Bob"}));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("-wal")));
    EXPECT_EQ(QFileInfo(target).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    // A second backup replaces the first.
    addPerson(3, QStringLiteral("Cy"));
    ASSERT_TRUE(db::BackupDatabaseFile(file(), target, &error)) << error.description.toStdString();
    EXPECT_EQ(names(target), (QStringList{"Ann", "Bob", "Cy"}));
}

TEST_F(DbTest, AFailedBackupLeavesTheEarlierCopyAndNoTemporaryFile) {
    addPerson(1, QStringLiteral("Ann"));
    const QString target = path(QStringLiteral("out/copy.db"));
    rt::ErrorInfo error;
    // The target's folder must exist.
    EXPECT_FALSE(db::BackupDatabaseFile(file(), target, &error));
    EXPECT_FALSE(error.description.isEmpty());
    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("out")));
    ASSERT_TRUE(db::BackupDatabaseFile(file(), target, &error)) << error.description.toStdString();

    QFile notADatabase(path(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
    notADatabase.write(QByteArray(4096, 'x'));
    notADatabase.close();
    for (const QString& source : {path(QStringLiteral("missing.db")), notADatabase.fileName()}) {
        SCOPED_TRACE(source.toStdString());
        error.description.clear();
        EXPECT_FALSE(db::BackupDatabaseFile(source, target, &error));
        EXPECT_FALSE(error.description.isEmpty());
        EXPECT_EQ(names(target), QStringList{"Ann"});
        EXPECT_EQ(QDir(path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"copy.db"});
    }
}
