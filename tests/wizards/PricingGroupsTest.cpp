// The pricing-group list and its editor: the required reference, the price formats, adding
// one group after another, a refused save, paging, sorting and the delete rule.
#include "core/AdminRights.h"
#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "core/model/modADO.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusBar.h"
#include "tests/support/JobsFixture.h"
#include "wizards/WizardsForms.h"
#include "wizards/frmDiary.h"
#include "wizards/frmDiaryAE.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Drives the pricing-group list through the main window, with helpers to insert and read rows of
// tbl_AP_Database1 and to run code inside a modal editor.
class PricingGroupsTest : public test::JobsFixture {
protected:
    // The wizard forms are registered before the main window starts so its menu can open the list.
    // The prompts are cleared so each test sees only its own messages.
    void SetUp() override {
        JobsFixture::SetUp();
        RegisterWizardsForms();
        start();
        prompts().clear();
    }
    // The main window goes first and pending events are settled before the frmDiary factory is
    // emptied, so no later test inherits it.
    void TearDown() override {
        main.reset();
        settle();
        ui::SetFormFactory(QStringLiteral("frmDiary"), {});
        JobsFixture::TearDown();
    }
    // The menu click opens the list as the main window's active child, and the list is taken from
    // there.
    frmDiary& open() {
        main->MunYourDiary_Click();
        auto* list = qobject_cast<frmDiary*>(main->ActiveChild());
        EXPECT_NE(list, nullptr);
        return *list;
    }
    // Every group added here has Ext7 'OFF' and its labour price in Ext1.
    static void addGroup(int pk, const QString& reference, const QString& labour) {
        CN.Execute(QStringLiteral(
                       "INSERT INTO tbl_AP_Database1 (PK, Reference, Ext1, Ext7) VALUES (?, ?, ?, 'OFF')"),
                   {pk, reference, labour});
    }
    // field is spliced into the query as text, so it may be an expression joining columns.
    // value(0) gives an empty string when the row is missing.
    static QString stored(int pk, const char* field) {
        return column(QStringLiteral("SELECT %1 FROM tbl_AP_Database1 WHERE PK = %2")
                          .arg(QString::fromLatin1(field))
                          .arg(pk))
            .value(0);
    }
    // Runs act on the modal dialog only if it is a T, and returns the dialog's own result, so act
    // decides how the dialog closed.
    template <typename T> static void withModal(std::function<void(T&)> act) {
        ui::PushModalHandler([act](QDialog& d) {
            T* form = dynamic_cast<T*>(&d);
            EXPECT_NE(form, nullptr) << d.objectName().toStdString();
            if (form)
                act(*form);
            return d.result();
        });
    }
    // List items are numbered from 1.
    static QStringList firstColumn(const ui::ListView& list) {
        QStringList out;
        for (int i = 1; i <= list.ListItems().Count(); ++i)
            out << list.ListItems().Item(i)->Text();
        return out;
    }
    void setLevel(const QString& level) { SetUserLevel(level); }
};

TEST_F(PricingGroupsTest, NewGroupsNeedAReferenceAreFormattedAndFollowOneAnother) {
    // The user's PK of 4 is what the saved rows carry in AddedByFK.
    CurrentUser.PK = 4;
    frmDiary& list = open();
    EXPECT_EQ(list.windowTitle(), "Pricing Groups");
    EXPECT_EQ(list.lvList->ColumnHeaders().Item(3)->Text(), "Labour Price");
    // The generator's next number is what the editor shows for the new group, and each saved group
    // moves it on by one.
    const int first =
        column("SELECT NextNo FROM TBL_GENERATOR WHERE TableName = 'tbl_AP_Database1'")[0].toInt();
    withModal<frmDiaryAE>([&](frmDiaryAE& e) {
        EXPECT_EQ(e.windowTitle(), "Create New Entry");
        EXPECT_FALSE(e.cmdUsrHistory->isEnabled());
        EXPECT_EQ(e.txtEntry[0]->text(), QString::number(first));
        // A new entry starts with Combo1 at OFF, fullness at 2 and hem at 0.
        EXPECT_EQ(e.Combo1->currentText(), "OFF");
        EXPECT_EQ(e.Text1[4]->text(), "2");
        EXPECT_EQ(e.Text1[5]->text(), "0");
        // Saving without a reference shows the required message and stores nothing.
        e.cmdSave_Click();
        EXPECT_EQ(prompts().messages().last(), "The field 'Reference' is required.Please check it!");
        EXPECT_EQ(column("SELECT COUNT(*) FROM tbl_AP_Database1")[0], "0");

        e.txtEntry[1]->setText("Eye Lets");
        // The six default boxes in order: labour, lining, interlining, tape, fullness and hem.
        const char* const typed[] = {"1250", "4.5", "", "", "2.5", "9"};
        for (int i = 0; i < 6; ++i)
            e.Text1[size_t(i)]->setText(typed[i]);
        // Losing focus formats the price boxes, so 1250 becomes 1,250.00 and 4.5 is stored as
        // 4.50. Fullness 2.5 and hem 9 are stored as typed, and empty boxes stay empty.
        e.Text1_LostFocus();
        EXPECT_EQ(e.Text1[0]->text(), "1,250.00");
        e.Combo1->setCurrentText("ON");
        e.txtEntry4->setPlainText("one\ntwo");
        // Answered Yes, the form clears for another entry but keeps Combo1 at ON and shows the
        // next number.
        e.cmdSave_Click(); // "Yes": another
        EXPECT_EQ(e.txtEntry[1]->text(), "");
        EXPECT_EQ(e.Text1[0]->text(), "");
        EXPECT_EQ(e.txtEntry4->toPlainText(), "");
        EXPECT_EQ(e.Combo1->currentText(), "ON");
        EXPECT_EQ(e.txtEntry[0]->text(), QString::number(first + 1));
        e.txtEntry[1]->setText("Pencil");
        e.Text1[1]->setText("3"); // formatted on saving, though the box kept the focus
        e.cmdSave_Click();        // "No": closes
    });
    // Answers are queued in the order the messages come: first the required-reference OK, then for
    // each save an OK followed by the answer to adding another, Yes first and No second.
    prompts().answerMsg(vb::vbOK); // the required reference
    for (int answer : {vb::vbYes, vb::vbNo}) {
        prompts().answerMsg(vb::vbOK);
        prompts().answerMsg(answer);
    }
    // The "New" command opens the editor, and its modal run takes the handler queued above.
    list.CommandPass(QStringLiteral("New"));
    EXPECT_EQ(
        column("SELECT Reference || '|' || Ext1 || '|' || Ext2 || '|' || Ext3 || '|' || Ext4 || '|' || "
               "Ext5 || '|' || Ext6 || '|' || Ext7 || '|' || AddedByFK FROM tbl_AP_Database1 ORDER BY PK"),
        QStringList({"Eye Lets|1,250.00|4.50|||2.5|9|ON|4", "Pencil||3.00|||||ON|4"}));
    // The memo's line break is stored as CR LF.
    EXPECT_EQ(stored(first, "Memo1"), "one\r\ntwo");
    // Both groups show in the list after the editor closes.
    EXPECT_EQ(firstColumn(*list.lvList), QStringList({"Eye Lets", "Pencil"}));
}

// Each default the wizard takes from a group is a figure of 0 or more: one typed with real keys
// that is not is refused on "Save" by its caption, quoting what was typed, and nothing is stored.
TEST_F(PricingGroupsTest, ADefaultThatIsNoFigureIsRefusedByItsCaption) {
    const QString noNumber = QStringLiteral("The amount in \"%1\" must be a number: \"%2\" cannot be used.");
    const struct {
        int box;
        QString typed;
        QString message;
    } cases[] = {
        {0, "1e400",
         "The amount in \"Curtain make up Labour Price\" must be a number from 0 to 1,000,000,000,000.00: "
         "\"1e400\" cannot be used."},
        {3, "inf", noNumber.arg("Tape Price", "inf")},
        {1, "-5", "The amount in \"Lining Price\" must be a number of 0 or more: \"-5\" cannot be used."},
        {4, "abc", noNumber.arg("Fullness in Curtains", "abc")},
        {5, "nan", noNumber.arg("Hemming Allowance on Curtains (Inches)", "nan")},
        {2, "1,0,0", noNumber.arg("Interlining Price", "1,0,0")},
    };
    frmDiary& list = open();
    // Each case opens a new editor with "Eye Lets" as the reference and types the bad text over
    // one box. The cases cover each of the six boxes once.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        prompts().clear();
        // One OK for the refusal message.
        prompts().answerMsg(vb::vbOK);
        withModal<frmDiaryAE>([&](frmDiaryAE& e) {
            QTest::keyClicks(e.txtEntry[1], "Eye Lets");
            QLineEdit* box = e.Text1[size_t(c.box)];
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, c.typed);
            QTest::mouseClick(e.cmdSave, Qt::LeftButton);
            EXPECT_EQ(prompts().messages(), QStringList({c.message}));
            EXPECT_EQ(box->text(), c.typed) << "left as typed";
            // Rejecting closes the editor without saving, and the handler returns that result.
            e.reject();
        });
        list.CommandPass(QStringLiteral("New"));
    }
    // None of the six attempts stored a group.
    EXPECT_EQ(column("SELECT COUNT(*) FROM tbl_AP_Database1")[0], "0");
}

// A stored default that is no figure is shown as stored and refused by its caption on "Save";
// the row keeps it and the change until a figure is typed over it.
TEST_F(PricingGroupsTest, AStoredDefaultThatIsNoFigureIsShownRefusedAndKept) {
    const QString noNumber = QStringLiteral("The amount in \"%1\" must be a number: \"%2\" cannot be used.");
    const struct {
        int box;
        const char* stored;
        QString message;
        const char* typed;
        const char* saved;
    } cases[] = {
        {1, "abc", noNumber.arg("Lining Price", "abc"), "4.5", "4.50"},
        {0, "1e400",
         "The amount in \"Curtain make up Labour Price\" must be a number from 0 to 1,000,000,000,000.00: "
         "\"1e400\" cannot be used.",
         "1250", "1,250.00"},
        {4, "-1",
         "The amount in \"Fullness in Curtains\" must be a number of 0 or more: \"-1\" cannot be used.",
         "2.5", "2.5"},
        {5, "inf", noNumber.arg("Hemming Allowance on Curtains (Inches)", "inf"), "9", "9"},
    };
    // Each case inserts its own row, with PKs 11 to 14.
    int pk = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Box 0 is Ext1, so box n is column Ext n+1.
        const QString column = QStringLiteral("Ext%1").arg(c.box + 1);
        CN.Execute(QStringLiteral("INSERT INTO tbl_AP_Database1 (PK, Reference, Description, %1) "
                                  "VALUES (?, 'Old', 'as stored', ?)")
                       .arg(column),
                   {++pk, QString::fromLatin1(c.stored)});
        frmDiaryAE e;
        // State 1 opens the row for editing.
        e.State = 1;
        e.PK = pk;
        ASSERT_TRUE(e.Form_Load());
        e.show();
        QLineEdit* box = e.Text1[size_t(c.box)];
        // The stored text is shown unchanged, not turned into 0 or a default.
        EXPECT_EQ(box->text(), c.stored);
        e.txtEntry[2]->setFocus();
        e.txtEntry[2]->selectAll();
        // The description is changed first, so the refused save can be seen to store neither it
        // nor the bad column.
        QTest::keyClicks(e.txtEntry[2], "Lined");
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(e.cmdSave, Qt::LeftButton);
        EXPECT_EQ(prompts().messages(), QStringList({c.message}));
        EXPECT_EQ(stored(pk, column.toLatin1().constData()), c.stored);
        EXPECT_EQ(stored(pk, "Description"), "as stored");

        box->setFocus();
        box->selectAll();
        // Typing a figure over the bad one lets the save through. Price boxes store it formatted
        // (4.5 as 4.50, 1250 as 1,250.00), while fullness and hem keep it as typed.
        QTest::keyClicks(box, c.typed);
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(e.cmdSave, Qt::LeftButton);
        EXPECT_EQ(prompts().messages(), QStringList({msg::kChangesSaved}));
        EXPECT_EQ(stored(pk, column.toLatin1().constData()), c.saved);
        EXPECT_EQ(stored(pk, "Description"), "Lined");
    }
}

TEST_F(PricingGroupsTest, EditingKeepsDefaultsForEmptyColumnsAndARefusedSaveClosesAndRefreshes) {
    // Row 7 has only a reference, a Date text and a labour price, so every other column is Null.
    CN.Execute(
        QStringLiteral("INSERT INTO tbl_AP_Database1 (PK, Reference, Date, Ext1) VALUES (7, 'Old', 'kept', "
                       "'10.00')"));
    frmDiary& list = open();
    {
        frmDiaryAE e;
        e.State = 1;
        e.PK = 7;
        ASSERT_TRUE(e.Form_Load());
        EXPECT_EQ(e.windowTitle(), "Edit Entry");
        EXPECT_EQ(e.txtEntry[3]->text(), "kept");
        EXPECT_EQ(e.Text1[4]->text(), "2"); // a Null keeps the default
        EXPECT_EQ(e.Combo1->currentText(), "OFF");
        e.txtEntry[2]->setText("Lined");
        // The modifying user is set and given a user row before saving, so the history can name
        // them.
        CurrentUser.PK = 3;
        CN.Execute(QStringLiteral(
            "INSERT INTO tbl_SM_Users (PK, UserID, CompleteName) VALUES (3, 'ann', 'Ann Lee')"));
        prompts().answerMsg(vb::vbOK);
        e.cmdSave_Click();
        EXPECT_EQ(prompts().messages().last(), msg::kChangesSaved);
        prompts().answerMsg(vb::vbOK);
        // The history shows empty Date Added and Added By, since the row was inserted with
        // neither, and it ends with the modifying user's full name.
        e.cmdUsrHistory_Click();
        EXPECT_EQ(prompts().shown().back().title, "Modification History");
        EXPECT_TRUE(
            prompts().messages().last().startsWith("Date Added: \r\nAdded By: \r\n\r\nLast Modified: "));
        EXPECT_TRUE(prompts().messages().last().endsWith("\r\nModified By: Ann Lee"));
    }
    // The save writes the shown default 2 into the Null Ext5 and keeps the untouched Date.
    EXPECT_EQ(stored(7, "Description || '|' || Date || '|' || Ext5"), "Lined|kept|2");
    EXPECT_NE(stored(7, "DateModified"), "");

    // Another user removes the group while it is open: the standard conflict message,
    // and the list shows what is stored.
    list.RefreshRecords();
    ASSERT_EQ(firstColumn(*list.lvList), QStringList{"Old"});
    frmDiaryAE e;
    // srcList lets the editor refresh this list after its save.
    e.srcList = &list;
    e.State = 1;
    e.PK = 7;
    ASSERT_TRUE(e.Form_Load());
    // The row is deleted behind the open editor, as another user would delete it.
    CN.Execute(QStringLiteral("DELETE FROM tbl_AP_Database1 WHERE PK = 7"));
    prompts().answerMsg(vb::vbOK);
    e.cmdSave_Click();
    EXPECT_EQ(prompts().messages().last(), msg::kSaveConflict);
    // The refused save does not recreate the row, and the refreshed list is empty.
    EXPECT_EQ(column("SELECT COUNT(*) FROM tbl_AP_Database1")[0], "0");
    EXPECT_TRUE(firstColumn(*list.lvList).isEmpty());
}

TEST_F(PricingGroupsTest, PagesOf75SortByHeaderAndDeleteNeedsAnAdministrator) {
    // Creates 76 groups, G01 to G76, zero-padded so they sort by text, with labour prices from 99
    // down to 24.
    for (int pk = 1; pk <= 76; ++pk)
        addGroup(pk, QStringLiteral("G%1").arg(pk, 2, 10, QLatin1Char('0')), QString::number(100 - pk));
    frmDiary& list = open();
    // Pages hold 75 rows, so the second page shows only G76.
    EXPECT_EQ(list.lvList->ListItems().Count(), 75);
    EXPECT_FALSE(list.btnFirst->isEnabled());
    EXPECT_TRUE(list.btnNext->isEnabled());
    list.btnNext_Click();
    EXPECT_EQ(firstColumn(*list.lvList), QStringList{"G76"});
    EXPECT_FALSE(list.btnNext->isEnabled());
    EXPECT_FALSE(list.btnLast->isEnabled());
    EXPECT_TRUE(list.btnPrev->isEnabled());
    list.btnFirst_Click();

    ui::ColumnHeader* labour = list.lvList->ColumnHeaders().Item(3);
    // The sort stays within the first page. PKs 1 to 75 carry labour 99 to 25, so ascending starts
    // at 25 and descending at 99, and G76's 24 never appears. SubItems(2) is the labour column
    // under header 3.
    list.lvList_ColumnClick(labour);
    EXPECT_EQ(list.lvList->ListItems().Item(1)->SubItems(2), "25");
    list.lvList_ColumnClick(labour);
    EXPECT_EQ(list.lvList->ListItems().Item(1)->SubItems(2), "99");
    list.lvList_ColumnClick(list.lvList->ColumnHeaders().Item(1));
    EXPECT_EQ(list.lvList->ListItems().Item(1)->Text(), "G01");

    // An Operator is not an administrator, so delete shows the admin message and all 76 groups
    // stay.
    setLevel(QStringLiteral("Operator"));
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().messages().last(), msg::kAdminNeeded);
    EXPECT_EQ(column("SELECT COUNT(*) FROM tbl_AP_Database1")[0], "76");
}

} // namespace
