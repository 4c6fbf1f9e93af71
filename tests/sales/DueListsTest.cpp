// The due-cheque and due-fitting lists: what falls due, ticking and clearing, searching,
// and the toolbar's tick commands while one of them is active.
#include "tests/sales/SalesFixture.h"

#include "core/data/modFunction.h"
#include "platform/db/Transaction.h"
#include "platform/ui/KeyedToolBar.h"
#include "sales/frmDueChecks.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <memory>

namespace {

// A fixed today, given to both lists' constructors, so what counts as due does not depend on the
// clock.
const QDate kToday(2026, 3, 15);
// Compared whole with the shown prompt, so every character, including the \r\n breaks, must match.
const QString kQuestion = QStringLiteral("Are you sure that you want to clear all the checked records in the "
                                         "list?\r\n\r\nNOTE: This will clear the all "
                                         "the checked records in the list from the due checks.");
const QString kCleared = QStringLiteral("Record has been successfully cleared");

// One parameter of the suite: the table a list reads and a factory that builds that list for
// kToday.
struct Kind {
    const char* table;
    std::function<frmDueChecks*()> make;
};

class DueListTest : public test::SalesFixture, public ::testing::WithParamInterface<Kind> {
protected:
    QString table() const { return QString::fromLatin1(GetParam().table); }
    // Any list opened earlier is destroyed by the reset; the fixture keeps ownership and the
    // caller gets a reference that lasts until the next open or the test's end.
    frmDueChecks& open() {
        m_list.reset(GetParam().make());
        return *m_list;
    }
    // The due text goes in as given, with or without a time; van and cleared default to V1 and N.
    void add(int pk, const QString& due, const QString& cleared = QStringLiteral("N"),
             const QString& van = QStringLiteral("V1")) {
        CN.Execute(
            QStringLiteral("INSERT INTO %1 (PK, CheckNo, DateDue, Cleared, VanName) VALUES (?,?,?,?,?)")
                .arg(table()),
            {pk, QStringLiteral("C%1").arg(pk), due, cleared, van});
    }
    // Rows due yesterday, earlier today, later today, tomorrow, and one cleared.
    void addDayRows() {
        add(1, QStringLiteral("2026-03-14 00:00:00"));
        add(2, QStringLiteral("2026-03-15 00:00:00"));
        add(3, QStringLiteral("2026-03-15 16:30:00"));
        add(4, QStringLiteral("2026-03-16 00:00:00"));
        add(5, QStringLiteral("2026-03-13 00:00:00"), QStringLiteral("Y"));
    }
    static QStringList checkNos(const frmDueChecks& list) {
        QStringList out;
        for (int i = 1; i <= list.lvList->ListItems().Count(); ++i)
            out << list.lvList->ListItems().Item(i)->Text();
        return out;
    }
    QStringList cleared() const {
        return column(QStringLiteral("SELECT PK FROM %1 WHERE Cleared = 'Y' ORDER BY PK").arg(table()));
    }
    static void tick(frmDueChecks& list, std::initializer_list<int> rows) {
        for (int row : rows)
            list.lvList->ListItems().Item(row)->SetChecked(true);
    }

    std::unique_ptr<frmDueChecks> m_list;
};

} // namespace

// Of the day rows, C4 (tomorrow) and C5 (cleared) are left out, and C3 at 16:30 today comes before
// C2 at midnight, so the list runs latest due first.
TEST_P(DueListTest, ShowsWhatIsDueByTodayAndNotClearedLatestFirst) {
    addDayRows();
    frmDueChecks& list = open();
    EXPECT_EQ(checkNos(list), (QStringList{"C3", "C2", "C1"}));
    EXPECT_TRUE(list.lvList->Checkboxes());
    EXPECT_EQ(list.lvList->ColumnHeaders().Count(), 9);
    EXPECT_EQ(list.lvList->ColumnHeaders().Item(9)->Text(), "Van");
    EXPECT_EQ(list.lvList->ListItems().Item(1)->SubItems(8), "V1");
    EXPECT_EQ(TagKey(list.lvList->ListItems().Item(1)->Tag()), "3");
}

TEST_P(DueListTest, ClearMarksOnlyTheTickedRowsAfterYes) {
    // Keys 1 to 5 fall due on 2026-03-11 to 2026-03-15, all by today, so ticking rows 1, 3 and 5
    // of the list picks keys 5, 3 and 1.
    for (int pk = 1; pk <= 5; ++pk)
        add(pk, QStringLiteral("2026-03-1%1 00:00:00").arg(pk));
    frmDueChecks& list = open(); // C5, C4, C3, C2, C1
    tick(list, {1, 3, 5});

    // A No leaves everything as it was, after exactly one question with No as its default button.
    prompts().answerMsg(vb::vbNo);
    list.CommandPass(QStringLiteral("Delete"));
    EXPECT_TRUE(cleared().isEmpty());
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt, kQuestion);
    EXPECT_EQ(prompts().shown()[0].style, vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2);

    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Delete"));
    // After Yes and OK the ticked keys are cleared and drop out of the list, leaving C4 and C2.
    EXPECT_EQ(cleared(), (QStringList{"1", "3", "5"}));
    EXPECT_EQ(checkNos(list), (QStringList{"C4", "C2"}));
    EXPECT_EQ(prompts().shown().back().prompt, kCleared);
    EXPECT_EQ(prompts().shown().back().title, "Confirm");
}

TEST_P(DueListTest, CheckAllOnPageTwoTicksAndClearsOnlyThatPage) {
    {
        db::Transaction tx(CN);
        for (int pk = 1; pk <= 80; ++pk)
            add(pk, QDate(2025, 1, 1).addDays(pk).toString(Qt::ISODate) + QStringLiteral(" 00:00:00"));
        tx.Commit();
    }
    frmDueChecks& list = open();
    list.btnNext_Click();
    // A second page of five means the first page holds the other 75; latest first, page two holds
    // keys 1 to 5.
    ASSERT_EQ(list.lvList->ListItems().Count(), 5);
    list.CommandPass(QStringLiteral("New"));  // "Check All"
    list.CommandPass(QStringLiteral("Edit")); // "Uncheck All"
    // The third command ticks the page again after the untick, so the clear below works on all
    // five rows.
    list.CommandPass(QStringLiteral("New"));
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(cleared(), (QStringList{"1", "2", "3", "4", "5"})); // the earliest due, last in the list
    QCoreApplication::processEvents();                            // the count that follows a full first page
    EXPECT_EQ(list.lblPageInfo->text(), "Record 1 - 75 of 75");
}

// An empty list warns that nothing can be cleared; one unticked row still gets the question and
// the success message, yet nothing is marked.
TEST_P(DueListTest, ClearingWithNothingTickedStillReportsSuccessAndAnEmptyListHasNothingToClear) {
    frmDueChecks& list = open();
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().messages(), QStringList{"No record to clear."});
    EXPECT_EQ(prompts().shown()[0].style, vb::vbExclamation);

    add(1, QStringLiteral("2026-03-01"));
    list.CommandPass(QStringLiteral("Refresh"));
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().messages().mid(1), (QStringList{kQuestion, kCleared}));
    EXPECT_TRUE(cleared().isEmpty());
}

// Check All ticks both rows, then row 2 is deleted under the list; clearing marks only row 1, and
// the list ends empty because row 1 is now cleared and row 2 is gone.
TEST_P(DueListTest, ARowRemovedMeanwhileIsSkippedSilently) {
    add(1, QStringLiteral("2026-03-01"));
    add(2, QStringLiteral("2026-03-02"));
    frmDueChecks& list = open();
    list.CommandPass(QStringLiteral("New"));
    CN.Execute(QStringLiteral("DELETE FROM %1 WHERE PK = 2").arg(table()));
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(cleared(), QStringList{"1"});
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table())), QStringList{"1"});
    EXPECT_TRUE(checkNos(list).isEmpty());
}

// One row alone keeps its tick on a click; with two rows, clicks on a row tick and then untick it.
TEST_P(DueListTest, AClickTogglesTheTickOnlyWhenThePageHoldsMoreThanOneRow) {
    add(1, QStringLiteral("2026-03-01"));
    frmDueChecks& list = open();
    ui::ListItem* only = list.lvList->ListItems().Item(1);
    list.lvList_ItemClick(only);
    EXPECT_FALSE(only->Checked());

    add(2, QStringLiteral("2026-03-02"));
    list.CommandPass(QStringLiteral("Refresh"));
    ui::ListItem* first = list.lvList->ListItems().Item(1);
    list.lvList_ItemClick(first);
    EXPECT_TRUE(first->Checked());
    list.lvList_ItemClick(first);
    EXPECT_FALSE(first->Checked());
}

// The filter shows every V1 row in latest-due order, C5 being the oldest; Refresh returns to the
// due rows of any van, so C6 on V2 appears and C4 and C5 go.
TEST_P(DueListTest, ASearchReplacesTheDueConditionAndRefreshBringsItBack) {
    addDayRows();
    add(6, QStringLiteral("2026-03-01"), QStringLiteral("N"), QStringLiteral("V2"));
    frmDueChecks& list = open();
    list.FilterRecord(QStringLiteral("[Van] = 'V1'"));
    EXPECT_EQ(checkNos(list), (QStringList{"C4", "C3", "C2", "C1", "C5"})); // tomorrow's and the cleared too
    list.CommandPass(QStringLiteral("Refresh"));
    EXPECT_EQ(checkNos(list), (QStringList{"C3", "C2", "C1", "C6"}));
}

TEST_P(DueListTest, PrintLeavesNoReportFileBehind) {
    frmDueChecks& list = open();
    list.CommandPass(QStringLiteral("Print"));
    EXPECT_FALSE(QFile::exists(rt::ResolvePath(QStringLiteral("rptCN.dsn"))));
}

INSTANTIATE_TEST_SUITE_P(Lists, DueListTest,
                         ::testing::Values(Kind{"tbl_AR_PDCManager", [] { return new frmDueChecks(kToday); }},
                                           Kind{"tbl_AR_FittingManager",
                                                [] { return new FrmDueFitting(kToday); }}),
                         [](const ::testing::TestParamInfo<Kind>& param) {
                             // Test names follow the order of the values: index 0 is the cheque
                             // list, 1 the fitting list.
                             return param.index == 0 ? std::string("Cheques") : std::string("Fittings");
                         });

namespace {

class DueListWindowTest : public test::SalesFixture {
protected:
    // Gives one letter per toolbar button 3 to 9, t when shown and f when hidden, so "tttttft"
    // means button 8 alone is hidden.
    QString shownVerbs() const {
        QString shown;
        for (int b = 3; b <= 9; ++b)
            shown += main->tbMenu->Button(b)->isVisible() ? QLatin1Char('t') : QLatin1Char('f');
        return shown;
    }
};

} // namespace

// The due cheque list turns the verbs into tick commands with all seven buttons shown; the
// salesperson list brings back New, Edit and Delete with one hidden, and the fitting list turns
// them back.
TEST_F(DueListWindowTest, ActivationTurnsTheVerbsIntoTickCommandsUntilAnotherChildIsActive) {
    main->ShowChild(QStringLiteral("frmDueChecks"));
    auto* list = qobject_cast<frmDueChecks*>(main->ActiveChild());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), "Due Check  Records");
    EXPECT_EQ(list->lblTitle->text(), "Due Check Records");
    EXPECT_EQ(verbFaces(),
              "Check All/15,Uncheck All/16,Clear/17,Check All,Uncheck All,Clear All Checked Records");
    EXPECT_EQ(shownVerbs(), "ttttttt");

    main->ShowChild(QStringLiteral("frmSalesman"));
    EXPECT_EQ(verbFaces(), "New/1,Edit/2,Delete/4,Create New,Edit Selected,Delete Selected");
    EXPECT_EQ(shownVerbs(), "tttttft");

    main->ShowChild(QStringLiteral("FrmDueFitting"));
    auto* fitting = qobject_cast<FrmDueFitting*>(main->ActiveChild());
    ASSERT_NE(fitting, nullptr);
    EXPECT_EQ(fitting->windowTitle(), "Fitting Dates");
    EXPECT_EQ(fitting->Label1->text(), "Due Fitting  Records");
    EXPECT_FALSE(fitting->lblTitle->isVisible());
    EXPECT_EQ(verbFaces(),
              "Check All/15,Uncheck All/16,Clear/17,Check All,Uncheck All,Clear All Checked Records");
}
