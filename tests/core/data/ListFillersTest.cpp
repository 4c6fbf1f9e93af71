// The page arithmetic and the list fillers of the list windows.
#include "tests/support/MainDatabaseTest.h"

#include "core/data/ListFillers.h"
#include "core/data/clsPaging.h"
#include "core/data/modMain.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ListView.h"

using test::MainDatabaseTest;

namespace {

struct ListFillTest : MainDatabaseTest {
    // n statuses "S0001".. with PK 101.., so a row's key and number differ.
    void addStatuses(int n) {
        // All inserts run inside one transaction that commits once at the end.
        db::Transaction tx(CN);
        // Every Description holds a CR LF, so the fillers' handling of line breaks shows in the
        // cells.
        for (int i = 1; i <= n; ++i)
            CN.Execute(
                QStringLiteral("INSERT INTO tbl_IC_Status (PK, StatusName, Description) VALUES (?,?,?)"),
                {100 + i, QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0')),
                 QStringLiteral("line one\r\nline two")});
        tx.Commit();
    }
    db::Recordset open(const QString& sql) {
        db::Recordset rs;
        rs.Open(sql, CN);
        return rs;
    }
    // Gathers the item's text and its sub-items 1 to columns-1 into one list for comparison.
    static QStringList row(const ui::ListItem* item, int columns) {
        QStringList cells{item->Text()};
        for (int i = 1; i < columns; ++i)
            cells.append(item->SubItems(i));
        return cells;
    }
};

} // namespace

TEST_F(ListFillTest, PagesCountAndBoundTheRecords) {
    struct Case {
        int rows, pageBy, page;
        int total, previous, next, start, end;
        const char* info;
    };
    // Totals round up and never fall below 1, and previous and next are page-1 and page+1 even
    // past the last page. Start is (page-1)*pageBy+1 and end is the lesser of page*pageBy and the
    // row count: 230 rows at 75 on page 4 give 226 to 230, and 0 rows give 0 to 0.
    const Case cases[] = {
        {0, 75, 1, 1, 0, 0, 0, 0, "0 - 0 of 0"},
        {75, 75, 1, 1, 0, 2, 1, 75, "1 - 75 of 75"},
        {76, 75, 1, 2, 0, 2, 1, 75, "1 - 75 of 76"},
        {76, 75, 2, 2, 1, 3, 76, 76, "76 - 76 of 76"},
        {150, 75, 2, 2, 1, 3, 76, 150, "76 - 150 of 150"},
        {230, 75, 1, 4, 0, 2, 1, 75, "1 - 75 of 230"},
        {230, 75, 4, 4, 3, 5, 226, 230, "226 - 230 of 230"},
        {1000, 200, 3, 5, 2, 4, 401, 600, "401 - 600 of 1000"},
    };
    int stored = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        // The cases ascend, so rows are inserted again only when a case needs more than are
        // stored. The WHERE on PK keeps exactly c.rows of them in the recordset.
        if (c.rows > stored) {
            CN.Execute(QStringLiteral("DELETE FROM tbl_IC_Status"));
            addStatuses(c.rows);
            stored = c.rows;
        }
        db::Recordset rs =
            open(QStringLiteral("SELECT PK FROM tbl_IC_Status WHERE PK <= %1").arg(100 + c.rows));
        clsPaging pager;
        pager.Start(&rs, c.pageBy);
        pager.SetCurrentPosition(c.page);
        EXPECT_EQ(pager.PAGE_TOTAL(), c.total);
        EXPECT_EQ(pager.PAGE_PREVIOUS(), c.previous);
        EXPECT_EQ(pager.PAGE_NEXT(), c.next);
        EXPECT_EQ(pager.PageStart(), c.start);
        EXPECT_EQ(pager.PageEnd(), c.end);
        EXPECT_EQ(pager.PageInfo(), QString::fromLatin1(c.info));
    }
}

TEST_F(ListFillTest, AClosedRecordsetPagesAsEmpty) {
    addStatuses(3);
    db::Recordset rs = open(QStringLiteral("SELECT PK FROM tbl_IC_Status"));
    clsPaging pager;
    pager.Start(&rs, 2);
    pager.SetCurrentPosition(2);
    EXPECT_EQ(pager.PageInfo(), QStringLiteral("3 - 3 of 3"));
    rs.Close();
    // Refresh recounts from the closed recordset, which pages as empty, and the total stays at its
    // floor of 1.
    pager.Refresh();
    EXPECT_EQ(pager.PageInfo(), QStringLiteral("0 - 0 of 0"));
    EXPECT_EQ(pager.PAGE_TOTAL(), 1);
    EXPECT_EQ(pager.CurrentPosition(), 2); // left as it was
}

TEST_F(ListFillTest, FieldTextFormatsByTheFieldsKind) {
    CN.Execute(
        QStringLiteral("INSERT INTO tbl_AR_PDCManager (PK, CheckNo, DateDue, CheckAmount, AccountName) "
                       "VALUES (1, 'A\r\nB', #01-Mar-2009#, 1234.5, NULL)"));
    CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Customer (PK, Discount) VALUES (1, 2.5)"));
    db::Recordset rs = open(QStringLiteral("SELECT * FROM tbl_AR_PDCManager"));
    // An argument of 0 turns CR LF into a space while -1 keeps it. The amount gets a thousands
    // separator and two decimals, the date shows day-month-year, and Null gives an empty string.
    EXPECT_EQ(FieldText(rs.Fields(QStringLiteral("CheckAmount")), 0), QStringLiteral("1,234.50"));
    EXPECT_EQ(FieldText(rs.Fields(QStringLiteral("DateDue")), 0), QStringLiteral("01-Mar-2009"));
    EXPECT_EQ(FieldText(rs.Fields(QStringLiteral("CheckNo")), 0), QStringLiteral("A B"));
    EXPECT_EQ(FieldText(rs.Fields(QStringLiteral("CheckNo")), -1), QStringLiteral("A\r\nB"));
    EXPECT_EQ(FieldText(rs.Fields(QStringLiteral("AccountName")), 0), QString());
    EXPECT_EQ(FieldText(rs.Fields(QStringLiteral("PK")), 0), QStringLiteral("1"));
    rs.Open(QStringLiteral("SELECT Discount FROM tbl_AR_Customer"), CN);
    // Discount, stored as 2.5, also shows two decimals.
    EXPECT_EQ(FieldText(rs.Fields(0), 0), QStringLiteral("2.50"));
}

TEST_F(ListFillTest, FillsOnePageWithTagsOfKeyAndRecordNumber) {
    addStatuses(80);
    db::Recordset rs =
        open(QStringLiteral("SELECT StatusName, Description, PK FROM tbl_IC_Status ORDER BY PK"));
    ui::ListView lv;
    // Fills records 76 to 80 with icon 2 for both icon arguments, first column mode 0 and sub-item
    // mode -1. No value is matched, and PK is the tag field.
    FillListViewPage(lv, rs, 76, 80, 2, 2, 0, -1, QString(), QString(), 0, QStringLiteral("PK"));
    ASSERT_EQ(lv.ListItems().Count(), 5);
    const ui::ListItem* first = lv.ListItems().Item(1);
    EXPECT_EQ(row(first, 3), (QStringList{"S0076", "line one line two", ""}));
    // The tag joins the PK value and the record number with *~~~~~*: here 176 and 76.
    EXPECT_EQ(first->Tag(), QStringLiteral("176*~~~~~*76"));
    EXPECT_EQ(first->SmallIcon(), 2);
    EXPECT_EQ(first->Icon(), 2);
    EXPECT_EQ(lv.ListItems().Item(5)->Tag(), QStringLiteral("180*~~~~~*80"));

    // The other modes: the position first, sub-items one field on, an icon by value,
    // a tag of the record number alone; a missing field leaves its cell empty.
    struct Case {
        int firstColMode, subItemMode;
        QStringList cells;
    };
    const Case cases[] = {
        {-1, -1, {"2", "S0002", "line one line two"}},
        {0, 0, {"S0002", "102", ""}},
    };
    for (const Case& c : cases) {
        // Fills records 2 to 3; the row whose StatusName equals S0003 gets icon 9. With no tag
        // field, the tag is the record number alone.
        FillListViewPage(lv, rs, 2, 3, 3, 2, c.firstColMode, c.subItemMode, QStringLiteral("StatusName"),
                         QStringLiteral("S0003"), 9, QString());
        // Each fill replaces the items of the call before, leaving 2 rather than 7.
        ASSERT_EQ(lv.ListItems().Count(), 2);
        EXPECT_EQ(row(lv.ListItems().Item(1), 3), c.cells);
        EXPECT_EQ(lv.ListItems().Item(1)->Tag(), QStringLiteral("2"));
        // Of the two icon arguments, 3 and 2, the second gives the small icon.
        EXPECT_EQ(lv.ListItems().Item(1)->SmallIcon(), 2);
        EXPECT_EQ(lv.ListItems().Item(2)->SmallIcon(), 9);
    }

    rs.Open(QStringLiteral("SELECT PK FROM tbl_IC_Status WHERE PK = 0"), CN);
    // An empty result with the range 0 to 0 adds no items.
    FillListViewPage(lv, rs, 0, 0, 2, 2, 0, -1, QString(), QString(), 0, QStringLiteral("PK"));
    EXPECT_EQ(lv.ListItems().Count(), 0);
}

TEST_F(ListFillTest, FillsEveryRowWithTheKeyAsTag) {
    addStatuses(3);
    CN.Execute(QStringLiteral("UPDATE tbl_IC_Status SET StatusName = NULL WHERE PK = 102"));
    db::Recordset rs = open(QStringLiteral("SELECT StatusName, PK FROM tbl_IC_Status ORDER BY PK"));
    rs.MoveLast(); // the fill starts from the first record whatever the current one
    ui::ListView lv;
    // Null is the second row's StatusName. Here the tag is the PK alone, with no record number
    // joined.
    FillListViewAll(lv, rs, 2, 2, 0, -1, QStringLiteral("PK"));
    ASSERT_EQ(lv.ListItems().Count(), 3);
    EXPECT_EQ(row(lv.ListItems().Item(2), 2), (QStringList{"", "102"})); // Null shows empty
    EXPECT_EQ(lv.ListItems().Item(3)->Tag(), QStringLiteral("103"));
}

TEST_F(ListFillTest, ListsAnyRecordsetWithItsFieldNames) {
    CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Customer (PK, Name, Discount) VALUES (5, 'Five', 2.5)"));
    CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Customer (PK, Name) VALUES (-5, NULL)"));
    ui::ListView lv;
    // An empty result still makes one header per field, 2000 wide and named after the field, and
    // leaves the list disabled.
    db::Recordset rs = open(QStringLiteral("SELECT PK, Name, Discount FROM tbl_AR_Customer WHERE PK = 0"));
    EXPECT_TRUE(FillListViewFromRecordset(rs, lv));
    ASSERT_EQ(lv.ColumnHeaders().Count(), 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(lv.ColumnHeaders().Item(i)->Width(), 2000);
    EXPECT_EQ(lv.ColumnHeaders().Item(2)->Text(), QStringLiteral("Name"));
    EXPECT_FALSE(lv.isEnabled());

    rs.Open(QStringLiteral("SELECT PK, Name, Discount FROM tbl_AR_Customer ORDER BY PK DESC"), CN);
    EXPECT_TRUE(FillListViewFromRecordset(rs, lv));
    EXPECT_TRUE(lv.isEnabled());
    ASSERT_EQ(lv.ListItems().Count(), 2);
    // Numbers come as written, with a leading space for a non-negative value (" 5" against "-5"),
    // and 2.5 is not padded to two decimals as FieldText pads it. Null fields give empty cells.
    EXPECT_EQ(row(lv.ListItems().Item(1), 3), (QStringList{" 5", "Five", "2.5"}));
    EXPECT_EQ(row(lv.ListItems().Item(2), 3), (QStringList{"-5", "", ""}));

    rs.Open(QStringLiteral("SELECT Name, PK FROM tbl_AR_Customer ORDER BY PK"), CN);
    EXPECT_TRUE(FillListViewFromRecordset(rs, lv)); // a Null first field fills an empty cell
    EXPECT_EQ(row(lv.ListItems().Item(1), 2), (QStringList{"", "-5"}));
    EXPECT_EQ(row(lv.ListItems().Item(2), 2), (QStringList{"Five", "5"}));

    rs.Close();
    prompts().answerMsg(vb::vbOK);
    // On a closed recordset the fill returns false and shows one exclamation message naming the
    // closed-object error; its OK answer was queued beforehand.
    EXPECT_FALSE(FillListViewFromRecordset(rs, lv));
    ASSERT_EQ(prompts().messages().size(), 1);
    EXPECT_TRUE(prompts().messages().at(0).startsWith(
        QStringLiteral("An error has occurred! \r\n\r\n%1: ").arg(db::kObjectClosed)));
    EXPECT_EQ(prompts().shown().back().style, vb::vbExclamation);
}
