// What the declared relations ask of every write and delete: a renamed code takes its users
// along, a code written must name a row that is there, and a refusal names what uses a row in
// the words the schema gives.
#include "tests/support/DbTestFile.h"
#include "tests/support/FileSizeLimit.h"

#include "platform/db/NameCompare.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace {

class RelationsTest : public test::DbTest {
protected:
    void SetUp() override {
        test::DbTest::SetUp();
        using K = db::ColumnKind;
        db::SchemaDef schema;
        // A job must name a person who is there; a note names one only when its text matches.
        // A sale's lines (name, person): the person of each line.
        schema.tables = {{QStringLiteral("jobs"),
                          {{"PK", K::Key}, {"Ref", K::Text}, {"PersonName", K::Text}, {"Memo", K::Text}}},
                         {QStringLiteral("notes"), {{"PK", K::Key}, {"PersonName", K::Text}}},
                         {QStringLiteral("sales"), {{"PK", K::Key}, {"Lines", K::Memo}}}};
        schema.relations = {{QStringLiteral("jobs"), QStringLiteral("PersonName"), QStringLiteral("people"),
                             QStringLiteral("Name"), QStringLiteral("Ref"), QStringLiteral("job"),
                             QStringLiteral("jobs"), QStringLiteral("person")},
                            {QStringLiteral("notes"), QStringLiteral("PersonName"), QStringLiteral("people"),
                             QStringLiteral("Name"), QStringLiteral("PK"), QStringLiteral("note"),
                             QStringLiteral("notes"), QStringLiteral("person"), true},
                            {QStringLiteral("sales"), QStringLiteral("Lines"), QStringLiteral("people"),
                             QStringLiteral("Name"), QStringLiteral("PK"), QStringLiteral("sale"),
                             QStringLiteral("sales"), QStringLiteral("person"), true, 1}};
        schema.keyedNames = {{QStringLiteral("people"), QStringLiteral("Name")},
                             {QStringLiteral("jobs"), QStringLiteral("PersonName")},
                             {QStringLiteral("notes"), QStringLiteral("PersonName")}};
        // A person's name is how jobs name the person: no two people share one.
        schema.uniqueNames = {{QStringLiteral("people"), QStringLiteral("Name"), QStringLiteral("person"),
                               QStringLiteral("PK"), QStringLiteral("Notes")}};
        ASSERT_NO_FATAL_FAILURE(remake(schema));
        seed();
    }

    // Ann and Bob; jobs J-1 and J-2 of Ann, J-3 of Bob, J-4 of no one; a note of Ann and one
    // of a name no person has.
    void seed() {
        for (const char* table : {"people", "jobs", "notes", "sales"})
            conn.Execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        addPerson(1, QStringLiteral("Ann"));
        addPerson(2, QStringLiteral("Bob"));
        const char* const jobs[][2] = {{"J-1", "ANN"}, {"J-2", "ann"}, {"J-3", "Bob"}, {"J-4", ""}};
        for (int i = 0; i < 4; ++i)
            conn.Execute(QStringLiteral("INSERT INTO jobs (PK, Ref, PersonName) VALUES (?, ?, ?)"),
                         {i + 1, QString::fromLatin1(jobs[i][0]), QString::fromLatin1(jobs[i][1])});
        conn.Execute(QStringLiteral("INSERT INTO notes (PK, PersonName) VALUES (1, 'Ann'), (2, 'Zed')"));
    }

    QStringList column(const QString& sql) {
        db::Recordset rs;
        rs.Open(sql, conn);
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out << (rs.Fields(0).Value().IsNull() ? QStringLiteral("<null>") : rs.Fields(0).Value().Text());
        return out;
    }
    QStringList jobNames() { return column(QStringLiteral("SELECT PersonName FROM jobs ORDER BY PK")); }
    QStringList noteNames() { return column(QStringLiteral("SELECT PersonName FROM notes ORDER BY PK")); }
    QStringList people() { return column(QStringLiteral("SELECT Name FROM people ORDER BY PK")); }

    // A row added through a recordset, as an editor adds its row.
    void addNew(const QString& table, int pk, const QString& column, const QString& value) {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM %1 WHERE PK = 0").arg(table), conn);
        rs.AddNew();
        rs.Fields(QStringLiteral("PK")) = pk;
        rs.Fields(column) = value;
        rs.Update();
    }

    // The rows of `table` whose key of `column` is not the key of the name they hold.
    QStringList wrongKeys(const QString& table, const QString& column) {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT %1, %2 FROM %3").arg(column, db::KeyColumn(column), table), conn);
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const db::Variant name = rs.Fields(0).Value();
            const db::Variant key = rs.Fields(1).Value();
            if (key.IsNull() || key.Text() != db::NameKey(name.IsNull() ? QString() : name.Text()))
                out << (name.IsNull() ? QStringLiteral("<null>") : name.Text());
        }
        return out;
    }

    // A second copy of the program on the same file.
    db::Connection other() {
        db::Connection c;
        c.Open(file());
        return c;
    }
};

// A person renamed through either way of writing takes every job and note that named the old
// name along, in any case; unrelated rows and a failed rename change nothing.
TEST_F(RelationsTest, ARenameCarriesOverToTheRowsUsingTheOldCode) {
    using Rename = std::function<void(db::Connection&, int pk, const QString& name)>;
    const std::pair<const char*, Rename> ways[] = {
        {"Connection::Update",
         [](db::Connection& c, int pk, const QString& name) {
             c.Update(QStringLiteral("people"), {{QStringLiteral("Name"), name}},
                      QStringLiteral("WHERE PK = ?"), {pk});
         }},
        {"Recordset::Update",
         [](db::Connection& c, int pk, const QString& name) {
             db::Recordset rs;
             rs.Open(QStringLiteral("SELECT * FROM people WHERE PK = ?"), c, {pk});
             rs.Fields(QStringLiteral("Name")) = name;
             rs.Update();
         }},
    };
    for (const auto& [way, rename] : ways) {
        SCOPED_TRACE(way);
        seed();
        rename(conn, 1, QStringLiteral("Anna"));
        EXPECT_EQ(people(), (QStringList{"Anna", "Bob"}));
        EXPECT_EQ(jobNames(), (QStringList{"Anna", "Anna", "Bob", ""}));
        EXPECT_EQ(noteNames(), (QStringList{"Anna", "Zed"}));
        // A change of case is carried over too.
        rename(conn, 2, QStringLiteral("BOB"));
        EXPECT_EQ(jobNames(), (QStringList{"Anna", "Anna", "BOB", ""}));
        // While another person has the old name, the rows using it are that person's.
        addPerson(3, QStringLiteral("anna"));
        rename(conn, 1, QStringLiteral("Ann"));
        EXPECT_EQ(jobNames(), (QStringList{"Anna", "Anna", "BOB", ""}));
        EXPECT_FALSE(conn.InTransaction());
    }
}

// What a table works from a code carried into its rows runs on the rows the rename carried into,
// inside the rename's write (it reads them renamed); its refusal refuses the rename, and nothing
// of it is written. A table without such work, and a write that renames nothing, run none.
TEST_F(RelationsTest, TheWorkOfACarriedRenameRunsOnTheRowsItReachedOrRefusesIt) {
    struct Case {
        const char* name;
        bool refuse;
        QString renamedTo;
        const char* worked; // column: the refs of the rows worked, as they read them
        const char* jobs;   // their names afterwards
    };
    const Case cases[] = {
        {"renamed", false, QStringLiteral("Anna"), "PersonName: J-1 Anna, J-2 Anna", "Anna,Anna,Bob,"},
        {"refused", true, QStringLiteral("Anna"), "PersonName: J-1 Anna, J-2 Anna", "ANN,ann,Bob,"},
        {"not renamed", false, QStringLiteral("Ann"), "", "ANN,ann,Bob,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seed();
        QString worked;
        db::SetCarriedWork(QStringLiteral("jobs"), [&](db::Connection& writing, const QString& carried,
                                                       const QList<long long>& rowids, rt::ErrorInfo* error) {
            // The rows are read and worked on the connection that writes them, inside its write.
            EXPECT_TRUE(writing == conn && writing.InTransaction());
            QStringList rows;
            for (const long long rowid : rowids)
                rows << column(
                    QStringLiteral("SELECT Ref || ' ' || PersonName FROM jobs WHERE rowid = %1").arg(rowid));
            worked = carried + QStringLiteral(": ") + rows.join(QStringLiteral(", "));
            return !c.refuse || rt::Fail(error, QStringLiteral("the jobs cannot be worked"));
        });
        const long long number = errorOf([&] {
            conn.Update(QStringLiteral("people"), {{QStringLiteral("Name"), c.renamedTo}},
                        QStringLiteral("WHERE PK = 1"));
        });
        db::SetCarriedWork(QStringLiteral("jobs"), {});
        EXPECT_EQ(number, c.refuse ? db::kGeneralFailure : 0);
        EXPECT_EQ(worked, QString::fromLatin1(c.worked));
        EXPECT_EQ(jobNames().join(','), QString::fromLatin1(c.jobs));
        EXPECT_FALSE(conn.InTransaction());
    }
}

// A rename that fails carries nothing over: the write and the rows using the code go
// together or not at all.
TEST_F(RelationsTest, ARenameThatFailsLeavesTheUsersAsTheyWere) {
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM people WHERE PK = 1"), conn);
    other().Execute(QStringLiteral("UPDATE people SET Notes = 'changed' WHERE PK = 1"));
    rs.Fields(QStringLiteral("Name")) = QStringLiteral("Anna");
    EXPECT_EQ(errorOf([&] { rs.Update(); }), db::kUpdateConflict);
    EXPECT_EQ(people(), (QStringList{"Ann", "Bob"}));
    EXPECT_EQ(jobNames(), (QStringList{"ANN", "ann", "Bob", ""}));

    // A used name emptied would leave its users naming no one: refused as its delete is.
    try {
        conn.Update(QStringLiteral("people"), {{QStringLiteral("Name"), QString("")}},
                    QStringLiteral("WHERE PK = 1"));
        ADD_FAILURE() << "an emptied name was written";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(db::IsInUse(e));
        EXPECT_EQ(e.description,
                  QStringLiteral("2 jobs (J-1, J-2) use this record\r\n1 note (1) uses this record"));
    }
    EXPECT_EQ(people(), (QStringList{"Ann", "Bob"}));
    EXPECT_EQ(jobNames(), (QStringList{"ANN", "ann", "Bob", ""}));
    EXPECT_FALSE(conn.InTransaction());
}

// A job written with a person that another copy deleted after it was read is refused, by
// name, and nothing is written; an empty name, a name in another case, an unchanged name and a
// free-text note pass.
TEST_F(RelationsTest, AWriteNamingARowThatIsGoneIsRefused) {
    const QString refusal = QStringLiteral(
        "The person Bob has been deleted by another user, so this job cannot be saved for it.");
    struct Case {
        const char* what;
        std::function<void()> write;
        const char* refused; // nullptr: written
    };
    db::Recordset job1;
    job1.Open(QStringLiteral("SELECT * FROM jobs WHERE PK = 1"), conn);
    other().Delete(QStringLiteral("jobs"), QStringLiteral("WHERE PK = 3"));
    other().Delete(QStringLiteral("people"), QStringLiteral("WHERE PK = 2"));
    const Case cases[] = {
        {"Insert",
         [&] {
             conn.Insert(QStringLiteral("jobs"), {{"PK", 10}, {"Ref", "J-10"}, {"PersonName", "Bob"}});
         },
         "refused"},
        {"AddNew",
         [&] { addNew(QStringLiteral("jobs"), 11, QStringLiteral("PersonName"), QStringLiteral("Bob")); },
         "refused"},
        {"a changed name",
         [&] {
             job1.Fields(QStringLiteral("PersonName")) = QStringLiteral("Bob");
             job1.Update();
         },
         "refused"},
        {"Update",
         [&] {
             conn.Update(QStringLiteral("jobs"), {{"PersonName", "Bob"}}, QStringLiteral("WHERE PK = 1"));
         },
         "refused"},
        {"an empty name",
         [&] {
             conn.Insert(QStringLiteral("jobs"), {{"PK", 12}, {"PersonName", "  "}});
         },
         nullptr},
        {"another case",
         [&] {
             conn.Insert(QStringLiteral("jobs"), {{"PK", 13}, {"PersonName", "aNN"}});
         },
         nullptr},
        {"a note",
         [&] {
             conn.Insert(QStringLiteral("notes"), {{"PK", 3}, {"PersonName", "Bob"}});
         },
         nullptr},
        // A row naming no one already (an old file) can still be changed in its other columns.
        {"an unchanged name",
         [&] {
             conn.Execute(QStringLiteral("UPDATE jobs SET PersonName = 'Gone' WHERE PK = 2"));
             conn.Update(QStringLiteral("jobs"), {{"PersonName", "Gone", "gone"}, {"Memo", "x"}},
                         QStringLiteral("WHERE PK = 2"));
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = jobNames();
        try {
            c.write();
            EXPECT_EQ(c.refused, nullptr);
        } catch (const db::DbError& e) {
            EXPECT_NE(c.refused, nullptr) << e.description.toStdString();
            EXPECT_EQ(e.number, db::kRelatedRecordMissing);
            EXPECT_EQ(e.description, refusal);
            EXPECT_EQ(jobNames(), before);
        }
        EXPECT_FALSE(conn.InTransaction());
    }
    EXPECT_EQ(column(QStringLiteral("SELECT PK FROM jobs WHERE PersonName = 'Bob'")), QStringList());
    EXPECT_EQ(column(QStringLiteral("SELECT Memo FROM jobs WHERE PK = 2")), QStringList{"x"});
}

// A row this program is making may be named before it is stored, for as long as it is
// awaited; then the write is refused again.
TEST_F(RelationsTest, AnAwaitedRowMayBeNamedBeforeItIsStored) {
    const auto addJob = [&](int pk) {
        conn.Insert(QStringLiteral("jobs"), {{"PK", pk}, {"PersonName", "Dee"}});
    };
    {
        const db::AwaitedRecord dee(conn, QStringLiteral("people"), QStringLiteral("DEE"));
        addJob(10);
        // Only on the connection it was awaited on.
        db::Connection second = other();
        second.SetSchema(*conn.Schema());
        EXPECT_EQ(errorOf([&] {
                      second.Insert(QStringLiteral("jobs"), {{"PK", 11}, {"PersonName", "Dee"}});
                  }),
                  db::kRelatedRecordMissing);
    }
    EXPECT_EQ(errorOf([&] { addJob(12); }), db::kRelatedRecordMissing);
    EXPECT_EQ(column(QStringLiteral("SELECT PK FROM jobs WHERE PersonName = 'Dee'")), QStringList{"10"});
}

// Only a delete refused for the rows that use the record is told as such; a delete the disk
// cannot take fails with its own reason.
TEST_F(RelationsTest, OnlyARefusedDeleteIsInUse) {
    try {
        conn.Delete(QStringLiteral("people"), QStringLiteral("WHERE PK = 1"));
        ADD_FAILURE() << "a used row was deleted";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(db::IsInUse(e));
        EXPECT_EQ(e.number, db::kGeneralFailure);
        EXPECT_EQ(e.description,
                  QStringLiteral("2 jobs (J-1, J-2) use this record\r\n1 note (1) uses this record"));
    }
    conn.Execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    try {
        const test::FileSizeLimit full(1);
        ASSERT_TRUE(full.active());
        conn.Delete(QStringLiteral("notes"), QStringLiteral("WHERE PK = 2"));
        ADD_FAILURE() << "the delete was written past the limit";
    } catch (const db::DbError& e) {
        EXPECT_FALSE(db::IsInUse(e));
        EXPECT_EQ(e.number, db::kGeneralFailure);
        // SQLite says "disk I/O error" or "database or disk is full", as the write fails.
        EXPECT_TRUE(e.description.contains(QStringLiteral("disk"))) << e.description.toStdString();
    }
    EXPECT_EQ(noteNames(), (QStringList{"Ann", "Zed"}));
}

// A name another person holds, in any case and with blanks around it, is refused whichever way
// it is written, naming that person as the schema shows one, and nothing changes; a person
// keeping a name that an older file holds twice is still written.
TEST_F(RelationsTest, ANameAnotherRowHoldsIsRefusedNamingThatRow) {
    conn.Execute(QStringLiteral("UPDATE people SET Notes = ' Leeds ' WHERE PK = 2"));
    struct Case {
        const char* what;
        std::function<void()> write;
        const char* shown; // the name the refusal quotes
    };
    const Case cases[] = {
        {"Update",
         [&] {
             conn.Update(QStringLiteral("people"), {{"Name", "Bob"}}, QStringLiteral("WHERE PK = 1"));
         },
         "Bob"},
        {"Recordset::Update",
         [&] {
             db::Recordset rs;
             rs.Open(QStringLiteral("SELECT * FROM people WHERE PK = 1"), conn);
             rs.Fields(QStringLiteral("Name")) = QStringLiteral("  bOB ");
             rs.Update();
         },
         "bOB"},
        {"Insert",
         [&] {
             conn.Insert(QStringLiteral("people"), {{"PK", 5}, {"Name", "BOB "}});
         },
         "BOB"},
        {"AddNew",
         [&] { addNew(QStringLiteral("people"), 6, QStringLiteral("Name"), QStringLiteral("bob")); }, "bob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.write();
            ADD_FAILURE() << "a name another person holds was written";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.number, db::kNameTaken);
            EXPECT_EQ(e.description, QStringLiteral("The person name \"%1\" is already used by the person "
                                                    "\"Bob\" (2) of Leeds, so this record cannot be saved.")
                                         .arg(QString::fromLatin1(c.shown)));
        }
        EXPECT_EQ(people(), (QStringList{"Ann", "Bob"}));
        EXPECT_EQ(jobNames(), (QStringList{"ANN", "ann", "Bob", ""}));
        EXPECT_FALSE(conn.InTransaction());
    }

    // An older file holding "Ann" twice: each keeps its name through a write, in any case.
    conn.Execute(QStringLiteral("INSERT INTO people (PK, Name) VALUES (3, 'ann ')"));
    conn.Update(QStringLiteral("people"), {{"Name", "ANN"}, {"Balance", 5}}, QStringLiteral("WHERE PK = 3"));
    conn.Update(QStringLiteral("people"), {{"Name", "Ann"}}, QStringLiteral("WHERE PK = 1"));
    EXPECT_EQ(people(), (QStringList{"Ann", "Bob", "ANN"}));
}

// Codes compare without the blanks around them, and are stored without them: a rename takes a
// job naming " Ann " along, and a delete counts it.
TEST_F(RelationsTest, CodesCompareAndAreStoredWithoutTheBlanksAroundThem) {
    conn.Execute(QStringLiteral("INSERT INTO jobs (PK, Ref, PersonName) VALUES (5, 'J-5', ' Ann ')"));
    conn.Update(QStringLiteral("people"), {{"Name", "Anna"}}, QStringLiteral("WHERE PK = 1"));
    EXPECT_EQ(jobNames(), (QStringList{"Anna", "Anna", "Bob", "", "Anna"}));
    try {
        conn.Delete(QStringLiteral("people"), QStringLiteral("WHERE PK = 1"));
        ADD_FAILURE() << "a used row was deleted";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.description.startsWith(QStringLiteral("3 jobs (J-1, J-2, J-5) use this record")))
            << e.description.toStdString();
    }
    conn.Insert(QStringLiteral("people"), {{"PK", 3}, {"Name", "  Cy  "}});
    conn.Insert(QStringLiteral("jobs"), {{"PK", 6}, {"PersonName", " cy "}});
    EXPECT_EQ(people(), (QStringList{"Anna", "Bob", "Cy"}));
    EXPECT_EQ(jobNames().last(), "cy");
}

// While another person holds the same name (an older file), the rows naming it are that
// person's: either one may go, and the last one is kept back by them.
TEST_F(RelationsTest, ANameHeldTwiceKeepsBackOnlyTheLastOfItsHolders) {
    conn.Execute(QStringLiteral("INSERT INTO people (PK, Name) VALUES (3, ' ANN')"));
    conn.Delete(QStringLiteral("people"), QStringLiteral("WHERE PK = 1"));
    EXPECT_EQ(people(), (QStringList{"Bob", " ANN"}));
    try {
        conn.Delete(QStringLiteral("people"), QStringLiteral("WHERE PK = 3"));
        ADD_FAILURE() << "the last holder of a used name was deleted";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(db::IsInUse(e));
        EXPECT_EQ(e.description,
                  QStringLiteral("2 jobs (J-1, J-2) use this record\r\n1 note (1) uses this record"));
    }
    EXPECT_EQ(people(), (QStringList{"Bob", " ANN"}));
}

// A rename reaches the field of each line that names the person, and no other field; the lines
// keep no delete back.
TEST_F(RelationsTest, ARenameReachesTheLinesNamingTheRecord) {
    conn.Execute(QStringLiteral("INSERT INTO sales VALUES (1, ?), (2, ?), (3, NULL)"),
                 {QStringLiteral("Silk|ann |\r\nAnn|Bob|\r\nLinen| ANN|\r\n"), QStringLiteral("Ann|\r\n")});
    conn.Update(QStringLiteral("people"), {{"Name", "Anna"}}, QStringLiteral("WHERE PK = 1"));
    EXPECT_EQ(column(QStringLiteral("SELECT Lines FROM sales ORDER BY PK")),
              (QStringList{"Silk|Anna|\r\nAnn|Bob|\r\nLinen|Anna|\r\n", "Ann|\r\n", "<null>"}));
    conn.Delete(QStringLiteral("jobs"), QStringLiteral("WHERE PK = 3"));
    conn.Delete(QStringLiteral("people"), QStringLiteral("WHERE PK = 2"));
    EXPECT_EQ(people(), QStringList{"Anna"});
}

// Whatever writes a name (the write path in each of its ways, a plain statement, another
// program that knows nothing of keys), its key follows it, a change of letter case beyond A to Z
// too; so "ÉTOILE FABRICS" is refused beside "étoile Fabrics" written by another program.
TEST_F(RelationsTest, EveryWayOfWritingANameLeavesItsKeyRight) {
    // Through a recordset: a name, a key of the caller's, or both (Null: not set).
    const auto renamed = [&](const db::Variant& name, const db::Variant& key = db::Variant()) {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM people WHERE PK = 1"), conn);
        if (!key.IsNull())
            rs.Fields(QStringLiteral("NameKey")) = key;
        if (!name.IsNull())
            rs.Fields(QStringLiteral("Name")) = name;
        rs.Update();
    };
    // Another program's write is keyed before this program next compares names.
    const auto byAnother = [&](const QString& sql) {
        other().Execute(sql);
        conn.KeyChangedNames();
    };
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"Update",
         [&] {
             conn.Update(QStringLiteral("people"), {{"Name", "Étoile"}}, "WHERE PK = 1");
         }},
        {"Update of its case",
         [&] {
             conn.Update(QStringLiteral("people"), {{"Name", "étoile"}}, "WHERE PK = 1");
         }},
        {"Recordset::Update", [&] { renamed(QStringLiteral(" Ōno ")); }},
        {"Recordset::Update of its case", [&] { renamed(QStringLiteral(" ōno")); }},
        {"a key given with the name",
         [&] {
             conn.Update(QStringLiteral("people"), {{"Name", "Zoë"}, {"NameKey", "x"}}, "WHERE PK = 1");
         }},
        {"a key set with the name", [&] { renamed(QStringLiteral("Ōtsu"), QStringLiteral("x")); }},
        {"a key set alone", [&] { renamed(db::Variant(), QStringLiteral("x")); }},
        {"a statement", [&] { conn.Execute(QStringLiteral("UPDATE people SET Name = 'Øre' WHERE PK = 1")); }},
        {"a statement of its case",
         [&] { conn.Execute(QStringLiteral("UPDATE people SET Name = 'øre' WHERE PK = 1")); }},
        {"another program",
         [&] { byAnother(QStringLiteral("UPDATE people SET Name = 'Ǆemal' WHERE PK = 1")); }},
        {"another program, of its case",
         [&] { byAnother(QStringLiteral("UPDATE people SET Name = 'ǆemal' WHERE PK = 1")); }},
        {"Insert",
         [&] {
             conn.Insert(QStringLiteral("people"), {{"PK", 7}, {"Name", " Ünal "}});
         }},
        {"AddNew",
         [&] { addNew(QStringLiteral("people"), 8, QStringLiteral("Name"), QStringLiteral("Æsir")); }},
        {"a statement adding",
         [&] {
             conn.Execute(QStringLiteral("INSERT INTO people (PK, Name) VALUES (9, 'Œuvre'), (10, NULL)"));
         }},
        {"another program adding",
         [&] { byAnother(QStringLiteral("INSERT INTO people (PK, Name) VALUES (11, 'Ìsa')")); }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        write();
        EXPECT_EQ(wrongKeys(QStringLiteral("people"), QStringLiteral("Name")), QStringList());
        EXPECT_EQ(wrongKeys(QStringLiteral("jobs"), QStringLiteral("PersonName")), QStringList());
        EXPECT_FALSE(conn.InTransaction());
    }

    other().Execute(QStringLiteral("UPDATE people SET Name = 'étoile Fabrics' WHERE PK = 2"));
    EXPECT_EQ(errorOf([&] {
                  conn.Insert(QStringLiteral("people"), {{"PK", 12}, {"Name", "ÉTOILE FABRICS"}});
              }),
              db::kNameTaken);
}

} // namespace
