// The product editor: numbering, loading defaults, pricing on leaving a box, saving (new,
// edited, for a caller, add another), Cancel, the supplier picker and the store panel.
#include "products/FrmProductsEA.h"
#include "core/data/ProductLineTarget.h"
#include "core/model/BusinessInfo.h"
#include "core/model/EditorMessages.h"
#include "platform/runtime/TextFile.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NSDataCombo.h"
#include "products/FrmProductChange.h"
#include "products/ProductFlagLists.h"
#include "products/frmCategoriesAE.h"
#include "tests/products/ProductsFixture.h"
#include "tests/support/KeepBothRefused.h"
#include "tests/support/OtherCopy.h"
#include "tests/support/PickerSetUp.h"
#include "tests/support/UnsavedWork.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The question that follows the saved notice when a product is created or edited on its own; the
// tests answer No, and the two saves for a caller show only the saved notice.
const QString kRefresh = QStringLiteral("Do you want to Refresh Records?");

// The fixture supplies the shared pieces. prompts() queues answers that the message boxes take in
// order and records each box shown. messages() lists the texts shown. stored(pk, column) reads a
// saved column, giving "<no row>" for a missing row and "<null>" for a Null.
class ProductEditorTest : public test::ProductsFixture {
protected:
    // State and PK must be set before Form_Load, which reads them: State 0 opens "Create New
    // Entry", 1 opens "Edit Entry" on the PK, 2 creates a product for a caller. A failed load is
    // recorded by EXPECT_TRUE, but the editor is still returned.
    static std::unique_ptr<FrmProductsEA> editor(int state, int pk = 0) {
        auto e = std::make_unique<FrmProductsEA>();
        e->State = state;
        e->PK = pk;
        EXPECT_TRUE(e->Form_Load());
        return e;
    }
    // The LostFocus handler is where prices are normalised and availability is set, so a bare
    // setText leaves the derived boxes as they were; this pair stands for typing into a box and
    // leaving it.
    static void leave(FrmProductsEA& e, int index, const QString& text) {
        e.txtEntry[size_t(index)]->setText(text);
        e.txtEntry_LostFocus(index);
    }
    // The one supplier the picker lists for "Acme", chosen.
    static void chooseAcme(FrmProductsEA& e) {
        // DropDown returns the number of rows found for the typed text. The ASSERT stops only this
        // helper, so the calling test goes on after a failure.
        e.nsdSuppliers->SetText("Acme");
        ASSERT_EQ(e.nsdSuppliers->DropDown(), 1);
        e.nsdSuppliers->ChooseRow(0);
    }
};

// Stands for whoever asked for the product; each TakeProductLine call replaces what was taken
// before, so only the last line handed back is checked.
struct LineTaker final : IProductLineTarget {
    QStringList taken;
    void TakeProductLine(const QString& description, const QString& price, const QString& quantity) override {
        taken = {description, price, quantity};
    }
};

// Pins the supplier picker's source table, sort order, key, caption, fetched columns and column
// widths, with the PK column at width 0; any change to what the list shows fails here.
TEST_F(ProductEditorTest, TheSupplierPickerListsWhatItAlwaysListed) {
    const auto e = editor(0);
    test::ExpectPickers(
        {{"nsdSuppliers",
          e->nsdSuppliers,
          {"tbl_AP_Supplier / Name ASC / PK / Suppliers Records / 0x0",
           "SupplierID, Name, IntDiscount1, AccountRef, SuppliersDiscountRate, PK",
           "Supplier ID 1200, Name 2600, Online Discount 1300, Account Ref 1500, Discount Rate "
           "1300, PK 0"}}});
}

// With the fixture's data the next product number is 7 and the next code is 12, both shown padded
// to four digits. The random ID is 18 letters followed by that padded number.
TEST_F(ProductEditorTest, ANewProductIsNumberedAndSavedWithItsDefaultsAndStoreLine) {
    auto e = editor(0);
    EXPECT_EQ(e->windowTitle(), "Create New Entry");
    EXPECT_EQ(e->TxtPK->text(), "0007");
    EXPECT_EQ(e->TxtYourCode->text(), "0012");
    EXPECT_EQ(e->TxtVatRate->text(), "20");
    EXPECT_EQ(e->InStore->currentText(), "NO");
    EXPECT_EQ(e->Combo3->currentText(), "Advance Order");
    EXPECT_TRUE(QRegularExpression("^[A-Zb-z]{18}0007$").match(e->TxtRandomNumberID->text()).hasMatch());
    e->nsdSuppliers->SetText("Acme");
    e->txtEntry[1]->setText("Rose 12");
    e->TxtCategory->setText("FABRIC");
    e->txtFields[5]->setText("15");
    // Emptying the supplier rate box still stores "0" as SuppliersDiscountRate.
    e->txtEntry[12]->setText("");
    // Leaving the selling price at 20 with the 15% discount works out the online price as 20 × (1
    // − 0.15) = 17.00, which is stored below.
    leave(*e, 8, "20");
    e->TxtLineDescription->setText("Rose print");
    // Answers are queued in the order the boxes appear: OK for the saved notice, No to adding
    // another, No to refreshing.
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbNo); // no other product
    prompts().answerMsg(vb::vbNo); // no refresh
    e->cmdSave_Click();
    EXPECT_EQ(messages(), QStringList({msg::kNewSaved, msg::kAddAnother, kRefresh}));
    EXPECT_EQ(stored(7, "ProductNameCode"), "Rose 12");
    EXPECT_EQ(stored(7, "SellingPrice"), "20.00");
    EXPECT_EQ(stored(7, "OnlinePrice"), "17.00");
    EXPECT_EQ(stored(7, "YourCode"), "0012");
    EXPECT_EQ(stored(7, "SuppliersDiscountRate"), "0");
    EXPECT_EQ(stored(7, "StoreTxtPriceDes"), "Each");
    // An empty remarks box is stored as a space and a line break, not as an empty text.
    EXPECT_EQ(stored(7, "Data2"), " \r\n");
    EXPECT_EQ(stored(7, "AddedByFK"), "3");
    // The store line joins its fields with '|': category, supplier and name with "(PKnumber)",
    // single or multiple, random ID, online price, selling price, availability, line description
    // and price wording. Empty fields keep their place.
    EXPECT_EQ(stored(7, "CompletedLine"), "FABRIC|Acme Rose 12 (PK0007)|single|" +
                                              e->TxtRandomNumberID->text() +
                                              "||17.00|20.00||advance|||Rose print|Each");
    EXPECT_EQ(e->result(), QDialog::Accepted);
}

// Setting YourCode to NULL shows that a loaded row without a code takes the next one as it opens,
// while its PK stays unpadded as stored.
TEST_F(ProductEditorTest, AnOldRowGainsItsDefaultsAndKeepsItsStoredNumber) {
    addProduct(7, "Acme", "Rose 12", "R1", "200.00");
    CN.Execute("UPDATE tbl_AR_Products SET YourCode = NULL WHERE PK = 7");
    auto e = editor(1, 7);
    EXPECT_EQ(e->windowTitle(), "Edit Entry");
    EXPECT_EQ(e->TxtPK->text(), "7");
    EXPECT_EQ(e->TxtYourCode->text(), "0012"); // taken at once
    // Loading fills the discount (15), supplier rate (50), VAT (20) and availability boxes with
    // their defaults.
    EXPECT_EQ(e->txtFields[5]->text(), "15");
    EXPECT_EQ(e->txtEntry[12]->text(), "50");
    EXPECT_EQ(e->TxtVatRate->text(), "20");
    EXPECT_EQ(e->TxtAvailable->text(), "advance");
    EXPECT_TRUE(QRegularExpression("^[A-Zb-z]{18}7$").match(e->TxtRandomNumberID->text()).hasMatch());
    // From the stored 200.00: online price 200 × (1 − 0.15) = 170.00; cost in entry 7 is 200 × (1
    // − 0.50) = 100.00; profit is 200 − 100 = 100.00.
    EXPECT_EQ(e->txtFields[6]->text(), "170.00");
    EXPECT_EQ(e->TxtProfit->text(), "100.00");
    EXPECT_EQ(e->txtEntry[7]->text(), "100.00");
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbNo);
    e->cmdSave_Click();
    // An edit asks no add-another question, only the saved notice and the refresh.
    EXPECT_EQ(messages(), QStringList({msg::kChangesSaved, kRefresh}));
    // Each default filled at load is written back by the save, and LastUserFK is set to the
    // current user.
    for (const auto& [column, value] : {std::pair{"DiscountPercentage", "15"},
                                        {"SuppliersDiscountRate", "50"},
                                        {"VatTaxCode", "20"},
                                        {"StoreAvailable", "advance"},
                                        {"LastUserFK", "3"}})
        EXPECT_EQ(stored(7, column), value) << column;
    EXPECT_EQ(stored(7, "RandomNumberID"), e->TxtRandomNumberID->text());
    // Section 1 of the store line carries the PK as the box shows it, which is unpadded "7" for an
    // old row.
    EXPECT_EQ(stored(7, "CompletedLine").section('|', 1, 1), "Acme Rose 12 (PK7)");
}

// Texts longer than a box would take by typing are shown and saved back whole.
TEST_F(ProductEditorTest, StoredTextsSurviveASaveWhateverTheirLength) {
    // Lengths from 49 to 160 go past what typing into these boxes allows. Each pass deletes the
    // row and clears the prompts, so the next addProduct can use PK 7 again.
    for (const int length : {49, 100, 160}) {
        SCOPED_TRACE(length);
        addProduct(7, "Acme", "Rose 12", "R1", "200.00");
        const QString book = QString(length, 'b');
        const QString account = QString(length, 'a');
        const QString reference = QString(length, 'r');
        CN.Execute(QStringLiteral("UPDATE tbl_AR_Products SET BookName = ?, AccountNumber = ?, "
                                  "ProductReference = ? WHERE PK = 7"),
                   {book, account, reference});
        auto e = editor(1, 7);
        prompts().answerMsg(vb::vbOK);
        prompts().answerMsg(vb::vbNo);
        e->cmdSave_Click();
        EXPECT_EQ(stored(7, "BookName"), book);
        EXPECT_EQ(stored(7, "AccountNumber"), account);
        EXPECT_EQ(stored(7, "ProductReference"), reference);
        prompts().clear();
        CN.Execute("DELETE FROM tbl_AR_Products");
    }
}

// The remarks take 255 characters as typed; a longer stored text opens and saves whole.
TEST_F(ProductEditorTest, RemarksTakeAtMost255CharactersTypedButKeepALongerStoredText) {
    addProduct(7, "Acme", "Rose 12", "R1", "200.00");
    // 300 characters, more than the 255 that typing allows.
    CN.Execute(QStringLiteral("UPDATE tbl_AR_Products SET Data2 = ? WHERE PK = 7"), {QString(300, 'r')});
    auto e = editor(1, 7);
    EXPECT_EQ(e->txtEntry11->toPlainText(), QString(300, 'r'));
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbNo);
    e->cmdSave_Click();
    EXPECT_EQ(stored(7, "Data2"), QString(300, 'r'));

    // Typing seven more letters after 250 keeps only five, so the box stops at 250 + 5 = 255
    // characters.
    e->txtEntry11->setPlainText(QString(250, 'a'));
    e->txtEntry11->moveCursor(QTextCursor::End);
    for (const QChar c : QStringLiteral("bcdefgh")) {
        // The key code is worked out from the letter ('b' gives Key_A + 1 = Key_B). The event text
        // carries the character itself, which is what the box inserts.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A + (c.unicode() - 'a'), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(e->txtEntry11, &key);
    }
    EXPECT_EQ(e->txtEntry11->toPlainText(), QString(250, 'a') + "bcdef");
}

TEST_F(ProductEditorTest, LeavingABoxNormalisesMoneyAndSetsTheAvailability) {
    auto e = editor(0);
    // Discount 10% and supplier rate 50% are set without leaving their boxes, so only the later
    // leaves use them.
    e->txtFields[5]->setText("10");
    e->txtEntry[12]->setText("50");
    leave(*e, 5, "2");
    // 1250 is shown with thousands separators. Online is 1250 × 0.9 = 1,125.00, entry 7 is 1250 ×
    // 0.5 = 625.00, the RRP copies the selling price, and entry 9 holds twice it, 2,500.00.
    leave(*e, 8, "1250");
    EXPECT_EQ(e->txtEntry[8]->text(), "1,250.00");
    EXPECT_EQ(e->txtEntry[9]->text(), "2,500.00");
    EXPECT_EQ(e->TxtRRP->text(), "1,250.00");
    EXPECT_EQ(e->txtFields[6]->text(), "1,125.00");
    EXPECT_EQ(e->txtEntry[7]->text(), "625.00");
    EXPECT_EQ(e->TxtAvailable->text(), "advance");
    // Entry 5 at 3 switches availability to "instock", where 2 left it at "advance"; leaving the
    // name box then sets it back to "advance".
    leave(*e, 5, "3");
    EXPECT_EQ(e->TxtAvailable->text(), "instock");
    EXPECT_EQ(e->Combo3->currentText(), "In Stock");
    leave(*e, 1, "Rose 12");
    EXPECT_EQ(e->TxtAvailable->text(), "advance");
    EXPECT_EQ(e->Combo3->currentText(), "Advance Order");
    // An empty selling price becomes 0.00 rather than staying blank.
    leave(*e, 8, "");
    EXPECT_EQ(e->txtEntry[8]->text(), "0.00");

    // Leaving the remarks resets the availability and works the prices out again.
    leave(*e, 5, "3");
    e->txtEntry[8]->setText("200");
    // The remarks box is entered before it is left, as focus would do. Leaving it sets
    // availability back to "advance" although entry 5 holds 3, reprices 200 to an RRP of 200.00
    // and an online price of 200 × 0.9 = 180.00, and makes Save the default button.
    e->txtEntry_GotFocus(11);
    e->txtEntry_LostFocus(11);
    EXPECT_EQ(e->TxtAvailable->text(), "advance");
    EXPECT_EQ(e->Combo3->currentText(), "Advance Order");
    EXPECT_EQ(e->TxtRRP->text(), "200.00");
    EXPECT_EQ(e->txtFields[6]->text(), "180.00");
    EXPECT_TRUE(e->cmdSave->isDefault());
}

// Combo3_Click reads the current caption, so setting the text alone would not change the code.
// Each of the four captions maps to its short code.
TEST_F(ProductEditorTest, ChoosingAnAvailabilityCaptionSetsItsCode) {
    auto e = editor(0);
    const std::pair<const char*, const char*> cases[] = {{"In Stock", "instock"},
                                                         {"Out of Stock", "outof"},
                                                         {"Info Only", "info"},
                                                         {"Advance Order", "advance"}};
    for (const auto& [caption, code] : cases) {
        e->Combo3->setCurrentText(caption);
        e->Combo3_Click();
        EXPECT_EQ(e->TxtAvailable->text(), code) << caption;
    }
}

// In State 2 the caller gets "supplier,name,category" (the category part empty when there is
// none), the price to two decimals and a quantity of 1. Only the saved notice is shown, and the
// editor closes Accepted.
TEST_F(ProductEditorTest, ACallersProductIsHandedBackAndClosesTheEditor) {
    const std::pair<const char*, const char*> cases[] = {{"FABRIC", "Acme,Rose 12,FABRIC"},
                                                         {"", "Acme,Rose 12,"}};
    // Rows are not deleted between passes, so the second save takes PK 8.
    int pk = 7;
    for (const auto& [category, line] : cases) {
        SCOPED_TRACE(category);
        prompts().clear();
        LineTaker caller;
        auto e = editor(2);
        e->srcTarget = &caller;
        e->nsdSuppliers->SetText("Acme");
        e->txtEntry[1]->setText("Rose 12");
        e->TxtCategory->setText(category);
        leave(*e, 8, "24.5");
        prompts().answerMsg(vb::vbOK);
        e->cmdSave_Click();
        EXPECT_EQ(messages(), QStringList({msg::kNewSaved}));
        EXPECT_EQ(caller.taken, QStringList({line, "24.50", "1"}));
        EXPECT_EQ(stored(pk++, "ProductNameCode"), "Rose 12");
        EXPECT_EQ(e->result(), QDialog::Accepted);
    }
}

// A caller that only knows the editor's name opens it for its own product line.
TEST_F(ProductEditorTest, ACallerOpensTheEditorByNameForItsProductLine) {
    LineTaker caller;
    // ShowModalForm creates the editor by its name. The pushed handler runs in place of the modal
    // loop, so it loads the form itself, after CreateFor has set State 2 and the target.
    ui::PushModalHandler([](QDialog& d) {
        auto& e = dynamic_cast<FrmProductsEA&>(d);
        EXPECT_EQ(e.State, 2);
        EXPECT_TRUE(e.Form_Load());
        e.txtEntry[1]->setText("Rose 12");
        e.cmdSave_Click();
        return e.result();
    });
    prompts().answerMsg(vb::vbOK);
    main->ShowModalForm("FrmProductsEA", [&caller](QWidget& w) {
        // CreateFor is reached through the IProductCreator interface, the only view of the editor
        // the caller has.
        ASSERT_NE(dynamic_cast<IProductCreator*>(&w), nullptr);
        dynamic_cast<IProductCreator&>(w).CreateFor(&caller);
    });
    // With no supplier and no price typed, the line starts with an empty supplier and the price is
    // 0.00.
    EXPECT_EQ(caller.taken, QStringList({",Rose 12,", "0.00", "1"}));
    EXPECT_EQ(messages(), QStringList({msg::kNewSaved}));
}

// Yes to adding another renumbers the form to 0008 with code 0013. The third answer decides
// whether the typed entries are kept (No) or reset (Yes).
TEST_F(ProductEditorTest, AddAnotherNumbersTheNextProductAndResetsOnRequest) {
    auto e = editor(0);
    e->txtEntry[1]->setText("Rose 12");
    e->txtEntry[3]->setText("140");
    leave(*e, 8, "20");
    for (int answer : {vb::vbOK, vb::vbYes, vb::vbNo}) // keep the entries
        prompts().answerMsg(answer);
    e->cmdSave_Click();
    EXPECT_EQ(e->TxtPK->text(), "0008");
    EXPECT_EQ(e->TxtYourCode->text(), "0013");
    EXPECT_EQ(e->txtEntry[1]->text(), "Rose 12");
    for (int answer : {vb::vbOK, vb::vbYes, vb::vbYes}) // reset
        prompts().answerMsg(answer);
    // The second save stores the kept entries as product 8 with code 0013. The reset then clears
    // the name, sets entry 3 to 0 and the price to 0.00, and numbers product 9.
    e->cmdSave_Click();
    EXPECT_EQ(stored(8, "ProductNameCode"), "Rose 12");
    EXPECT_EQ(stored(8, "YourCode"), "0013");
    EXPECT_EQ(e->TxtPK->text(), "0009");
    EXPECT_EQ(e->txtEntry[1]->text(), "");
    EXPECT_EQ(e->txtEntry[3]->text(), "0");
    EXPECT_EQ(e->txtEntry[8]->text(), "0.00");
    EXPECT_EQ(e->txtEntry[5]->text(), "");
    // No answer is left over, so each save asked exactly the three questions queued for it.
    EXPECT_EQ(prompts().pendingAnswers(), 0);
}

// Cancel after a change asks whether to save. Yes runs the save, which stops on the empty name,
// and the editor stays open with the typing kept and no row written.
TEST_F(ProductEditorTest, CancelKeepsTheEditorOpenWhenTheSaveIsRefused) {
    auto e = editor(0);
    int finished = 0;
    QObject::connect(e.get(), &QDialog::finished, [&finished] { ++finished; });
    // The box is entered before it is typed into, as a user would do, before the text changes.
    e->txtEntry_GotFocus(3);
    e->txtEntry[3]->setText("140");
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    e->cmdCancel_Click();
    EXPECT_EQ(messages(), QStringList({"Information has been changed. Do you wish to Save?",
                                       "The field 'Name' is required.Please check it!"}));
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(e->txtEntry[3]->text(), "140");
    EXPECT_EQ(stored(7, "PK"), "<no row>");
    prompts().clear();
    // No to the save question closes the editor, seen as one finished signal.
    prompts().answerMsg(vb::vbNo);
    e->cmdCancel_Click();
    EXPECT_EQ(finished, 1);
}

// Copy A edits product "Silk Ivory"; meanwhile copy B's flag list puts it into the online store
// and B names its pattern book. A's save keeps the editor open with what was typed and names B's
// book (the flag has no box here): keeping both stores A's typing beside B's flag and book,
// re-loading shows the product as B left it (and saves over it cleanly), going back keeps the
// typing and stores nothing.
TEST_F(ProductEditorTest, AProductChangedByAnotherCopyKeepsWhatWasTypedAndOffersBothOrAReload) {
    // Each case gives the answer to the changed-record question, whether the typing ends up
    // stored, and the Description shown afterwards.
    struct Case {
        const char* name;
        int answer;
        bool saved;        // the typing stored
        const char* shown; // the Description box afterwards; "" when the editor closed
    };
    const Case cases[] = {
        {"keep both", vb::vbYes, true, ""},
        {"re-load", vb::vbNo, false, "Silk"},
        {"go back", vb::vbCancel, false, "Ivory silk, lined"},
    };
    const QString question =
        "This record has been changed and saved by another user since it was read:\r\n\r\n"
        "Book Name: \"\", now \"Silks 2027\"\r\n\r\nYes: keep both: save your changes and keep the other "
        "changes of the fields you did not change.\r\nNo: re-load the record as it is now; what you typed is "
        "lost.\r\nCancel: go back to what you typed; nothing is saved.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass starts from one fresh product, with InStoreOnline set to NO and the current
        // user set to 3.
        CN.Execute("DELETE FROM tbl_AR_Products");
        addProduct(1, "Acme Fabrics", "Silk Ivory", "SI-1", "200.00", "Silk");
        CN.Execute("UPDATE tbl_AR_Products SET InStoreOnline = 'NO' WHERE PK = 1");
        CurrentUser.PK = 3;
        prompts().clear();
        auto e = editor(1, 1);
        e->show();
        QApplication::setActiveWindow(e.get());
        int finished = 0;
        QObject::connect(e.get(), &QDialog::finished, [&finished] { ++finished; });
        // The existing text is selected and then replaced by key clicks, as real typing would do.
        for (const auto& [box, text] :
             {std::pair{e->TxtDescription, "Ivory silk, lined"}, std::pair{e->txtEntry[14], "32 cm drop"}}) {
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, QString::fromLatin1(text));
        }
        {
            // Copy B, another user: "Check All", "Toggle", Yes.
            CurrentUser.PK = 5;
            // Copy B runs as user 5, so its write shows in LastUserFK; the user is set back to 3
            // before this editor saves.
            FrmProductsNOTInOnlineStore b;
            b.CommandPass(QStringLiteral("New"));
            prompts().answerMsg(vb::vbYes);
            prompts().answerMsg(vb::vbOK);
            b.CommandPass(QStringLiteral("Delete"));
            CurrentUser.PK = 3;
        }
        // Another copy then changes the book name. The ASSERT confirms that B's flag reached the
        // row before the save.
        test::OtherCopySaves("UPDATE tbl_AR_Products SET BookName = 'Silks 2027' WHERE PK = 1");
        ASSERT_EQ(stored(1, "InStoreOnline"), "YES");
        prompts().clear();
        // The answer to the question comes first; only keeping both goes on to the saved notice
        // and the refresh question.
        prompts().answerMsg(c.answer);
        if (c.saved) {
            prompts().answerMsg(vb::vbOK); // saved
            prompts().answerMsg(vb::vbNo); // refresh the list
        }
        QTest::mouseClick(e->cmdSave, Qt::LeftButton);
        // The question names only the book name, since the flag has no box in this editor, and
        // offers Yes, No and Cancel.
        EXPECT_EQ(prompts().messages().value(0), question);
        EXPECT_EQ(prompts().shown()[0].style, vb::vbQuestion | vb::vbYesNoCancel);
        EXPECT_EQ(stored(1, "InStoreOnline"), "YES"); // B's flag is never written over
        // Keeping both writes the typing as user 3. Re-loading and going back leave B's
        // Description, the Null RepeatInfo and user 5 in place.
        EXPECT_EQ(stored(1, "Description"), c.saved ? "Ivory silk, lined" : "Silk");
        EXPECT_EQ(stored(1, "RepeatInfo"), c.saved ? "32 cm drop" : "<null>");
        EXPECT_EQ(stored(1, "LastUserFK"), c.saved ? "3" : "5");
        EXPECT_EQ(finished, c.saved ? 1 : 0);
        if (c.saved) {
            EXPECT_EQ(prompts().messages().value(1), msg::kChangesSaved);
            continue;
        }
        EXPECT_EQ(e->TxtDescription->text(), QString::fromLatin1(c.shown));
        // Re-loading shows B's YES in the box; going back keeps the NO loaded at first.
        EXPECT_EQ(e->InStore->currentText(), c.answer == vb::vbNo ? "YES" : "NO");
        if (c.answer == vb::vbNo) {
            // The re-loaded product saves over B's without a question.
            prompts().clear();
            prompts().answerMsg(vb::vbOK);
            prompts().answerMsg(vb::vbNo);
            QTest::mouseClick(e->cmdSave, Qt::LeftButton);
            EXPECT_EQ(prompts().messages().value(0), msg::kChangesSaved);
            EXPECT_EQ(stored(1, "InStoreOnline"), "YES");
            EXPECT_EQ(stored(1, "LastUserFK"), "3");
        }
    }
}

// Another copy (a second connection on the file, between the load and the save) changes a field
// typed here and one left alone: the question names both, the first as changed here too, and
// keeping both saves what was typed in the one and keeps the other copy's change of the other.
TEST_F(ProductEditorTest, KeepingBothSavesWhatWasTypedAndTheOtherCopysOtherFields) {
    // The Description box is typed into by key clicks after selecting its text.
    addProduct(1, "Acme Fabrics", "Silk Ivory", "SI-1", "200.00", "Silk");
    auto e = editor(1, 1);
    e->show();
    QApplication::setActiveWindow(e.get());
    e->TxtDescription->setFocus();
    e->TxtDescription->selectAll();
    QTest::keyClicks(e->TxtDescription, "Ivory silk, lined");
    {
        // A second connection on the same file changes the row between the load and the save.
        db::Connection other;
        other.Open(DbPath);
        // Description changes both here and there, Width changes only there, and LastUserFK 9 is
        // theirs.
        other.Execute("UPDATE tbl_AR_Products SET Description = 'Their silk', Width = '140', LastUserFK = 9 "
                      "WHERE PK = 1");
        other.Close();
    }
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbNo);
    QTest::mouseClick(e->cmdSave, Qt::LeftButton);
    const QString question = prompts().messages().value(0);
    // Each changed field is named with its old and new value. The field also typed here is marked
    // as changed here too. Exactly two " now " parts mean no other field is named.
    EXPECT_TRUE(question.contains("\r\nWidth (cm): \"\", now \"140\"")) << question.toStdString();
    EXPECT_TRUE(question.contains("\r\nDescription: \"Silk\", now \"Their silk\" (changed here too: yours is "
                                  "saved)\r\n"))
        << question.toStdString();
    EXPECT_EQ(question.count(" now "), 2);
    EXPECT_EQ(prompts().messages().value(1), msg::kChangesSaved);
    // Keeping both saves the typed Description over theirs, keeps their Width, and sets LastUserFK
    // back to this user.
    EXPECT_EQ(stored(1, "Description"), "Ivory silk, lined");
    EXPECT_EQ(stored(1, "Width"), "140");
    EXPECT_EQ(stored(1, "LastUserFK"), "3");
}

// Another copy's product editor saves the product, writing an empty text over every column that
// was Null, the selling price in another form that its box shows alike, and one real change: the
// question names that change alone. A product another copy
// deleted is said to be deleted, and the editor keeps what was typed.
TEST_F(ProductEditorTest, TheQuestionNamesOnlyRealChangesAndADeletedProductIsSaidToBeGone) {
    // An answer of -1 marks the deleted case, where no question is expected and only an OK is
    // queued for the notice.
    struct Case {
        const char* name;
        const char* otherCopy; // what it does between the load and the save
        int answer;            // to the question, when one is asked
    };
    // The first case writes '' over Nulls and '200' where '200.00' was stored; the boxes show
    // these alike, so only the Description counts as a change.
    const Case cases[] = {
        {"saved by another editor",
         "UPDATE tbl_AR_Products SET Category = '', Width = '', PRepeat = '', BookName = '', RepeatInfo = "
         "'', "
         "AccountNumber = '', HRepeat = '', Compostion = '', StoreImage = '', Description = 'Their silk', "
         "SellingPrice = '200' WHERE PK = 1",
         vb::vbCancel},
        {"deleted", "DELETE FROM tbl_AR_Products WHERE PK = 1", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CN.Execute("DELETE FROM tbl_AR_Products");
        addProduct(1, "Acme Fabrics", "Silk Ivory", "SI-1", "200.00", "Silk");
        prompts().clear();
        auto e = editor(1, 1);
        e->show();
        QApplication::setActiveWindow(e.get());
        e->txtEntry[15]->setFocus();
        e->txtEntry[15]->selectAll();
        QTest::keyClicks(e->txtEntry[15], "SI-2");
        {
            db::Connection other;
            other.Open(DbPath);
            other.Execute(QString::fromLatin1(c.otherCopy));
            other.Close();
        }
        if (c.answer >= 0)
            prompts().answerMsg(c.answer);
        else
            prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(e->cmdSave, Qt::LeftButton);
        // Exactly one box is shown: either the question or the deleted notice, and nothing after
        // it.
        ASSERT_EQ(prompts().messages().size(), 1) << prompts().messages().join('\n').toStdString();
        const QString shown = prompts().messages().value(0);
        if (c.answer >= 0) {
            EXPECT_TRUE(
                shown.startsWith("This record has been changed and saved by another user since it was "
                                 "read:\r\n\r\nDescription: \"Silk\", now \"Their silk\"\r\n\r\n"))
                << shown.toStdString();
            EXPECT_EQ(shown.count(" now "), 1);
        } else {
            // For the deleted product no question is asked, and the save does not bring the row
            // back.
            EXPECT_EQ(shown, msg::kRecordDeleted);
            EXPECT_EQ(stored(1, "PK"), "<no row>");
        }
        // In both cases the editor stays open, SI-2 stays in the box, and the stored reference is
        // not SI-2.
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(e->txtEntry[15]->text(), "SI-2");
        EXPECT_NE(stored(1, "ProductReference"), "SI-2");
    }
}

// This editor sets the product's supplier from the list while another copy changes its
// description; keeping both is refused: the supplier renamed meanwhile, the database busy, the
// disk full when written or only at the commit. Once the cause is put right (the supplier chosen
// again), the next save asks nothing more: the description was asked about once, and this
// editor's own supplier is never called another copy's change.
TEST_F(ProductEditorTest, AKeepBothThatIsRefusedIsNotAskedAboutAgain) {
    // Each case makes the keep-both save fail in its own way. The supplier stored at the end shows
    // whether it had to be chosen again under a new name.
    struct Case {
        const char* name;
        std::optional<test::Refusal> refusal; // none: the supplier is renamed meanwhile
        const char* supplier;                 // stored at the end
    };
    const Case cases[] = {{"the supplier renamed", std::nullopt, "Acme Group"},
                          {test::kRefusals[1].name, test::Refusal::Busy, "Acme Ltd"},
                          {test::kRefusals[2].name, test::Refusal::FullDisk, "Acme Ltd"},
                          {test::kRefusals[3].name, test::Refusal::FullDiskAtCommit, "Acme Ltd"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CN.Execute("DELETE FROM tbl_AR_Products");
        CN.Execute("DELETE FROM tbl_AP_Supplier");
        // Supplier 4 is the single row that chooseAcme finds.
        CN.Execute("INSERT INTO tbl_AP_Supplier (PK, SupplierID, Name) VALUES (4, 'SUP-00004', 'Acme Ltd')");
        addProduct(1, "Old Co", "LINEN-9", "L-9", "20.00", "Linen");
        prompts().clear();
        auto e = editor(1, 1);
        e->show();
        chooseAcme(*e);
        // Another copy changes the Description after the supplier is chosen here, so the save asks
        // about it.
        test::OtherCopySaves("UPDATE tbl_AR_Products SET Description = 'Their linen' WHERE PK = 1");
        {
            // RefusedWhileAsked makes writes to the products table fail in the given way while the
            // question is up. WhileAsked instead renames the supplier when a box whose text starts
            // with the given words appears.
            std::optional<test::RefusedWhileAsked> refused;
            std::optional<test::WhileAsked> renamed;
            if (c.refusal)
                refused.emplace(*c.refusal, QStringLiteral("tbl_AR_Products"));
            else
                renamed.emplace(QStringLiteral("This record has been changed"), [] {
                    test::OtherCopySaves("UPDATE tbl_AP_Supplier SET Name = 'Acme Group' WHERE PK = 4");
                });
            // Yes keeps both, and OK closes the refusal; two boxes are shown in all, the question
            // and the refusal.
            prompts().answerMsg(vb::vbYes);
            prompts().answerMsg(vb::vbOK); // the refusal
            e->cmdSave_Click();
            test::ExpectRecordChangedQuestion(prompts(), "Description", "Linen", "Their linen");
            EXPECT_EQ(prompts().shown().size(), 2u);
            EXPECT_TRUE(e->isVisible());
            // Release ends the refusal so that the next save can write.
            if (refused)
                refused->Release();
        }
        // Nothing was written: the supplier is still the old one, while the other copy's
        // Description stands.
        EXPECT_EQ(stored(1, "SName || ' ' || Description"), "Old Co Their linen");
        prompts().clear();
        // Only after a rename must the supplier be chosen again, now under its new name.
        if (!c.refusal)
            chooseAcme(*e);
        prompts().answerMsg(vb::vbOK);
        prompts().answerMsg(vb::vbNo); // no refresh
        // The second save shows no changed-record question: the Description was already asked
        // about, and the supplier was set in this editor.
        e->cmdSave_Click();
        EXPECT_EQ(messages(), QStringList({msg::kChangesSaved, kRefresh}));
        EXPECT_EQ(stored(1, "SName || ' ' || Description"), QString::fromLatin1(c.supplier) + " Their linen");
    }
}

// Every write that changes what a product's store line shows works the line again from the row
// as stored, in the form it was made in: the editor's (product 1) or the compile's (product 2); a
// product never given a line (3) gets none.
TEST_F(ProductEditorTest, EveryWriteOfAProductWorksItsStoreLineAgain) {
    using Write = std::function<void()>;
    // Each Write makes one change that touches what a store line shows. Here the other copy raises
    // both prices to 150.00 while the Description is typed, and keeping both must rebuild the
    // editor-form line from the stored row.
    const Write keepBoth = [this] {
        auto e = editor(1, 1);
        e->show();
        e->TxtDescription->setText("Ivory silk, lined");
        test::OtherCopySaves("UPDATE tbl_AR_Products SET SellingPrice = '150.00', OnlinePrice = '150.00' "
                             "WHERE PK = 1");
        prompts().answerMsg(vb::vbYes);
        prompts().answerMsg(vb::vbOK);
        prompts().answerMsg(vb::vbNo); // no refresh
        e->cmdSave_Click();
        EXPECT_EQ(prompts().messages().value(1), msg::kChangesSaved);
    };
    const Write supplierRenamed = [] {
        CN.Update("tbl_AP_Supplier", {{"Name", QStringLiteral("Emile Fabrics")}}, "WHERE PK = 4");
    };
    const Write categoryRenamed = [] {
        CN.Update("tbl_IC_Category", {{"CategoryName", QStringLiteral("Silk & Satin")}}, "WHERE PK = 5");
    };
    // Every listed product is ticked in the mass changer, and the selling prices are raised by 50%
    // after a Yes and an OK.
    const Write massChange = [this] {
        FrmProductChange form;
        form.Combo2->setCurrentIndex(int(ChangeOption::PercentagePrice));
        form.Combo2_Click();
        form.TxtAddPencentage->setText("50");
        for (int r = 1; r <= form.lvList->ListItems().Count(); ++r)
            form.lvList->ListItems().Item(r)->SetChecked(true);
        prompts().answerMsg(vb::vbYes);
        prompts().answerMsg(vb::vbOK);
        form.CommandPass(QStringLiteral("Delete"));
        EXPECT_EQ(prompts().messages().back(), "Record has been successfully updated");
    };
    // The editor form ends with the price wording. The compiled form has an empty selling price
    // and a trailing '|'.
    const QString editorLine = QStringLiteral(
        "Silks|Émile Textiles SILK-1 (PK1)|single|ABCDEFGHIJKLMNOPQR1||100.00|100.00||advance|||Ivory "
        "silk|Each");
    const QString compiledLine = QStringLiteral(
        "Silks|Émile Textiles VELVET-2 (PK2)|single|ABCDEFGHIJKLMNOPQR2||90.00|||advance|||Velvet|Each|");
    struct Case {
        const char* name;
        Write write;
        QString editor, compiled; // the lines afterwards
    };
    // The line is taken by value, so each case edits its own copy of the base line.
    const auto with = [](QString line, const char* from, const char* to) {
        return line.replace(QString::fromUtf8(from), QString::fromUtf8(to));
    };
    // The 50% change acts on the selling price field: 100.00 × 1.5 = 150.00 in the editor line,
    // and the stored 90.00 × 1.5 = 135.00 fills the compiled line's empty selling price. The
    // online prices stay as they were.
    const Case cases[] = {
        {"kept both in the editor", keepBoth, with(editorLine, "|100.00|100.00|", "|150.00|150.00|"),
         compiledLine},
        {"supplier renamed", supplierRenamed, with(editorLine, "Émile Textiles", "Emile Fabrics"),
         with(compiledLine, "Émile Textiles", "Emile Fabrics")},
        {"category renamed", categoryRenamed, with(editorLine, "Silks|", "Silk & Satin|"),
         with(compiledLine, "Silks|", "Silk & Satin|")},
        {"prices changed by the mass changer", massChange,
         with(editorLine, "|100.00|100.00|", "|100.00|150.00|"),
         with(compiledLine, "|90.00||", "|90.00|135.00|")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CN.Execute("DELETE FROM tbl_AR_Products");
        CN.Execute("DELETE FROM tbl_AP_Supplier");
        CN.Execute("DELETE FROM tbl_IC_Category");
        CN.Execute(
            "INSERT INTO tbl_AP_Supplier (PK, SupplierID, Name) VALUES (4, 'SUP-00004', 'Émile Textiles')");
        CN.Execute("INSERT INTO tbl_IC_Category (PK, CategoryName) VALUES (5, 'Silks')");
        // An empty line is inserted as Null, so product 3 has never had a store line.
        const auto add = [](int pk, const QString& nameCode, const QString& price, const QString& line) {
            CN.Execute(
                "INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, Category, SellingPrice, "
                "OnlinePrice, DiscountPercentage, SuppliersDiscountRate, RandomNumberID, "
                "StoreSingleMultiple, StoreAvailable, StoreTxtPriceDes, StoreLineDescription, "
                "CompletedLine, YourCode) VALUES (?, 'Émile Textiles', ?, 'Silks', ?, ?, '0', '50', ?, "
                "'single', 'advance', 'Each', ?, ?, '0001')",
                {pk, nameCode, price, price, QStringLiteral("ABCDEFGHIJKLMNOPQR%1").arg(pk),
                 pk == 1 ? QStringLiteral("Ivory silk") : QStringLiteral("Velvet"),
                 line.isEmpty() ? db::Variant() : db::Variant(line)});
        };
        add(1, "SILK-1", "100.00", editorLine);
        add(2, "VELVET-2", "90.00", compiledLine);
        add(3, "LINEN-3", "20.00", QString());
        prompts().clear();
        c.write();
        EXPECT_EQ(stored(1, "CompletedLine"), c.editor);
        EXPECT_EQ(stored(2, "CompletedLine"), c.compiled);
        // Product 3's line stays Null after every write.
        EXPECT_EQ(stored(3, "CompletedLine"), "<null>");
    }
}

// Choosing the supplier fills the discount from IntDiscount1 (10), the account reference, and the
// supplier rate (40). It then reprices 200: online 200 × 0.9 = 180.00 and cost 200 × 0.6 = 120.00.
TEST_F(ProductEditorTest, ChoosingASupplierCopiesItsRates) {
    // An account reference longer than the box takes by typing arrives whole.
    const QString account = QStringLiteral("AC-1 ") + QString(60, 'x');
    CN.Execute(QStringLiteral("INSERT INTO tbl_AP_Supplier (PK, SupplierID, Name, IntDiscount1, AccountRef, "
                              "SuppliersDiscountRate) VALUES (4, 'SUP-00004', 'Acme', '10', ?, '40')"),
               {account});
    auto e = editor(0);
    leave(*e, 8, "200");
    // "Ac" finds the one supplier by the start of its name, and choosing the row sets the full
    // name.
    e->nsdSuppliers->SetText("Ac");
    ASSERT_EQ(e->nsdSuppliers->DropDown(), 1);
    e->nsdSuppliers->ChooseRow(0);
    EXPECT_EQ(e->nsdSuppliers->Text(), "Acme");
    EXPECT_EQ(e->txtFields[5]->text(), "10");
    EXPECT_EQ(e->txtEntry[17]->text(), account);
    EXPECT_EQ(e->txtEntry[12]->text(), "40");
    EXPECT_EQ(e->txtFields[6]->text(), "180.00");
    EXPECT_EQ(e->txtEntry[7]->text(), "120.00");
}

// A supplier chosen from the list that another copy renames before the save is refused by name
// and nothing is written; chosen again under its new name, it is saved. A supplier typed that
// names no record is saved as typed.
TEST_F(ProductEditorTest, ASupplierChosenAndRenamedMeanwhileIsRefusedUntilChosenAgain) {
    // The product's stored supplier is "Old Co"; supplier 4 is the only row in the picker.
    CN.Execute("INSERT INTO tbl_AP_Supplier (PK, SupplierID, Name) VALUES (4, 'SUP-00004', 'Acme Ltd')");
    addProduct(1, "Old Co", "LINEN-9", "L-9", "20.00");
    auto e = editor(1, 1);
    e->show();
    chooseAcme(*e);
    // Another copy renames the supplier after it was chosen here.
    test::OtherCopySaves("UPDATE tbl_AP_Supplier SET Name = 'Acme Group' WHERE PK = 4");
    prompts().answerMsg(vb::vbOK);
    QTest::mouseClick(e->cmdSave, Qt::LeftButton);
    // The refusal names the supplier as it was chosen. SName is unchanged, and the editor stays
    // open with result 0.
    EXPECT_EQ(messages(), QStringList{"The supplier \"Acme Ltd\" is no longer in the list; another user may "
                                      "have renamed or deleted it. Choose it again."});
    EXPECT_EQ(stored(1, "SName"), "Old Co");
    EXPECT_EQ(e->result(), 0);

    prompts().clear();
    chooseAcme(*e);
    EXPECT_EQ(e->nsdSuppliers->Text(), "Acme Group");
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbNo); // no refresh of a list
    QTest::mouseClick(e->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages().value(0), msg::kChangesSaved);
    EXPECT_EQ(stored(1, "SName"), "Acme Group");

    // A second editor on the same product, with a supplier typed that matches no row, saves the
    // text as typed.
    auto typed = editor(1, 1);
    typed->show();
    typed->nsdSuppliers->SetText("Brand New Co");
    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbNo);
    QTest::mouseClick(typed->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages().value(0), msg::kChangesSaved);
    EXPECT_EQ(stored(1, "SName"), "Brand New Co");
}

TEST_F(ProductEditorTest, TheDetailsPageIsWrittenViewedAndUnlinked) {
    auto e = editor(0);
    // The page file is named after the padded product number, under the application folder.
    const QString page = QDir(rt::AppPath()).filePath("store/details/0007.htm");
    prompts().answerMsg(vb::vbOK);
    e->CmdMadeHtmFile_Click();
    // The box links the page with backslashes, relative to the application folder.
    EXPECT_EQ(e->TxtDetailsPage->text(), "\\store\\details\\0007.htm");
    QStringList lines;
    ASSERT_TRUE(rt::ReadTextLines(page, lines));
    // The written page has 14 lines, declares UTF-8 and shows a placeholder image.
    EXPECT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[2], "<meta charset=\"utf-8\">");
    EXPECT_TRUE(lines[7].contains("src=\"../images/Temp.jpg\""));
    EXPECT_EQ(messages().last(), page + " Has been updated");

    // An existing page is replaced only on Yes; No still keeps the link.
    prompts().clear();
    // With the box cleared, No to replacing the existing file still links it again.
    e->TxtDetailsPage->clear();
    prompts().answerMsg(vb::vbNo);
    e->CmdMadeHtmFile_Click();
    EXPECT_EQ(messages(), QStringList({"Do you want to replace this File?"}));
    EXPECT_EQ(e->TxtDetailsPage->text(), "\\store\\details\\0007.htm");

    prompts().clear();
    // Viewing a linked page shows no message.
    e->CmdEditPage_Click();
    EXPECT_TRUE(messages().isEmpty());
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    // Unlinking with Yes clears the box but leaves the file on disk.
    e->Command3_Click();
    EXPECT_EQ(e->TxtDetailsPage->text(), "");
    EXPECT_TRUE(QFileInfo::exists(page));
    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbOK);
    // With nothing linked, viewing and unlinking each show their own notice, each closed by one of
    // the two OKs.
    e->CmdEditPage_Click();
    e->Command3_Click();
    EXPECT_EQ(messages(), QStringList({"Nothing to View!! Make a htm web page first.", "Nothing to do!"}));

    // A folder that cannot be made is reported, not claimed as updated.
    prompts().clear();
    // A plain file put where the folder should be stops the folder from being made, so the page
    // cannot be written.
    ASSERT_TRUE(QDir(QDir(rt::AppPath()).filePath("store/details")).removeRecursively());
    QFile blocker(QDir(rt::AppPath()).filePath("store/details"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    prompts().answerMsg(vb::vbOK);
    e->CmdMadeHtmFile_Click();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().startsWith("The details page could not be written"));
}

// A selling price below 0, further from 0 than the largest the program shows to the penny, or
// spelled as endless, is refused by its box's caption and nothing is saved.
TEST_F(ProductEditorTest, AFigurePastTheLimitIsRefusedByName) {
    // Each case names the entry, its caption, the text typed and the rule quoted back. -1 is below
    // 0, "inf" is not a usable number, and 1,000,000,000,000.01 is one penny past the largest
    // allowed.
    const struct {
        int entry;
        const char* caption;
        const char* typed;
        const char* says; // what the box must hold
    } cases[] = {{8, "Selling Price", "-1", "a number of 0 or more"},
                 {8, "Selling Price", "inf", "a number"},
                 {8, "Selling Price", "1000000000000.01", "a number from 0 to 1,000,000,000,000.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        auto e = editor(0);
        e->txtEntry[1]->setText("Rose 12");
        e->txtEntry[size_t(c.entry)]->setText(QString::fromLatin1(c.typed));
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        e->cmdSave_Click();
        EXPECT_EQ(messages(),
                  QStringList{QStringLiteral("The amount in \"%1\" must be %2: \"%3\" cannot be used.")
                                  .arg(QString::fromLatin1(c.caption), QString::fromLatin1(c.says),
                                       QString::fromLatin1(c.typed))});
        // No product is saved, and focus goes back to the refused box.
        EXPECT_EQ(stored(7, "ProductNameCode"), "<no row>");
        EXPECT_EQ(e->focusWidget(), e->txtEntry[size_t(c.entry)]);
    }
}

TEST_F(ProductEditorTest, CopyingTheDescriptionAsksBeforeReplacing) {
    auto e = editor(0);
    // With an empty line description, Copy only reports. The first real copy goes into the empty
    // HTML box without asking.
    prompts().answerMsg(vb::vbOK);
    e->CmdCopy_Click();
    EXPECT_EQ(messages(), QStringList({"Nothing to copy!"}));
    e->TxtLineDescription->setText("Rose print");
    e->CmdCopy_Click();
    EXPECT_EQ(e->TxtHtmlDescription->toPlainText(), "Rose print");
    e->TxtLineDescription->setText("Lily print");
    // A second copy over existing text asks first, and No keeps "Rose print".
    prompts().answerMsg(vb::vbNo);
    e->CmdCopy_Click();
    EXPECT_EQ(e->TxtHtmlDescription->toPlainText(), "Rose print");
    // Combo1_Click reads the chosen value, so choosing "multiple" brings the hidden box into view.
    e->Combo1->setCurrentText("multiple");
    e->Combo1_Click();
    EXPECT_FALSE(e->TxtMultiple->isHidden());
}

// Esc and the close box of the product and category editors.
TEST_F(ProductEditorTest, EditorsAskBeforeEscOrTheCloseBoxLoseWhatWasTyped) {
    // Each window is given by a function that makes it and a function that picks the box to type
    // into. The shared check covers both Esc and the close box for each window.
    const test::TypedWorkWindow windows[] = {
        {"new product", [] { return std::unique_ptr<QDialog>(editor(0)); },
         [](QDialog& d) { return static_cast<FrmProductsEA&>(d).txtEntry[1]; }},
        {"new category", test::Loaded<frmCategoriesAE>(),
         [](QDialog& d) { return static_cast<frmCategoriesAE&>(d).txtEntry[0]; }},
    };
    for (const test::TypedWorkWindow& w : windows)
        test::ExpectAsksBeforeLosingTypedWork(w, prompts());
}

} // namespace
