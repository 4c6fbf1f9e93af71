// The pattern-book register: a new book in the shop, lending to a customer, "Book In
// Shop" with its history blocks, the dates and the list.
#include "core/Main.h"
#include "core/data/EditorControls.h"
#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NSDataCombo.h"
#include "suppliers/frmSuppliersBook.h"
#include "suppliers/frmSuppliersBookAE.h"
#include "suppliers/model/BookStore.h"
#include "tests/suppliers/SuppliersFixture.h"
#include "tests/support/OtherCopy.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The main window is started and user 3 is logged in. Book numbering is seeded at 20, so every new
// book the editor saves lands on PK 20, which the tests query directly.
class SuppliersBookTest : public test::SuppliersFixture {
protected:
    void SetUp() override {
        SuppliersFixture::SetUp();
        start();
        CurrentUser.PK = 3;
        // Seeding the next number lets the tests know a new book's key before it is saved. The
        // editor shows this key at once, as the create test checks.
        setNextNumber("tbl_IC_Book", 20);
    }
    // Reads one column of one book by key. The column is spliced into the SQL text, so callers can
    // pass an expression such as "BookName || '|' || SuppliersName". If no row matches, the result
    // is "<no row>", which stays distinct from an empty column.
    static QString book(int pk, const QString& column) {
        const QStringList v = SuppliersFixture::column(
            QStringLiteral("SELECT %1 FROM tbl_IC_Book WHERE PK = ?").arg(column), {pk});
        return v.isEmpty() ? QStringLiteral("<no row>") : v.first();
    }
    // Gives the date the editor stamps on a history block, in the same dd-MMM-yyyy form as the
    // date fields, for example 01-May-2026.
    static QString today() { return rt::FormatDate(QDate::currentDate(), QStringLiteral("dd-MMM-yyyy")); }
    // Builds the block one "Book In Shop" adds: a header with today's date, the customer line, the
    // Date Out and Date Back lines, and a rule of 29 underscores. Every line ends in "\n". With an
    // empty customer, the second line is blank.
    static QString block(const QString& customer, const QString& out, const QString& back) {
        return "> Adding book history... " + today() + "\n" + customer + "\nDate Out " + out +
               "\nDate Back " + back + "\n" + QString(29, QLatin1Char('_')) + "\n";
    }
};

// Saving without a name shows only the required-field message and writes nothing. Once a name and
// supplier are set, the save confirms and the No answer declines another entry. The row then
// records the book as in the shop.
TEST_F(SuppliersBookTest, ANewBookIsSavedInTheShopAndNeedsAName) {
    addSupplier(1, "Acme Fabrics");
    frmSuppliersBookAE e;
    ASSERT_TRUE(e.Form_Load());
    EXPECT_EQ(e.windowTitle(), "Create New Entry");
    EXPECT_FALSE(e.cmdUsrHistory->isEnabled());
    // The editor takes key 20 from the seeded numbering before anything is stored.
    EXPECT_EQ(e.PK, 20);
    // A single OK is queued, because the missing name raises exactly one prompt.
    prompts().answerMsg(vb::vbOK);
    e.cmdSave_Click();
    EXPECT_EQ(messages(), QStringList({"The field 'Book Name' is required.Please check it!"}));
    EXPECT_EQ(book(20, "PK"), "<no row>");

    prompts().clear();
    e.txtEntry[frmSuppliersBookAE::Name]->setText("Velvets 2026");
    e.cboSupplier->SetText("Acme Fabrics");
    // Answers are queued in the order the prompts come: OK for the saved message, then No to
    // adding another.
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbNo);
    e.cmdSave_Click();
    EXPECT_EQ(messages(), QStringList({msg::kNewSaved, msg::kAddAnother}));
    EXPECT_EQ(book(20, "BookName"), "Velvets 2026");
    EXPECT_EQ(book(20, "SuppliersName"), "Acme Fabrics");
    // A new book starts in the shop. DateOut holds the text "IN SHOP" instead of a date, DateBack
    // is empty, and OverDue is left NULL, which reads as "<null>" rather than an empty string.
    EXPECT_EQ(book(20, "DateOut"), "IN SHOP");
    EXPECT_EQ(book(20, "DateBack"), "");
    EXPECT_EQ(book(20, "OverDue"), "<null>");
    // The adding user is taken from CurrentUser.PK, set to 3 in SetUp.
    EXPECT_EQ(book(20, "AddedByFK"), "3");
}

TEST_F(SuppliersBookTest, TheCustomerTextLeavesOutWhatTheCustomerLacks) {
    struct Case {
        const char* id;
        const char* address3;
        const char* postCode;
        const char* text;
    };
    const Case cases[] = {{"CUS-00002", "Leeds", "LS1", "Ann Lee,CUS-00002,Leeds,LS1"},
                          {"", "", "", "Ann Lee"},
                          {"", "Leeds", "", "Ann Lee,Leeds"}};
    for (const Case& c : cases)
        EXPECT_EQ(BookStore::CustomerText("Ann Lee", c.id, c.address3, c.postCode), c.text);

    // This customer has a NULL ID, an empty Address3 and a NULL post code. Choosing it checks that
    // NULLs read from the database are dropped just as empty strings are, leaving the box with the
    // name alone.
    CN.Execute("INSERT INTO tbl_AR_Customer (PK, CustomerID, Name, Address3, PostCode) VALUES "
               "(1, NULL, 'Ann Lee', '', NULL)");
    frmSuppliersBookAE e;
    ASSERT_TRUE(e.Form_Load());
    e.nsdCustomer->SetText("Ann");
    ASSERT_EQ(e.nsdCustomer->DropDown(), 1);
    // Choosing the single matching row fills the Customer box through CustomerText.
    e.nsdCustomer->ChooseRow(0);
    EXPECT_EQ(e.txtEntry[frmSuppliersBookAE::Customer]->text(), "Ann Lee");
}

// "Book In Shop" writes the loan into the history at the caret, newest first, also for a
// book already in the shop; No changes nothing.
TEST_F(SuppliersBookTest, BookInShopAddsTheLoanToTheHistoryNewestFirst) {
    // Book 5 is on loan with both dates set. Its Remarks end in CRLF, and the history box is
    // expected to show that ending as a single "\n".
    CN.Execute("INSERT INTO tbl_IC_Book (PK, BookName, Customer, DateOut, DateBack, Remarks) VALUES "
               "(5, 'Velvets', 'Ann Lee,CUS-00002', '01-Mar-2026', '15-Mar-2026', 'older\r\n')");
    frmSuppliersBookAE e;
    // State 1 with PK 5 opens the editor on the stored book instead of creating a new one.
    e.State = 1;
    e.PK = 5;
    ASSERT_TRUE(e.Form_Load());
    // Answering No to the confirmation changes nothing: the customer stays and Cancel stays
    // enabled.
    prompts().answerMsg(vb::vbNo);
    e.cmdInShop_Click();
    EXPECT_EQ(e.txtEntry[frmSuppliersBookAE::Customer]->text(), "Ann Lee,CUS-00002");
    EXPECT_TRUE(e.cmdCancel->isEnabled());

    // Answering Yes moves the loan into the history. The block with the old customer and dates
    // goes above the existing remarks, the fields reset to the in-shop state, and Cancel is
    // disabled.
    prompts().answerMsg(vb::vbYes);
    e.cmdInShop_Click();
    const QString first = block("Ann Lee,CUS-00002", "01-Mar-2026", "15-Mar-2026");
    EXPECT_EQ(e.txtHistory->toPlainText(), first + "older\n");
    EXPECT_EQ(e.txtEntry[frmSuppliersBookAE::Customer]->text(), "");
    EXPECT_EQ(e.txtEntry[frmSuppliersBookAE::DateOut]->text(), "IN SHOP");
    EXPECT_EQ(e.txtEntry[frmSuppliersBookAE::DateBack]->text(), "");
    EXPECT_FALSE(e.cmdCancel->isEnabled());

    // A second "Book In Shop" on a book already in the shop still adds a block. This one has an
    // empty customer, "IN SHOP" and no date back, and it goes above the first block, newest first.
    prompts().answerMsg(vb::vbYes);
    e.cmdInShop_Click();
    EXPECT_EQ(e.txtHistory->toPlainText(), block("", "IN SHOP", "") + first + "older\n");

    prompts().answerMsg(vb::vbOK);
    e.cmdSave_Click();
    // Saving writes the whole history into Remarks, compared in the line form StoredLines gives.
    // The book is stored back in the shop with no customer.
    EXPECT_EQ(book(5, "Remarks"), StoredLines(block("", "IN SHOP", "") + first + "older\n"));
    EXPECT_EQ(book(5, "DateOut"), "IN SHOP");
    EXPECT_EQ(book(5, "Customer"), "");
}

// Date out is written without a question; date back asks before replacing a date.
TEST_F(SuppliersBookTest, ThePickersWriteTheDatesAndAskBeforeReplacingTheDateBack) {
    frmSuppliersBookAE e;
    ASSERT_TRUE(e.Form_Load());
    // On a new entry DateBack is empty, so neither first pick asks anything; the date out is
    // always written.
    e.DTPicker1->setDate(QDate(2026, 5, 1));
    EXPECT_EQ(e.txtEntry[frmSuppliersBookAE::DateOut]->text(), "01-May-2026");
    e.DTPicker2->setDate(QDate(2026, 5, 15));
    EXPECT_EQ(e.txtEntry[frmSuppliersBookAE::DateBack]->text(), "15-May-2026");
    EXPECT_TRUE(messages().isEmpty());
    // Now that a date back exists, changing it asks first, and No keeps 15-May-2026.
    prompts().answerMsg(vb::vbNo);
    e.DTPicker2->setDate(QDate(2026, 5, 20));
    EXPECT_EQ(messages(),
              QStringList({"This action will change the date for the book coming back. Do you want to "
                           "processed?"}));
    EXPECT_EQ(e.txtEntry[frmSuppliersBookAE::DateBack]->text(), "15-May-2026");
    prompts().answerMsg(vb::vbYes);
    e.DTPicker2->setDate(QDate(2026, 5, 22));
    EXPECT_EQ(e.txtEntry[frmSuppliersBookAE::DateBack]->text(), "22-May-2026");
}

// The list is opened from the main menu. Item 1 is the book of the supplier whose name sorts
// first, even though its key is 2, so the rows are ordered by supplier.
TEST_F(SuppliersBookTest, TheListShowsTheBooksBySupplierAndTheEditorsSaves) {
    CN.Execute("INSERT INTO tbl_IC_Book (PK, BookName, SuppliersName, DateOut) VALUES "
               "(1, 'Silks', 'Brook', 'IN SHOP'), (2, 'Velvets', 'Acme', 'IN SHOP')");
    main->MenuItem("mnuSuppliersBooks")->trigger();
    auto* list = qobject_cast<frmSuppliersBook*>(main->ActiveChild());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->lvList->ListItems().Count(), 2);
    EXPECT_EQ(list->lvList->ListItems().Item(1)->Text(), "Velvets");
    list->lvList->ListItems().Item(1)->SetSelected(true);
    // The handler runs when CommandPass("Edit") shows the editor modally. It edits and saves
    // inside the dialog and returns the dialog's result as the modal result.
    ui::PushModalHandler([this](QDialog& d) {
        auto& e = dynamic_cast<frmSuppliersBookAE&>(d);
        EXPECT_EQ(e.PK, 2);
        EXPECT_EQ(e.windowTitle(), "Edit Entry");
        e.txtEntry[frmSuppliersBookAE::Location]->setText("Shelf 3");
        prompts().answerMsg(vb::vbOK);
        e.cmdSave_Click();
        return e.result();
    });
    list->CommandPass("Edit");
    // The list row is refreshed after the save, and sub-item 7 carries the new location.
    EXPECT_EQ(list->lvList->ListItems().Item(1)->SubItems(7), "Shelf 3");
    // The editing user is recorded in LastUserFK, apart from AddedByFK.
    EXPECT_EQ(book(2, "LastUserFK"), "3");
}

// A pattern book renamed in its editor takes the products that name it along.
TEST_F(SuppliersBookTest, ARenamedBookTakesItsProductsAlong) {
    addSupplier(1, "Acme Fabrics");
    CN.Execute("INSERT INTO tbl_IC_Book (PK, BookName, SuppliersName, DateOut) VALUES "
               "(1, 'Acme Silks 2026', 'Acme Fabrics', 'IN SHOP')");
    // Product 2 names the book in lower case and product 3 names a different year. After the
    // rename, the first two follow the new name, so the match ignores case, while the third is
    // left alone.
    CN.Execute(
        "INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, BookName) VALUES "
        "(1, 'Acme Fabrics', 'Silk Gold', 'Acme Silks 2026'), (2, 'Acme Fabrics', 'Silk Ivory', 'acme silks "
        "2026'), (3, 'Acme Fabrics', 'Silk Red', 'Acme Silks 2025')");
    main->MenuItem("mnuSuppliersBooks")->trigger();
    auto* list = qobject_cast<frmSuppliersBook*>(main->ActiveChild());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->lvList->ListItems().Count(), 1);
    list->lvList->ListItems().Item(1)->SetSelected(true);
    ui::PushModalHandler([this](QDialog& d) {
        auto& e = dynamic_cast<frmSuppliersBookAE&>(d);
        e.txtEntry[frmSuppliersBookAE::Name]->setText("Acme Silks 2027");
        prompts().answerMsg(vb::vbOK);
        e.cmdSave_Click();
        return e.result();
    });
    list->CommandPass("Edit");
    EXPECT_EQ(messages(), QStringList{"Changes in  record has been successfully saved."});
    EXPECT_EQ(book(1, "BookName || '|' || SuppliersName"), "Acme Silks 2027|Acme Fabrics");
    EXPECT_EQ(column("SELECT BookName FROM tbl_AR_Products ORDER BY PK"),
              (QStringList{"Acme Silks 2027", "Acme Silks 2027", "Acme Silks 2025"}));
}

// A book renamed to another book's name, in another case, is refused naming that book as the list
// shows it, with its supplier; nothing is written.
TEST_F(SuppliersBookTest, ARenameToAnotherBooksNameNamesThatBookAndItsSupplier) {
    // The other book's supplier has a non-ASCII name. This checks that the refusal quotes that
    // book's stored name and supplier exactly as stored.
    addSupplier(1, "Émile Textiles");
    addSupplier(2, "Acme Fabrics");
    CN.Execute("INSERT INTO tbl_IC_Book (PK, BookName, SuppliersName, DateOut) VALUES "
               "(1, 'Autumn Velvets', 'Émile Textiles', 'IN SHOP'), (2, 'Spring Voiles', 'Acme Fabrics', "
               "'IN SHOP')");
    main->MenuItem("mnuSuppliersBooks")->trigger();
    auto* list = qobject_cast<frmSuppliersBook*>(main->ActiveChild());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->lvList->ListItems().Item(1)->Text(), "Spring Voiles");
    list->lvList->ListItems().Item(1)->SetSelected(true);
    ui::PushModalHandler([this](QDialog& d) {
        auto& e = dynamic_cast<frmSuppliersBookAE&>(d);
        // The new name differs from book 1's name only in case, so it counts as already used.
        e.txtEntry[frmSuppliersBookAE::Name]->setText("AUTUMN VELVETS");
        prompts().answerMsg(vb::vbOK);
        e.cmdSave_Click();
        EXPECT_EQ(messages(), QStringList{"The pattern book name \"AUTUMN VELVETS\" is already used by the "
                                          "pattern book \"Autumn Velvets\" of Émile Textiles, so this record "
                                          "cannot be saved."});
        // The refused save leaves the editor open, so the handler closes it by rejecting.
        return QDialog::Rejected;
    });
    list->CommandPass("Edit");
    // Neither book was renamed.
    EXPECT_EQ(column("SELECT BookName FROM tbl_IC_Book ORDER BY PK"),
              (QStringList{"Autumn Velvets", "Spring Voiles"}));
}

// A save that meets another copy's change of the book says so in two lines, refreshes the list
// and closes the editor; the other copy's change stays.
TEST_F(SuppliersBookTest, ABookChangedByAnotherCopyIsRefusedInTwoLines) {
    CN.Execute("INSERT INTO tbl_IC_Book (PK, BookName, SuppliersName, DateOut) VALUES "
               "(1, 'Silks', 'Brook', 'IN SHOP')");
    main->MenuItem("mnuSuppliersBooks")->trigger();
    auto* list = qobject_cast<frmSuppliersBook*>(main->ActiveChild());
    ASSERT_NE(list, nullptr);
    list->lvList->ListItems().Item(1)->SetSelected(true);
    ui::PushModalHandler([this](QDialog& d) {
        auto& e = dynamic_cast<frmSuppliersBookAE&>(d);
        e.show();
        QLineEdit* location = e.txtEntry[frmSuppliersBookAE::Location];
        location->setFocus();
        QTest::keyClicks(location, "Shelf 3");
        // Another copy of the program changes the row between the editor's read and its save, so
        // the save finds the row changed since it was loaded.
        test::OtherCopySaves("UPDATE tbl_IC_Book SET BookName = 'Silks 2027' WHERE PK = 1");
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(e.cmdSave, Qt::LeftButton);
        return e.result();
    });
    list->CommandPass("Edit");
    EXPECT_EQ(messages(),
              QStringList{"This record cannot be saved, some values may have been changed and saved\n"
                          "by another user since it was last read. Please re-load to read the new "
                          "information."});
    // The refusal is shown as an OK-only message, with no choice to overwrite.
    EXPECT_EQ(prompts().shown()[0].style, vb::vbOKOnly);
    // The other copy's name stays, and the typed location was not stored.
    EXPECT_EQ(book(1, "BookName || '|' || IFNULL(Location, '')"), "Silks 2027|");
    // The list was refilled, so it shows the other copy's name.
    EXPECT_EQ(list->lvList->ListItems().Item(1)->Text(), "Silks 2027");
}

// A supplier chosen from the list that another copy renames before the save is refused by name,
// the list refilled with the new name and nothing stored; a supplier typed that the list never
// named is the user's own and is stored as typed.
TEST_F(SuppliersBookTest, ASupplierRenamedAfterItWasChosenIsRefused) {
    addSupplier(1, "Acme Fabrics");
    frmSuppliersBookAE e;
    ASSERT_TRUE(e.Form_Load());
    e.show();
    QTest::keyClicks(e.txtEntry[frmSuppliersBookAE::Name], "Velvets 2026");
    e.cboSupplier->setFocus();
    QTest::keyClicks(e.cboSupplier, "Acme");
    // Enter in the supplier picker completes "Acme" to the supplier name the list offers.
    QTest::keyClick(e.cboSupplier, Qt::Key_Return);
    ASSERT_EQ(e.cboSupplier->Text(), "Acme Fabrics");
    // After this rename, the text chosen in the picker no longer matches any supplier in the main
    // database.
    test::OtherCopySaves("UPDATE tbl_AP_Supplier SET Name = 'Acme Group' WHERE PK = 1");
    prompts().answerMsg(vb::vbOK);
    QTest::mouseClick(e.cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages(), QStringList{"The supplier \"Acme Fabrics\" is no longer in the list; another user "
                                      "may have renamed or deleted it. Choose it again."});
    // Nothing was stored under the seeded key 20.
    EXPECT_EQ(book(20, "PK"), "<no row>");
    // The editor stays open so the supplier can be chosen again.
    EXPECT_TRUE(e.isVisible());
    // The picker was refilled from the database: still one supplier, now under its new name.
    EXPECT_EQ(e.cboSupplier->ListCount(), 1);

    prompts().clear();
    // The picker is cleared and a name it never offered is typed, which the save takes as the
    // user's own text.
    e.cboSupplier->SetText(QString());
    QTest::keyClicks(e.cboSupplier, "Brook Trimmings");
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbNo);
    QTest::mouseClick(e.cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages(), QStringList({msg::kNewSaved, msg::kAddAnother}));
    EXPECT_EQ(book(20, "SuppliersName"), "Brook Trimmings");
}

} // namespace
