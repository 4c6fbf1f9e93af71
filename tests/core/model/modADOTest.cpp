// The shared connection, record numbering and the report data-source file.
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ModelDatabaseTest.h"

#include "tests/support/HeldWriteLock.h"

#include "platform/files/Ini.h"
#include "platform/runtime/TextFile.h"
#include "tests/support/FileSnapshot.h"

#include <QDir>
#include <QFile>
#include <set>

using test::ModelDatabaseTest;

// Each case seeds the tbl_AR_Customer counter, then takes two numbers. A call returns the stored
// value and leaves that value plus one, so a stored 41 gives 41, then 42, and "43" is left. A Null
// counter counts as 0, so it gives 0, then 1, and leaves "2".
TEST_F(ModelDatabaseTest, GetNextNumberHandsOutTheCounterAndStoresTheNext) {
    struct Case {
        db::Variant stored;
        int first;
        int second;
        QString after;
    };
    const Case cases[] = {{41, 41, 42, "43"}, {db::Variant(), 0, 1, "2"}, {1, 1, 2, "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after.toStdString());
        // The value is bound as a parameter, so the empty db::Variant in the second case writes
        // SQL NULL rather than text.
        CN.Execute(QStringLiteral("UPDATE TBL_GENERATOR SET NextNo = ? WHERE TableName = 'tbl_AR_Customer'"),
                   {c.stored});
        EXPECT_EQ(GetNextNumber(QStringLiteral("tbl_AR_Customer")), c.first);
        EXPECT_EQ(GetNextNumber(QStringLiteral("tbl_AR_Customer")), c.second);
        // column() returns each value as text, so the stored counter is compared as "43", not as
        // the number 43.
        EXPECT_EQ(
            column(QStringLiteral("SELECT NextNo FROM TBL_GENERATOR WHERE TableName = 'tbl_AR_Customer'")),
            QStringList{c.after});
    }
}

TEST_F(ModelDatabaseTest, GetNextNumberGivesZeroAndWritesNothingOnFailure) {
    // Every counter is captured as "name=value", so any write made by the failing calls below
    // would change this list.
    const QStringList before = column(QStringLiteral("SELECT TableName || '=' || NextNo FROM TBL_GENERATOR"));
    EXPECT_EQ(GetNextNumber(QStringLiteral("tbl_Nothing")), 0);
    // This name has quotes and an OR clause. It must match no row and return 0. If it were pasted
    // into the SQL, it would match every counter and move them, which the comparison on the next
    // line would catch.
    EXPECT_EQ(GetNextNumber(QStringLiteral("O'Brien' OR '1'='1")), 0);
    EXPECT_EQ(column(QStringLiteral("SELECT TableName || '=' || NextNo FROM TBL_GENERATOR")), before);

    // A name with an apostrophe is bound, so it works like any other.
    CN.Execute(QStringLiteral("INSERT INTO TBL_GENERATOR VALUES ('it''s', 5)"));
    // The doubled apostrophe in the literal stores the name it's. With its counter at 5, the first
    // call returns 5.
    EXPECT_EQ(GetNextNumber(QStringLiteral("it's")), 5);

    // Once the connection is closed, the counter cannot be reached at all.
    CloseMainConnection();
    EXPECT_EQ(GetNextNumber(QStringLiteral("tbl_AR_Customer")), 0); // no connection: no number, no box
}

// The typed companion says why no number came, and tells a lock held by another copy
// of the program (worth trying again) from a broken counter.
TEST_F(ModelDatabaseTest, TryGetNextNumberTellsWhyNoNumberCame) {
    const QString counters = QStringLiteral("SELECT TableName || '=' || NextNo FROM TBL_GENERATOR");
    const QStringList before = column(counters);
    NumberingFailure failure;
    // busy is set beforehand, so the checks below prove that the call resets it instead of leaving
    // an earlier value.
    failure.busy = true; // cleared by the call
    EXPECT_EQ(TryGetNextNumber(QStringLiteral("tbl_Nothing"), &failure), std::nullopt);
    EXPECT_FALSE(failure.busy);
    EXPECT_EQ(failure.error.description, QStringLiteral("There is no record counter for 'tbl_Nothing'."));
    // A counter at 2147483647, the largest int, has no successor that fits in an int. No number is
    // given and busy stays false, because this is a broken counter and not a lock.
    CN.Execute(QStringLiteral("INSERT INTO TBL_GENERATOR VALUES ('tbl_Full', 2147483647)"));
    EXPECT_EQ(TryGetNextNumber(QStringLiteral("tbl_Full"), &failure), std::nullopt);
    EXPECT_FALSE(failure.busy);
    // The row is removed so that the final check against `before` still matches.
    CN.Execute(QStringLiteral("DELETE FROM TBL_GENERATOR WHERE TableName = 'tbl_Full'"));
    {
        // While the lock is held, taking a number reports busy with kGeneralFailure. The plain
        // GetNextNumber returns 0 under the same lock.
        const test::HeldWriteLock lock(mainFile());
        EXPECT_EQ(TryGetNextNumber(QStringLiteral("tbl_AR_Customer"), &failure), std::nullopt);
        EXPECT_TRUE(failure.busy) << failure.error.description.toStdString();
        EXPECT_EQ(failure.error.number, db::kGeneralFailure);
        EXPECT_EQ(GetNextNumber(QStringLiteral("tbl_AR_Customer")), 0);
    }
    // Once the lock is released, the counters are unchanged, so the attempts made under the lock
    // wrote nothing.
    EXPECT_EQ(column(counters), before);
    const std::optional<int> first = TryGetNextNumber(QStringLiteral("tbl_AR_Customer"), &failure);
    ASSERT_TRUE(first.has_value());
    // Both calls draw on the same counter, so the plain call right after returns first + 1.
    EXPECT_EQ(GetNextNumber(QStringLiteral("tbl_AR_Customer")), *first + 1);

    CloseMainConnection();
    EXPECT_EQ(TryGetNextNumber(QStringLiteral("tbl_AR_Customer"), &failure), std::nullopt);
    EXPECT_FALSE(failure.busy);
    // A closed connection reports kObjectClosed with busy false, since trying again would not
    // help.
    EXPECT_EQ(failure.error.number, db::kObjectClosed);
}

// Two connections to the same file take turns as CN. insert().second is false for a number already
// seen, so any repeat fails the test. Twenty distinct numbers with a smallest of 1 and a largest
// of 20 must be exactly 1 to 20.
TEST_F(ModelDatabaseTest, TwoProgramsTakingNumbersNeverGetTheSameOne) {
    db::Connection mine = CN;
    db::Connection theirs;
    theirs.Open(mainFile());
    std::set<int> seen;
    for (int i = 0; i < 20; ++i) {
        // Odd passes use the second connection and even passes the first.
        CN = i % 2 ? theirs : mine;
        const int n = GetNextNumber(QStringLiteral("tbl_AR_Curtains"));
        EXPECT_TRUE(seen.insert(n).second) << n;
    }
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 20);
}

TEST_F(ModelDatabaseTest, OpenMainConnectionUpgradesAFileOfTheFirstVersion) {
    CloseMainConnection();
    // While `later` lives, the main schema carries test::TestMainStep. Reopening must then bring
    // the file's user_version up to the schema's Version().
    const test::ScopedSchemaSteps later(MainDatabaseSchema(), {test::TestMainStep()});
    ASSERT_TRUE(OpenMainConnection());
    EXPECT_EQ(column(QStringLiteral("SELECT user_version FROM pragma_user_version")),
              QStringList{QString::number(MainDatabaseSchema().Version())});
    // The step's table now exists and accepts a row.
    CN.Execute(QStringLiteral("INSERT INTO tbl_Test_Added (PK, Note) VALUES (1, 'added')"));
    EXPECT_EQ(column(QStringLiteral("SELECT Note FROM tbl_Test_Added")), QStringList{"added"});
    // COUNT over a column counts only non-null values. A result of 0 shows that the added TestNote
    // column exists and is empty in every existing customer row.
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(TestNote) FROM tbl_AR_Customer")), QStringList{"0"});
}

// CN is opened with the schema of the file a name stands for, however the name was formed:
// the program forms its names with "\\" below the program folder. A file of no kind of the
// program's is not opened at all.
TEST_F(ModelDatabaseTest, OpenMainConnectionFindsTheSchemaWhateverFormTheNameTakes) {
    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("Companies/Other")));
    // Both copies hold the main database's content, so only the path decides which schema is used
    // or whether the file is refused.
    ASSERT_TRUE(QFile::copy(mainFile(), path(QStringLiteral("Companies/Other/Db.mdb"))));
    ASSERT_TRUE(QFile::copy(mainFile(), path(QStringLiteral("notes.mdb"))));
    struct Case {
        QString name;
        const db::SchemaDef* schema; // nullptr: refused
    };
    const QString folder = rt::AppPath();
    // The cases cover a mixed-case spelling of the same path, a name relative to the program
    // folder, any company folder's Db.mdb, and a file that matches no known kind.
    const Case cases[] = {
        {folder + QStringLiteral("\\JobsData\\MainData\\Db.mdb"), &MainDatabaseSchema()},
        {folder + QStringLiteral("\\jobsdata\\maindata\\DB.MDB"), &MainDatabaseSchema()},
        {folder + QStringLiteral("\\Dat\\Freg.mdb"), &CompanyListSchema()},
        {QStringLiteral("Dat\\Freg.mdb"), &CompanyListSchema()},
        {folder + QStringLiteral("\\Companies\\Other\\Db.mdb"), &MainDatabaseSchema()},
        {folder + QStringLiteral("\\notes.mdb"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        CloseMainConnection();
        DbPath = c.name;
        // A snapshot taken before each open proves that a refused file is left unchanged.
        const test::FileSnapshot before = test::FileSnapshot::Of(path(QStringLiteral("notes.mdb")));
        QString refusal;
        // askRetry receives the text of the box that is shown and answers false, so a refusal ends
        // in test::ProgramEnded.
        const auto askRetry = [&](const QString& text) {
            refusal = text;
            return false; // Cancel: the program ends
        };
        if (c.schema)
            EXPECT_TRUE(OpenMainConnection(askRetry)) << refusal.toStdString();
        else
            EXPECT_THROW(OpenMainConnection(askRetry), test::ProgramEnded);
        // For a refused file the expected tables are those of a null schema, so CN must hold no
        // schema at all.
        EXPECT_EQ(test::SchemaTables(CN.Schema()), test::SchemaTables(c.schema));
        if (!c.schema) {
            EXPECT_TRUE(refusal.contains(
                QStringLiteral("Description: The file '") + path(QStringLiteral("notes.mdb")) +
                QStringLiteral("' is none of the program's database files, so it has "
                               "not been opened.")))
                << refusal.toStdString();
            EXPECT_EQ(CN.State(), db::adStateClosed);
            EXPECT_EQ(test::FileSnapshot::Of(path(QStringLiteral("notes.mdb"))), before);
        }
    }
}

// The box says why; Cancel ends the program, and the file has not changed by a byte.
TEST_F(ModelDatabaseTest, RepointingCnLeavesOlderRecordsetsReadable) {
    // The recordset is opened on the old CN before CN is closed and pointed at the company-list
    // file.
    db::Recordset counters;
    counters.Open(QStringLiteral("SELECT * FROM TBL_GENERATOR"), CN);
    CloseMainConnection();
    DbPath = rt::ResolvePath(QStringLiteral("Dat\\Freg.mdb"));
    ASSERT_TRUE(OpenMainConnection());
    EXPECT_EQ(CN.DataSource(), DbPath);
    // This query reaches the company-list file's business-info row, which shows that CN now reads
    // the new file.
    EXPECT_EQ(column(QStringLiteral("SELECT memo FROM TBL_BUSINESS_INFO")), QStringList{QString()});
    // The earlier recordset still has its 17 counter rows, with 1 in the first row's NextNo, after
    // the repoint.
    EXPECT_EQ(counters.RecordCount(), 17);
    EXPECT_EQ(counters.Fields(QStringLiteral("NextNo")).Value().ToLong(), 1);
}

TEST_F(ModelDatabaseTest, PasswordsAreSettingsWithTheBuiltInDefaults) {
    EXPECT_EQ(DatabasePassword(), QStringLiteral("8357396481"));
    EXPECT_EQ(LockPassword(), QStringLiteral("937215quilted"));
    EXPECT_EQ(ConnectionString(), QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + DbPath +
                                      QStringLiteral(";Persist Security Info=False;Jet OLEDB:Database "
                                                     "Password=8357396481"));
    // Writing the [Database] keys in veltora.ini overrides both defaults.
    WriteINI(QStringLiteral("Database"), QStringLiteral("Password"), QStringLiteral("other"),
             QStringLiteral("veltora.ini"));
    WriteINI(QStringLiteral("Database"), QStringLiteral("LockPassword"), QStringLiteral("lock2"),
             QStringLiteral("veltora.ini"));
    // The connection string is built again on each call and so takes up the new Password.
    EXPECT_TRUE(ConnectionString().endsWith(QStringLiteral("Password=other")));
    EXPECT_EQ(LockPassword(), QStringLiteral("lock2"));
}

TEST_F(ModelDatabaseTest, ReportDsnIsThirteenLinesHoweverOftenWritten) {
    // It is written twice on purpose. The second write replaces the file and does not add to it,
    // so there are 13 lines and not 26.
    ASSERT_TRUE(WriteReportDsn());
    ASSERT_TRUE(WriteReportDsn());
    QFile file(path(QStringLiteral("rptCN.dsn")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // Thirteen CRLF pairs plus a CRLF at the very end mean that no line is left without its
    // terminator.
    EXPECT_EQ(bytes.count("\r\n"), 13);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const QStringList lines = rt::SplitLines(QString::fromLatin1(bytes));
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], QStringLiteral("[ODBC]"));
    EXPECT_EQ(lines[1], QStringLiteral("DRIVER=Microsoft Access Driver (*.mdb)"));
    EXPECT_EQ(lines[10], QStringLiteral("DriverId=25"));
    // DefaultDir and DBQ are built from home(). The database path is joined with "/".
    EXPECT_EQ(lines[11], QStringLiteral("DefaultDir=") + home());
    EXPECT_EQ(lines[12], QStringLiteral("DBQ=") + home() + QStringLiteral("/Db.mdb"));

    DeleteReportDsn();
    EXPECT_FALSE(file.exists());
    // A second delete, with the file already gone, must not fail.
    DeleteReportDsn(); // a missing file shows nothing
}

TEST_F(ModelDatabaseTest, ReportDsnOnAFullDiskFailsAndKeepsTheOldFile) {
    ASSERT_TRUE(WriteReportDsn());
    QFile file(path(QStringLiteral("rptCN.dsn")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    rt::ErrorInfo error;
    {
        // With writes capped at 10 bytes inside this block, far short of 13 lines, the write must
        // return false and fill in error.
        test::FileSizeLimit full(10);
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(WriteReportDsn(&error));
    }
    EXPECT_FALSE(error.description.isEmpty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The failed write left the earlier file byte for byte.
    EXPECT_EQ(file.readAll(), old);
}
