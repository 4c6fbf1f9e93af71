// The search and find dialogs: the conditions they build, the fields they accept, and
// the preset searches that apply themselves.
#include "tests/support/MainDatabaseTest.h"

#include "core/data/AutoSearch.h"
#include "core/data/AutoSearchPos.h"
#include "core/data/IRecordFilter.h"
#include "core/data/frmFind.h"
#include "core/data/frmSearch.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using test::MainDatabaseTest;

namespace {

// Collects every condition a dialog hands back through FilterRecord, in order, so a case can
// compare exactly what one click produced; cases clear it between runs.
struct Recorder : IRecordFilter {
    QStringList conditions;
    void FilterRecord(const QString& srcCondition) override { conditions.append(srcCondition); }
};

// Every search test shares these nine headers in this order, and the tests depend on their
// positions.
struct SearchTest : MainDatabaseTest {
    void SetUp() override {
        MainDatabaseTest::SetUp();
        // With a column count of 4, only the first four headers are offered, so PK (ninth) is left
        // out. The empty eighth caption checks that blank headers are never offered.
        for (const char* header : {"Account Name", "Date Due", "Sup/Acc Number", "Fitting Date", "Order ID",
                                   "Completion Date", "Main Telephone", "", "PK"})
            list.ColumnHeaders().Add(QString(), QString::fromLatin1(header));
    }
    // Wires the dialog to the recorder and the shared headers before Form_Load, since Form_Load
    // builds the field list from them. A count of 0 ends up as all nine headers, as the check on
    // srcNoOfCol shows.
    template <class Dialog> void load(Dialog& d, int noOfCol = 0) {
        d.srcForm = &recorder;
        d.srcColumnHeaders = &list.ColumnHeaders();
        d.srcNoOfCol = noOfCol;
        d.Form_Load();
    }
    // Returns the combo's item texts in list order, so a whole field list can be compared at once.
    static QStringList offered(const QComboBox* combo) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        return items;
    }

    ui::ListView list;
    Recorder recorder;
};

} // namespace

// Operation indexes 0 to 7 map to LIKE, =, <>, >, >=, <, <= and BETWEEN. A field typed in any
// case, or in brackets, resolves to its header with the spaces removed ("order id" becomes
// [OrderID]). Single quotes are doubled. For LIKE, %, _ and backslash are escaped with a backslash
// and an ESCAPE clause is added.
TEST_F(SearchTest, BuildsTheConditionOfEachOperation) {
    struct Case {
        const char* field;
        int operation;
        const char* value;
        const char* condition;
    };
    const Case cases[] = {
        {"Account Name", 0, "Smith", "[AccountName] LIKE '%Smith%'"},
        {"Account Name", 1, "O'Brien", "[AccountName] = 'O''Brien'"},
        {"Sup/Acc Number", 2, "5", "[SupAccNumber] <> '5'"},
        {"PK", 3, "5", "[PK] > '5'"},
        {"PK", 4, "5", "[PK] >= '5'"},
        {"PK", 5, "5", "[PK] < '5'"},
        {"PK", 6, "5", "[PK] <= '5'"},
        {"Date Due", 7, "", "[DateDue] BETWEEN #01-Mar-2009# AND #31-Mar-2009#"},
        {"order id", 0, "x' OR '1'='1", "[OrderID] LIKE '%x'' OR ''1''=''1%'"}, // typed as a header
        {"[Order ID]", 1, "5", "[OrderID] = '5'"},
        {"Account Name", 0, "50%_\\", "[AccountName] LIKE '%50\\%\\_\\\\%' ESCAPE '\\'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        frmSearch dlg;
        load(dlg);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Search Records"));
        dlg.cmbFields->setEditText(QString::fromLatin1(c.field));
        dlg.cmbOperation[0]->setCurrentIndex(c.operation);
        dlg.txtFilter[0]->setText(QString::fromUtf8(c.value));
        // Both dates are set in every case, but only BETWEEN (operation 7) reads them. They come
        // out as dd-MMM-yyyy inside #...#, so 1 and 31 March 2009 give #01-Mar-2009# AND
        // #31-Mar-2009#.
        dlg.dtpDate[0]->setDate(QDate(2009, 3, 1));
        dlg.dtpDate[1]->setDate(QDate(2009, 3, 31));
        // Cleared just before the click, so each case compares only the condition its own click
        // produced.
        recorder.conditions.clear();
        dlg.cmdOk_Click();
        EXPECT_EQ(recorder.conditions, QStringList{QString::fromUtf8(c.condition)});
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
}

// A quote, or a NUL pasted into the box (dropped), still finds the row.
TEST_F(SearchTest, AQuotedValueFindsItsRow) {
    // 'Brien' is a substring of 'O''Brien', so a LIKE that lost the quote would also match PK 2.
    // Each condition must select PK 1 alone.
    CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Customer (PK, Name) VALUES (1, 'O''Brien'), (2, 'Brien')"));
    ui::ListView customers;
    customers.ColumnHeaders().Add(QString(), QStringLiteral("Name"));
    frmSearch dlg;
    dlg.srcForm = &recorder;
    dlg.srcColumnHeaders = &customers.ColumnHeaders();
    // Uses a one-column header list of its own instead of load, so the default field is Name. The
    // NUL is dropped from the typed value, leaving the same O'Brien.
    dlg.Form_Load();
    for (const QString& typed :
         {QStringLiteral("O'Brien"), QStringLiteral("O'Br") + QChar(0) + QStringLiteral("ien")})
        for (int operation : {0, 1}) {
            dlg.cmbOperation[0]->setCurrentIndex(operation);
            dlg.txtFilter[0]->setText(typed);
            dlg.cmdOk_Click();
        }
    // Two typed values times two operations (contains and is equal to) give four conditions.
    ASSERT_EQ(recorder.conditions.size(), 4);
    for (const QString& condition : recorder.conditions)
        EXPECT_EQ(column(QStringLiteral("SELECT PK FROM tbl_AR_Customer WHERE ") + condition),
                  QStringList{"1"});
}

TEST_F(SearchTest, RefusesAFieldThatIsNotOffered) {
    // Ext16 would be allowed (its header is offered); HomeT is AutoSearchPos's only.
    for (const char* typed : {"Password", "Name] = 'x' OR [PK", "Ext17", "HomeT", "PK", ""}) {
        // Each case covers a different refusal: a name that is not a header, a bracketed injection
        // attempt, a header outside the first four, and an empty field.
        SCOPED_TRACE(typed);
        recorder.conditions.clear();
        frmSearch dlg;
        load(dlg, 4); // PK is not among the first four
        dlg.cmbFields->setEditText(QString::fromLatin1(typed));
        dlg.txtFilter[0]->setText(QStringLiteral("x"));
        // The warning box is modal, so its answer is queued before the click that raises it.
        prompts().answerMsg(vb::vbOK);
        dlg.cmdOk_Click();
        EXPECT_TRUE(recorder.conditions.isEmpty());
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        ASSERT_FALSE(prompts().shown().empty());
        EXPECT_EQ(prompts().shown().back().prompt, QStringLiteral("Invalid search operation."));
        EXPECT_EQ(prompts().shown().back().style, vb::vbExclamation);
    }
}

// Covers the opening state: first header selected, "contains" for frmSearch, the text box shown
// and the date pickers hidden, and Text1 showing today as dd-MMM-yyyy. Picking BETWEEN (index 7)
// swaps the text box for the pickers.
TEST_F(SearchTest, OffersTheLeadingHeadersAndStartsWithTheDialogsOperation) {
    frmSearch four;
    load(four, 4);
    EXPECT_EQ(offered(four.cmbFields),
              (QStringList{"Account Name", "Date Due", "Sup/Acc Number", "Fitting Date"}));
    EXPECT_EQ(four.cmbFields->currentText(), QStringLiteral("Account Name"));
    EXPECT_EQ(four.cmbOperation[0]->currentText(), QStringLiteral("contains"));
    EXPECT_FALSE(four.txtFilter[0]->isHidden());
    EXPECT_TRUE(four.dtpDate[0]->isHidden());
    EXPECT_EQ(four.Text1->text(), rt::FormatDate(QDate::currentDate(), QStringLiteral("dd-MMM-yyyy")));
    four.cmbOperation[0]->setCurrentIndex(7);
    EXPECT_TRUE(four.txtFilter[0]->isHidden());
    EXPECT_FALSE(four.dtpDate[1]->isHidden());

    frmSearch all;
    load(all);
    EXPECT_EQ(all.srcNoOfCol, 9);
    // Nine headers minus the blank caption leaves eight offered items.
    EXPECT_EQ(offered(all.cmbFields).size(), 8); // the blank header is left out
    EXPECT_EQ(SearchOperations().at(2), QStringLiteral("not euqal to"));

    AutoSearchPos pos;
    load(pos);
    // AutoSearchPos starts on the equality operation, unlike frmSearch.
    EXPECT_EQ(pos.cmbOperation[0]->currentText(), QStringLiteral("is equal to"));
}

// With any operation but BETWEEN, an empty value builds no condition, leaves the dialog open and
// puts the focus in the value box. BETWEEN reads only the dates, so it goes through with the box
// empty.
TEST_F(SearchTest, AnEmptyValueKeepsTheDialogOpenExceptForBetween) {
    frmSearch dlg;
    load(dlg);
    dlg.cmbOperation[0]->setCurrentIndex(1);
    dlg.cmdOk_Click();
    EXPECT_TRUE(recorder.conditions.isEmpty());
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.focusWidget(), dlg.txtFilter[0]);

    dlg.cmbFields->setEditText(QStringLiteral("Date Due"));
    dlg.cmbOperation[0]->setCurrentIndex(7);
    dlg.cmdOk_Click();
    ASSERT_EQ(recorder.conditions.size(), 1);
    EXPECT_TRUE(recorder.conditions.at(0).startsWith(QStringLiteral("[DateDue] BETWEEN #")));
}

// Fitting and Completion Date map to the text columns Ext16 and Ext15. Main Telephone maps to
// MainTelephone in frmSearch, but to HomeT with "=" in AutoSearchPos.
TEST_F(SearchTest, PickingAJobDateSearchesItsTextColumn) {
    struct Case {
        const char* picked;
        bool inPos; // AutoSearchPos rather than frmSearch
        const char* condition;
    };
    const Case cases[] = {
        {"Fitting Date", false, "[Ext16] LIKE '%3%'"},
        {"Completion Date", false, "[Ext15] LIKE '%3%'"},
        {"Main Telephone", false, "[MainTelephone] LIKE '%3%'"},
        {"Main Telephone", true, "[HomeT] = '3'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        std::unique_ptr<SearchDialog> dlg;
        if (c.inPos)
            dlg = std::make_unique<AutoSearchPos>();
        else
            dlg = std::make_unique<frmSearch>();
        load(*dlg);
        dlg->cmbFields->setCurrentIndex(dlg->cmbFields->findText(QString::fromLatin1(c.picked)));
        // The handler is called by hand after the pick, because the substitution and the locking
        // of the field box happen there.
        dlg->cmbFields_Click();
        // The box is expected to lock whenever the column was swapped. Fitting Date gives "[Ext16]
        // ...", which contains "Ext", so it locks. Main Telephone in frmSearch gives
        // [MainTelephone], so the box stays enabled.
        const bool substituted = QString::fromLatin1(c.condition).contains(QLatin1String("Ext")) || c.inPos;
        EXPECT_EQ(dlg->cmbFields->isEnabled(), !substituted);
        dlg->txtFilter[0]->setText(QStringLiteral("3"));
        recorder.conditions.clear();
        dlg->cmdOk_Click();
        EXPECT_EQ(recorder.conditions, QStringList{QString::fromLatin1(c.condition)});
    }
}

// AutoSearch applies its preset when activated: a LIKE for AutoSearch and an "=" for
// AutoSearchPos, over the same value.
TEST_F(SearchTest, PresetSearchesApplyWhenActivated) {
    const std::pair<bool, const char*> cases[] = {{false, "[OrderID] LIKE '%OR-00012%'"},
                                                  {true, "[OrderID] = 'OR-00012'"}};
    for (const auto& [pos, condition] : cases) {
        SCOPED_TRACE(condition);
        std::unique_ptr<AutoSearch> dlg;
        if (pos)
            dlg = std::make_unique<AutoSearchPos>();
        else
            dlg = std::make_unique<AutoSearch>();
        load(*dlg, 5);
        dlg->txtFilter[0]->setText(QStringLiteral("OR-00012"));
        // "OrderID" without its space still resolves to [OrderID]. Both boxes are disabled so the
        // dialog runs with the field and operation fixed.
        dlg->cmbFields->setEditText(QStringLiteral("OrderID"));
        dlg->cmbFields->setEnabled(false);
        dlg->cmbOperation[0]->setEnabled(false);
        recorder.conditions.clear();
        // Takes the place of the modal loop for the next ShowModal: it calls Form_Activate and
        // hands back whatever result activation left, which must be Accepted.
        ui::PushModalHandler([](QDialog& d) {
            static_cast<AutoSearch&>(d).Form_Activate();
            return d.result();
        });
        EXPECT_EQ(ui::ShowModal(*dlg), QDialog::Accepted);
        EXPECT_EQ(recorder.conditions, QStringList{QString::fromLatin1(condition)});
    }

    // Shown for real, it closes itself once its modal loop runs; with no value it stays
    // open as an ordinary search.
    AutoSearch shown;
    load(shown);
    shown.txtFilter[0]->setText(QStringLiteral("Smith"));
    recorder.conditions.clear();
    // If the dialog fails to close itself, the single-shot timer rejects it after five seconds, so
    // exec ends with Rejected instead of hanging the run.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &shown, &QDialog::reject);
    watchdog.start(5000);
    EXPECT_EQ(shown.exec(), QDialog::Accepted);
    EXPECT_EQ(recorder.conditions, QStringList{"[AccountName] LIKE '%Smith%'"});

    // No value, so activation leaves the dialog open. The recorder was not cleared, so its one
    // entry is still the Smith condition from before.
    AutoSearch empty;
    load(empty);
    empty.Form_Activate();
    EXPECT_NE(empty.result(), QDialog::Accepted);
    EXPECT_EQ(recorder.conditions.size(), 1);
}

// Return with text accepts and Sought holds the text. Return with an empty box leaves the dialog
// visible and Sought empty. Escape cancels with Sought empty.
TEST(frmFind, HandsBackTheTextOnFindAndNothingWhenEmptyOrCancelled) {
    struct Case {
        const char* text;
        bool cancel;
        std::optional<QString> sought;
    };
    const Case cases[] = {
        {"", false, std::nullopt}, {"southern", false, "southern"}, {"west", true, std::nullopt}};
    for (const Case& c : cases) {
        frmFind dlg;
        dlg.show();
        QTest::keyClicks(dlg.txtEntry, QString::fromLatin1(c.text));
        QTest::keyClick(dlg.txtEntry, c.cancel ? Qt::Key_Escape : Qt::Key_Return);
        EXPECT_EQ(dlg.Sought(), c.sought) << c.text;
        // Only the empty Return case keeps the dialog on screen: it was neither cancelled nor
        // given text.
        EXPECT_EQ(dlg.isVisible(), !c.cancel && !c.sought) << c.text;
    }
}

// The list that asked selects the first row whose sub-item is the text found, or keeps
// its selection.
TEST(frmFind, TheListSelectsTheFirstMatchOnly) {
    // Rows are Northern 1, Southern 2, Eastern 3, Southern 4, with row 1 selected. "southern"
    // picks row 2, the first of the two matches and regardless of case. "West" and the partial
    // "Eas" match nothing, so row 2 stays selected.
    ui::ListView lv;
    lv.ColumnHeaders().Add(QString(), QStringLiteral("Code"));
    lv.ColumnHeaders().Add(QString(), QStringLiteral("Bank"));
    for (const char* bank : {"Northern", "Southern", "Eastern", "Southern"})
        lv.ListItems().Add()->SetSubItems(1, QString::fromLatin1(bank));
    lv.SetSelectedItem(lv.ListItems().Item(1));
    const std::pair<const char*, int> cases[] = {{"southern", 2}, {"West", 2}, {"Eas", 2}};
    for (const auto& [text, selected] : cases) {
        ui::PushModalHandler([text](QDialog& d) {
            auto& find = dynamic_cast<frmFind&>(d);
            find.show();
            QTest::keyClicks(find.txtEntry, QString::fromLatin1(text));
            QTest::keyClick(find.txtEntry, Qt::Key_Return);
            return find.result();
        });
        // FindInList opens frmFind modally; the pushed handler types the text and presses Return
        // in its place.
        FindInList(nullptr, lv);
        EXPECT_EQ(lv.SelectedItem()->Index(), selected) << text;
    }
}
