// Opening files, running statements, mapping errors, and the Jet dialect against a
// real database.
#include "tests/support/DbTestFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/OtherCopyProcess.h"
#include "tests/support/ShortWriteLock.h"

#include "platform/db/OpenConnections.h"
#include "platform/db/Quote.h"
#include "platform/db/ReadOnlyFile.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/EndProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

using test::DbTest;

namespace {
// Reads one column from every row and leaves the recordset at its end, so a caller must reopen the
// recordset before reading it again.
QStringList names(db::Recordset& rs, const char* field = "Name") {
    QStringList out;
    for (; !rs.IsEOF(); rs.MoveNext())
        out.append(rs.Fields(QString::fromLatin1(field)).Value().Text());
    return out;
}
} // namespace

TEST_F(DbTest, OpensOnlyAnExistingFile) {
    const QString missing = path(QStringLiteral("JobsData/none.mdb"));
    db::Connection c;
    try {
        // A provider-style connection string: Open uses the Data Source path and the file need not
        // exist for the string to parse.
        c.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + missing +
               QStringLiteral(";Jet OLEDB:Database Password=8357396481"));
        FAIL();
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number, db::kGeneralFailure);
        // The error names the missing path but must not carry the password given in the string.
        EXPECT_TRUE(e.description.contains(missing));
        EXPECT_FALSE(e.description.contains(QStringLiteral("8357396481")));
    }
    // Opening never creates a file that was not there.
    EXPECT_FALSE(QFileInfo::exists(missing));
    // A failed open leaves the connection closed, not half-open.
    EXPECT_EQ(c.State(), db::adStateClosed);

    QFile junk(path(QStringLiteral("junk.mdb")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' make a file that exists but holds no database.
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    // errorOf runs the lambda and returns the error number it threw, or 0 when nothing was thrown.
    EXPECT_EQ(errorOf([&] { c.Open(junk.fileName()); }), db::kGeneralFailure);
    EXPECT_EQ(c.State(), db::adStateClosed);
    // conn, the fixture's connection, is already open, so opening it again fails instead of
    // reopening it.
    EXPECT_EQ(errorOf([&] { conn.Open(file()); }), db::kGeneralFailure); // already open

    // A folder where the file should be is named as a folder.
    const QString folder = path(QStringLiteral("Db.mdb"));
    // A folder named like a database file, which Open must name as a folder in its message.
    ASSERT_TRUE(QDir().mkpath(folder));
    try {
        c.Open(folder);
        FAIL();
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.description, QStringLiteral("'%1' is a folder, not a database file.").arg(folder));
    }
}

// However the program ends, every connection is closed first, one a recordset keeps open after
// its last variable was released too: the file alone holds every change, with no WAL beside it.
TEST_F(DbTest, TheEndOfTheProgramClosesEveryConnectionSoTheFileStandsAlone) {
    addPerson(1, QStringLiteral("Ann"));
    db::Connection other;
    other.Open(file());
    // The change is made on a second connection, not on the fixture's.
    other.Execute(QStringLiteral("UPDATE people SET Name = 'Bea' WHERE PK = 1"));
    db::Recordset rs;
    // The recordset now holds the connection along with the variable.
    rs.Open(QStringLiteral("SELECT * FROM people"), other);
    // Assigning an empty Connection releases the variable. The recordset is then all that keeps
    // the connection open.
    other = db::Connection(); // released, as CN is: the recordset keeps the connection open
    // Runs the program's end steps as they run when it ends.
    rt::RunEndSteps();
    // The fixture's connection is closed by the same steps.
    EXPECT_EQ(conn.State(), db::adStateClosed);
    for (const char* suffix : {"-wal", "-shm"})
        EXPECT_FALSE(QFileInfo::exists(file() + QLatin1String(suffix))) << suffix;
    const QString alone = path(QStringLiteral("copy/test.db"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(alone).absolutePath()));
    // Only the main file is copied. The copy shows "Bea" only if the update reached that file.
    ASSERT_TRUE(QFile::copy(file(), alone));
    db::Connection copy;
    copy.Open(alone);
    db::Recordset names;
    names.Open(QStringLiteral("SELECT Name FROM people"), copy);
    EXPECT_EQ(::names(names), QStringList{"Bea"});
}

// A process that ends by exit() (as Qt ends the program when the display goes away) folds its
// changes into the file, though another copy has the file open.
TEST_F(DbTest, AnEndByExitFoldsItsChangesIntoTheFileWhileAnotherCopyHasItOpen) {
    // Closes the fixture's connection, so that the child process and the other copy alone hold the
    // file.
    conn.Close();
    test::OtherCopy holder([this] {
        (new db::Connection)->Open(file());
        return true;
    });
    ASSERT_TRUE(holder.Started());
    // Runs the lambda in a process of its own and returns that process's exit status.
    const int ended = test::EndedInAProcessOfItsOwn([this] {
        conn.Open(file());
        addPerson(1, QStringLiteral("Ann"));
        // std::exit ends the process without unwinding this lambda's stack.
        std::exit(0);
    });
    // Status 0 means the child reached exit(0) instead of failing earlier.
    ASSERT_EQ(ended, 0);
    const QString alone = path(QStringLiteral("copy/test.db"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(alone).absolutePath()));
    // Only the main file is copied: Ann can only be found there if the change has left the
    // write-ahead log.
    ASSERT_TRUE(QFile::copy(file(), alone));
    db::Connection copy;
    copy.Open(alone);
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT Name FROM people"), copy);
    EXPECT_EQ(names(rs), QStringList{"Ann"});
}

// A write the file may not take names the file, so that the user can be told which.
TEST_F(DbTest, AWriteToAFileThatMayNotBeChangedNamesTheFile) {
    // SQLite refuses it as it refuses a write to a read-only file (file modes do not bind a
    // test run as root).
    conn.Execute(QStringLiteral("PRAGMA query_only = 1"));
    try {
        addPerson(1, QStringLiteral("Ann"));
        FAIL();
    } catch (const db::DbError& e) {
        QString named;
        // IsReadOnly recognises the refusal and returns, through named, the path of the file that
        // refused the write.
        EXPECT_TRUE(db::IsReadOnly(e, &named)) << e.description.toStdString();
        EXPECT_EQ(named, file());
        EXPECT_FALSE(db::IsDiskFull(e));
    }
    // A disk-full message is not taken for a read-only file.
    EXPECT_FALSE(db::IsReadOnly({db::kGeneralFailure, QStringLiteral("database or disk is full"), {}}));
}

TEST_F(DbTest, NewFilesAreTheOwnersAndConnectionsAreConfigured) {
    // The group and other bits. A new file must have none of them.
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                        QFile::WriteOther | QFile::ExeOther;
    // The main file and its -wal and -shm companions each exist and are readable and writable by
    // their owner alone.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const QFileInfo info(file() + QLatin1String(suffix));
        EXPECT_TRUE(info.exists()) << suffix;
        EXPECT_EQ(info.permissions() & others, 0) << suffix;
    }
    db::Recordset rs;
    // Reads the journal mode and the foreign-key setting together as one row.
    rs.Open(QStringLiteral("SELECT (SELECT journal_mode FROM pragma_journal_mode) AS j, "
                           "(SELECT foreign_keys FROM pragma_foreign_keys) AS f"),
            conn);
    EXPECT_EQ(rs.Fields(QStringLiteral("j")).Value().Text(), QStringLiteral("wal"));
    // Foreign keys are on, which is why deleting a person an order uses is refused below.
    EXPECT_EQ(rs.Fields(QStringLiteral("f")).Value().ToLong(), 1);
}

TEST_F(DbTest, MapsErrorsToTheProviderNumbers) {
    conn.Execute(QStringLiteral(
        "CREATE TABLE orders (PK INTEGER PRIMARY KEY, PersonFK INTEGER REFERENCES people(PK))"));
    addPerson(1, QStringLiteral("Ann"));
    conn.Execute(QStringLiteral("INSERT INTO orders VALUES (1, 1)"));
    // A misspelt keyword and two adjacent literals are syntax errors. An unknown column is
    // reported like an unbound parameter. A refused foreign key or a duplicate key is a general
    // failure. A second statement in one call is a syntax error.
    const std::pair<const char*, long long> cases[] = {
        {"SELEC * FROM people", db::kSyntaxError},
        {"SELECT * FROM people WHERE Name = 'a' 'b'", db::kSyntaxError},
        {"SELECT * FROM people WHERE Nme = 1", db::kMissingParameter},
        {"SELECT * FROM nowhere", db::kNoSuchTable},
        {"DELETE FROM people WHERE PK = 1", db::kGeneralFailure}, // refused: an order uses the person
        {"INSERT INTO people (PK) VALUES (1)", db::kGeneralFailure},
        {"SELECT * FROM people WHERE PK = ?", db::kMissingParameter},
        {"SELECT 1; DELETE FROM orders", db::kSyntaxError},
    };
    for (const auto& [sql, number] : cases)
        EXPECT_EQ(errorOf([&] { conn.Execute(QString::fromLatin1(sql)); }), number) << sql;
    // For a SELECT, Execute returns 0 rows affected, not the count the query computes.
    EXPECT_EQ(conn.Execute(QStringLiteral("SELECT COUNT(*) FROM orders")), 0);
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM orders"), conn);
    // The order is still there, so the DELETE after "SELECT 1;" never ran.
    EXPECT_EQ(rs.RecordCount(), 1); // the second statement never ran
}

TEST_F(DbTest, BindsValuesSoQuotesAreHarmless) {
    addPerson(1, QStringLiteral("O'Brien"));
    // The text and the name are bound as values, so their quotes never end a literal. One row is
    // affected.
    EXPECT_EQ(conn.Execute(QStringLiteral("UPDATE people SET Notes = ? WHERE Name = ?"),
                           {QStringLiteral("x'); DROP TABLE people; --"), QStringLiteral("O'Brien")}),
              1);
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT Notes FROM people"), conn);
    // The text is stored exactly as typed, and the people table still exists to be read.
    EXPECT_EQ(rs.Fields(0).Value().Text(), QStringLiteral("x'); DROP TABLE people; --"));
}

TEST_F(DbTest, ReadsTheJetDialect) {
    // addPerson takes the key, the name and, optionally, a balance and a join date.
    addPerson(1, QStringLiteral("smith"), 1250.0, QDate(2009, 3, 1));
    addPerson(2, QStringLiteral("Adams"), 0.0, QDate(2009, 3, 31));
    addPerson(3, QStringLiteral("Émile"), db::Variant(), QDate(2009, 4, 1));
    // 28 Feb at 23:00, so the date literal "#3/1/2009#", read month first as 1 March, still falls
    // after it.
    addPerson(4, QStringLiteral("SMITH"), -10.0, QDateTime(QDate(2009, 2, 28), QTime(23, 0)));
    conn.Execute(QStringLiteral("UPDATE people SET Notes = 'n' WHERE PK = 2"));
    struct Case {
        const char* where;
        QStringList names;
    };
    // "#...#" is a date literal, and BETWEEN includes both ends. Text compares without regard to
    // case, so 'SMITH' finds smith and SMITH. "&" joins a Null as "", but "+" with a Null gives
    // Null. The LIKE patterns use % and _, and the accent in "Émile" does not stop "%emile%" from
    // matching.
    const Case cases[] = {
        {"Joined = #01-Mar-2009#", {"smith"}},
        {"Joined BETWEEN #01-Mar-2009# AND #31-Mar-2009#", {"smith", "Adams"}},
        {"Joined < #3/1/2009#", {"SMITH"}},
        {"Name = 'SMITH'", {"smith", "SMITH"}},
        {"Name & Notes = 'Adamsn'", {"Adams"}},
        {"Name & Notes = 'smith'", {"smith", "SMITH"}}, // Null joins as ""
        {"Name + Notes = 'ADAMSN'", {"Adams"}},
        {"Name + Notes = 'smith'", {}}, // + keeps Null
        {"PK + 1 = 3", {"Adams"}},
        {"Balance > 0", {"smith"}},
        {"Name LIKE '%emile%'", {"Émile"}},
        {"Name LIKE 'a_ams'", {"Adams"}},
    };
    for (const Case& c : cases) {
        db::Recordset rs;
        rs.Open(
            QStringLiteral("SELECT Name FROM people WHERE %1 ORDER BY PK").arg(QString::fromUtf8(c.where)),
            conn);
        EXPECT_EQ(names(rs), c.names) << c.where;
    }
    db::Recordset rs;
    // Sorting by name ignores case, so PK breaks the tie: smith (PK 1) comes before SMITH (PK 4).
    rs.Open(QStringLiteral("SELECT Name FROM people WHERE PK <> 3 ORDER BY Name ASC, PK"), conn);
    EXPECT_EQ(names(rs), (QStringList{"Adams", "smith", "SMITH"}));
}

// An escape that folds to nothing once read out of a pointer past the end of a string.
TEST_F(DbTest, LikeTakesAnyOneCharacterAsItsEscape) {
    // A single character given by its code serves as the escape just as "!" does: an escaped %
    // matches only a literal %, so "500" fails.
    const std::pair<const char*, int> cases[] = {
        {"'a' LIKE 'a' ESCAPE char(1772)", 1},
        {"'50%' LIKE '50' || char(1772) || '%' ESCAPE char(1772)", 1},
        {"'500' LIKE '50' || char(1772) || '%' ESCAPE char(1772)", 0},
        {"'50%' LIKE '50!%' ESCAPE '!'", 1},
    };
    for (const auto& [expression, match] : cases) {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT %1 AS m").arg(QLatin1String(expression)), conn);
        EXPECT_EQ(rs.Fields(0).Value().ToLong(), match) << expression;
    }
    // An empty escape and an escape of two characters are both refused with an error.
    for (const char* escape : {"''", "'ab'"})
        EXPECT_NE(errorOf([&] {
                      db::Recordset rs;
                      rs.Open(QStringLiteral("SELECT 'a' LIKE 'a' ESCAPE %1").arg(QLatin1String(escape)),
                              conn);
                  }),
                  0)
            << escape;
}

TEST_F(DbTest, ComparesDatesKeptAsTextInDateOrder) {
    // Dates kept as text in the Notes column, along with one text that is no date and one Null.
    const std::pair<int, const char*> rows[] = {
        {1, "05-Mar-2009"}, {2, "28-Feb-2009"}, {3, "31-Mar-2009"}, {4, "not a date"}, {5, nullptr}};
    for (const auto& [pk, notes] : rows) {
        addPerson(pk, QStringLiteral("P%1").arg(pk));
        conn.Execute(QStringLiteral("UPDATE people SET Notes = ? WHERE PK = ?"),
                     {notes ? db::Variant(notes) : db::Variant(), pk});
    }
    db::Recordset rs;
    // BETWEEN compares these texts as dates: 05-Mar and 31-Mar fall inside the range, and 28-Feb,
    // the non-date and the Null do not.
    rs.Open(QStringLiteral("SELECT Name FROM people WHERE [Notes] BETWEEN #01-Mar-2009# AND #31-Mar-2009# "
                           "ORDER BY PK"),
            conn);
    EXPECT_EQ(names(rs), (QStringList{"P1", "P3"}));
    // CDate turns the text into a date. Joined was never set for PK 1, and CDate of that Null is
    // Null.
    rs.Open(QStringLiteral("SELECT CDate(Notes) AS D, CDate(Joined) AS J FROM people WHERE PK = 1"), conn);
    EXPECT_EQ(rs.Fields(0).Value().Text(), QStringLiteral("2009-03-05 00:00:00"));
    EXPECT_TRUE(rs.Fields(1).Value().IsNull());
}

TEST_F(DbTest, ADayNumberThatNamesNoDateIsNoDate) {
    // Day numbers stored in the date column: 1e300 is no date, and 45000.99999999999 is a hair
    // short of a whole day.
    addPerson(1, QStringLiteral("Ann"), db::Variant(), 1e300);
    addPerson(2, QStringLiteral("Bob"), db::Variant(), 45000.99999999999);
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT CDate(1e300) AS Huge, CDate(45000.99999999999) AS Late, Joined "
                           "FROM people ORDER BY PK"),
            conn);
    // A day number far past any date converts to Null rather than to an error.
    EXPECT_TRUE(rs.Fields(0).Value().IsNull());
    // Day 45000 is 15 March 2023, and a fraction this close to 1 rounds up to the next midnight,
    // 16 March.
    EXPECT_EQ(rs.Fields(1).Value().Text(), QStringLiteral("2023-03-16 00:00:00"));
    EXPECT_EQ(rs.Fields(2).Value(), db::Variant(1e300)) << "a date column keeps a number that is no date";
    rs.MoveNext();
    // Stored in the date column, the same number reads as 16 March 2023.
    EXPECT_EQ(rs.Fields(2).Value(), db::Variant(QDate(2023, 3, 16)));
}

TEST_F(DbTest, TransactionRollsBackUnlessCommitted) {
    {
        // The outer transaction takes the write lock when it begins.
        db::Transaction tx(conn, db::Transaction::Immediate);
        addPerson(1, QStringLiteral("Ann"));
        {
            // The inner transaction is a savepoint that is never committed. Leaving its scope
            // rolls back Bob alone.
            db::Transaction inner(conn); // a savepoint inside
            addPerson(2, QStringLiteral("Bob"));
        }
        addPerson(3, QStringLiteral("Cy"));
        // The commit keeps Ann and Cy.
        tx.Commit();
    }
    {
        db::Transaction tx(conn);
        // Dee's transaction ends uncommitted, so Dee is rolled back.
        addPerson(4, QStringLiteral("Dee"));
    }
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT Name FROM people ORDER BY PK"), conn);
    EXPECT_EQ(names(rs), (QStringList{"Ann", "Cy"}));
    EXPECT_FALSE(conn.InTransaction());
}

// What a caller keeps of a write is told when the write is rolled back: by its own transaction,
// by the transaction a savepoint was released into, or by a commit the disk refuses; never once
// the outermost transaction has committed, and never outside a transaction.
TEST_F(DbTest, WhatAWriteLeavesBehindIsUndoneWhenTheWriteIsRolledBack) {
    struct Case {
        const char* name;
        std::function<void(QStringList& undone)> run;
        const char* undone;
    };
    // Registers a callback on the connection that adds the given label to the list when the write
    // is rolled back.
    const auto note = [this](QStringList& undone, const char* what) {
        conn.OnRollback([&undone, what] { undone << QString::fromLatin1(what); });
    };
    // "b,a" shows the callbacks run in the reverse order of their registration.
    const Case cases[] = {
        {"rolled back",
         [&](QStringList& undone) {
             db::Transaction tx(conn);
             note(undone, "a");
             note(undone, "b");
         },
         "b,a"},
        {"committed",
         [&](QStringList& undone) {
             db::Transaction tx(conn);
             note(undone, "a");
             tx.Commit();
         },
         ""},
        {"a savepoint released, then rolled back around it",
         [&](QStringList& undone) {
             db::Transaction tx(conn);
             {
                 db::Transaction inner(conn);
                 note(undone, "inner");
                 inner.Commit();
             }
             // Releasing a savepoint runs nothing. The callback waits for the outer transaction's
             // end, where the rollback runs it.
             EXPECT_EQ(undone, QStringList());
         },
         "inner"},
        {"a savepoint rolled back inside a transaction that commits",
         [&](QStringList& undone) {
             db::Transaction tx(conn);
             {
                 db::Transaction inner(conn);
                 note(undone, "inner");
             }
             // A savepoint rolled back runs its callback at once. "outer" never runs because the
             // outer transaction commits.
             EXPECT_EQ(undone, QStringList{"inner"});
             note(undone, "outer");
             tx.Commit();
         },
         "inner"},
        {"a commit the full disk refuses",
         [&](QStringList& undone) {
             // The checkpoint empties the log, so the commit must write new pages and can meet the
             // size limit.
             conn.Execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
             db::Transaction tx(conn);
             addPerson(9, QStringLiteral("Zed"));
             note(undone, "a");
             // Limits the size of files the process may write, for as long as the object lives.
             const test::FileSizeLimit full(1);
             ASSERT_TRUE(full.active());
             // The failed commit throws and still counts as a rollback, so "a" runs.
             EXPECT_NE(errorOf([&] { tx.Commit(); }), 0);
         },
         "a"},
        {"no transaction", [&](QStringList& undone) { note(undone, "a"); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList undone;
        c.run(undone);
        EXPECT_EQ(undone.join(','), QString::fromLatin1(c.undone));
        // No transaction is left open after any case, the failed commit included.
        EXPECT_FALSE(conn.InTransaction());
    }
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT Name FROM people"), conn);
    // No row is left: Zed's insert did not survive the failed commit.
    EXPECT_EQ(names(rs), QStringList());
}

// A recordset whose update was rolled back is given the row as it read it: the next update is
// checked against what the table holds, and goes through; a change another copy made meanwhile
// is still a conflict.
TEST_F(DbTest, ARowGivenBackAsReadIsCheckedAgainstTheTable) {
    // Run twice: once with the row left alone, and once with the row changed on another
    // connection.
    for (const bool changedElsewhere : {false, true}) {
        SCOPED_TRACE(changedElsewhere ? "changed elsewhere" : "changed nowhere else");
        conn.Execute(QStringLiteral("DELETE FROM people"));
        addPerson(1, QStringLiteral("Ann"));
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM people WHERE PK = 1"), conn);
        // Every field value as first read, to be handed back if the update is rolled back.
        QList<db::Variant> read;
        for (int i = 0; i < rs.FieldCount(); ++i)
            read << rs.Fields(i).Value();
        {
            db::Transaction tx(conn);
            rs.Fields(QStringLiteral("Name")) = QStringLiteral("Anna");
            rs.Update();
            // The callback registered after the update gives the recordset its row as first read.
            conn.OnRollback([&] { rs.RestoreAsRead(read); });
        }
        // The transaction ended uncommitted, so the recordset shows Ann again.
        EXPECT_EQ(rs.Fields(QStringLiteral("Name")).Value().Text(), "Ann");
        if (changedElsewhere) {
            db::Connection other;
            other.Open(file());
            other.Execute(QStringLiteral("UPDATE people SET Name = 'Bo' WHERE PK = 1"));
        }
        rs.Fields(QStringLiteral("Name")) = QStringLiteral("Anna");
        // The retried update is checked against the row as read. It goes through unless another
        // connection changed the row, which raises kUpdateConflict.
        EXPECT_EQ(errorOf([&] { rs.Update(); }), changedElsewhere ? db::kUpdateConflict : 0);
        // Drops the pending edit, so the next pass starts from a clean recordset.
        rs.CancelUpdate();
        db::Recordset now;
        now.Open(QStringLiteral("SELECT Name FROM people"), conn);
        EXPECT_EQ(names(now), QStringList{changedElsewhere ? "Bo" : "Anna"});
    }
}

// Whether any connection of the program holds a write transaction: the lock another copy's save
// waits for. A transaction that has only read holds none; one ended, or on a connection closed
// inside it, no longer does.
TEST_F(DbTest, AWriteTransactionIsHeldFromItsBeginAsAWriteOrItsFirstWriteToItsEnd) {
    struct Case {
        const char* name;
        std::function<void(db::Connection&)> steps;
        bool held;
    };
    // Builds a step list that runs each statement in turn on the connection it is given.
    const auto run = [](const QStringList& sql) {
        return [sql](db::Connection& c) {
            for (const QString& statement : sql)
                c.Execute(statement);
        };
    };
    // A plain BEGIN holds no write lock until it writes. BEGIN IMMEDIATE holds one from the start.
    // Commit, rollback and closing the connection each end the hold.
    const Case cases[] = {
        {"nothing begun", run({}), false},
        {"a transaction that has only read", run({"BEGIN", "SELECT COUNT(*) FROM people"}), false},
        {"a transaction begun as a write", run({"BEGIN IMMEDIATE"}), true},
        {"a transaction that has written",
         run({"BEGIN", "SELECT COUNT(*) FROM people", "INSERT INTO people (PK, Name) VALUES (7, 'Gil')"}),
         true},
        {"a savepoint that has written", run({"SAVEPOINT s", "DELETE FROM people"}), true},
        {"a write transaction committed", run({"BEGIN IMMEDIATE", "COMMIT"}), false},
        {"a write transaction rolled back", run({"BEGIN", "DELETE FROM people", "ROLLBACK"}), false},
        {"a connection closed inside a write transaction",
         [](db::Connection& c) {
             c.Execute(QStringLiteral("BEGIN IMMEDIATE"));
             c.Close();
         },
         false},
    };
    addPerson(1, QStringLiteral("Ann"));
    for (const Case& c : cases) {
        // Held on a second connection while the first stands idle: any of the program's counts.
        db::Connection other;
        other.Open(file());
        c.steps(other);
        // AnyWriteTransaction looks at every connection the program has open, not only one.
        EXPECT_EQ(db::AnyWriteTransaction(), c.held) << c.name;
        // Ends any transaction the case left open, so the next case starts with no lock.
        if (other.InTransaction())
            other.Execute(QStringLiteral("ROLLBACK"));
        EXPECT_FALSE(db::AnyWriteTransaction()) << c.name;
    }
}

// Another copy of the program saving for a moment: a transaction that reads before it
// writes waits for the lock like a single statement does, rather than fail at its first
// write with "database is locked".
TEST_F(DbTest, ATransactionWaitsForAnotherCopysShortSave) {
    addPerson(1, QStringLiteral("Ann"));
    {
        // Another copy holds the write lock for a short time.
        const test::ShortWriteLock lock(file());
        db::Transaction tx(conn);
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Name FROM people"), conn);
        EXPECT_EQ(names(rs), QStringList{"Ann"});
        // The transaction has already read, so this write must wait for the lock and then succeed.
        addPerson(2, QStringLiteral("Bob"));
        tx.Commit();
    }
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT Name FROM people ORDER BY PK"), conn);
    EXPECT_EQ(names(rs), (QStringList{"Ann", "Bob"}));
}

TEST_F(DbTest, ReportsDeclaredColumnTypes) {
    // The column name is matched regardless of case ("balance"), and the declared type comes back
    // as Currency or Date.
    EXPECT_EQ(conn.ColumnType(QStringLiteral("people"), QStringLiteral("balance")), db::FieldType::Currency);
    EXPECT_EQ(conn.ColumnType(QStringLiteral("people"), QStringLiteral("Joined")), db::FieldType::Date);
    // An unknown column is reported like an unbound parameter.
    EXPECT_EQ(errorOf([&] { conn.ColumnType(QStringLiteral("people"), QStringLiteral("Nope")); }),
              db::kMissingParameter);
}

TEST_F(DbTest, ASearchForTypedTextFindsItLiterally) {
    const char* people[] = {"50% off", "500 off", "a_b", "axb", "back\\slash", "backslash", "O'Brien"};
    int pk = 0;
    for (const char* name : people)
        addPerson(++pk, QString::fromUtf8(name));
    // LikeContains quotes the typed text and escapes its wildcards. "50%" therefore misses "500
    // off", "a_b" misses "axb", "k\s" misses "backslash", and the quote in "'B" ends no literal.
    // "off" still matches anywhere in the name.
    const std::pair<const char*, QStringList> cases[] = {
        {"50%", {"50% off"}},
        {"a_b", {"a_b"}},
        {"k\\s", {"back\\slash"}},
        {"'B", {"O'Brien"}},
        {"off", {"50% off", "500 off"}},
    };
    for (const auto& [typed, found] : cases) {
        SCOPED_TRACE(typed);
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Name FROM people WHERE Name LIKE ") +
                    db::LikeContains(QString::fromUtf8(typed)) + QStringLiteral(" ORDER BY PK"),
                conn);
        QStringList names;
        for (; !rs.IsEOF(); rs.MoveNext())
            names << rs.Fields(0).Value().Text();
        EXPECT_EQ(names, found);
    }
}

// A row other rows still name by its code is not deleted, whichever way the delete comes; the
// refusal says what uses it, and a row nothing names goes.
TEST_F(DbTest, DeleteRefusesARowOtherRowsStillUse) {
    using K = db::ColumnKind;
    db::SchemaDef schema;
    schema.tables = {{QStringLiteral("jobs"), {{"PK", K::Key}, {"Ref", K::Text}, {"PersonName", K::Text}}}};
    // jobs.PersonName names a person by people.Name, and jobs.Ref is what the refusal quotes for
    // each job.
    schema.relations = {{QStringLiteral("jobs"), QStringLiteral("PersonName"), QStringLiteral("people"),
                         QStringLiteral("Name"), QStringLiteral("Ref")}};
    schema.keyedNames = {{QStringLiteral("people"), QStringLiteral("Name")},
                         {QStringLiteral("jobs"), QStringLiteral("PersonName")}};
    // Rebuilds the test database to this schema before any rows are added.
    ASSERT_NO_FATAL_FAILURE(remake(schema));
    addPerson(1, QStringLiteral("Ann"));
    addPerson(2, QStringLiteral("Bob"));
    addPerson(3, QStringLiteral("Cy"));
    addPerson(4, QString(""));
    // Names are matched regardless of case: "ANN" names Ann, and four spellings name Bob. J-6's
    // empty name names no one.
    const char* const jobs[][2] = {{"J-1", "ANN"}, {"J-2", "bob"}, {"J-3", "Bob"},
                                   {"J-4", "BOB"}, {"J-5", "bOb"}, {"J-6", ""}};
    for (int i = 0; i < 6; ++i)
        conn.Insert(QStringLiteral("jobs"),
                    {{QStringLiteral("PK"), i + 1},
                     {QStringLiteral("Ref"), QString::fromLatin1(jobs[i][0])},
                     {QStringLiteral("PersonName"), QString::fromLatin1(jobs[i][1])}});
    struct Case {
        const char* where;
        QList<db::Variant> params;
        const char* refusal; // nullptr: deleted
    };
    // A refusal lists at most three refs and then "...". PK IN (1, 3) is refused as a whole, so Cy
    // stays until his own delete. With no WHERE, the 5 rows naming Ann or Bob are counted. PK 4's
    // empty name is in no use, so the row is deleted.
    const Case cases[] = {
        {"WHERE PK = ?", {1}, "1 row of jobs (J-1) uses this record"},
        {"WHERE Name = ?", {QStringLiteral("bob")}, "4 rows of jobs (J-2, J-3, J-4, ...) use this record"},
        {"WHERE PK IN (1, 3)", {}, "1 row of jobs (J-1) uses this record"},
        {"", {}, "5 rows of jobs (J-1, J-2, J-3, ...) use this record"},
        {"WHERE PK = ?", {3}, nullptr},
        {"WHERE PK = ?", {4}, nullptr}, // an empty name is no one's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        try {
            // Delete returns the number of rows it deleted. A refusal throws instead.
            EXPECT_EQ(conn.Delete(QStringLiteral("people"), QString::fromLatin1(c.where), c.params), 1);
            EXPECT_EQ(c.refusal, nullptr);
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.number, db::kGeneralFailure);
            EXPECT_EQ(e.description, QString::fromLatin1(c.refusal ? c.refusal : ""));
        }
        // Delete opens no transaction of its own that outlives the call, refused or not.
        EXPECT_FALSE(conn.InTransaction());
    }
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT Name FROM people ORDER BY PK"), conn);
    EXPECT_EQ(names(rs), (QStringList{"Ann", "Bob"}));

    // A recordset's delete takes the same path, and keeps the row it could not delete.
    rs.Open(QStringLiteral("SELECT * FROM people WHERE PK = 2"), conn);
    // The recordset's delete meets the same refusal as a Delete on the table.
    EXPECT_EQ(errorOf([&] { rs.Delete(); }), db::kGeneralFailure);
    // The refused row stays in the recordset, with its values as read.
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).Value().Text(), QStringLiteral("Bob"));

    // Inside a caller's transaction a refusal undoes only the delete.
    {
        db::Transaction tx(conn);
        addPerson(5, QStringLiteral("Dee"));
        // The refused delete throws inside the caller's transaction, but Dee's insert survives the
        // commit.
        EXPECT_EQ(errorOf([&] { conn.Delete(QStringLiteral("people"), QStringLiteral("WHERE PK = 1")); }),
                  db::kGeneralFailure);
        tx.Commit();
    }
    // With no job left naming Ann, the recordset's delete of PK 1 goes through.
    conn.Execute(QStringLiteral("DELETE FROM jobs WHERE PersonName = 'ANN'"));
    rs.Open(QStringLiteral("SELECT * FROM people WHERE PK = 1"), conn);
    rs.Delete();
    rs.Open(QStringLiteral("SELECT Name FROM people ORDER BY PK"), conn);
    EXPECT_EQ(names(rs), (QStringList{"Bob", "Dee"}));
}
