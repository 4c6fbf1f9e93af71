// The product-category list and its editor on the main database, opened from the main
// window. The editor's save protocol is the status editor's; what differs is tested here.
#include "products/frmCategories.h"
#include "core/AdminRights.h"
#include "core/Main.h"
#include "core/model/DatabaseFiles.h"
#include "core/model/modADO.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusBar.h"
#include "products/FrmProductChange.h"
#include "products/ProductsForms.h"
#include "products/frmCategoriesAE.h"
#include "tests/support/MainDatabase.h"
#include "tests/support/MainFixture.h"
#include "tests/support/ProgramDatabases.h"
#include "tests/support/QueryColumn.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Fixture that copies the program databases, points DbPath at the main one and opens CN itself,
// then registers every product form before starting the main window.
class CategoriesTest : public test::MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        // The copy is made on each SetUp, so rows a test inserts or deletes do not carry over to
        // the next test.
        ASSERT_NO_FATAL_FAILURE(test::CopyProgramDatabases());
        DbPath = test::MainDatabase::Name();
        ASSERT_TRUE(OpenMainConnection());
        RegisterProductsForms();
        start();
    }
    void TearDown() override {
        // The main window is destroyed and pending events settled before the factories are cleared
        // and CN is closed, so nothing the window left queued runs after the connection is gone.
        main.reset();
        settle();
        // Each product form these tests can open gets an empty factory again, so registrations
        // made in SetUp do not outlive the test.
        for (const char* name : {"frmCategories", "frmExcel", "FrmProductChange", "frmProductsInOnlineStore",
                                 "FrmProductsNOTInOnlineStore", "frmProductManager"})
            ui::SetFormFactory(QString::fromLatin1(name), {});
        CloseMainConnection();
        DbPath.clear();
        MainFixture::TearDown();
    }

    // Opens the category list through the main window's menu handler and takes whatever is then
    // the active child; a wrong or missing window is recorded as a failure.
    frmCategories& open() {
        main->mnuCategoryList_Click();
        auto* list = qobject_cast<frmCategories*>(main->ActiveChild());
        EXPECT_NE(list, nullptr);
        return *list;
    }
    static QStringList rows(const frmCategories& list) {
        QStringList out;
        // ListItems is 1-based; the names come in list order, which the tests show sorted by name.
        for (int i = 1; i <= list.lvList->ListItems().Count(); ++i)
            out << list.lvList->ListItems().Item(i)->Text();
        return out;
    }
    static QStringList column(const QString& sql) { return test::QueryColumn(sql); }
    // Empty when no prompt has been shown; otherwise the text of the most recent one.
    QString lastPrompt() { return prompts().shown().empty() ? QString() : prompts().shown().back().prompt; }
};

TEST_F(CategoriesTest, NewCategoriesOneAfterAnotherWithOnlyAName) {
    frmCategories& list = open();
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Description List"));
    EXPECT_EQ(rows(list), QStringList{"NEW"}); // every new database has it
    ui::PushModalHandler([&](QDialog& d) {
        auto& e = dynamic_cast<frmCategoriesAE&>(d);
        EXPECT_EQ(e.Label1[0]->text(), QStringLiteral("Description Name"));
        EXPECT_EQ(e.Label1[1]->text(), QStringLiteral("Full Description"));
        EXPECT_EQ(e.cmdUsrHistory, nullptr);
        // first is the PK the editor holds for the new record; after a save answered "add
        // another", the editor moves to first + 1 with an empty name box.
        const int first = e.PK;
        e.cmdSave_Click();
        EXPECT_EQ(lastPrompt(), QStringLiteral("The field 'Category Name' is required.Please check it!"));
        e.txtEntry[0]->setText(QStringLiteral("Fabric"));
        e.cmdSave_Click(); // add another: yes
        EXPECT_EQ(e.PK, first + 1);
        EXPECT_TRUE(e.txtEntry[0]->text().isEmpty());
        e.txtEntry[0]->setText(QStringLiteral("Tracks"));
        e.txtEntry1->setPlainText(QStringLiteral("Poles and tracks"));
        e.cmdSave_Click(); // add another: no
        // Returns the dialog's own result, so the list sees the editor as closed by itself after
        // the final No.
        return d.result();
    });
    // The handler runs only inside CommandPass below, so the answers are queued first, in the
    // order the prompts come: OK to the required-field warning, OK to the Fabric save, Yes to add
    // another, OK to the Tracks save, No to add another.
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbNo);
    list.CommandPass(QStringLiteral("New"));
    // Fabric was saved without a full description, so its Description reads back as a single empty
    // entry.
    EXPECT_EQ(column(QStringLiteral("SELECT Description FROM tbl_IC_Category WHERE CategoryName = 'Fabric'")),
              QStringList{""});
    // NEW, which every new database has, sorts between the two names added.
    EXPECT_EQ(rows(list), (QStringList{"Fabric", "NEW", "Tracks"}));
}

TEST_F(CategoriesTest, OnlyTheCategoryNamedNEWIsKept) {
    // 'New' differs from 'NEW' only in case, and only the exact 'NEW' row is protected from
    // deletion.
    CN.Execute(
        QStringLiteral("INSERT INTO tbl_IC_Category (PK, CategoryName, Description) VALUES (7, 'New', '')"));
    frmCategories& list = open();
    SetUserLevel(QStringLiteral("Operator")); // no administrator needed
    ASSERT_EQ(rows(list), (QStringList{"NEW", "New"}));

    // Item(1) is NEW: its delete is refused with one message and no confirmation, so a single OK
    // is queued.
    list.lvList->SetSelectedItem(list.lvList->ListItems().Item(1));
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().messages(), QStringList{"This Category Cannot be Deleted."});
    // Only the masked part of the style is compared with vbInformation, so the message's other
    // style bits do not affect the check.
    EXPECT_EQ(prompts().shown().back().style & 0x70, vb::vbInformation);
    EXPECT_EQ(rows(list), (QStringList{"NEW", "New"}));

    // Item(2) is New: Yes confirms the delete and OK closes the success message.
    list.lvList->SetSelectedItem(list.lvList->ListItems().Item(2));
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(lastPrompt(), QStringLiteral("Record has been successfully deleted."));
    EXPECT_EQ(rows(list), QStringList{"NEW"});
}

// A category renamed to another category's name, in another case and with blanks around it, is
// refused naming that category as the list shows it; the editor keeps what was typed and nothing
// changes.
TEST_F(CategoriesTest, ARenameToAnotherCategorysNameNamesThatCategory) {
    CN.Execute(
        QStringLiteral("INSERT INTO tbl_IC_Category (PK, CategoryName, Description) VALUES (7, 'Poles', "
                       "''), (8, 'Rails', '')"));
    frmCategories& list = open();
    ASSERT_EQ(rows(list), (QStringList{"NEW", "Poles", "Rails"}));
    // Item(3) is Rails; the typed ' POLES ' is trimmed and compared with Poles without regard to
    // case.
    list.lvList->SetSelectedItem(list.lvList->ListItems().Item(3));
    ui::PushModalHandler([&](QDialog& d) {
        auto& e = dynamic_cast<frmCategoriesAE&>(d);
        e.txtEntry[0]->setText(QStringLiteral(" POLES "));
        prompts().answerMsg(vb::vbOK);
        e.cmdSave_Click();
        EXPECT_EQ(
            prompts().messages(),
            QStringList{"The category name \"POLES\" is already used by the category \"Poles\", so this "
                        "record cannot be saved."});
        EXPECT_EQ(e.txtEntry[0]->text(), QStringLiteral(" POLES "));
        // Rejected, so the list treats the edit as cancelled after the refused save.
        return QDialog::Rejected;
    });
    list.CommandPass(QStringLiteral("Edit"));
    // Read in PK order, so an accidental rename of either row would show as a changed entry.
    EXPECT_EQ(column(QStringLiteral("SELECT CategoryName FROM tbl_IC_Category ORDER BY PK")),
              (QStringList{"NEW", "Poles", "Rails"}));
}

// A category a product still names is not deleted: the list says which product uses it.
TEST_F(CategoriesTest, ACategoryAProductUsesIsNotDeleted) {
    CN.Execute(QStringLiteral(
        "INSERT INTO tbl_IC_Category (PK, CategoryName, Description) VALUES (7, 'Velvets', '')"));
    // The product writes the category as VELVETS in capitals, yet it still counts as a use of
    // Velvets.
    CN.Execute(QStringLiteral(
        "INSERT INTO tbl_AR_Products (PK, ProductNameCode, Category) VALUES (3, 'Velvet 12', 'VELVETS')"));
    frmCategories& list = open();
    ASSERT_EQ(rows(list), (QStringList{"NEW", "Velvets"}));
    list.lvList->SetSelectedItem(list.lvList->ListItems().Item(2));
    // Yes to confirm the delete, then OK to the failure message.
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    // The delete goes through the main window's toolbar button rather than the list's CommandPass.
    main->tbMenu_ButtonClick(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().shown().back().title, QStringLiteral("Delete Operation Failed!"));
    EXPECT_EQ(
        lastPrompt(),
        QStringLiteral("You cannot delete this record because it was used by other records! If you want to "
                       "delete this record\r\nyou will first have to delete or change the records that "
                       "currenly used this record as shown bellow.\r\n\r\n1 product "
                       "(Velvet 12) uses this record"));
    EXPECT_EQ(column(QStringLiteral("SELECT CategoryName FROM tbl_IC_Category WHERE PK = 7")),
              QStringList{"Velvets"});
    EXPECT_EQ(rows(list), (QStringList{"NEW", "Velvets"}));
}

// A category renamed in its editor takes the products filed under it along, whatever the case
// they wrote it in; a product of another category keeps its own.
TEST_F(CategoriesTest, ARenamedCategoryTakesItsProductsAlong) {
    CN.Execute(QStringLiteral(
        "INSERT INTO tbl_IC_Category (PK, CategoryName, Description) VALUES (7, 'Voile', '')"));
    // Net 3 and Net 4 write the category in two cases and both follow the rename; Velvet 12
    // belongs to another category.
    CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Products (PK, ProductNameCode, Category) VALUES "
                              "(1, 'Net 3', 'Voile'), (2, 'Net 4', 'VOILE'), (3, 'Velvet 12', 'Velvets')"));
    frmCategories& list = open();
    ASSERT_EQ(rows(list), (QStringList{"NEW", "Voile"}));
    list.lvList->SetSelectedItem(list.lvList->ListItems().Item(2));
    ui::PushModalHandler([&](QDialog& d) {
        auto& e = dynamic_cast<frmCategoriesAE&>(d);
        e.txtEntry[0]->setText(QStringLiteral("Sheers"));
        prompts().answerMsg(vb::vbOK);
        e.cmdSave_Click();
        return d.result();
    });
    list.CommandPass(QStringLiteral("Edit"));
    EXPECT_EQ(lastPrompt(), QStringLiteral("Changes in  record has been successfully saved."));
    EXPECT_EQ(rows(list), (QStringList{"NEW", "Sheers"}));
    // Read in PK order: rows 1 and 2 now read Sheers, and row 3 keeps Velvets.
    EXPECT_EQ(column(QStringLiteral("SELECT Category FROM tbl_AR_Products ORDER BY PK")),
              (QStringList{"Sheers", "Sheers", "Velvets"}));
}

// The mass changer open beside the category list: a category renamed in its editor, typed with
// the keys, is offered by its new name in the changer's "Select Category" list, still chosen,
// once the changer is active again.
TEST_F(CategoriesTest, TheMassChangersCategoryListShowsARenameMadeMeanwhile) {
    CN.Execute(QStringLiteral(
        "INSERT INTO tbl_IC_Category (PK, CategoryName, Description) VALUES (7, 'Sheers', '')"));
    // The changer opens first, so its category list is filled before the rename; the test then
    // checks that the list follows the rename.
    main->ShowModeless(QStringLiteral("FrmProductChange"));
    settle();
    auto* changer = qobject_cast<FrmProductChange*>(ui::FindForm(QStringLiteral("FrmProductChange")));
    ASSERT_NE(changer, nullptr);
    const auto offered = [changer] {
        QStringList out;
        for (int i = 0; i < changer->DataCombo2->count(); ++i)
            out << changer->DataCombo2->itemText(i);
        return out;
    };
    ASSERT_EQ(offered(), (QStringList{"NEW", "Sheers"}));
    // Index 1 is Sheers; this choice has to survive the refill under the new name.
    changer->DataCombo2->setCurrentIndex(1);

    frmCategories& list = open();
    list.lvList->SetSelectedItem(list.lvList->ListItems().Item(2));
    ui::PushModalHandler([&](QDialog& d) {
        auto& e = dynamic_cast<frmCategoriesAE&>(d);
        // The editor is shown and made active so real key events reach the box; selectAll makes
        // the typed text replace Sheers.
        d.show();
        QApplication::setActiveWindow(&d);
        e.txtEntry[0]->setFocus();
        e.txtEntry[0]->selectAll();
        QTest::keyClicks(e.txtEntry[0], QStringLiteral("Voiles"));
        prompts().answerMsg(vb::vbOK);
        // Return in the name box triggers the editor's default save; the OK queued above answers
        // the saved message.
        QTest::keyClick(e.txtEntry[0], Qt::Key_Return);
        return d.result();
    });
    list.CommandPass(QStringLiteral("Edit"));
    ASSERT_EQ(lastPrompt(), QStringLiteral("Changes in  record has been successfully saved."));

    // Asking for the changer again must bring back the same window, which the next check expects
    // to be the active child.
    main->ShowModeless(QStringLiteral("FrmProductChange"));
    settle();
    EXPECT_EQ(main->ActiveChild(), changer);
    EXPECT_EQ(offered(), (QStringList{"NEW", "Voiles"}));
    EXPECT_EQ(changer->DataCombo2->currentText(), "Voiles");
}

} // namespace

// The tick lists of the product catalogue, opened from the main window: the verbs turn into
// tick commands while one is active and come back when it closes.
TEST_F(CategoriesTest, ProductTickListsSwapTheVerbCaptionsAndRestoreThemOnClosing) {
    // The faces the verbs show when no tick list is active; each case must return to these after
    // its window closes.
    const QString usual = QStringLiteral("New/1,Edit/2,Delete/4,Create New,Edit Selected,Delete Selected");
    struct Case {
        const char* form;
        const char* faces;
    };
    const Case cases[] = {
        {"FrmProductChange", "Check All/15,Uncheck All/16,Apply Change/17,Check All,Uncheck All,Apply Chenge "
                             "to All Checked Records"},
        {"frmProductsInOnlineStore",
         "Check All/15,Uncheck All/16,Toggle/17,Check All,Uncheck All,Toggle All Checked Records"},
        {"frmProductManager",
         "Check All/15,Uncheck All/16,Clear/17,Check All,Uncheck All,Clear All Checked Records"},
    };
    // Each window is closed and settled before the next one opens, so the check after closing sees
    // the usual faces come back rather than the next list's.
    for (const Case& c : cases) {
        main->ShowModeless(QString::fromLatin1(c.form));
        settle();
        QWidget* window = ui::FindForm(QString::fromLatin1(c.form));
        ASSERT_NE(window, nullptr) << c.form;
        EXPECT_EQ(verbFaces(), QString::fromLatin1(c.faces)) << c.form;
        window->close();
        settle();
        EXPECT_EQ(verbFaces(), usual) << c.form;
    }
}
