// Static recordsets: moving, reading by declared type, writing with the optimistic
// check, finding, and outliving the connection variable.
#include "tests/support/DbTestFile.h"

#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

using test::DbTest;

namespace {
// Each test starts from three rows in people: PK 1 Ann with a balance and a join date, PK 2
// O'Brien with a zero balance, and PK 3 Cy, whose other columns are left to addPerson. Tests
// ordered by PK see them at positions 1 to 3.
struct RecordsetTest : DbTest {
    void SetUp() override {
        DbTest::SetUp();
        addPerson(1, QStringLiteral("Ann"), 10.0, QDate(2009, 3, 1));
        addPerson(2, QStringLiteral("O'Brien"), 0.0);
        addPerson(3, QStringLiteral("Cy"));
    }
    // The recordset is returned by value. The last test relies on it keeping its own hold on the
    // connection.
    db::Recordset open(const QString& sql) {
        db::Recordset rs;
        rs.Open(sql, conn);
        return rs;
    }
    // Ann's row read afresh, then changed behind the reader's back by another user's `sql`.
    db::Recordset readAnnThen(const char* otherUser) {
        // Deleting and re-adding Ann gives each loop pass the same starting row, undoing whatever
        // the previous case's other user did, including a delete.
        conn.Execute(QStringLiteral("DELETE FROM people WHERE PK = 1"));
        addPerson(1, QStringLiteral("Ann"), 10.0, QDate(2009, 3, 1));
        // `mine` reads the row before `other` writes to it, so the values it holds are the ones
        // its later Update or Delete compares against the file.
        db::Recordset mine = open(QStringLiteral("SELECT * FROM people WHERE PK = 1"));
        db::Connection other;
        other.Open(file());
        other.Execute(QString::fromLatin1(otherUser));
        return mine;
    }
    QString nameOf(int pk) {
        db::Recordset rs = open(QStringLiteral("SELECT Name FROM people WHERE PK = %1").arg(pk));
        return rs.IsEOF() ? QStringLiteral("<none>") : rs.Fields(0).Value().Text();
    }
};
} // namespace

TEST_F(RecordsetTest, MovesThroughAllRows) {
    db::Recordset rs = open(QStringLiteral("SELECT * FROM people ORDER BY PK"));
    // A newly opened recordset with rows stands on its first row, and positions count from 1.
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    EXPECT_FALSE(rs.IsBOF());
    rs.MoveLast();
    EXPECT_EQ(rs.AbsolutePosition(), 3);
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    // Past the last row the position is the adPosEOF sentinel, not 4. Moving on or reading a field
    // then fails instead of wrapping.
    EXPECT_EQ(rs.AbsolutePosition(), db::adPosEOF);
    EXPECT_EQ(errorOf([&] { rs.MoveNext(); }), db::kNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.Fields(QStringLiteral("Name")).Value(); }), db::kNoCurrentRecord);
    rs.MoveFirst();
    // Stepping back from the first row reaches BOF without an error, unlike MoveNext when already
    // at EOF.
    rs.MovePrevious();
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_EQ(rs.AbsolutePosition(), db::adPosBOF);
    rs.SetAbsolutePosition(2);
    // Field names match without regard to case.
    EXPECT_EQ(rs.Fields(QStringLiteral("name")).Value().Text(), QStringLiteral("O'Brien"));
    // Only positions 1 to RecordCount are valid, so 4 is refused here. Unknown names and
    // out-of-range indexes both give kItemNotFound.
    EXPECT_EQ(errorOf([&] { rs.SetAbsolutePosition(4); }), db::kWrongArguments);
    EXPECT_EQ(errorOf([&] { rs.Fields(QStringLiteral("Nope")); }), db::kItemNotFound);
    EXPECT_EQ(errorOf([&] { rs.Fields(7); }), db::kItemNotFound);

    db::Recordset none = open(QStringLiteral("SELECT * FROM people WHERE PK = 0"));
    EXPECT_TRUE(none.IsBOF() && none.IsEOF());
    EXPECT_EQ(none.RecordCount(), 0);
    // With no rows, both BOF and EOF hold and the position is adPosUnknown, but all seven columns
    // are still described.
    EXPECT_EQ(none.AbsolutePosition(), db::adPosUnknown);
    none.MoveFirst(); // harmless on no rows
    EXPECT_EQ(none.FieldCount(), 7);
}

TEST_F(RecordsetTest, ReadsValuesByDeclaredType) {
    // Storing -1 shows a Boolean column reading as true while ToLong still returns the stored -1.
    conn.Execute(QStringLiteral("UPDATE people SET Active = -1, Discount = 2.5 WHERE PK = 1"));
    db::Recordset rs =
        open(QStringLiteral("SELECT *, PK * 2 AS Twice, Name || '!' AS Shout FROM people WHERE PK = 1"));
    struct Case {
        const char* field;
        db::FieldType type;
        db::Variant value;
    };
    // Types follow each column's declaration. The computed Twice and Shout take Integer and Text
    // from their expressions, and Notes, never set, reads as a null Variant.
    const Case cases[] = {
        {"PK", db::FieldType::Integer, db::Variant(1LL)},
        {"Name", db::FieldType::Text, db::Variant("Ann")},
        {"Balance", db::FieldType::Currency, db::Variant(10.0)}, // stored as the integer 10
        {"Discount", db::FieldType::Double, db::Variant(2.5)},
        {"Joined", db::FieldType::Date, db::Variant(QDate(2009, 3, 1))},
        {"Active", db::FieldType::Boolean, db::Variant(true)},
        {"Notes", db::FieldType::Text, db::Variant()},
        {"Twice", db::FieldType::Integer, db::Variant(2LL)},
        {"Shout", db::FieldType::Text, db::Variant("Ann!")},
    };
    for (const Case& c : cases) {
        const db::Field f = rs.Fields(QString::fromLatin1(c.field));
        EXPECT_EQ(f.Type(), c.type) << c.field;
        EXPECT_EQ(f.Value(), c.value) << c.field;
    }
    EXPECT_EQ(rs.Fields(QStringLiteral("Active")).Value().ToLong(), -1);
}

// Rows are kept packed and made into values only when read: every kind must come
// back as stored, across many rows, and a value read stays put while rows go.
TEST_F(RecordsetTest, KeepsEveryValueOfALargeResultAsStored) {
    // A single value longer than one packing block must still come back whole.
    const QString longNote(70000, QLatin1Char('x')); // longer than the packing blocks
    {
        // All 5000 inserts commit together as one write.
        db::Transaction tx(conn);
        for (int pk = 10; pk < 5010; ++pk)
            conn.Execute(QStringLiteral("INSERT INTO people (PK, Name, Balance, Notes) VALUES (?,?,?,?)"),
                         {pk, QStringLiteral("Name %1").arg(pk), pk * 0.5,
                          pk == 2000 ? db::Variant(longNote) : db::Variant(QString())});
        tx.Commit();
    }
    // A two-byte blob containing a zero byte must read back as a QByteArray, not as text.
    conn.Execute(QStringLiteral("UPDATE people SET Notes = X'00FF' WHERE PK = 3"));
    db::Recordset rs = open(QStringLiteral("SELECT PK, Name, Balance, Notes FROM people ORDER BY PK"));
    // That is 3 fixture rows plus PKs 10 to 5009.
    ASSERT_EQ(rs.RecordCount(), 5003);
    long long checked = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const long long pk = rs.Fields(0).Value().ToLong();
        // The reference points at the value the recordset holds for the current row, and it is
        // used before the next MoveNext.
        const db::Variant& notes = rs.Fields(QStringLiteral("Notes")).Value();
        if (pk == 1) {
            EXPECT_TRUE(notes.IsNull());
        } else if (pk == 3) {
            EXPECT_EQ(notes, db::Variant(QByteArray("\x00\xff", 2)));
        } else if (pk == 2000) {
            EXPECT_EQ(notes, db::Variant(longNote));
        } else if (pk >= 10) {
            // Every inserted row except PK 2000 was given an empty QString, which must stay
            // distinct from Null.
            EXPECT_EQ(notes, db::Variant(QString())) << pk; // an empty text, not Null
        }
        if (pk >= 10) {
            EXPECT_EQ(rs.Fields(1).Value(), db::Variant(QStringLiteral("Name %1").arg(pk)));
            EXPECT_EQ(rs.Fields(2).Value(), db::Variant(pk * 0.5));
            ++checked;
        }
    }
    // Each inserted row is counted once. PKs 1 to 3 are skipped for the name and balance checks.
    EXPECT_EQ(checked, 5000);

    // Position 5003 is PK 5009. `last` refers into the recordset, and deleting row 4 (PK 10) must
    // leave that value unchanged.
    rs.SetAbsolutePosition(5003);
    const db::Variant& last = rs.Fields(1).Value();
    rs.SetAbsolutePosition(4);
    rs.Delete();
    EXPECT_EQ(last, db::Variant(QStringLiteral("Name 5009")));
}

TEST_F(RecordsetTest, AddsAndUpdatesRowsWithConversion) {
    // Opening on no rows only supplies the table's columns for AddNew.
    db::Recordset rs = open(QStringLiteral("SELECT * FROM people WHERE PK = 0"));
    rs.AddNew();
    rs.Fields(QStringLiteral("PK")) = 9;
    rs.Fields(QStringLiteral("Name")) = QStringLiteral("Dee");
    // Text assigned to a typed field is converted: "1,250.00" becomes 1250.0 and "01-Mar-2009" a
    // date. Text that is no number fails with kTypeMismatch at assignment, before Update.
    rs.Fields(QStringLiteral("Balance")) = QStringLiteral("1,250.00");
    rs.Fields(QStringLiteral("Joined")) = QStringLiteral("01-Mar-2009");
    rs.Fields(QStringLiteral("Active")) = true;
    EXPECT_EQ(errorOf([&] { rs.Fields(QStringLiteral("Discount")) = QStringLiteral("lots"); }),
              db::kTypeMismatch);
    rs.Update();
    // After Update the added row joins the recordset, taking the count from 0 to 1, and remains
    // current.
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields(QStringLiteral("Balance")).Value(), db::Variant(1250.0));

    // A separate query checks the file itself, with Active = -1 confirming that true is stored as
    // -1.
    db::Recordset check =
        open(QStringLiteral("SELECT Name FROM people WHERE Balance > 1000 AND Active = -1 AND "
                            "Joined = #01-Mar-2009#"));
    ASSERT_EQ(check.RecordCount(), 1);
    EXPECT_EQ(check.Fields(0).Value().Text(), QStringLiteral("Dee"));

    // The row just added is updated again, as an editor saving twice does.
    rs.Fields(QStringLiteral("Name")) = QStringLiteral("Dee Dee");
    // A second Update of the added row must change that row rather than insert another.
    rs.Update();
    EXPECT_EQ(nameOf(9), QStringLiteral("Dee Dee"));

    rs.AddNew();
    rs.Fields(QStringLiteral("PK")) = 10;
    // CancelUpdate drops the pending AddNew, so the count stays at 1 and PK 10 is never stored.
    rs.CancelUpdate();
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(nameOf(10), QStringLiteral("<none>"));
}

TEST_F(RecordsetTest, MovingOffAnEditedRowSavesIt) {
    db::Recordset rs = open(QStringLiteral("SELECT PK, Name FROM people ORDER BY PK"));
    // Assigning a field starts an edit with no explicit call, and MoveNext writes it before
    // leaving the row.
    rs.Fields(QStringLiteral("Name")) = QStringLiteral("Anne");
    rs.MoveNext();
    EXPECT_EQ(nameOf(1), QStringLiteral("Anne"));
    rs.Fields(QStringLiteral("Name")) = QStringLiteral("Nobody");
    // Cancelling restores the value as read and writes nothing.
    rs.CancelUpdate();
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).Value().Text(), QStringLiteral("O'Brien"));
    EXPECT_EQ(nameOf(2), QStringLiteral("O'Brien"));
}

TEST_F(RecordsetTest, UpdateConflictWhenAnotherUserChangedTheRow) {
    struct Case {
        const char* otherUser;
    };
    // Each case changes Ann after `mine` read her: another balance, a name differing only in case,
    // or deletion.
    const Case cases[] = {
        {"UPDATE people SET Balance = 11 WHERE PK = 1"},
        {"UPDATE people SET Name = 'ANN' WHERE PK = 1"}, // a change of case is a change
        {"DELETE FROM people WHERE PK = 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.otherUser);
        db::Recordset mine = readAnnThen(c.otherUser);
        mine.Fields(QStringLiteral("Notes")) = QStringLiteral("mine");
        EXPECT_EQ(errorOf([&] { mine.Update(); }), db::kUpdateConflict);
        EXPECT_TRUE(mine.EditMode()); // the edit stays until cancelled
        mine.CancelUpdate();
        // Once cancelled, Delete still compares the row as read against the file, so it conflicts
        // too.
        EXPECT_EQ(errorOf([&] { mine.Delete(); }), db::kUpdateConflict);
    }
}

// Reading some columns again takes another user's change to them as read; a change to any
// other column is still a conflict, and then nothing is taken.
TEST_F(RecordsetTest, ResyncTakesOnlyTheNamedColumnsAsRead) {
    struct Case {
        const char* otherUser;
        bool resynced;
        double balance; // as the recordset holds it afterwards
    };
    // Only Balance is resynced. When just Balance changed, 11 is taken and Update then succeeds.
    // When Name also changed or the row is gone, Resync returns false, 10 stays, and Update still
    // conflicts.
    const Case cases[] = {
        {"UPDATE people SET Balance = 11 WHERE PK = 1", true, 11},
        {"UPDATE people SET Balance = 11, Name = 'Anne' WHERE PK = 1", false, 10},
        {"DELETE FROM people WHERE PK = 1", false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.otherUser);
        db::Recordset mine = readAnnThen(c.otherUser);
        EXPECT_EQ(mine.Resync({QStringLiteral("balance")}), c.resynced);
        EXPECT_EQ(mine.Fields(QStringLiteral("Balance")).Value().ToDouble(), c.balance);
        mine.Fields(QStringLiteral("Notes")) = QStringLiteral("mine");
        EXPECT_EQ(errorOf([&] { mine.Update(); }), c.resynced ? 0 : db::kUpdateConflict);
        // The edit is cancelled only when it survived a conflict, so the next pass starts without
        // one.
        if (mine.EditMode())
            mine.CancelUpdate();
    }
    // A pending edit is never read over.
    db::Recordset mine = open(QStringLiteral("SELECT * FROM people WHERE PK = 2"));
    mine.Fields(QStringLiteral("Notes")) = QStringLiteral("mine");
    EXPECT_FALSE(mine.Resync({QStringLiteral("Balance")}));
}

TEST_F(RecordsetTest, DeletesTheCurrentRow) {
    db::Recordset rs = open(QStringLiteral("SELECT * FROM people ORDER BY PK"));
    rs.MoveNext();
    // Deleting row 2 makes the following row, PK 3, current. Deleting that last row leaves EOF.
    rs.Delete();
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Fields(QStringLiteral("PK")).Value().ToLong(), 3);
    rs.Delete();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(nameOf(2), QStringLiteral("<none>"));
    EXPECT_EQ(nameOf(3), QStringLiteral("<none>"));
    EXPECT_EQ(nameOf(1), QStringLiteral("Ann"));
}

TEST_F(RecordsetTest, QueriesOverSeveralTablesOrComputedColumnsAreReadOnly) {
    db::Recordset rs = open(QStringLiteral("SELECT COUNT(PK) AS TCount FROM people"));
    EXPECT_EQ(rs.Fields(QStringLiteral("TCount")).Value().ToLong(), 3);
    // An aggregate result has no single table row behind it, so assigning a field and AddNew both
    // fail with kGeneralFailure.
    EXPECT_EQ(errorOf([&] { rs.Fields(0) = 5; }), db::kGeneralFailure);
    EXPECT_EQ(errorOf([&] { rs.AddNew(); }), db::kGeneralFailure);
}

TEST_F(RecordsetTest, FindsFromTheCurrentRow) {
    db::Recordset rs = open(QStringLiteral("SELECT * FROM people ORDER BY PK"));
    struct Case {
        const char* criteria;
        long long position;
    };
    // Text compares without case, and names may be bracketed. LIKE uses * as its wildcard, dates
    // use #…#, and no match leaves the position at adPosEOF.
    const Case cases[] = {
        {"Name = 'o''brien'", 2},
        {"[Name] = 'CY'", 3},
        {"PK = 3", 3},
        {"Balance >= 10", 1},
        {"Name LIKE 'c*'", 3},
        {"Joined = #01-Mar-2009#", 1},
        {"Name = 'Nobody'", db::adPosEOF},
        {"Balance > 100", db::adPosEOF},
    };
    for (const Case& c : cases) {
        // Each case restarts from the first row because Find searches forward from the current
        // row.
        rs.MoveFirst();
        rs.Find(QString::fromLatin1(c.criteria));
        EXPECT_EQ(rs.AbsolutePosition(), c.position) << c.criteria;
    }
    rs.SetAbsolutePosition(2);
    rs.Find(QStringLiteral("Balance >= 0"));
    // Row 2 itself matches with its balance of 0, so Find stays there instead of moving past it.
    EXPECT_EQ(rs.AbsolutePosition(), 2); // the search starts at the current row
    // An unbalanced quote, a missing operator, an unquoted value and an unknown column each make
    // Find fail.
    for (const char* bad : {"Name = 'O'Brien'", "Name", "Name = O", "Nope = 1"})
        EXPECT_NE(errorOf([&] { rs.Find(QString::fromLatin1(bad)); }), 0) << bad;
}

TEST_F(RecordsetTest, KeepsItsConnectionAfterTheVariableIsReleased) {
    db::Recordset rs = open(QStringLiteral("SELECT * FROM people ORDER BY PK"));
    // The variable is replaced and closed, but the recordset keeps its own open connection. Its
    // Update goes through that connection, and reopening conn shows the write reached the file.
    conn = db::Connection(); // released, as CloseMainConnection does
    EXPECT_EQ(conn.State(), db::adStateClosed);
    EXPECT_EQ(rs.ActiveConnection().State(), db::adStateOpen);
    rs.Fields(QStringLiteral("Name")) = QStringLiteral("Still here");
    rs.Update();
    conn.Open(file());
    EXPECT_EQ(nameOf(1), QStringLiteral("Still here"));
}
