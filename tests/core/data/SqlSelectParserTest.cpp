/*
 * Covers clsSQLSelectParser. SQLStatement joins Fields, Tables and the optional WHERE, GROUP BY,
 * HAVING and ORDER BY parts, adding each keyword only when its part is non-empty. CountStatement
 * wraps a statement in SELECT COUNT(*) after removing only its top-level ORDER BY and trailing
 * semicolon. PageStatement adds LIMIT and OFFSET placeholders. SaveStatement records the parts,
 * and RestoreStatement brings them back each time it is called.
 */
#include "core/data/clsSQLSelectParser.h"
#include "tests/support/ProgramFolderTest.h"

#include <gtest/gtest.h>

namespace {

using SqlSelectParserTest = test::ProgramFolderTest;

// Keywords appear only for parts that are set. A HAVING with no GROUP BY still gets its own
// clause, as the fifth case shows.
TEST_F(SqlSelectParserTest, BuildsTheStatementFromThePartsThatAreSet) {
    struct Case {
        QString fields, tables, where, groupBy, having, orderBy;
        QString sql;
    };
    const Case cases[] = {
        {"PK", "tbl_IC_Status", "", "", "", "", "SELECT PK FROM tbl_IC_Status"},
        {"PK", "tbl_IC_Status", "", "", "", "StatusName ASC",
         "SELECT PK FROM tbl_IC_Status ORDER BY StatusName ASC"},
        {"StatusName,Description,PK", "tbl_IC_Status", "[StatusName] LIKE '%Live%'", "", "", "StatusName ASC",
         "SELECT StatusName,Description,PK FROM tbl_IC_Status WHERE [StatusName] LIKE '%Live%' ORDER BY "
         "StatusName ASC"},
        {"CusID, Sum(Total)", "tbl_Sales", "Posted = 'Y'", "CusID", "Sum(Total) > 0", "CusID",
         "SELECT CusID, Sum(Total) FROM tbl_Sales WHERE Posted = 'Y' GROUP BY CusID HAVING Sum(Total) > 0 "
         "ORDER BY "
         "CusID"},
        {"CusID", "tbl_Sales", "", "", "Count(*) > 1", "", "SELECT CusID FROM tbl_Sales HAVING Count(*) > 1"},
        // Nothing is tested or quoted: the parts go in as they are.
        {"", "", "Name = 'O'Brien'", "", "", "", "SELECT  FROM  WHERE Name = 'O'Brien'"},
    };
    for (const Case& c : cases) {
        clsSQLSelectParser p;
        p.Fields = c.fields;
        p.Tables = c.tables;
        p.wCondition = c.where;
        p.GroupOrder = c.groupBy;
        p.hCondition = c.having;
        p.SortOrder = c.orderBy;
        EXPECT_EQ(p.SQLStatement(), c.sql);
    }
}

// Lower case, a tab between ORDER and BY, a trailing semicolon and trailing spaces are all removed
// along with the clause. Reorder and BorderBy are kept because only the whole words count.
TEST_F(SqlSelectParserTest, CountsWithoutTheStatementsOwnOrderBy) {
    struct Case {
        QString sql, count;
    };
    const Case cases[] = {
        {"SELECT PK FROM t ORDER BY Name ASC", "SELECT COUNT(*) FROM (SELECT PK FROM t)"},
        {"SELECT PK FROM t order\tby Name;  ", "SELECT COUNT(*) FROM (SELECT PK FROM t)"},
        {"SELECT PK FROM t", "SELECT COUNT(*) FROM (SELECT PK FROM t)"},
        {"SELECT a FROM t GROUP BY a ORDER BY a", "SELECT COUNT(*) FROM (SELECT a FROM t GROUP BY a)"},
        // Only the statement's own clause goes: not one in a text, a name or a subquery.
        {"SELECT PK FROM t WHERE Name = 'x ORDER BY y'",
         "SELECT COUNT(*) FROM (SELECT PK FROM t WHERE Name = 'x ORDER BY y')"},
        {"SELECT [Order By], PK FROM t WHERE PK IN (SELECT PK FROM u ORDER BY PK LIMIT 3)",
         "SELECT COUNT(*) FROM (SELECT [Order By], PK FROM t WHERE PK IN (SELECT PK FROM u ORDER BY PK LIMIT "
         "3))"},
        {"SELECT PK FROM t WHERE Name LIKE '%it''s%' ORDER BY Name",
         "SELECT COUNT(*) FROM (SELECT PK FROM t WHERE Name LIKE '%it''s%')"},
        {"SELECT Reorder, PK FROM t WHERE BorderBy = 1",
         "SELECT COUNT(*) FROM (SELECT Reorder, PK FROM t WHERE BorderBy = 1)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clsSQLSelectParser::CountStatement(c.sql), c.count) << c.sql.toStdString();
    // For paging, the ORDER BY is kept and only the semicolon is dropped before the two
    // placeholders.
    EXPECT_EQ(clsSQLSelectParser::PageStatement("SELECT PK FROM t ORDER BY PK;"),
              "SELECT PK FROM t ORDER BY PK LIMIT ? OFFSET ?");
}

// SaveStatement must come first, since RestoreStatement goes back to what it recorded.
TEST_F(SqlSelectParserTest, RestoreBringsBackTheSavedBaseEveryTime) {
    clsSQLSelectParser p;
    p.Fields = "CheckNo,DateDue,PK";
    p.Tables = "tbl_AR_PDCManager";
    p.wCondition = "Cleared = 'N'";
    p.SortOrder = "DateDue ASC";
    p.SaveStatement();
    const QString base = p.SQLStatement();

    // A search replaces the base condition; it is not added to it.
    p.RestoreStatement();
    p.wCondition = "[CheckNo] LIKE '%12%'";
    EXPECT_EQ(p.SQLStatement(),
              "SELECT CheckNo,DateDue,PK FROM tbl_AR_PDCManager WHERE [CheckNo] LIKE '%12%' "
              "ORDER BY DateDue ASC");
    // Changing other parts too checks that every part is restored, not only the condition, and a
    // second restore gives the same base.
    p.SortOrder = "";
    p.Tables = "other";
    p.RestoreStatement();
    EXPECT_EQ(p.SQLStatement(), base);
    p.wCondition = "x";
    p.RestoreStatement();
    EXPECT_EQ(p.SQLStatement(), base);
}

} // namespace
