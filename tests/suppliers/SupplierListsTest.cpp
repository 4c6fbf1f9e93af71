// The supplier list and the list of suppliers with a balance, opened from the main window.
#include "core/AdminRights.h"
#include "core/data/ListExport.h"
#include "core/data/frmSearch.h"
#include "platform/runtime/TextFile.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusBar.h"
#include "suppliers/FrmSuppliersWB.h"
#include "suppliers/frmSupplier.h"
#include "suppliers/frmSupplierAE.h"
#include "suppliers/model/SupplierStore.h"
#include "tests/suppliers/SuppliersFixture.h"
#include "tests/support/StoreSqlReader.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class SupplierListsTest : public test::SuppliersFixture {
protected:
    void SetUp() override {
        SuppliersFixture::SetUp();
        start();
    }
    // The window returned is whichever child is active after the menu item fires, so an item that
    // opens a different window type gives a null cast and a failure naming that item.
    template <class List> List& open(const char* menuItem) {
        main->MenuItem(QString::fromLatin1(menuItem))->trigger();
        auto* list = qobject_cast<List*>(main->ActiveChild());
        EXPECT_NE(list, nullptr) << menuItem;
        return *list;
    }
    // One column of the rows on screen, columns numbered from 1; the name by default.
    static QStringList rows(const ListWindow& list, int column = 2) {
        QStringList out;
        // Items are numbered from 1 to Count(), so the loop runs inclusive of Count().
        for (int i = 1; i <= list.lvList->ListItems().Count(); ++i) {
            const ui::ListItem* item = list.lvList->ListItems().Item(i);
            out << (column == 1 ? item->Text() : item->SubItems(column - 1));
        }
        return out;
    }
    // Gives the header captions in on-screen column order, for comparing whole header rows at
    // once.
    static QStringList headers(const ListWindow& list) {
        QStringList out;
        for (int i = 1; i <= list.lvList->ColumnHeaders().Count(); ++i)
            out << list.lvList->ColumnHeaders().Item(i)->Text();
        return out;
    }
    // Builds one character per toolbar button from 3 to 9, seven in all: 't' if the button is
    // visible and 'f' if not. For example, "tttttft" means only button 8 is hidden.
    QString verbsShown() const {
        QString shown;
        for (int b = 3; b <= 9; ++b)
            shown += main->tbMenu->Button(b)->isVisible() ? QLatin1Char('t') : QLatin1Char('f');
        return shown;
    }
    void setLevel(const QString& level) { SetUserLevel(level); }
    // "Delete" on the first row of `list`, answered Yes: the box that came after the question.
    test::ShownPrompt deleteFirstRow(ListWindow& list) {
        list.lvList->ListItems().Item(1)->SetSelected(true);
        // Clears earlier prompts so only the two boxes from this delete are counted and indexed.
        prompts().clear();
        prompts().answerMsg(vb::vbYes);
        prompts().answerMsg(vb::vbOK);
        main->tbMenu_ButtonClick("Delete");
        EXPECT_EQ(prompts().shown().size(), 2u);
        EXPECT_EQ(prompts().shown()[0].title, "Confirm Record Delete");
        return prompts().shown().size() == 2 ? prompts().shown()[1] : test::ShownPrompt{};
    }
};

// The supplier list opens maximized with a 500-row page. The balance list opens unmaximized with a
// 200-row page, and each list shows its own set of toolbar buttons.
TEST_F(SupplierListsTest, EachListOpensFromItsMenuItemWithItsStatementColumnsAndVerbs) {
    frmSupplier& suppliers = open<frmSupplier>("mnuSuppliersDatabase");
    EXPECT_EQ(suppliers.windowTitle(), "Supplier Records");
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(suppliers.parentWidget())->isMaximized());
    EXPECT_EQ(
        suppliers.Parser().SQLStatement(),
        "SELECT SupplierID, Name, Address, Address1, Address2, PostCode, ContactPerson, ContactNo, "
        "FaxNumber, AccountRef, SuppliersDiscountRate, PostCode, RepName, RepNo, WebAddress, EmailAddress, "
        "PK FROM tbl_AP_Supplier ORDER BY Name ASC");
    EXPECT_EQ(headers(suppliers),
              QStringList({"Supplier ID", "Name", "Address", "Address1", "Address2", "PostCode",
                           "Contact Person", "Contact No", "Fax", "Account Ref", "SuppliersDiscountRate",
                           "Post Code", "Rep Name", "Rep No", "Web Site", "EmailAddress", "PK"}));
    EXPECT_EQ(suppliers.Config().pageSize, 500);
    // The page-size combo has ten entries, the last being 5000, and it starts on 500 to match
    // Config().pageSize.
    EXPECT_EQ(suppliers.Combo1->count(), 10);
    EXPECT_EQ(suppliers.Combo1->currentText(), "500");
    EXPECT_EQ(suppliers.Combo1->itemText(9), "5000");
    EXPECT_EQ(suppliers.btnNext->toolTip(), "Next 250");
    EXPECT_FALSE(suppliers.CmdExport->isVisibleTo(&suppliers));
    EXPECT_FALSE(suppliers.Command3->isVisibleTo(&suppliers));
    // The supplier list shows buttons 3 to 7 and 9, and hides button 8.
    EXPECT_EQ(verbsShown(), "tttttft");

    FrmSuppliersWB& balances = open<FrmSuppliersWB>("mnuSuppliersWB");
    EXPECT_EQ(balances.windowTitle(), "Suppliers with OS Balance");
    EXPECT_FALSE(qobject_cast<QMdiSubWindow*>(balances.parentWidget())->isMaximized());
    EXPECT_EQ(headers(balances), QStringList({"Supplier ID", "Name", "Address", "PostCode", "Contact Person",
                                              "TotalDebt", "PrevPaid", "Balance", "ContactNo"}));
    EXPECT_EQ(balances.Config().pageSize, 200);
    // The balance list hides buttons 3, 6 and 8.
    EXPECT_EQ(verbsShown(), "fttftft");
    // With no suppliers owed money, the total box shows 0.00.
    EXPECT_EQ(balances.Text1->text(), "0.00");
}

// F5 opens the supplier list as the active child without going through the menu.
TEST_F(SupplierListsTest, F5ListsTheSuppliersByName) {
    // The suppliers are added in reverse name order, so the sorted result shows the list orders by
    // name and not by insertion.
    addSupplier(2, "Brook Linings");
    addSupplier(1, "Abbey Silks");
    press(QKeySequence(Qt::Key_F5));
    auto* list = qobject_cast<frmSupplier*>(main->ActiveChild());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(rows(*list), QStringList({"Abbey Silks", "Brook Linings"}));
    // Column 1 holds each supplier's ID, in the SUP-00001 form of the number given to addSupplier.
    EXPECT_EQ(rows(*list, 1), QStringList({"SUP-00001", "SUP-00002"}));
}

// Filtering narrows the count. Pressing Go then reloads at the chosen page size with the filter
// gone.
TEST_F(SupplierListsTest, GoPagesByTheChosenSizeAndDropsTheSearch) {
    addSuppliers(600);
    frmSupplier& list = open<frmSupplier>("mnuSuppliersDatabase");
    QCoreApplication::processEvents(); // the count that follows a full first page
    EXPECT_EQ(list.lblPageInfo->text(), "Record 1 - 500 of 600");
    list.FilterRecord("Name LIKE 'Supplier 000%'");
    EXPECT_EQ(list.lblPageInfo->text(), "Record 1 - 9 of 9");
    // With 1000 chosen and 600 rows stored, a single page holds every row. The "of 600" total
    // shows that the earlier filter no longer applies.
    list.Combo1->setCurrentText("1000");
    list.cmdGo_Click();
    EXPECT_EQ(list.lblPageInfo->text(), "Record 1 - 600 of 600");
}

// The typed text reaches the search dialog trimmed of spaces. The dialog is fixed to the Name
// field, with both the field and the operator disabled.
TEST_F(SupplierListsTest, TheQuickSearchLooksForTheTypedNameOnly) {
    addSupplier(1, "Abbey Silks");
    addSupplier(2, "Brook Linings");
    frmSupplier& list = open<frmSupplier>("mnuSuppliersDatabase");
    list.Text3->setText("  brook ");
    // This handler receives the next modal dialog the list opens; its return value becomes that
    // dialog's result.
    ui::PushModalHandler([](QDialog& d) {
        auto& search = dynamic_cast<SearchDialog&>(d);
        EXPECT_EQ(search.srcNoOfCol, 10);
        EXPECT_EQ(search.cmbFields->currentText(), "Name");
        EXPECT_FALSE(search.cmbFields->isEnabled());
        EXPECT_FALSE(search.cmbOperation[0]->isEnabled());
        EXPECT_EQ(search.txtFilter[0]->text(), "brook");
        search.cmdOk_Click();
        return search.result();
    });
    // Only the supplier whose name matches the trimmed text remains on the list after the search.
    list.Text3_KeyPress();
    EXPECT_EQ(rows(list), QStringList({"Brook Linings"}));
}

// The balance comes before the user's level; only an administrator deletes, and only
// a supplier who is owed nothing.
TEST_F(SupplierListsTest, DeleteRefusesASupplierStillOwedMoneyWhateverTheLevel) {
    // Each case sets one supplier's stored balance and the user's level, and expects the exact
    // message boxes and whether the row is gone.
    struct Case {
        db::Variant balance;
        const char* level;
        QStringList messages;
        bool deleted;
    };
    const QString owed = SupplierStore::kOwedMoney;
    const QString confirm =
        "Are you sure you want to delete the selected record?\r\n\r\nWARNING: You cannot undo "
        "this operation.";
    // A numeric balance and a text balance with thousands separators both count as owed. An empty
    // string and a null balance count as owing nothing, while text that is not a number blocks the
    // delete with its own message.
    const Case cases[] = {
        {1250.0, "Admin", {owed}, false},
        {QStringLiteral("1,250.00"), "User", {owed}, false},
        {0.0, "User", {"Admin rights are needed to use this option."}, false},
        {0.0, "Admin", {confirm, "Record has been successfully deleted."}, true},
        {QStringLiteral(""), "Admin", {confirm, "Record has been successfully deleted."}, true},
        {db::Variant(), "Admin", {confirm, "Record has been successfully deleted."}, true},
        // a balance stored as no figure may hide what is owed: named, never read as 0
        {QStringLiteral("abc"),
         "Admin",
         {"\"Balance\" of supplier SUP-00001 holds \"abc\", which is not a figure that can be counted. Put "
          "it "
          "right before a total worked from it is saved or printed."},
         false},
    };
    frmSupplier& list = open<frmSupplier>("mnuSuppliersDatabase");
    // With the list still empty, Delete answers with a single box and asks nothing.
    prompts().answerMsg(vb::vbOK);
    list.CommandPass("Delete");
    EXPECT_EQ(messages(), QStringList({"No record to delete."}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.messages.first().toStdString());
        // Each case starts from a single supplier with PK 1, and the list is refreshed so that row
        // is the one selected.
        prompts().clear();
        CN.Execute("DELETE FROM tbl_AP_Supplier");
        addSupplier(1, "Abbey Silks", c.balance);
        list.RefreshRecords();
        list.lvList->ListItems().Item(1)->SetSelected(true);
        setLevel(c.level);
        // A deleting case sees the confirmation (Yes) and then the success box (OK). Every other
        // case sees exactly one box, answered OK.
        prompts().answerMsg(c.deleted ? vb::vbYes : vb::vbOK);
        if (c.deleted)
            prompts().answerMsg(vb::vbOK);
        list.CommandPass("Delete");
        EXPECT_EQ(messages(), c.messages);
        // The supplier helper returns "<no row>" once PK 1 is gone, so this compares removal
        // against the expected outcome.
        EXPECT_EQ(supplier(1, "PK") == "<no row>", c.deleted);
    }
}

// A supplier or pattern book that other rows still name is not deleted: the list says what uses
// it and the row stays.
TEST_F(SupplierListsTest, ARecordOtherRecordsUseIsNotDeletedFromItsList) {
    // Each case puts one row on a list and one row in another table that names it. The expected
    // description is what the refusal box appends after its fixed text.
    struct Case {
        const char* menuItem;
        const char* table; // of the one row on the list
        const char* user;  // the row that uses it
        const char* description;
    };
    // Links are matched regardless of letter case: 'ABBEY SILKS', 'sup-00001' and 'velvets' all
    // count. A purchase order is described by its PK, not its Reference.
    const Case cases[] = {
        {"mnuSuppliersDatabase", "tbl_AP_Supplier",
         "INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode) VALUES (7, 'ABBEY SILKS', 'Velvet 12')",
         "1 product (Velvet 12) uses this record"},
        {"mnuSuppliersDatabase", "tbl_AP_Supplier",
         "INSERT INTO SuppliersPaymentAccounts (PK, TransactionNo, SuppliersID) VALUES (7, 'STR-7', "
         "'sup-00001')",
         "1 supplier transaction (STR-7) uses this record"},
        {"mnuSuppliersDatabase", "tbl_AP_Supplier",
         "INSERT INTO tbl_AR_StockOnOrder (PK, Reference, SuppliersName) VALUES (7, 'OR-00001', 'Abbey "
         "Silks')",
         "1 purchase order (7) uses this record"},
        {"mnuSuppliersDatabase", "tbl_AP_Supplier",
         "INSERT INTO tbl_IC_Book (PK, BookName, SuppliersName) VALUES (7, 'Silks', 'Abbey Silks')",
         "1 pattern book (Silks) uses this record"},
        {"mnuSuppliersBooks", "tbl_IC_Book",
         "INSERT INTO tbl_AR_Products (PK, BookName, ProductNameCode) VALUES (7, 'velvets', 'Velvet 12')",
         "1 product (Velvet 12) uses this record"},
    };
    setLevel("Admin");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        // All five tables are emptied on each pass, so a row left over from an earlier case cannot
        // add a line to the refusal text.
        for (const char* table : {"tbl_AP_Supplier", "tbl_IC_Book", "tbl_AR_Products",
                                  "SuppliersPaymentAccounts", "tbl_AR_StockOnOrder"})
            CN.Execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        addSupplier(1, "Abbey Silks", 0.0);
        // The book list needs a book row of its own. Book PK 1, 'Velvets', is the row the product
        // in that case names.
        if (QString::fromLatin1(c.table) == "tbl_IC_Book")
            CN.Execute(
                "INSERT INTO tbl_IC_Book (PK, BookName, SuppliersName) VALUES (1, 'Velvets', 'Brook')");
        CN.Execute(QString::fromLatin1(c.user));
        main->MenuItem(QString::fromLatin1(c.menuItem))->trigger();
        auto* shown = qobject_cast<ListWindow*>(main->ActiveChild());
        ASSERT_NE(shown, nullptr);
        ListWindow& list = *shown;
        ASSERT_EQ(list.lvList->ListItems().Count(), 1);
        const test::ShownPrompt box = deleteFirstRow(list);
        EXPECT_EQ(box.title, "Delete Operation Failed!");
        EXPECT_EQ(box.prompt,
                  QStringLiteral("You cannot delete this record because it was used by other records! If you "
                                 "want to delete this record\r\nyou will first have to delete or change the "
                                 "records that currenly used this record as shown bellow.\r\n\r\n") +
                      QString::fromLatin1(c.description));
        // The row with PK 1 is still in its table after the refusal.
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PK = 1").arg(c.table)),
                  QStringList{"1"});
        EXPECT_EQ(list.lvList->ListItems().Count(), 1);
        // The list is closed and events settled, so the next case's menu item opens a new active
        // child.
        list.CommandPass("Close");
        settle();
    }
}

// A supplier renamed in its editor takes its products and pattern books along, so the
// product editor shows a supplier that is there, and the renamed supplier is still refused a
// delete while they use it.
TEST_F(SupplierListsTest, ARenamedSupplierTakesItsProductsAndBooksAlong) {
    // Products 1 and 2 name the first supplier with different letter case, and both must follow
    // the rename. Product 3 names the other supplier and must stay as it is.
    addSupplier(1, "Acme Fabrics", 0.0);
    addSupplier(2, "Brill Tracks", 0.0);
    CN.Execute(
        "INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode) VALUES (1, 'Acme Fabrics', 'Silk Gold'), "
        "(2, 'ACME FABRICS', 'Silk Ivory'), (3, 'Brill Tracks', 'Track 2m')");
    CN.Execute("INSERT INTO tbl_IC_Book (PK, BookName, SuppliersName) VALUES (1, 'Acme Silks 2026', 'Acme "
               "Fabrics')");
    setLevel("Admin");
    frmSupplier& list = open<frmSupplier>("mnuSuppliersDatabase");
    ASSERT_EQ(rows(list), (QStringList{"Acme Fabrics", "Brill Tracks"}));
    list.lvList->ListItems().Item(1)->SetSelected(true);
    // The editor opens in this handler. Entry 1 is set to the new name, the success box is
    // answered, and Save is pressed.
    ui::PushModalHandler([this](QDialog& d) {
        auto& editor = dynamic_cast<frmSupplierAE&>(d);
        editor.txtEntry[1]->setText("Acme Textiles Ltd");
        prompts().answerMsg(vb::vbOK);
        editor.cmdSave_Click();
        return editor.result();
    });
    list.CommandPass("Edit");
    // The expected text keeps its double space exactly as the editor shows it.
    EXPECT_EQ(messages(), QStringList{"Changes in  record has been successfully saved."});
    EXPECT_EQ(column("SELECT SName FROM tbl_AR_Products ORDER BY PK"),
              (QStringList{"Acme Textiles Ltd", "Acme Textiles Ltd", "Brill Tracks"}));
    EXPECT_EQ(column("SELECT SuppliersName FROM tbl_IC_Book"), QStringList{"Acme Textiles Ltd"});

    list.RefreshRecords();
    ASSERT_EQ(rows(list), (QStringList{"Acme Textiles Ltd", "Brill Tracks"}));
    const test::ShownPrompt box = deleteFirstRow(list);
    EXPECT_EQ(box.title, "Delete Operation Failed!");
    // With two products the line uses the plural "products ... use". Each kind of link gets its
    // own line, separated by CRLF.
    EXPECT_TRUE(box.prompt.endsWith("\r\n\r\n2 products (Silk Gold, Silk Ivory) use this record\r\n"
                                    "1 pattern book (Acme Silks 2026) uses this record"))
        << box.prompt.toStdString();
    EXPECT_EQ(supplier(1, "Name"), "Acme Textiles Ltd");
}

// Edit opens the editor for the selected row and afterwards reloads the list at the default
// 500-row page, even though 1000 was chosen.
TEST_F(SupplierListsTest, EditOpensTheEditorAndStartsTheListAgain) {
    addSuppliers(3);
    setNextNumber("tbl_AP_Supplier", 4);
    frmSupplier& list = open<frmSupplier>("mnuSuppliersDatabase");
    list.Combo1->setCurrentText("1000");
    list.cmdGo_Click();
    list.lvList->ListItems().Item(2)->SetSelected(true);
    ui::PushModalHandler([](QDialog& d) {
        auto& editor = dynamic_cast<frmSupplierAE&>(d);
        // Here State 1 is what Edit passes and State 0 is what New passes; PK is that of the
        // second row.
        EXPECT_EQ(editor.State, 1);
        EXPECT_EQ(editor.PK, 2);
        // The supplier list passes "0" in TxtInfo, while the balance list passes "1".
        EXPECT_EQ(editor.TxtInfo->text(), "0");
        EXPECT_EQ(editor.cmdPH->text(), "Account History/Payments");
        return int(QDialog::Rejected);
    });
    list.CommandPass("Edit");
    // No handler is left pending, which shows the editor was opened and the queued handler used.
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
    EXPECT_EQ(list.Combo1->currentText(), "500");
    EXPECT_EQ(list.Config().pageSize, 500);

    // A supplier saved by the editor shows in the list at once.
    ui::PushModalHandler([this](QDialog& d) {
        auto& editor = dynamic_cast<frmSupplierAE&>(d);
        EXPECT_EQ(editor.State, 0);
        editor.txtEntry[1]->setText("Aardvark Trims");
        prompts().answerMsg(vb::vbOK);
        prompts().answerMsg(vb::vbNo);
        editor.cmdSave_Click();
        return editor.result();
    });
    list.CommandPass("New");
    // The saved name sorts first, so it appears at the top of the reloaded list.
    EXPECT_EQ(rows(list).first(), "Aardvark Trims");
}

// The store reads the category file with the product file: a supplier name beyond ASCII is
// written in UTF-8 there too, never as a single Windows-1252 byte.
TEST_F(SupplierListsTest, TheCategoryFileIsWrittenInUtf8) {
    // The name begins with É, which is outside ASCII.
    addSupplier(1, QStringLiteral(u"\u00C9TOILE FABRICS"));
    frmSupplier& list = open<frmSupplier>("mnuSuppliersDatabase");
    // Command3 writes Category-list.txt from the suppliers on view.
    list.Command3->click();
    QFile file(path("Category-list.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The bytes C3 89 are É in UTF-8.
    EXPECT_TRUE(bytes.contains("VALUES ('\xC3\x89TOILE FABRICS', NULL")) << bytes.toStdString();
    // No lone 0xC9 byte appears, which rules out a single-byte Windows-1252 encoding.
    EXPECT_FALSE(bytes.contains('\xC9'));
}

// The names on view, each read back whole by a server with backslash escapes on or off:
// a name ending in a backslash cannot end the text early and run what follows.
TEST_F(SupplierListsTest, TheCategoryFileHoldsThePageOnViewWithNamesQuotedForEitherMode) {
    // The first 500 suppliers fill page one, so the supplier with ID 900 is alone on page two.
    addSuppliers(500);
    const QString name = "Zed O'Neil\\'); DROP TABLE `CubeCart_category`; --";
    addSupplier(900, name);
    frmSupplier& list = open<frmSupplier>("mnuSuppliersDatabase");
    // Moving to the next page leaves only the crafted name on view, so the file must hold just
    // that one row.
    list.btnNext_Click();
    EXPECT_EQ(rows(list), QStringList({name}));
    list.Command3_Click();
    QStringList lines;
    ASSERT_TRUE(rt::ReadTextLines(path("Category-list.txt"), lines));
    ASSERT_EQ(lines.size(), 1);
    // Quotes are doubled and the backslash is written as CHAR(92) inside CONCAT. No backslash then
    // sits inside a quoted literal for either mode to read as an escape.
    EXPECT_TRUE(lines[0].contains("VALUES (CONCAT('Zed O''Neil', CHAR(92), '''); DROP"))
        << lines[0].toStdString();
    // The line is parsed with backslash escapes on and then off. Both modes must give back the
    // whole name as the first of nine values.
    for (const bool escapes : {true, false}) {
        const std::optional<QStringList> values = test::StoreSqlReader(lines[0], escapes).values();
        ASSERT_TRUE(values) << "escapes " << escapes;
        EXPECT_EQ(values->value(0), name);
        EXPECT_EQ(values->size(), 9);
    }
}

TEST_F(SupplierListsTest, ExportNeedsRowsAndHandsTheListToTheExportWindow) {
    frmSupplier& list = open<frmSupplier>("mnuSuppliersDatabase");
    prompts().answerMsg(vb::vbOK);
    // With no rows, export only shows its message and opens no window.
    list.CmdExport_Click();
    EXPECT_EQ(messages(), QStringList({"Nothing to export!"}));
    addSupplier(1, "Abbey Silks");
    list.RefreshRecords();
    // A stand-in export window records what the list hands it.
    struct Export : QDialog, IListExport {
        void SetSource(ExportSource m, const ListRows& shown) override {
            mode = m;
            // Row values here count from 0, so value(1) is the name column that rows() calls
            // column 2.
            for (const QStringList& row : shown.rows)
                names << row.value(1);
        }
        std::optional<ExportSource> mode;
        QStringList names;
    };
    std::optional<ExportSource> mode;
    QStringList names;
    // The factory makes the next "frmExcel" open as this recorder. It is cleared afterwards so
    // later code gets the normal window again.
    ui::SetFormFactory(QStringLiteral("frmExcel"), [] { return new Export; });
    // What the recorder holds is copied out while its dialog is open, before it closes and is
    // destroyed.
    closeModal("frmExcel", [&](QDialog& d) {
        mode = static_cast<Export&>(d).mode;
        names = static_cast<Export&>(d).names;
    });
    list.CmdExport_Click();
    ui::SetFormFactory(QStringLiteral("frmExcel"), {});
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
    EXPECT_EQ(mode, ExportSource::Suppliers);
    EXPECT_EQ(names, QStringList{"Abbey Silks"});
}

// The balance is compared as a number, so a text balance never counts as above zero by
// sorting after the digits.
TEST_F(SupplierListsTest, TheBalanceListHoldsOnlySuppliersOwedMoney) {
    // Text zero, negatives in both forms and a missing balance are all left off the list. Only the
    // two positive balances remain: 1,250.00 as text and 10 as a number.
    addSupplier(1, "A zero", QStringLiteral("0.00"));
    addSupplier(2, "B negative", QStringLiteral("-5.00"));
    addSupplier(3, "C owed", QStringLiteral("1,250.00"));
    addSupplier(4, "D owed", 10.0);
    addSupplier(5, "E negative text", QStringLiteral("-1,250.00"));
    addSupplier(6, "F none");
    FrmSuppliersWB& list = open<FrmSuppliersWB>("mnuSuppliersWB");
    EXPECT_EQ(rows(list), QStringList({"C owed", "D owed"}));
    // The total is 1250 + 10 = 1,260.00, shown with a thousands separator.
    EXPECT_EQ(list.Text1->text(), "1,260.00");
    // A first click on the first column's header sorts it descending.
    list.lvList_ColumnClick(list.lvList->ColumnHeaders().Item(1));
    // Column 1 is the supplier ID, so descending puts SUP-00004 before SUP-00003.
    EXPECT_EQ(rows(list), QStringList({"D owed", "C owed"}));
}

TEST_F(SupplierListsTest, TheBalanceTotalIsThatOfTheFirstPageShown) {
    // 201 suppliers owed 1.00 each make a full 200-row first page and one row on the next.
    addSuppliers(201, 1, 1.0);
    FrmSuppliersWB& list = open<FrmSuppliersWB>("mnuSuppliersWB");
    EXPECT_EQ(list.lvList->ListItems().Count(), 200);
    // 200 rows at 1.00 each give 200.00.
    EXPECT_EQ(list.Text1->text(), "200.00");
    list.btnNext_Click();
    EXPECT_EQ(list.lvList->ListItems().Count(), 1);
    // The total stays at 200.00 on the second page, which shows a single row: it is not worked out
    // again when paging.
    EXPECT_EQ(list.Text1->text(), "200.00");
}

TEST_F(SupplierListsTest, TheBalanceListEditsWithItsOwnModeAndOffersOnlyItsVerbs) {
    addSupplier(4, "D owed", 10.0);
    FrmSuppliersWB& list = open<FrmSuppliersWB>("mnuSuppliersWB");
    list.lvList->ListItems().Item(1)->SetSelected(true);
    ui::PushModalHandler([](QDialog& d) {
        // A double-click opens the editor with TxtInfo "1", which the supplier list's Edit never
        // passes.
        EXPECT_EQ(dynamic_cast<frmSupplierAE&>(d).TxtInfo->text(), "1");
        return int(QDialog::Rejected);
    });
    list.lvList_DblClick();
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
    // Delete and New on this list leave the supplier unchanged.
    list.CommandPass("Delete");
    list.CommandPass("New");
    EXPECT_EQ(supplier(4, "Name"), "D owed");
}

} // namespace
