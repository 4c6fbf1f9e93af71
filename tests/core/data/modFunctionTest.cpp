// The value helpers, the record helpers on CN (every value bound or quoted) and the
// form helpers.
#include "tests/support/MainDatabaseTest.h"

#include "core/data/RecordFigureBoxes.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>
#include <optional>

using test::MainDatabaseTest;

namespace {
// Three customers (one Status in lower case, one Balance Null) and three unmatched PDC rows, with
// every value bound.
struct RecordHelpersTest : MainDatabaseTest {
    void SetUp() override {
        MainDatabaseTest::SetUp();
        // The balance becomes a value only where it is bound: a value made for a row and then
        // moved into it is more than GCC's flow analysis follows through std::variant.
        const struct {
            int pk;
            const char* name;
            const char* status;
            std::optional<double> balance; // none: Null
        } rows[] = {{5, "Smith", "New", 10.0}, {6, "O'Brien", "new", 0.0}, {7, "Adams", "Old", std::nullopt}};
        for (const auto& row : rows)
            CN.Execute(
                QStringLiteral("INSERT INTO tbl_AR_Customer (PK, Name, Status, Balance) VALUES (?,?,?,?)"),
                {row.pk, QString::fromUtf8(row.name), QString::fromUtf8(row.status),
                 row.balance ? db::Variant(*row.balance) : db::Variant()});
        for (int pk : {11, 12, 13})
            CN.Execute(QStringLiteral("INSERT INTO tbl_AR_PDCManager (PK, Cleared) VALUES (?, 'N')"), {pk});
    }
};
} // namespace

// Text "5 OR 1=1" against PK fails with kTypeMismatch instead of matching every row. "o'brien"
// finds the row stored as O'Brien.
TEST_F(RecordHelpersTest, ReadsSingleValues) {
    EXPECT_EQ(RecordExists(QStringLiteral("tbl_AR_Customer"), QStringLiteral("PK"), QStringLiteral("5"), 0),
              true);
    EXPECT_EQ(RecordExists(QStringLiteral("tbl_AR_Customer"), QStringLiteral("PK"), QStringLiteral("8"), 0),
              false);
    EXPECT_EQ(
        RecordExists(QStringLiteral("tbl_AR_Customer"), QStringLiteral("Name"), QStringLiteral("o'brien"), 1),
        true);
    EXPECT_EQ(RecordExists(QStringLiteral("tbl_AR_Customer"), QStringLiteral("Name"),
                           QStringLiteral("x' OR '1'='1"), -1),
              false);
    rt::ErrorInfo error;
    EXPECT_FALSE(RecordExists(QStringLiteral("tbl_AR_Customer"), QStringLiteral("PK"),
                              QStringLiteral("5 OR 1=1"), 0, &error));
    EXPECT_EQ(error.number, db::kTypeMismatch);

    EXPECT_EQ(
        LookupValue(QStringLiteral("SELECT * FROM tbl_AR_Customer WHERE PK = 6"), QStringLiteral("Name")),
        QStringLiteral("O'Brien"));
    EXPECT_EQ(LookupValue(QStringLiteral("SELECT Name FROM tbl_AR_Customer WHERE Name = ?"),
                          QStringLiteral("Name"), {QStringLiteral("O'Brien")}),
              QStringLiteral("O'Brien"));
    // A lookup that finds no row gives an empty string, while a Null field fails with
    // kVbInvalidUseOfNull.
    EXPECT_EQ(
        LookupValue(QStringLiteral("SELECT * FROM tbl_AR_Customer WHERE PK = 99"), QStringLiteral("Name")),
        QString());
    EXPECT_FALSE(LookupValue(QStringLiteral("SELECT * FROM tbl_AR_Customer WHERE PK = 7"),
                             QStringLiteral("Balance"), {}, &error));
    EXPECT_EQ(error.number, db::kVbInvalidUseOfNull);

    // Counts 2 because the lower-case "new" row matches Status ='New' as well.
    EXPECT_EQ(CountRecords(QStringLiteral("tbl_AR_Customer"), QStringLiteral("WHERE Status ='New'"), 0),
              QStringLiteral("2"));
    EXPECT_EQ(CountRecords(QStringLiteral("tbl_AR_Customer"), QString(), -1), QStringLiteral("3"));
    EXPECT_EQ(CountRecords(QStringLiteral("tbl_AR_Customer"), QStringLiteral("WHERE Name = ?"), 0,
                           {QStringLiteral("O'Brien")}),
              QStringLiteral("1"));
    // Only Smith's 10 and O'Brien's 0 add up; Adams's Null is left out, so the sum is 10.
    EXPECT_DOUBLE_EQ(SumField(QStringLiteral("tbl_AR_Customer"), QStringLiteral("Balance"), CN).value_or(-1),
                     10.0);
}

// With no condition every row is updated, and the quote in "it's" is stored as it is.
TEST_F(RecordHelpersTest, WritesWithValuesBound) {
    UpdateField(CN, QStringLiteral("tbl_AR_PDCManager"), QStringLiteral("Cleared"), QStringLiteral("Y"), 0,
                QStringLiteral("WHERE PK=12"));
    EXPECT_EQ(column(QStringLiteral("SELECT Cleared FROM tbl_AR_PDCManager ORDER BY PK")),
              (QStringList{"N", "Y", "N"}));
    UpdateField(CN, QStringLiteral("tbl_AR_PDCManager"), QStringLiteral("Cleared"), QStringLiteral("it's"), 0,
                QString()); // no condition: every row
    EXPECT_EQ(column(QStringLiteral("SELECT Cleared FROM tbl_AR_PDCManager ORDER BY PK")),
              (QStringList{"it's", "it's", "it's"}));

    // A money text into a numeric column is stored as the number, so Balance>0 holds.
    UpdateField(CN, QStringLiteral("tbl_AR_Customer"), QStringLiteral("Balance"), QStringLiteral("1,250.00"),
                0, QStringLiteral("WHERE PK=7"));
    // After these updates Balance is 1250 for Adams, -3 for Smith and 0 for O'Brien, so only Adams
    // has Balance>0.
    UpdateField(CN, QStringLiteral("tbl_AR_Customer"), QStringLiteral("Balance"), QStringLiteral("-3"), -1,
                QStringLiteral("WHERE PK=5"));
    EXPECT_EQ(column(QStringLiteral("SELECT Name FROM tbl_AR_Customer WHERE Balance>0")),
              QStringList{"Adams"});
    rt::ErrorInfo error;
    EXPECT_FALSE(UpdateField(CN, QStringLiteral("tbl_AR_Customer"), QStringLiteral("Balance"),
                             QStringLiteral("lots"), -1, QStringLiteral("WHERE PK=5"), &error));
    EXPECT_EQ(error.number, db::kTypeMismatch);

    // One row is deleted by its text name and one by the number 5, leaving Adams alone.
    DeleteRecord(QStringLiteral("tbl_AR_Customer"), QStringLiteral("Name"), QStringLiteral("O'Brien"), 0, 0);
    DeleteRecord(QStringLiteral("tbl_AR_Customer"), QStringLiteral("PK"), QString(), -1, 5);
    EXPECT_EQ(column(QStringLiteral("SELECT Name FROM tbl_AR_Customer")), QStringList{"Adams"});
}

// Each search starts from the last row. A match moves to its 1-based position, found regardless of
// case ("ADAMS" gives 3). No match returns to row 1.
TEST_F(RecordHelpersTest, FindRecordFallsBackToTheFirstRow) {
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM tbl_AR_Customer ORDER BY PK"), CN);
    const std::tuple<int, const char*, const char*, long long> cases[] = {{0, "O'Brien", "Name", 2},
                                                                          {0, "ADAMS", "Name", 3},
                                                                          {-1, "7", "PK", 3},
                                                                          {0, "Nobody", "Name", 1},
                                                                          {-1, "99", "PK", 1}};
    for (const auto& [numeric, value, field, position] : cases) {
        rs.MoveLast();
        FindRecord(rs, numeric, QString::fromUtf8(value), QString::fromLatin1(field));
        EXPECT_EQ(rs.AbsolutePosition(), position) << value;
    }
}

// The tag is "first key*~~~~~*row count". Sorted by Name, Adams (PK 7) comes first, giving
// "7*~~~~~*3". With flag 0 there is no tag and no bound text. An empty table gives "0*~~~~~*0".
TEST_F(RecordHelpersTest, FillDataComboTagsTheFirstKeyAndTheRowCount) {
    ui::DataCombo combo;
    FillDataCombo(QStringLiteral("SELECT * FROM tbl_AR_Customer ORDER BY Name"), QStringLiteral("Name"),
                  combo, QStringLiteral("PK"), -1);
    EXPECT_EQ(combo.ListCount(), 3);
    EXPECT_EQ(combo.Tag(), QStringLiteral("7*~~~~~*3"));
    EXPECT_EQ(combo.BoundText(), QStringLiteral("7"));
    EXPECT_EQ(combo.Text(), QStringLiteral("Adams"));
    combo.SetText(QStringLiteral("o'brien"));
    EXPECT_EQ(combo.BoundText(), QStringLiteral("6"));

    ui::DataCombo untagged;
    FillDataCombo(QStringLiteral("SELECT * FROM tbl_AR_Customer"), QStringLiteral("Name"), untagged,
                  QStringLiteral("PK"), 0);
    EXPECT_EQ(untagged.ListCount(), 3);
    EXPECT_EQ(untagged.Tag(), QString());
    EXPECT_EQ(untagged.BoundText(), QString());

    FillDataCombo(QStringLiteral("SELECT * FROM tbl_IC_Status"), QStringLiteral("StatusName"), combo,
                  QStringLiteral("PK"), -1);
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_EQ(combo.Tag(), QStringLiteral("0*~~~~~*0"));
    EXPECT_EQ(combo.BoundText(), QString());
}

// Rows fill from row 1 under the caption row, one per record, taking only the first n fields.
// Three records make 4 rows. An empty result leaves those rows in place.
TEST_F(RecordHelpersTest, FillsAndSearchesAGrid) {
    ui::FlexGrid grid; // two rows: the captions and one empty row
    grid.SetCols(3);
    grid.SetTextMatrix(0, 1, QStringLiteral("Name"));
    FillGridFromQuery(grid, QStringLiteral("SELECT PK, Name, Status FROM tbl_AR_Customer ORDER BY PK"), 2);
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(2, 1), QStringLiteral("O'Brien"));
    EXPECT_EQ(grid.TextMatrix(3, 0), QStringLiteral("7"));
    EXPECT_EQ(grid.TextMatrix(1, 2), QString()); // only the first two fields
    FillGridFromQuery(grid, QStringLiteral("SELECT PK FROM tbl_AR_Customer WHERE PK = 0"), 1);
    EXPECT_EQ(grid.Rows(), 4);

    // GridHasValue skips the caption row, while GridFindRow searches it too and gives -1 on a
    // miss. Matching is exact, so "adams" is not found.
    EXPECT_TRUE(GridHasValue(grid, 1, QStringLiteral("Adams")));
    EXPECT_FALSE(GridHasValue(grid, 1, QStringLiteral("Name"))); // the caption row is skipped
    EXPECT_EQ(GridFindRow(grid, 1, QStringLiteral("Name")), 0);
    EXPECT_EQ(GridFindRow(grid, 1, QStringLiteral("Adams")), 3);
    EXPECT_EQ(GridFindRow(grid, 1, QStringLiteral("adams")), -1);
}

// Row 2's first column "Smith" is ignored, since only sub-items count. "Smi" matches no whole
// sub-item, so row 1 stays selected. "smith" matches row 2's sub-item regardless of case.
TEST(modProcedure, FindListItemSelectsTheFirstSubItemMatch) {
    ui::ListView lv;
    lv.ColumnHeaders().Add(QString(), QStringLiteral("Code"));
    lv.ColumnHeaders().Add(QString(), QStringLiteral("Name"));
    const std::pair<const char*, const char*> rows[] = {{"Smith", "Jones"}, {"A2", "Smith"}, {"A3", "Smith"}};
    for (const auto& [text, sub] : rows)
        lv.ListItems().Add(QString(), QString::fromLatin1(text))->SetSubItems(1, QString::fromLatin1(sub));
    lv.SetSelectedItem(lv.ListItems().Item(1));
    FindListItem(lv, QStringLiteral("Smi")); // whole words only
    EXPECT_EQ(lv.SelectedItem()->Index(), 1);
    FindListItem(lv, QStringLiteral("smith")); // sub-items only, not the first column
    EXPECT_EQ(lv.SelectedItem()->Index(), 2);
    EXPECT_TRUE(HasTagProperty(&lv));
    EXPECT_FALSE(HasTagProperty(nullptr));
}

// A required box of nothing, or of blanks only (a no-break space and a tab among them), is
// empty; IsFieldLeftEmpty lets blanks pass. Each empty one warns and takes the focus.
TEST_F(MainDatabaseTest, ARequiredBoxOfNothingOrBlanksIsEmpty) {
    const struct {
        const char16_t* text;
        bool empty;     // by IsFieldEmpty
        bool leftEmpty; // by IsFieldLeftEmpty
    } cases[] = {
        {u"", true, true},      {u" ", true, false},      {u" \u00a0\t ", true, false},
        {u" a ", false, false}, {u"Poles", false, false},
    };
    // For each text, both checks run with the focus moved to the other box first, so the focus
    // landing in the tested box shows that the warning took it. An answer is queued only when a
    // box is expected.
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        QWidget form;
        auto* box = new QLineEdit(&form);
        auto* other = new QLineEdit(&form);
        form.show();
        QApplication::setActiveWindow(&form);
        box->setText(text);
        for (const bool left : {false, true}) {
            const bool expected = left ? c.leftEmpty : c.empty;
            other->setFocus();
            if (expected)
                prompts().answerMsg(vb::vbOK);
            EXPECT_EQ(left ? IsFieldLeftEmpty(box, -1) : IsFieldEmpty(box, -1), expected);
            EXPECT_EQ(form.focusWidget() == box, expected);
        }
        EXPECT_EQ(IsBlank(text), c.empty);
        prompts().clear();
    }

    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbOK);
    QLineEdit box;
    // With -1 the message names the box by its tag; with 0 it leaves the name out.
    ui::SetTag(&box, QStringLiteral("Username"));
    box.setText(QStringLiteral("  "));
    EXPECT_TRUE(IsFieldEmpty(&box, -1));
    EXPECT_TRUE(IsFieldEmpty(&box, 0));
    EXPECT_EQ(prompts().messages(), (QStringList{"The field 'Username' is required.Please check it!",
                                                 "The field is required.Please check it!"}));
    EXPECT_EQ(prompts().shown()[0].style, vb::vbExclamation);

    prompts().answerMsg(vb::vbOK);
    QWidget form;
    EXPECT_TRUE(IsFieldEmpty(&form, 0)); // a control without a text counts as empty
}

// The one way a window takes a figure: the value the reader makes, or its refusal shown (warning
// icon) with the page holding the box brought forward and the focus in the box.
TEST_F(MainDatabaseTest, AFigureIsTakenOrRefusedByItsBox) {
    // The boxes on the second tab check that a refusal brings their page forward. "17.5%" is taken
    // as 17.5 and brings nothing forward.
    QTabWidget window;
    auto* first = new QLineEdit(QStringLiteral("12"));
    auto* page = new QWidget;
    auto* rate = new QLineEdit(page);
    auto* list = new QComboBox(page);
    list->setEditable(true);
    window.addTab(first, QStringLiteral("One"));
    window.addTab(page, QStringLiteral("Two"));
    window.show();
    QApplication::setActiveWindow(&window);

    rate->setText(QStringLiteral("17.5%"));
    const RecordFigureBox rateBox{rate, QStringLiteral("VAT"), FigureKind::Rate, HeldFigure()};
    ASSERT_TRUE(FiguresUsable(FiguresToCheck({rateBox})));
    EXPECT_EQ(ShownFigure(BoxFigure(rateBox), FigureForm::Value), QStringLiteral("17.5"));
    EXPECT_EQ(window.currentWidget(), first) << "nothing refused, nothing brought forward";

    list->setEditText(QStringLiteral("1,0,0"));
    prompts().answerMsg(vb::vbOK);
    EXPECT_FALSE(FiguresUsable({{list, QStringLiteral("Deposit"), FigureKind::Rate}}));
    EXPECT_EQ(prompts().messages(),
              QStringList{"The rate in \"Deposit\" must be a number: \"1,0,0\" cannot be used."});
    EXPECT_EQ(prompts().shown()[0].style, vb::vbExclamation);
    EXPECT_EQ(window.currentWidget(), page);
    EXPECT_TRUE(list->hasFocus());

    // Boxes in order: the first refused is the one told; a worked figure names its own box.
    prompts().clear();
    window.setCurrentWidget(first);
    first->setText(QStringLiteral("abc"));
    prompts().answerMsg(vb::vbOK);
    // "17.5%" in VAT passes, so "abc" in Qty is the first refusal and the only message.
    EXPECT_FALSE(
        FiguresUsable({{rate, QStringLiteral("VAT"), FigureKind::Rate}, {first, QStringLiteral("Qty")}}));
    EXPECT_EQ(prompts().messages(),
              QStringList{"The amount in \"Qty\" must be a number: \"abc\" cannot be used."});
    EXPECT_TRUE(first->hasFocus());
    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    // Total is 12 and passes. Sub Total's 2e12 is over the 1,000,000,000,000.00 limit and names
    // rate as its box, so rate's page comes forward and rate takes the focus.
    EXPECT_FALSE(WorkedFiguresUsable(
        {{QStringLiteral("Total"), 12}, {QStringLiteral("Sub Total"), 2e12, FigureKind::Amount, rate}},
        first));
    EXPECT_EQ(prompts().messages(),
              QStringList{"The amount in \"Sub Total\" must be a number from 0 to 1,000,000,000,000.00: "
                          "\"2,000,000,000,000.00\" cannot be used."});
    EXPECT_EQ(window.currentWidget(), page);
    EXPECT_TRUE(rate->hasFocus());
}

// ClearTextBoxes empties plain line edits and plain-text edits but leaves the masked box, the
// editable combo and the rich-text edit as they were. Locking makes all four text boxes read-only,
// and unlocking releases them.
TEST(modProcedure, ClearsAndLocksPlainTextBoxes) {
    QWidget form;
    auto* plain = new QLineEdit(QStringLiteral("a"), &form);
    auto* masked = new QLineEdit(&form);
    masked->setInputMask(QStringLiteral("99/99/9999"));
    masked->setText(QStringLiteral("01012009"));
    auto* combo = new QComboBox(&form);
    combo->setEditable(true);
    combo->setEditText(QStringLiteral("c"));
    auto* memo = new QPlainTextEdit(QStringLiteral("m"), &form);
    auto* rich = new QTextEdit(QStringLiteral("r"), &form);

    ClearTextBoxes(&form);
    EXPECT_EQ(plain->text(), QString());
    EXPECT_EQ(memo->toPlainText(), QString());
    EXPECT_EQ(masked->text(), QStringLiteral("01/01/2009"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("c"));
    EXPECT_EQ(rich->toPlainText(), QStringLiteral("r"));

    SetControlsLocked(&form, true);
    EXPECT_TRUE(plain->isReadOnly() && masked->isReadOnly() && memo->isReadOnly() && rich->isReadOnly());
    SetControlsLocked(&form, false);
    EXPECT_FALSE(plain->isReadOnly() || memo->isReadOnly());

    plain->setText(QStringLiteral("select me"));
    SelectAllText(plain);
    EXPECT_EQ(plain->selectedText(), QStringLiteral("select me"));
    SelectAllText(nullptr); // ignored
}

// For the 400-wide container, x = (400 - 100) / 2 = 150 and y stays 7. For its 300 height, y =
// (300 - 50) / 2 = 125. CenterForm with these arguments leaves the child where it already is.
TEST(modProcedure, CentresWidgets) {
    QWidget container;
    container.resize(400, 300);
    auto* child = new QWidget(&container);
    child->setGeometry(5, 7, 100, 50);
    CenterHorizontally(400, child);
    EXPECT_EQ(child->pos(), QPoint(150, 7));
    CenterVertically(&container, child);
    EXPECT_EQ(child->pos(), QPoint(150, 125));
    CenterForm(child, 300, 400);
    EXPECT_EQ(child->pos(), QPoint(150, 125));
}
