// Creating database files when several programs race to make the same one, and
// bringing older files up to the schema's version while refusing newer ones.
#include "platform/db/Schema.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "tests/support/FileSnapshot.h"
#include "tests/support/ProgramFolderBaseTest.h"
#include "tests/support/WalOnlyStamp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <latch>
#include <thread>
#include <vector>

namespace {

using K = db::ColumnKind;

// Version 1: one table with one starting row.
db::SchemaDef firstVersion() {
    db::SchemaDef s;
    s.tables.append({QStringLiteral("people"), {{"PK", K::Key}, {"Name", K::Text}}});
    s.rows.append({QStringLiteral("people"), {"PK", "Name"}, {1, "first"}});
    return s;
}

// Version 3: version 2 adds a table, a column and a view; version 3 a row and an index.
db::SchemaDef thirdVersion() {
    db::SchemaDef s = firstVersion();
    db::SchemaStep two;
    two.tables.append(
        {QStringLiteral("visits"), {{"PK", K::Key}, {"PersonFK", K::Long}, {"Day", K::DateTime}}});
    two.columns.append({QStringLiteral("people"), {QStringLiteral("Balance"), K::Currency}});
    two.views.append({QStringLiteral("qry_people"), QStringLiteral("SELECT PK, Name, Balance FROM people")});
    db::SchemaStep three;
    three.rows.append({QStringLiteral("visits"), {"PK", "PersonFK"}, {1, 1}});
    three.statements.append(QStringLiteral("CREATE INDEX visits_person ON visits (PersonFK)"));
    s.steps = {two, three};
    return s;
}

struct SchemaTest : test::ProgramFolderBaseTest {
    QString file() const { return path(QStringLiteral("Data/test.mdb")); }

    static QStringList column(const QString& file, const QString& sql) {
        db::Connection c;
        c.Open(file);
        db::Recordset rs;
        rs.Open(sql, c);
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out.append(rs.Fields(0).Value().Text());
        return out;
    }
    static int version(const QString& file) {
        return column(file, QStringLiteral("SELECT user_version FROM pragma_user_version")).value(0).toInt();
    }
    static void execute(const QString& file, const QString& sql) {
        db::Connection c;
        c.Open(file);
        c.Execute(sql);
    }
};

} // namespace

// Every program that finds the file missing builds its own copy; one of them is put in
// place and the others open it. A row each program writes straight after shows that no
// program replaced or removed the file another had already used.
TEST_F(SchemaTest, ProgramsCreatingTheSameFileAtOnceAllSucceedWithOneFile) {
    constexpr int kPrograms = 8;
    for (int round = 0; round < 10; ++round) {
        const QString name = path(QStringLiteral("race%1/Db.mdb").arg(round));
        std::latch start(kPrograms);
        std::vector<QString> errors(kPrograms);
        std::vector<std::thread> programs;
        for (int i = 0; i < kPrograms; ++i)
            programs.emplace_back([&, i] {
                start.arrive_and_wait();
                rt::ErrorInfo error;
                if (!db::CreateDatabase(name, firstVersion(), &error)) {
                    errors[size_t(i)] =
                        error.description.isEmpty() ? QStringLiteral("failed") : error.description;
                    return;
                }
                try {
                    db::Connection c;
                    c.Open(name);
                    c.Execute(QStringLiteral("INSERT INTO people (PK, Name) VALUES (?, 'copy')"), {100 + i});
                } catch (const db::DbError& e) {
                    errors[size_t(i)] = e.description;
                }
            });
        for (std::thread& t : programs)
            t.join();
        for (const QString& e : errors)
            EXPECT_TRUE(e.isEmpty()) << "round " << round << ": " << e.toStdString();
        EXPECT_EQ(column(name, QStringLiteral("SELECT COUNT(*) FROM people")),
                  QStringList{QString::number(kPrograms + 1)});
        EXPECT_EQ(version(name), 1);
        EXPECT_EQ(QDir(QFileInfo(name).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("Db.mdb")}); // no temporary file left behind
        EXPECT_EQ(QFileInfo(name).permissions() &
                      (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                  0);
    }
}

TEST_F(SchemaTest, AnOlderFileGainsTheStepsOfEachLaterVersionAndKeepsItsRows) {
    ASSERT_TRUE(db::CreateDatabase(file(), firstVersion()));
    execute(file(), QStringLiteral("INSERT INTO people (PK, Name) VALUES (2, 'kept')"));

    db::Connection conn;
    rt::ErrorInfo error;
    ASSERT_TRUE(db::OpenDatabase(conn, file(), thirdVersion(), &error)) << error.description.toStdString();
    EXPECT_EQ(conn.State(), db::adStateOpen);
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT PK, Name, Balance FROM qry_people ORDER BY PK"), conn);
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).Value().Text(), QStringLiteral("first"));
    EXPECT_TRUE(rs.Fields(QStringLiteral("Balance")).Value().IsNull());
    EXPECT_EQ(conn.ColumnType(QStringLiteral("people"), QStringLiteral("Balance")), db::FieldType::Currency);
    conn.Close();
    EXPECT_EQ(version(file()), 3);
    EXPECT_EQ(column(file(), QStringLiteral("SELECT PersonFK FROM visits")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(column(file(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'")),
              QStringList{QStringLiteral("visits_person")});

    // A file made at version 2 gets only what version 3 adds.
    const QString second = path(QStringLiteral("second.mdb"));
    db::SchemaDef secondVersion = thirdVersion();
    secondVersion.steps.removeLast();
    ASSERT_TRUE(db::CreateDatabase(second, secondVersion));
    ASSERT_TRUE(db::CreateDatabase(second, thirdVersion()));
    EXPECT_EQ(version(second), 3);
    EXPECT_EQ(column(second, QStringLiteral("SELECT COUNT(*) FROM visits")),
              QStringList{QStringLiteral("1")});
}

TEST_F(SchemaTest, AFailingStepLeavesTheFileAtItsOldVersion) {
    ASSERT_TRUE(db::CreateDatabase(file(), firstVersion()));
    db::SchemaDef broken = thirdVersion();
    broken.steps[1].statements.append(QStringLiteral("CREATE INDEX nowhere ON missing (x)"));
    db::Connection conn;
    rt::ErrorInfo error;
    EXPECT_FALSE(db::OpenDatabase(conn, file(), broken, &error));
    EXPECT_FALSE(error.description.isEmpty());
    EXPECT_EQ(conn.State(), db::adStateClosed);
    EXPECT_EQ(version(file()), 1);
    EXPECT_TRUE(
        column(file(), QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'visits'")).isEmpty());
}

// A newer file is refused before it is opened; a file that holds tables without a
// version was made by something else. Neither changes by a byte, and no side file
// remains.
TEST_F(SchemaTest, NewerOrForeignFilesAreRefusedAndLeftUntouched) {
    struct Case {
        const char* name;
        const char* made;
        const char* message;
        bool newer; // told by IsNewerFile
    };
    const Case cases[] = {
        {"newer", "PRAGMA user_version = 4",
         "made by a newer version of the program (schema version 4; this "
         "version reads up to 3)",
         true},
        {"foreign", "PRAGMA user_version = 0",
         "was not made by this program (it holds tables but no schema version)", false},
        {"negative", "PRAGMA user_version = -1", "was not made by this program", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = path(QStringLiteral("%1/Db.mdb").arg(QLatin1String(c.name)));
        ASSERT_TRUE(db::CreateDatabase(name, firstVersion()));
        execute(name, QString::fromLatin1(c.made));
        const test::FileSnapshot before = test::FileSnapshot::Of(name);

        db::Connection conn;
        rt::ErrorInfo error;
        EXPECT_FALSE(db::OpenDatabase(conn, QStringLiteral("Data Source=") + name, thirdVersion(), &error));
        EXPECT_EQ(error.number, db::kGeneralFailure);
        EXPECT_TRUE(error.description.contains(QString::fromLatin1(c.message)))
            << error.description.toStdString();
        EXPECT_TRUE(error.description.contains(name));
        EXPECT_EQ(conn.State(), db::adStateClosed);
        rt::ErrorInfo why;
        EXPECT_FALSE(db::CreateDatabase(name, thirdVersion(), &why));
        EXPECT_EQ(why.description, error.description);
        EXPECT_EQ(why.number, error.number);
        EXPECT_EQ(db::IsNewerFile(error), c.newer);
        EXPECT_EQ(db::IsNewerFile(why), c.newer);
        EXPECT_EQ(test::FileSnapshot::Of(name), before);
    }
}

// Another program that upgraded the file still holds its new version in the WAL: the
// file's header says 1, the WAL 4.
TEST_F(SchemaTest, ANewerVersionStillInTheWalIsRefusedToo) {
    ASSERT_TRUE(db::CreateDatabase(file(), firstVersion()));
    db::Connection newer;
    newer.Open(file());
    newer.Execute(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
    newer.Execute(QStringLiteral("PRAGMA user_version = 4"));
    db::Connection conn;
    rt::ErrorInfo error;
    EXPECT_FALSE(db::OpenDatabase(conn, file(), thirdVersion(), &error));
    EXPECT_TRUE(error.description.contains(QStringLiteral("schema version 4")))
        << error.description.toStdString();
    EXPECT_EQ(conn.State(), db::adStateClosed);
    newer.Close();
    EXPECT_EQ(version(file()), 4);
}

// A program that upgraded the file and ended before a checkpoint left its new version in
// the WAL alone. Both ways of opening refuse the file, and its version is read without
// writing a byte of the file, its WAL or its -shm.
TEST_F(SchemaTest, ANewerVersionLeftInTheWalIsReadWithoutWriting) {
    ASSERT_TRUE(db::CreateDatabase(file(), firstVersion()));
    ASSERT_NO_FATAL_FAILURE(test::StampVersionInWalOnly(file(), 4));
    const std::vector<test::FileSnapshot> before = test::DatabaseSnapshot(file());

    db::Connection conn;
    rt::ErrorInfo opened;
    EXPECT_FALSE(db::OpenDatabase(conn, file(), thirdVersion(), &opened));
    rt::ErrorInfo created;
    EXPECT_FALSE(db::CreateDatabase(file(), thirdVersion(), &created));
    for (const rt::ErrorInfo& error : {opened, created}) {
        EXPECT_TRUE(db::IsNewerFile(error));
        EXPECT_TRUE(error.description.contains(QStringLiteral("schema version 4")))
            << error.description.toStdString();
    }
    EXPECT_EQ(test::DatabaseSnapshot(file()), before);
}

TEST_F(SchemaTest, AnEmptyFileIsFilledInPlace) {
    QDir().mkpath(QFileInfo(file()).absolutePath());
    QFile empty(file());
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    ASSERT_TRUE(db::CreateDatabase(file(), thirdVersion()));
    EXPECT_EQ(version(file()), 3);
    EXPECT_EQ(column(file(), QStringLiteral("SELECT Name FROM people")),
              QStringList{QStringLiteral("first")});
}
