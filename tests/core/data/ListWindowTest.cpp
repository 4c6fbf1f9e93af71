// The list-window base on the status table: paging, the selection line, sorting,
// filters and reloads with their failures, the verbs and their messages, and what the
// main window is told.
#include "tests/support/FileSizeLimit.h"
#include "tests/support/MainDatabaseTest.h"

#include "core/data/ListWindow.h"
#include "core/data/frmSearch.h"
#include "core/model/CurrentUser.h"
#include "platform/db/Transaction.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbInput.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <functional>

using test::MainDatabaseTest;

namespace {

// The main window as the list sees it: records every call.
class FakeHost final : public ui::IMdiHost {
public:
    // Each call is logged as text in the form Name(arguments), so a test can compare the whole
    // sequence of calls the window made with one list.
    void ShowTBButton(const QString& mask, bool all) override {
        log << "Show(" + mask + "," + flag(all) + ")";
    }
    void HideTBButton(const QString& mask, bool all) override {
        log << "Hide(" + mask + "," + flag(all) + ")";
    }
    void AddToWin(const QString& caption, const QString& name) override {
        log << "AddToWin(" + caption + "," + name + ")";
    }
    void RemToWin(const QString& caption) override { log << "RemToWin(" + caption + ")"; }
    void SelectOpenForm(const QString& name) override { log << "Select(" + name + ")"; }
    // These calls are neither logged nor acted on; ShowModalForm always reports 0.
    void ShowChild(QWidget*) override {}
    int ShowModalForm(const QString&, const std::function<void(QWidget&)>&) override { return 0; }
    void UpdateInfoMsg() override { log << QStringLiteral("UpdateInfoMsg"); }
    void SetStatusPanel(int, const QString&) override {}
    // No toolbar is returned, so only the logged show and hide calls record what happens to the
    // verbs.
    ui::KeyedToolBar* ToolBar() override { return nullptr; }
    // The list gets the fixture's own menu, so a test can check whether a right click showed it.
    QMenu* ActionMenu() override { return &menu; }

    // Spells the flag out, so a log entry reads like "Show(fftftft,false)".
    static QString flag(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

    QStringList log;
    QMenu menu;
};

// A list of statuses with a recorded editor.
class StatusList : public ListWindow {
public:
    // Form_Load runs in the constructor, so each list reads its records and shows its first page
    // as soon as it is built. A statement that fails therefore reports its error during
    // construction.
    explicit StatusList(ListConfig config) : ListWindow(config) { Form_Load(); }
    // The base setup shared by the tests, which copy it and change single fields such as where,
    // pageSize, name or title.
    static ListConfig config() {
        ListConfig s;
        s.name = QStringLiteral("frmStatus"); // its caption and verbs come from the catalogue
        // PK is fetched but is not one of the columns below; the tests find it at the start of
        // each item's tag instead.
        s.fields = QStringLiteral("StatusName,Description,PK");
        s.tables = QStringLiteral("tbl_IC_Status");
        s.sortOrder = QStringLiteral("PK ASC");
        s.columns = {{QStringLiteral("StatusName"), 2000}, {QStringLiteral("Description"), 3000}};
        s.table = QStringLiteral("tbl_IC_Status");
        return s;
    }
    using ListWindow::FilterWithinBase;
    // Each OpenEditor call is recorded as "state/pk", for example "1/1002" for an edit of PK 1002,
    // and "0/0" for New as the tests expect.
    QStringList editors;
    // If set, runs while the editor is open, so a test can change the table before the list
    // refreshes.
    std::function<void()> duringEditor;

protected:
    void OpenEditor(int state, int pk) override {
        editors << QStringLiteral("%1/%2").arg(state).arg(pk);
        if (duringEditor)
            duringEditor();
    }
};

struct ListWindowTest : MainDatabaseTest {
    // Registers the recording host before any window is built, so every call a window makes
    // reaches its log.
    void SetUp() override {
        MainDatabaseTest::SetUp();
        ui::SetMdiHost(&host);
        // Delete needs Admin rights, so the rights check passes unless a test lowers the level.
        CurrentUser.Level = QStringLiteral("Admin"); // the session before any log-in
    }
    void TearDown() override {
        // The host is a member of the fixture, so it is unregistered before the fixture goes away.
        ui::SetMdiHost(nullptr);
        MainDatabaseTest::TearDown();
    }
    // Statuses PK 1001.. named "Status 0001"..
    static void addStatuses(int n, int from = 1) {
        // from lets calls add to earlier rows: addStatuses(770, 231) adds PK 1231..2000, named
        // Status 0231..Status 1000, and the whole batch is committed at once.
        db::Transaction tx(CN);
        for (int i = from; i < from + n; ++i)
            CN.Execute(
                QStringLiteral("INSERT INTO tbl_IC_Status (PK, StatusName, Description) VALUES (?,?,?)"),
                {1000 + i, QStringLiteral("Status %1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("d")});
        tx.Commit();
    }
    // The text of each item's first column, in list order; ListItems is counted from 1.
    static QStringList names(const ListWindow& w) {
        QStringList out;
        for (int i = 1; i <= w.lvList->ListItems().Count(); ++i)
            out << w.lvList->ListItems().Item(i)->Text();
        return out;
    }
    // Four characters, one for each of First, Previous, Next and Last: "0011" means only Next and
    // Last are enabled.
    static QString buttons(const ListWindow& w) {
        QString s;
        for (const QToolButton* b : {w.btnFirst, w.btnPrev, w.btnNext, w.btnLast})
            s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    // Sets the selection and then fires the click handler, as a user's click would, so the
    // selection line is updated.
    static void select(ListWindow& w, int row) {
        w.lvList->SetSelectedItem(w.lvList->ListItems().Item(row));
        w.lvList_Click();
    }

    FakeHost host;
};

// The exact text the list shows for a record that another user has removed.
const QString kRemoved =
    QStringLiteral("This record has been removed by other user.Click 'OK' button to refresh the records.");
const QString kConfirm = QStringLiteral(
    "Are you sure you want to delete the selected record?\r\n\r\nWARNING: You cannot undo this operation.");

} // namespace

// The default page is 75 rows. For example, 230 rows with Next pressed twice shows page 3: rows
// 151..225, with every button enabled.
TEST_F(ListWindowTest, PagesThroughTheRecords) {
    struct Case {
        int rows;
        int clicks; // presses of Next (or Last when negative)
        const char* info;
        const char* buttons; // First, Previous, Next, Last enabled
        int shown;
        const char* selected;
    };
    const Case cases[] = {
        {0, 0, "Record 0 - 0 of 0", "0000", 0, "Selected Record: NONE"},
        {75, 0, "Record 1 - 75 of 75", "0000", 75, "Selected Record: 1"},
        {76, 0, "Record 1 - 75 of 76", "0011", 75, "Selected Record: 1"},
        {76, 1, "Record 76 - 76 of 76", "1100", 1, "Selected Record: 76"},
        {150, -1, "Record 76 - 150 of 150", "1100", 75, "Selected Record: 76"},
        {230, 2, "Record 151 - 225 of 230", "1111", 75, "Selected Record: 151"},
        {230, -1, "Record 226 - 230 of 230", "1100", 5, "Selected Record: 226"},
    };
    // The cases go up in row count, so each one inserts only the rows it adds to the ones before
    // it.
    int stored = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        addStatuses(c.rows - stored, stored + 1);
        stored = c.rows;
        StatusList list(StatusList::config());
        QCoreApplication::processEvents(); // the count that follows a full first page
        for (int i = 0; i < c.clicks; ++i)
            list.btnNext->click();
        // A negative count stands for one press of Last.
        if (c.clicks < 0)
            list.btnLast->click();
        EXPECT_EQ(list.lblPageInfo->text(), QString::fromLatin1(c.info));
        EXPECT_EQ(buttons(list), QString::fromLatin1(c.buttons));
        EXPECT_EQ(list.lvList->ListItems().Count(), c.shown);
        EXPECT_EQ(list.lblCurrentRecord->text(), QString::fromLatin1(c.selected));
    }
    // Back again from the last page of 230.
    StatusList list(StatusList::config());
    list.btnLast->click();
    list.btnPrev->click();
    EXPECT_EQ(list.lblPageInfo->text(), QStringLiteral("Record 151 - 225 of 230"));
    list.btnFirst->click();
    EXPECT_EQ(list.lblPageInfo->text(), QStringLiteral("Record 1 - 75 of 230"));
    // The tooltips are checked as the window sets them, whatever the page size.
    EXPECT_EQ(list.btnFirst->toolTip(), QStringLiteral("First 250"));
    EXPECT_EQ(list.btnLast->toolTip(), QStringLiteral("Last 250"));
    EXPECT_EQ(list.minimumSize(), ui::TwipsToPixels(QSize(9195, 4500)));

    ListConfig big = StatusList::config();
    // With pages of 200, page 3 of 1000 holds records 401..600. Its first item's tag starts with
    // the PK (1401) and ends with the record's number (401).
    big.pageSize = 200;
    addStatuses(770, 231); // 1000 records: five pages of 200
    StatusList pages(big);
    pages.ShowPage(3);
    EXPECT_EQ(pages.lblPageInfo->text(), QStringLiteral("Record 401 - 600 of 1000"));
    EXPECT_EQ(buttons(pages), QStringLiteral("1111"));
    EXPECT_EQ(pages.lvList->ListItems().Item(1)->Tag(), QStringLiteral("1401*~~~~~*401"));
}

TEST_F(ListWindowTest, ReadsOnlyThePageItShows) {
    addStatuses(230);
    StatusList list(StatusList::config());
    // Only the page being shown is read: 75 rows of 230, then the 5 rows of the last page.
    EXPECT_EQ(list.Records().RecordCount(), 75);
    list.btnLast->click();
    EXPECT_EQ(list.Records().RecordCount(), 5);
    EXPECT_EQ(names(list).first(), QStringLiteral("Status 0226"));
    EXPECT_EQ(list.lvList->ListItems().Item(1)->Tag(), QStringLiteral("1226*~~~~~*226"));

    // A grouped statement counts its groups, and its sort holds across pages.
    ListConfig grouped = StatusList::config();
    // Naming the count PK gives each grouped row the PK its tag needs.
    grouped.fields = QStringLiteral("Description, COUNT(*) AS PK");
    grouped.groupBy = QStringLiteral("Description");
    grouped.sortOrder = QStringLiteral("Description DESC");
    grouped.pageSize = 2;
    // Splits the 230 rows into three descriptions, d0, d1 and d2, so the count is 3 groups, not
    // 230 rows. The d0 group holds PKs 1002..1230 in steps of 3, which is 77 rows, so its tag
    // reads 77 and then its position, 3.
    CN.Execute(QStringLiteral("UPDATE tbl_IC_Status SET Description = 'd' || (PK % 3)"));
    StatusList groups(grouped);
    QCoreApplication::processEvents();
    EXPECT_EQ(groups.lblPageInfo->text(), QStringLiteral("Record 1 - 2 of 3"));
    EXPECT_EQ(names(groups), (QStringList{"d2", "d1"}));
    groups.btnNext->click();
    EXPECT_EQ(names(groups), QStringList{"d0"});
    EXPECT_EQ(groups.lvList->ListItems().Item(1)->Tag(), QStringLiteral("77*~~~~~*3"));
}

// A long list shows its first page before it counts its rows: the count follows once the
// window's events run, or at once when a page move needs it. A short page is its own count.
TEST_F(ListWindowTest, ShowsTheFirstPageBeforeItCountsTheRows) {
    addStatuses(230);
    struct Case {
        const char* name;
        const char* where;
        std::function<void(StatusList&)> then; // before the window's events run; null: nothing
        const char* before;                    // page info before the events run
        const char* buttons;                   // before the events run
        const char* after;                     // page info afterwards
    };
    // "of ..." means the count is still pending. While it is pending, Next and Last stay enabled,
    // even when exactly 75 rows exist and no second page follows.
    const Case cases[] = {
        {"a full first page", "", nullptr, "Record 1 - 75 of ...", "0011", "Record 1 - 75 of 230"},
        {"exactly one page", "PK <= 1075", nullptr, "Record 1 - 75 of ...", "0011", "Record 1 - 75 of 75"},
        {"a short page is counted", "PK <= 1005", nullptr, "Record 1 - 5 of 5", "0000", "Record 1 - 5 of 5"},
        {"Last counts first", "", [](StatusList& l) { l.btnLast->click(); }, "Record 226 - 230 of 230",
         "1100", "Record 226 - 230 of 230"},
        {"Next counts first", "PK <= 1075", [](StatusList& l) { l.btnNext->click(); }, "Record 1 - 75 of 75",
         "0000", "Record 1 - 75 of 75"},
        // The count of a statement replaced before it came is not shown for the new one.
        {"a search before the count", "", [](StatusList& l) { l.FilterRecord(QStringLiteral("PK > 1225")); },
         "Record 1 - 5 of 5", "0000", "Record 1 - 5 of 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListConfig config = StatusList::config();
        config.where = QString::fromLatin1(c.where);
        StatusList list(config);
        // The list shows the rows it has read, never more than one page.
        EXPECT_EQ(list.lvList->ListItems().Count(), std::min(list.Records().RecordCount(), 75LL));
        if (c.then)
            c.then(list);
        EXPECT_EQ(list.lblPageInfo->text(), QString::fromLatin1(c.before));
        EXPECT_EQ(buttons(list), QString::fromLatin1(c.buttons));
        // Lets the deferred count arrive and replace the pending page info.
        QCoreApplication::processEvents();
        EXPECT_EQ(list.lblPageInfo->text(), QString::fromLatin1(c.after));
    }
}

TEST_F(ListWindowTest, TheSelectionLineFollowsClicksAndArrowKeys) {
    addStatuses(100);
    StatusList list(StatusList::config());
    // On page 2, row 3 is record 78, since the page begins at record 76.
    list.btnNext->click();
    select(list, 3);
    EXPECT_EQ(list.lblCurrentRecord->text(), QStringLiteral("Selected Record: 78"));
    list.lvList->SetSelectedItem(list.lvList->ListItems().Item(4));
    // The selection moved to row 4, but the line still reads 78 because Home does not refresh it.
    list.lvList_KeyUp(vb::vbKeyHome, 0); // no other key refreshes it
    EXPECT_EQ(list.lblCurrentRecord->text(), QStringLiteral("Selected Record: 78"));
    for (int key : {vb::vbKeyUp, vb::vbKeyDown, vb::vbKeyPageUp, vb::vbKeyPageDown}) {
        // The key code less 30 picks a different row for each key, so the line must read 75 plus
        // that row.
        list.lvList->SetSelectedItem(list.lvList->ListItems().Item(key - 30));
        list.lvList_KeyUp(key, 0);
        EXPECT_EQ(list.lblCurrentRecord->text(), QStringLiteral("Selected Record: %1").arg(75 + key - 30));
    }
}

TEST_F(ListWindowTest, HeaderClicksToggleTheSortOfTheRowsShown) {
    CN.Execute(QStringLiteral("INSERT INTO tbl_IC_Status (PK, StatusName, Description) VALUES "
                              "(1, 'b', 'z'), (2, 'a', 'x'), (3, 'c', 'y')"));
    StatusList list(StatusList::config());
    // Rows come in PK order at first, as the sort order in the setup says.
    ASSERT_EQ(names(list), (QStringList{"b", "a", "c"}));
    ui::ColumnHeader* first = list.lvList->ColumnHeaders().Item(1);
    ui::ColumnHeader* second = list.lvList->ColumnHeaders().Item(2);
    // The first header starts as the sorted column, so its first click flips the order.
    const std::pair<ui::ColumnHeader*, QStringList> clicks[] = {
        {first, {"c", "b", "a"}},  {first, {"a", "b", "c"}},  {first, {"c", "b", "a"}},
        {second, {"a", "c", "b"}}, {second, {"b", "c", "a"}}, {second, {"a", "c", "b"}},
    };
    for (const auto& [header, order] : clicks) {
        list.lvList_ColumnClick(header);
        EXPECT_EQ(names(list), order);
    }
    // The sort from the last header click still holds after a reload.
    list.RefreshRecords(); // the sort stays in force over reloads
    EXPECT_EQ(names(list), (QStringList{"a", "c", "b"}));
}

TEST_F(ListWindowTest, FilterReplacesTheBaseConditionAndRefreshRestoresIt) {
    addStatuses(100);
    ListConfig config = StatusList::config();
    // PK 1091..1100.
    config.where = QStringLiteral("PK > 1090"); // ten records
    StatusList list(config);
    EXPECT_EQ(list.lblPageInfo->text(), QStringLiteral("Record 1 - 10 of 10"));
    // The matches all lie below 1090, so they can only show because the search replaces the base
    // condition instead of adding to it.
    list.FilterRecord(QStringLiteral("[StatusName] LIKE '%00_0%'")); // 0010 .. 0090, all below 1090
    EXPECT_EQ(list.lblPageInfo->text(), QStringLiteral("Record 1 - 9 of 9"));
    EXPECT_EQ(names(list).first(), QStringLiteral("Status 0010"));

    // The reload drops the search and brings back the base condition, so Status 0091 comes first
    // again.
    list.RefreshRecords();
    EXPECT_EQ(names(list).first(), QStringLiteral("Status 0091"));

    // Both start again from page 1.
    list.FilterRecord(QStringLiteral("PK > 0"));
    // Both a reload after Last and a new search after Next return to page 1.
    list.btnLast->click();
    list.RefreshRecords();
    EXPECT_EQ(list.lblPageInfo->text(), QStringLiteral("Record 1 - 10 of 10"));
    list.FilterRecord(QStringLiteral("PK > 0"));
    list.btnNext->click();
    list.FilterRecord(QStringLiteral("PK > 0"));
    QCoreApplication::processEvents();
    EXPECT_EQ(list.lblPageInfo->text(), QStringLiteral("Record 1 - 75 of 100"));
}

// A search within the window's own records: each side keeps its own precedence.
TEST_F(ListWindowTest, FilterWithinBaseAddsTheSearchToTheWindowsOwnCondition) {
    addStatuses(100);
    struct Case {
        const char* base;
        const char* search;
        int rows;
    };
    // Each side is wrapped on its own. "PK > 1090" with "PK = 1095 OR PK = 1001" must give 1 row;
    // PK 1001 would join it if the OR bound looser than the AND. Likewise "PK < 1003 OR PK > 1098"
    // without 1001 leaves 1002, 1099 and 1100.
    const Case cases[] = {
        {"PK > 1090", "", 10},
        {"", "[StatusName] LIKE '%009%'", 11}, // 0009, 0090 .. 0099
        {"PK > 1090", "[StatusName] LIKE '%009%'", 9},
        {"PK > 1090", "PK = 1095 OR PK = 1001", 1},
        {"PK < 1003 OR PK > 1098", "PK <> 1001", 3},
        {"", "", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " / " + c.search);
        ListConfig config = StatusList::config();
        config.where = QString::fromLatin1(c.base);
        StatusList list(config);
        list.FilterWithinBase(QString::fromLatin1(c.search));
        QCoreApplication::processEvents();
        // An empty result reads "Record 0 - 0 of 0", and the last row shown is capped at the page
        // size of 75.
        EXPECT_EQ(
            list.lblPageInfo->text(),
            QStringLiteral("Record %1 - %2 of %3").arg(c.rows ? 1 : 0).arg(std::min(c.rows, 75)).arg(c.rows));
        list.RefreshRecords(); // the window's own condition alone again
        // After a reload the parser holds the window's own condition again, with the search gone.
        EXPECT_EQ(list.Parser().wCondition, config.where);
    }
}

// Caption, verbs and show mode are the catalogue's; the title label may differ.
TEST_F(ListWindowTest, TheCatalogueGivesTheCaptionVerbsAndShowMode) {
    ListConfig config = StatusList::config();
    config.name = QStringLiteral("frmNCustomer");
    // The double space is kept on the label but not in the caption, which comes from the catalogue
    // entry for the name.
    config.title = QStringLiteral("New Customer  Records");
    StatusList list(config);
    EXPECT_EQ(list.windowTitle(), QStringLiteral("New Customer Records"));
    EXPECT_EQ(list.lblTitle->text(), QStringLiteral("New Customer  Records"));
    EXPECT_EQ(list.Info().mask, QStringLiteral("fftftft"));
    EXPECT_EQ(list.Info().mode, ShowMode::Child);
    // On activation the main window is asked to show the verbs in the catalogue's mask.
    list.Form_Activate();
    EXPECT_TRUE(host.log.contains(QStringLiteral("Show(fftftft,false)")));

    // A name with no catalogue entry becomes the caption and gives an empty mask.
    config.name = QStringLiteral("frmNotCatalogued"); // goes by its name, with no verbs
    StatusList stray(config);
    EXPECT_EQ(stray.windowTitle(), QStringLiteral("frmNotCatalogued"));
    EXPECT_EQ(stray.Info().mask, QString());
}

TEST_F(ListWindowTest, AConditionThatCannotBeParsedShowsTheBaseListAgain) {
    addStatuses(3);
    StatusList list(StatusList::config());
    list.FilterRecord(QStringLiteral("[StatusName] = 'Status 0002'"));
    // The list is narrowed to one record before the bad condition arrives.
    ASSERT_EQ(list.lblPageInfo->text(), QStringLiteral("Record 1 - 1 of 1"));
    // Answers the box that the next call is expected to show.
    prompts().answerMsg(vb::vbOK);
    list.FilterRecord(QStringLiteral("StatusName = = 'x'"));
    EXPECT_EQ(prompts().messages(), QStringList{"Invalid search operation."});
    EXPECT_EQ(prompts().shown().back().style, vb::vbExclamation);
    // After the warning, all three base records are back, not the earlier one-record search.
    EXPECT_EQ(list.lblPageInfo->text(), QStringLiteral("Record 1 - 3 of 3"));
}

// A failing search is reported as it failed; it is never rewritten and run again. Taking
// the quotes out of this one would make the quoted value a clause of the statement.
TEST_F(ListWindowTest, ASearchTheDatabaseRefusesReportsItsError) {
    addStatuses(3);
    StatusList list(StatusList::config());
    prompts().answerMsg(vb::vbOK);
    list.FilterRecord(QStringLiteral("[PK] IN (SELECT PK FROM tbl_IC_Status LIMIT '1'' ')"));
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Application Error"));
    EXPECT_TRUE(prompts().shown()[0].prompt.contains(QStringLiteral("Occur In: ReloadRecords")));
    EXPECT_TRUE(prompts().shown()[0].prompt.contains(QStringLiteral("mismatch")));
    // Unlike a condition that cannot be parsed, this failure leaves the list empty instead of
    // bringing back the base list.
    EXPECT_EQ(list.lblPageInfo->text(), QStringLiteral("Record 0 - 0 of 0"));
}

TEST_F(ListWindowTest, AFailingStatementLeavesAnEmptyListThatStaysSafe) {
    addStatuses(3);
    ListConfig config = StatusList::config();
    // The base statement itself fails, so the error comes from the load run in the constructor.
    config.tables = QStringLiteral("tbl_NoSuchTable");
    prompts().answerMsg(vb::vbOK);
    StatusList list(config);
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown().back().title, QStringLiteral("Application Error"));
    EXPECT_TRUE(prompts().shown().back().prompt.contains(QStringLiteral("Occur In: Form_Load")));
    EXPECT_EQ(list.lblPageInfo->text(), QStringLiteral("Record 0 - 0 of 0"));
    EXPECT_EQ(buttons(list), QStringLiteral("0000"));
    EXPECT_EQ(list.lblCurrentRecord->text(), QStringLiteral("Selected Record: NONE"));

    // A search whose condition is refused falls back to the base statement once; that
    // failing too ends in the report instead of another try.
    prompts().answerMsg(vb::vbOK);
    list.FilterRecord(QStringLiteral("[StatusName] LIKE '%a%'"));
    EXPECT_TRUE(prompts().shown().back().prompt.contains(QStringLiteral("Occur In: ReloadRecords")));

    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbOK);
    // An unparsable condition brings a warning and then a reload of the base statement, which
    // fails here too; that is why two answers are queued.
    list.FilterRecord(QStringLiteral("a b c"));
    EXPECT_EQ(prompts().shown().at(prompts().shown().size() - 2).prompt,
              QStringLiteral("Invalid search operation."));
    EXPECT_EQ(prompts().shown().back().title, QStringLiteral("Application Error"));

    prompts().answerMsg(vb::vbOK); // "Edit" refreshes even an empty list, which fails again
    // Of these verbs only Edit shows a box; Print and Nonsense, Next on no pages, and a header
    // click on the empty list are expected to show none.
    for (const char* verb : {"Edit", "Print", "Nonsense"})
        list.CommandPass(QString::fromLatin1(verb));
    list.btnNext->click();
    list.lvList_ColumnClick(list.lvList->ColumnHeaders().Item(1));
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Delete"));
    // Delete on the empty list stops at its own message, and the page info stays empty.
    EXPECT_EQ(prompts().messages().last(), QStringLiteral("No record to delete."));
    EXPECT_EQ(list.lblPageInfo->text(), QStringLiteral("Record 0 - 0 of 0"));
}

TEST_F(ListWindowTest, DeleteAsksForAdminRightsAndConfirmation) {
    addStatuses(3);
    StatusList list(StatusList::config());
    select(list, 2);

    // With any level other than Admin the delete is refused before it asks for confirmation.
    CurrentUser.Level = QStringLiteral("Operator");
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().shown().back().prompt, QStringLiteral("Admin rights are needed to use this option."));
    EXPECT_EQ(prompts().shown().back().title, QStringLiteral("Access Denied"));
    EXPECT_EQ(prompts().shown().back().style, vb::vbCritical);

    CurrentUser.Level = QStringLiteral("Admin");
    // Answering No leaves all three rows in place.
    prompts().answerMsg(vb::vbNo);
    list.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().shown().back().prompt, kConfirm);
    EXPECT_EQ(prompts().shown().back().title, QStringLiteral("Confirm Record Delete"));
    EXPECT_EQ(prompts().shown().back().style, vb::vbCritical | vb::vbYesNo | vb::vbDefaultButton2);
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM tbl_IC_Status")), QStringList{"3"});

    host.log.clear();
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    // Yes deletes the selected row 2, PK 1002, reports success, reloads the list and tells the
    // main window once.
    list.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().shown().back().prompt, QStringLiteral("Record has been successfully deleted."));
    EXPECT_EQ(prompts().shown().back().title, QStringLiteral("Confirm"));
    EXPECT_EQ(prompts().shown().back().style, vb::vbInformation);
    EXPECT_EQ(column(QStringLiteral("SELECT PK FROM tbl_IC_Status ORDER BY PK")),
              (QStringList{"1001", "1003"}));
    EXPECT_EQ(list.lvList->ListItems().Count(), 2);
    EXPECT_EQ(host.log, QStringList{"UpdateInfoMsg"});
}

TEST_F(ListWindowTest, DeleteAndEditOfARemovedRecordRefreshTheList) {
    addStatuses(3);
    StatusList list(StatusList::config());
    for (const char* verb : {"Delete", "Edit"}) {
        SCOPED_TRACE(verb);
        select(list, 1);
        // The record is removed behind the list's back. The first four characters of the tag are
        // the PK, since every PK here has four digits.
        CN.Execute(QStringLiteral("DELETE FROM tbl_IC_Status WHERE PK = ?"),
                   {list.lvList->ListItems().Item(1)->Tag().left(4)});
        host.log.clear();
        prompts().answerMsg(vb::vbOK);
        // Neither verb opens the editor. Only Delete also tells the main window; both reload the
        // list, so the next pass finds the next record.
        list.CommandPass(QString::fromLatin1(verb));
        EXPECT_EQ(prompts().shown().back().prompt, kRemoved);
        EXPECT_EQ(prompts().shown().back().style, vb::vbExclamation);
        EXPECT_TRUE(list.editors.isEmpty());
        EXPECT_EQ(host.log, QString::fromLatin1(verb) == QLatin1String("Delete")
                                ? QStringList{"UpdateInfoMsg"}
                                : QStringList{});
    }
    // Status 0001 went in the Delete pass and Status 0002 in the Edit pass.
    EXPECT_EQ(names(list), QStringList{"Status 0003"});
}

TEST_F(ListWindowTest, ADeleteRefusedByARelatedRecordSaysWhy) {
    addStatuses(1);
    // A job that refers to status 1001, so deleting that status breaks the reference.
    CN.Execute(QStringLiteral("CREATE TABLE tbl_Job (PK INTEGER PRIMARY KEY, StatusFK INTEGER REFERENCES "
                              "tbl_IC_Status(PK))"));
    CN.Execute(QStringLiteral("INSERT INTO tbl_Job VALUES (1, 1001)"));
    StatusList list(StatusList::config());
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Delete"));
    const test::ShownPrompt& box = prompts().shown().back();
    EXPECT_EQ(box.title, QStringLiteral("Delete Operation Failed!"));
    EXPECT_EQ(box.style, vb::vbOKOnly);
    EXPECT_TRUE(box.prompt.startsWith(QStringLiteral(
        "You cannot delete this record because it was used by other records! If you want to delete "
        "this record\r\nyou will first have to delete or change the records that currenly used this "
        "record as shown bellow.\r\n\r\n")));
    // The database's own error text follows the explanation.
    EXPECT_TRUE(box.prompt.contains(QStringLiteral("FOREIGN KEY")));
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM tbl_IC_Status")), QStringList{"1"});
}

// A delete the disk cannot take is no refusal: its reason is shown as a failed save's is, and
// never the "Delete Operation Failed!" box that blames records using the row.
TEST_F(ListWindowTest, ADeleteTheDiskCannotTakeNamesItsReason) {
    addStatuses(1);
    StatusList list(StatusList::config());
    // Moves pending writes into the main file and truncates the log, so the delete has to write
    // anew under the limit set below.
    CN.Execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    {
        // The limit lasts only for the delete; it is lifted before the checks read the database.
        // If it cannot be set, the test stops.
        const test::FileSizeLimit full(1);
        ASSERT_TRUE(full.active());
        list.CommandPass(QStringLiteral("Delete"));
    }
    // The two boxes are the confirmation and the error.
    ASSERT_EQ(prompts().shown().size(), 2u);
    const test::ShownPrompt& box = prompts().shown().back();
    EXPECT_EQ(box.title, QStringLiteral("Application Error"));
    EXPECT_TRUE(box.prompt.contains(QStringLiteral("Occur In: CommandPass"))) << box.prompt.toStdString();
    EXPECT_TRUE(box.prompt.contains(QStringLiteral("disk"))) << box.prompt.toStdString();
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM tbl_IC_Status")), QStringList{"1"});
}

TEST_F(ListWindowTest, NewAndEditOpenTheEditorAndRefresh) {
    addStatuses(2);
    StatusList list(StatusList::config());
    // Adds a third status while the editor is open, so the count of 3 proves the list reloaded
    // after New.
    list.duringEditor = [] { addStatuses(1, 3); };
    list.CommandPass(QStringLiteral("New"));
    EXPECT_EQ(list.lvList->ListItems().Count(), 3);
    list.duringEditor = {};
    select(list, 2);
    list.CommandPass(QStringLiteral("Edit"));
    // By default a double click does nothing, and an unknown verb opens no editor either, so the
    // log holds only New and the edit of row 2.
    list.lvList_DblClick(); // only windows that say so edit on a double click
    list.CommandPass(QStringLiteral("Nonsense"));
    EXPECT_EQ(list.editors, (QStringList{"0/0", "1/1002"}));

    ListConfig config = StatusList::config();
    config.editOnDoubleClick = true;
    // With the option on, a double click edits the selected row, here PK 1001.
    StatusList clickable(config);
    select(clickable, 1);
    clickable.lvList_DblClick();
    EXPECT_EQ(clickable.editors, QStringList{"1/1001"});
}

TEST_F(ListWindowTest, SearchFiltersThroughTheSearchDialog) {
    CN.Execute(
        QStringLiteral("INSERT INTO tbl_IC_Status (PK, StatusName) VALUES (1, 'O''Brien'), (2, 'Brien')"));
    StatusList list(StatusList::config());
    // Stands in for the user in the modal search dialog: it picks the second operation on the
    // first line, types the value and presses OK.
    ui::PushModalHandler([](QDialog& d) {
        auto& search = dynamic_cast<frmSearch&>(d);
        // The dialog offers the two listed columns.
        EXPECT_EQ(search.cmbFields->count(), 2);
        search.cmbOperation[0]->setCurrentIndex(1);
        search.txtFilter[0]->setText(QStringLiteral("O'Brien"));
        search.cmdOk_Click();
        return search.result();
    });
    list.CommandPass(QStringLiteral("Search"));
    EXPECT_EQ(names(list), QStringList{"O'Brien"});
    // The second operation gives an equality test on the first column.
    EXPECT_EQ(list.Parser().wCondition, QStringLiteral("[StatusName] = 'O''Brien'"));
    // Refresh drops the search and shows both rows again.
    list.CommandPass(QStringLiteral("Refresh"));
    EXPECT_EQ(names(list).size(), 2);
}

TEST_F(ListWindowTest, TellsTheMainWindowAboutItself) {
    {
        StatusList list(StatusList::config());
        list.Form_Activate();
        list.Form_Deactivate();
        list.lvList_MouseUp(vb::vbLeftButton, 0, 0, 0);
        EXPECT_FALSE(host.menu.isVisible());
        // Only a right click shows the main window's action menu.
        list.lvList_MouseUp(vb::vbRightButton, 0, 0, 0);
        EXPECT_TRUE(host.menu.isVisible());
        host.menu.hide();
        list.CommandPass(QStringLiteral("Close"));
    }
    // The window is added to the main window's list when it loads. Activation selects it and shows
    // its verbs; deactivation hides the verbs; closing removes the window and hides them once
    // more.
    EXPECT_EQ(host.log,
              (QStringList{"AddToWin(Status List,frmStatus)", "Select(frmStatus)", "Show(tttttft,false)",
                           "Hide(,true)", "RemToWin(Status List)", "Hide(,true)"}));
}
