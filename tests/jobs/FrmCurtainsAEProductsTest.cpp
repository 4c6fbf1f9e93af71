// The job editor's product entry, its edit window and the hand-offs to other windows.
#include "core/data/ProductLineTarget.h"
#include "core/data/PurchaseOrderEntry.h"
#include "core/model/BusinessInfo.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/FrmCurtainsAEUpdate.h"
#include "jobs/JobDetailsView.h"
#include "jobs/JobLetterViews.h"
#include "jobs/JobProductEntryView.h"
#include "jobs/JobProductsView.h"
#include "jobs/JobTotalsView.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NSDataCombo.h"
#include "tests/jobs/JobLinesFakes.h"
#include "tests/support/JobTest.h"
#include "tests/support/WindowKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The purchase-order editor stand-in: what the job hands it, and its save, which stores the
// order with the job's mark of the line.
class FakeOrder : public QDialog, public IPurchaseOrderEntry {
public:
    FakeOrder() { setObjectName(QStringLiteral("frmStockOnOrderAE")); }
    // Keeps the four fields the purchase-order test compares, in the order reference, customer,
    // description and quantity. It also keeps the whole line so that a later save() can mark it.
    void RaiseFromJob(const JobOrderLine& line) override {
        handed = {line.reference, line.customer, line.description, line.qty};
        m_line = line;
    }
    // Asks the kept line to save with its mark, passing a callback that reports a default
    // SaveResult. Only a Stored outcome gives Accepted. The modal handler returns this value as
    // the dialog's result, so any other outcome reads to the job as a closed, unsaved order.
    int save() {
        const OrderMarkResult marked = m_line.saveWithMark(1, [] { return SaveResult{}; });
        return marked.outcome == OrderMark::Stored ? int(QDialog::Accepted) : int(QDialog::Rejected);
    }
    // Stays empty until the job calls RaiseFromJob.
    QStringList handed;

private:
    // A copy of the line the job handed over, kept so that save() can work on it after
    // RaiseFromJob returns.
    JobOrderLine m_line;
};

class FrmCurtainsAEProductsTest : public test::JobTest {
protected:
    // Runs the base setup and start() first, because setNextJobNumber and setCompanyRate work on
    // what they prepare. The number must be set before the editor loads: job 41 is what gives the
    // order reference OR-00041 checked in the purchase-order test.
    void SetUp() override {
        JobTest::SetUp();
        start();
        setNextJobNumber(41);
        // The company rate of 20 is what the totals use. For example, a subtotal of 1,012.50 gives
        // a grand total of 1,215.00.
        setCompanyRate("20");
        e = std::make_unique<FrmCurtainsAE>();
        // ASSERT in SetUp ends the test at once if the editor fails to load, instead of running
        // every step on a half-built form.
        ASSERT_TRUE(e->Form_Load());
        e->Form_Activate();
        // Clears the prompts so that each test's expectations see only the messages its own steps
        // raise.
        prompts().clear(); // the log-in's
    }
    // Fills all four entry boxes, then calls Cal so the amount is worked out before btnSold_Click
    // adds the line. With the default empty supplier, the fifth field of the written line is
    // empty, as in "Track|1|10.00|10.00||".
    void add(const char* description, const char* qty, const char* price, const char* supplier = "") {
        e->Products->Entry->TxtProDes->setText(description);
        e->Products->Entry->txtTQty->setText(qty);
        e->Products->Entry->txtSP->setText(price);
        e->Products->Entry->TxtSuppliersName->setText(supplier);
        e->Products->Entry->Cal();
        e->Products->Entry->btnSold_Click();
    }
    // Sets the grid's current cell and then calls the click handler directly. The handler is what
    // turns the row buttons on or off for that row. Row 0 is the header row, whose column 1 reads
    // "Description".
    void select(int row) {
        e->Products->MSFlexGrid1->setCurrentCell(row, 0);
        e->Products->MSFlexGrid1_Click();
    }
    // Column 1 of a grid row holds the line's description; row 1 is the first product line.
    QString description(int row) const { return e->Products->MSFlexGrid1->TextMatrix(row, 1); }
    std::unique_ptr<FrmCurtainsAE> e;
};

// Quantity strings that do not read as a number give an amount of 0.00 while the price is still
// shown. Both "x" and the comma form "1,5" behave this way. A comma in the price, as in "1,250",
// is read as a thousands mark and shows as 1250.00. Every case is checked in the entry and again
// in the edit window.
TEST_F(FrmCurtainsAEProductsTest, TheAmountIsQuantityTimesUnitPrice) {
    struct Case {
        const char* qty;
        const char* price;
        const char* shownPrice;
        const char* amount;
    };
    // Worked rows: 2 × 12.50 = 25.00, and 3.2 × 15 = 48.00. The "1,5" and "x" quantities both give
    // 0.00.
    for (const Case& c : {Case{"2", "12.5", "12.50", "25.00"}, Case{"1,5", "2", "2.00", "0.00"},
                          Case{"x", "3", "3.00", "0.00"}, Case{"3.2", "15", "15.00", "48.00"},
                          Case{"1", "1,250", "1250.00", "1250.00"}}) {
        SCOPED_TRACE(c.qty);
        e->Products->Entry->txtSP->setText(c.price);
        e->Products->Entry->txtTQty->setText(c.qty); // a changed quantity works the amount out
        // The price box is shown again with two decimals once the calculation has run, so "12.5"
        // reads "12.50".
        EXPECT_EQ(e->Products->Entry->txtSP->text(), c.shownPrice);
        EXPECT_EQ(e->Products->Entry->txtAmount->text(), c.amount);

        // In the edit window, Text3 is the price, Text2 the quantity and Text4 the amount. Here
        // Cal is called explicitly after both boxes are set.
        FrmCurtainsAEUpdate edit(e.get());
        edit.Text3->setText(c.price);
        edit.Text2->setText(c.qty);
        edit.Cal();
        EXPECT_EQ(edit.Text3->text(), c.shownPrice);
        EXPECT_EQ(edit.Text4->text(), c.amount);
    }
}

// The three products cover a plain price, a price below one ('0.5' becomes 0.50) and a price with
// a thousands comma ('1,250.00' becomes 1250.00). The second has an empty category, so its
// description carries no ",category" suffix.
TEST_F(FrmCurtainsAEProductsTest, APickedProductFillsTheEntryAndLeavesTheDepositAlone) {
    CN.Execute("INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, Category, SellingPrice) VALUES "
               "(1, 'Acme', 'Velvet V12', 'Fabric', '24.99'), (2, 'Bolt', 'Hooks H1', '', '0.5'), "
               "(3, 'Cole', 'Pole P1', 'Rails', '1,250.00')");
    // The discount is set to 30 before any pick, so the test can show that a picked product leaves
    // it at 30.
    e->EstimateLetter->cbDisc->setEditText("30");
    struct Case {
        int row;
        const char* description;
        const char* supplier;
        const char* amount;
    };
    for (const Case& c : {Case{0, "Velvet V12,Fabric", "Acme", "24.99"}, Case{1, "Hooks H1", "Bolt", "0.50"},
                          Case{2, "Pole P1,Rails", "Cole", "1250.00"}}) {
        SCOPED_TRACE(c.description);
        // Clearing the typed text before each DropDown lets all three rows be listed. DropDown
        // returns the number of rows found.
        e->Products->nsdProduct->Clear();
        ASSERT_EQ(e->Products->nsdProduct->DropDown(), 3);
        e->Products->nsdProduct->ChooseRow(c.row);
        EXPECT_EQ(e->Products->Entry->TxtProDes->text(), c.description);
        EXPECT_EQ(e->Products->Entry->TxtSuppliersName->text(), c.supplier);
        // A picked product always starts at quantity 1, so its amount equals its selling price.
        EXPECT_EQ(e->Products->Entry->txtTQty->text(), "1");
        EXPECT_EQ(e->Products->Entry->txtAmount->text(), c.amount);
        EXPECT_EQ(e->EstimateLetter->cbDisc->currentText(), "30");
    }
}

TEST_F(FrmCurtainsAEProductsTest, AddingALineWritesTheTextClearsTheEntryAndTotalsTheJob) {
    // The only OK is queued for the warning that an Add with no description raises.
    prompts().answerMsg(vb::vbOK);
    e->Products->Entry->btnSold_Click();
    EXPECT_EQ(prompts().messages(), QStringList{"Nothing to Add!! Need Description."});
    EXPECT_EQ(prompts().shown()[0].style, vb::vbExclamation);
    // Rows() counts the header, so 1 means no product line was added.
    EXPECT_EQ(e->Products->MSFlexGrid1->Rows(), 1);

    add("Velvet V12,Fabric", "1", "24.99", "Acme");
    // Each written line holds description|quantity|unit price|amount|supplier|, with a trailing
    // newline.
    EXPECT_EQ(e->TxtList->toPlainText(), "Velvet V12,Fabric|1|24.99|24.99|Acme|\n");
    const QStringList entry = {e->Products->Entry->TxtProDes->text(), e->Products->Entry->txtTQty->text(),
                               e->Products->Entry->txtSP->text(), e->Products->Entry->txtAmount->text(),
                               e->Products->Entry->TxtSuppliersName->text()};
    // After an Add, the entry resets to an empty description, quantity "0", prices "0.00" and no
    // supplier.
    EXPECT_EQ(entry, (QStringList{"", "0", "0.00", "0.00", ""}));

    // Empties the job's product lines, so the three lines added next are the only ones in the
    // subtotal.
    setProducts(*e, QString());
    add("Track", "1", "10");
    add("Hooks|brass", "5", "0.5");
    add("Pole", "1", "1000");
    // 10.00 + 5 × 0.50 + 1000.00 = 1,012.50, shown with a thousands comma. At the fixture's 20%
    // rate the grand total is 1,215.00.
    EXPECT_EQ(e->Totals->TxtSubTotal->text(), "1,012.50");
    EXPECT_EQ(e->Totals->TxtGrandTotal->text(), "1,215.00");
    // A bar typed into a description cannot split the line.
    EXPECT_EQ(e->TxtList->toPlainText(),
              "Track|1|10.00|10.00||\nHooks/brass|5|0.50|2.50||\nPole|1|1000.00|1000.00||\n");
}

TEST_F(FrmCurtainsAEProductsTest, AFreeLineHasNoAmountAndCanBeAddedAtOnce) {
    // After Command5_Click the entry is empty and Add is disabled. Ticking "free" is what turns
    // Add back on without an amount.
    e->Products->Entry->Command5_Click();
    EXPECT_FALSE(e->Products->Entry->btnSold->isEnabled());
    e->Products->Entry->ckFree->setChecked(true);
    e->Products->Entry->ckFree_Click();
    EXPECT_TRUE(e->Products->Entry->btnSold->isEnabled());
    // A free line hides the amount box and forces it to 0.00. It is written as quantity 0 at 0.00
    // and leaves the subtotal at 0.00.
    EXPECT_TRUE(e->Products->Entry->txtAmount->isHidden());
    EXPECT_EQ(e->Products->Entry->txtAmount->text(), "0.00");
    e->Products->Entry->TxtProDes->setText("Fitting advice");
    e->Products->Entry->btnSold_Click();
    EXPECT_EQ(e->TxtList->toPlainText(), "Fitting advice|0|0.00|0.00||\n");
    EXPECT_EQ(e->Totals->TxtSubTotal->text(), "0.00");
    // Unticking "free" puts back the disabled Add and the visible amount box.
    e->Products->Entry->ckFree->setChecked(false);
    e->Products->Entry->ckFree_Click();
    EXPECT_FALSE(e->Products->Entry->btnSold->isEnabled());
    EXPECT_FALSE(e->Products->Entry->txtAmount->isHidden());
}

TEST_F(FrmCurtainsAEProductsTest, EditAndDeleteActOnTheSelectedLineOnly) {
    // Nothing to act on while the grid is empty.
    select(0);
    // CmdRooms[1] is the edit button and CmdRooms[2] the delete button. Neither they nor the
    // purchase-order button are enabled while only the header row is selected.
    EXPECT_FALSE(e->Products->CmdRooms[1]->isEnabled());
    EXPECT_FALSE(e->Products->Entry->CmdAddToStockOrderList->isEnabled());

    add("Track", "1", "10");
    // A leading "*" is the mark a line gets once it has gone to a purchase order. This is why
    // editing or deleting it first shows a reminder about the purchase-orders list.
    add("*Hooks", "5", "0.5");
    select(2);
    EXPECT_TRUE(e->Products->CmdRooms[1]->isEnabled());
    // The OK answers the purchase-orders reminder that comes before the edit window opens.
    prompts().answerMsg(vb::vbOK);
    ui::PushModalHandler([](QDialog& d) {
        auto& edit = static_cast<FrmCurtainsAEUpdate&>(d);
        EXPECT_EQ(edit.CmdProcess->text(), "&Update");
        EXPECT_EQ(edit.Row(), 2);
        EXPECT_EQ(edit.Text5->text(), "2");
        EXPECT_EQ(edit.Text4->text(), "2.50");
        edit.Text2->setText("10");
        edit.CmdProcess_Click();
        return edit.result();
    });
    e->Products->CmdRooms[1]->click();
    EXPECT_EQ(prompts().messages(), QStringList{"Row: 2 Info: *Hooks\n\n This item has been added to your "
                                                "'Purchase Orders List'.\nYou must amend this list also."});
    EXPECT_EQ(e->TxtList->toPlainText(), "Track|1|10.00|10.00||\n*Hooks|10|0.50|5.00||\n");
    EXPECT_EQ(e->Totals->TxtSubTotal->text(), "15.00");

    // The edit window refuses a row that is not a product line.
    FrmCurtainsAEUpdate edit(e.get());
    // Opens the edit window on row 0, the header, which is not a product line. Processing it must
    // only warn and must leave the header text as it was.
    edit.OpenOnLine(0, {"Header"});
    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    edit.CmdProcess_Click();
    EXPECT_EQ(prompts().messages(), QStringList{"There is no product line 0 to update."});
    EXPECT_EQ(e->Products->MSFlexGrid1->TextMatrix(0, 1), "Description");

    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    // The two queued answers are taken in order: OK for the purchase-orders reminder, then Yes for
    // the delete confirmation.
    prompts().answerMsg(vb::vbYes);
    select(2);
    e->Products->CmdRooms[2]->click();
    ASSERT_EQ(prompts().messages().size(), 2);
    EXPECT_TRUE(prompts().messages()[0].endsWith("You must delete it from this list also."));
    EXPECT_EQ(prompts().messages()[1],
              "Delete item 2.  Are You Sure? \nThis will delete this item and update the costing.");
    EXPECT_EQ(e->TxtList->toPlainText(), "Track|1|10.00|10.00||\n");
    // Once row 2 is deleted, the selection moves to row 1, the remaining line.
    EXPECT_EQ(e->Products->MSFlexGrid1->currentRow(), 1);
    prompts().answerMsg(vb::vbYes);
    // Calling the handler with index 2 deletes the current row, here "Track". With no lines left,
    // the grid is header only, the subtotal is 0.00 and the purchase-order button is disabled
    // again.
    e->Products->CmdRooms_Click(2);
    EXPECT_EQ(e->Products->MSFlexGrid1->Rows(), 1);
    EXPECT_EQ(e->TxtList->toPlainText(), "");
    EXPECT_EQ(e->Totals->TxtSubTotal->text(), "0.00");
    EXPECT_FALSE(e->Products->Entry->CmdAddToStockOrderList->isEnabled());
}

TEST_F(FrmCurtainsAEProductsTest, NewItemAddsItsLineToTheText) {
    ui::PushModalHandler([](QDialog& d) {
        auto& edit = static_cast<FrmCurtainsAEUpdate&>(d);
        // "&Process" and an empty Row() mark the edit window as opened for a new line, not for an
        // existing row.
        EXPECT_EQ(edit.CmdProcess->text(), "&Process");
        EXPECT_EQ(edit.Row(), std::nullopt);
        // The newline in the typed description becomes a space in the written line. An embedded
        // line break there would otherwise split one product line into two.
        edit.Text1->setText("Tie\nback");
        edit.Text2->setText("2");
        edit.Text3->setText("4");
        edit.CmdProcess_Click();
        return edit.result();
    });
    e->Products->CmdRooms[0]->click();
    EXPECT_EQ(e->TxtList->toPlainText(), "Tie back|2|4.00|8.00||\n");
    // The grid and the totals show the new line at once.
    ASSERT_EQ(e->Products->MSFlexGrid1->Rows(), 2);
    // Column 4 of the grid holds the amount: 2 × 4.00 = 8.00.
    EXPECT_EQ(e->Products->MSFlexGrid1->TextMatrix(1, 4), "8.00");
    EXPECT_EQ(e->Totals->TxtSubTotal->text(), "8.00");
}

TEST_F(FrmCurtainsAEProductsTest, ALineGoesToAPurchaseOrderOnceAndIsMarkedOnlyWhenTheOrderIsSaved) {
    // Registers a factory for the form name "frmStockOnOrderAE", so each purchase-order window the
    // job asks for is a FakeOrder. This lasts while the scope is alive.
    test::FormScope scope({"frmStockOnOrderAE"}, [](const QString&) { return new FakeOrder; });
    // The customer's name and ID are set here because the hand-off joins them with a comma into
    // its customer field.
    e->Details->txtEntry[1]->setText("Smith");
    e->Details->CusID->setText("C00009");
    add("Track", "1", "10");
    add("Velvet V12,Fabric", "3", "24.99");
    add("Pole", "1", "1000");
    select(2);

    // Cancel to the first question means no order window opens. The question's style makes Cancel,
    // the second button, the default.
    prompts().answerMsg(vb::vbCancel);
    e->Products->Entry->CmdAddToStockOrderList->click();
    EXPECT_EQ(prompts().shown().back().prompt,
              "Row: 2 - This Product will be added to\nthe 'Purchase Orders List' ");
    EXPECT_EQ(prompts().shown().back().style, vb::vbOKCancel | vb::vbDefaultButton2 | vb::vbQuestion);

    // Closed without saving: the line stays unmarked.
    prompts().answerMsg(vb::vbOK);
    // The window is closed as rejected: the line keeps its description with no "*" mark, and the
    // job's Cancel stays enabled.
    ui::PushModalHandler([](QDialog&) { return int(QDialog::Rejected); });
    e->Products->Entry->CmdAddToStockOrderList->click();
    EXPECT_EQ(description(2), "Velvet V12,Fabric");
    EXPECT_TRUE(e->cmdCancel->isEnabled());

    prompts().answerMsg(vb::vbOK);
    QStringList handed;
    // The handled fields are copied out before save() so the test can compare them after the
    // window has gone. The result of save() becomes the window's result.
    ui::PushModalHandler([&](QDialog& d) {
        handed = static_cast<FakeOrder&>(d).handed;
        return static_cast<FakeOrder&>(d).save();
    });
    e->Products->Entry->CmdAddToStockOrderList->click();
    // The reference comes from job number 41. The customer is name and ID joined with a comma, and
    // the quantity is the line's own "3".
    EXPECT_EQ(handed, (QStringList{"OR-00041", "Smith,C00009", "Velvet V12,Fabric", "3"}));
    EXPECT_EQ(description(1), "Track");
    // Only the line that went to the order gains the "*" mark; rows 1 and 3 are untouched.
    EXPECT_EQ(description(2), "*Velvet V12,Fabric");
    EXPECT_EQ(description(3), "Pole");
    // A marked line counts as a change to the job, so Cancel is disabled as it is after other
    // changes in these tests.
    EXPECT_FALSE(e->cmdCancel->isEnabled());

    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    select(2);
    // A line already marked is not sent again: a single message with OK is all that comes, and no
    // window opens.
    e->Products->Entry->CmdAddToStockOrderList->click();
    EXPECT_EQ(prompts().messages(),
              QStringList{"Row: 2 Info: *Velvet V12,Fabric\n\n This item has already been "
                          "added to your 'Purchase Orders List'."});
}

TEST_F(FrmCurtainsAEProductsTest, TheFireRetardantSurchargeAddsQuantityAndPrice) {
    prompts().answerMsg(vb::vbOK);
    // Ticking the surcharge with no description is refused with a message, and the box is unticked
    // again.
    e->Products->Entry->Check15->setChecked(true);
    e->Products->Entry->Check15_Click();
    EXPECT_EQ(prompts().messages(), QStringList{"Enter in the item description first!"});
    EXPECT_FALSE(e->Products->Entry->Check15->isChecked());

    e->Products->Entry->TxtProDes->setText("Velvet");
    e->Products->Entry->txtTQty->setText("3");
    e->Products->Entry->txtSP->setText("10.00");
    e->Products->Entry->Check15->setChecked(true);
    e->Products->Entry->Check15_Click();
    // Text11 holds the 0.2 that is added to the quantity: 3 becomes 3.2. The price goes from 10.00
    // to 15.00, and the amount is 3.2 × 15.00 = 48.00.
    EXPECT_EQ(e->Products->Entry->Text11->text(), "0.2");
    EXPECT_EQ(e->Products->Entry->txtTQty->text(), "3.2");
    EXPECT_EQ(e->Products->Entry->txtSP->text(), "15.00");
    EXPECT_EQ(e->Products->Entry->TxtProDes->text(), "Velvet - Item to be FR Treated");
    EXPECT_EQ(e->Products->Entry->txtAmount->text(), "48.00");
    // The surcharge box is disabled once applied, so it cannot be added twice. Command29_Click
    // clears the entry and enables the box again, unticked.
    EXPECT_FALSE(e->Products->Entry->Check15->isEnabled());
    e->Products->Entry->Command29_Click();
    EXPECT_TRUE(e->Products->Entry->Check15->isEnabled());
    EXPECT_FALSE(e->Products->Entry->Check15->isChecked());
    EXPECT_EQ(e->Products->Entry->TxtProDes->text(), "");
}

TEST_F(FrmCurtainsAEProductsTest, TheEstimatingPagesGetEachLineWithoutVat) {
    // One line plus twenty more gives 21 lines, enough to show where "NP|" rows begin.
    add("Track", "2", "120");
    for (int i = 0; i < 20; ++i)
        add("Hook", "1", "1");
    // Command19 writes one row per product line into TxtListEstPages.
    e->Products->Entry->Command19->click();
    const QStringList lines = e->TxtListEstPages->toPlainText().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 21);
    // The Track line at unit price 120 and rate 20 shows a unit price of 100.00, that is 120 /
    // 1.2. The field 240.00 is 2 × 120.
    EXPECT_EQ(lines[0], "NP|1|Track|2|0.00|2|100.00|240.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
                        "Accessory Item|1500|");
    // Of rows 1 to 20, only row 20 starts with "NP|", as row 0 does.
    for (int i = 1; i < 21; ++i)
        EXPECT_EQ(lines[i].startsWith("NP|"), i == 20) << i;
}

// The estimating pages are part of the job: nothing is written as they change, and closing asks
// before they are lost; the job's save stores them.
TEST_F(FrmCurtainsAEProductsTest, TheEstimatingPagesAreStoredWithTheJobsSave) {
    // Saves the fixture's new job first, so job 41 exists for the two edit editors below.
    e->cmdSave_Click();
    ASSERT_EQ(e->result(), QDialog::Accepted);
    // "No" runs before "Yes": after "Yes", Memo3 holds the pages, and a later "No" case would no
    // longer start from an empty column.
    for (const int answer : {vb::vbNo, vb::vbYes}) {
        SCOPED_TRACE(answer == vb::vbNo ? "No" : "Yes");
        FrmCurtainsAE saved;
        // State 1 with PK 41 opens the saved job for editing.
        saved.State = 1;
        saved.PK = 41;
        ASSERT_TRUE(saved.Form_Load());
        saved.Form_Activate();
        saved.TxtListEstPages->setPlainText("NP|1|Track|\nx|");
        // Changing the pages box writes nothing by itself; Memo3 is still empty.
        EXPECT_EQ(job(41, "Memo3"), "");
        prompts().clear();
        prompts().answerMsg(answer);
        saved.cmdCancel_Click();
        EXPECT_EQ(prompts().messages(),
                  QStringList{"Information has changed. Do you want to save this estimate?"});
        // On "Yes" the stored pages use CR LF where the box held "\n".
        EXPECT_EQ(job(41, "Memo3"), answer == vb::vbYes ? "NP|1|Track|\r\nx|" : "");
    }
}

TEST_F(FrmCurtainsAEProductsTest, ANewProductFillsOnlyTheProductEntry) {
    // A stand-in product editor that saves one product for whoever asked.
    struct Creator : QDialog, IProductCreator {
        // Hands the job one product line in the order description, price, quantity. ASSERT_NE here
        // only leaves CreateFor if no target was given.
        void CreateFor(IProductLineTarget* target) override {
            ASSERT_NE(target, nullptr);
            target->TakeProductLine("Acme,Velvet V12,Fabric", "24.99", "1");
        }
    };
    // Registers "FrmProductsEA" to build a Creator named after the asked-for form.
    test::FormScope scope({"FrmProductsEA"}, [](const QString& n) {
        auto* d = new Creator;
        d->setObjectName(n);
        return d;
    });
    // These customer boxes are set beforehand so the test can show that a new product leaves them
    // as they were.
    e->txtNCus->setText("9");
    e->txtCusCP->setText("Bob");
    // Accepting the creator window is enough, because CreateFor has already passed the line to the
    // entry.
    ui::PushModalHandler([](QDialog&) { return int(QDialog::Accepted); });
    e->Products->Entry->Command4->click();
    EXPECT_EQ(e->Products->Entry->TxtProDes->text(), "Acme,Velvet V12,Fabric");
    EXPECT_EQ(e->Products->Entry->txtAmount->text(), "24.99");
    EXPECT_EQ(e->txtNCus->text(), "9");
    EXPECT_EQ(e->txtCusCP->text(), "Bob");
}

TEST_F(FrmCurtainsAEProductsTest, TheHiddenCancelAsksOnOneLineOnlyAfterAChange) {
    // Unchanged: it closes without a question.
    e->cmdCancel_Click();
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(e->result(), int(QDialog::Rejected));

    add("Track", "1", "10");
    // The No answer closes without saving; the test checks only that exactly one question came and
    // its wording, title and style.
    prompts().answerMsg(vb::vbNo);
    e->cmdCancel_Click();
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt, "Information has changed. Do you want to save this estimate?");
    EXPECT_EQ(prompts().shown()[0].title, "Save Information...");
    EXPECT_EQ(prompts().shown()[0].style, vb::vbYesNoCancel | vb::vbDefaultButton2 | vb::vbExclamation);
}

} // namespace

// Enter in any box of the product entry adds the typed line as "Add" does; it neither
// saves nor closes the job.
// What is typed into the picker finds a product by its name and code as well as by its
// supplier; Enter takes the first product found, the picker's label names what it finds.
TEST_F(FrmCurtainsAEProductsTest, TheProductPickerFindsAProductByWhatIsTypedOfItsName) {
    // The first product has a NULL supplier, to show that a product without a supplier is still
    // found by its name.
    CN.Execute("INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, Category, SellingPrice) VALUES "
               "(1, NULL, 'Curtain hooks HK-2', 'Hooks', '3'), (2, 'Fabrics Ltd', 'Velvet rose VR-9', "
               "'Fabric', '12'), (3, 'Cole Rails', 'Pole P1', 'Rails', '20')");
    struct Case {
        const char* typed;
        const char* description; // the entry's description after Enter, "" for nothing chosen
    };
    const Case cases[] = {
        {"Curt", "Curtain hooks HK-2,Hooks"}, // a product without a supplier
        {"hk-2", "Curtain hooks HK-2,Hooks"},
        {"rose", "Velvet rose VR-9,Fabric"},
        {"Fab", "Velvet rose VR-9,Fabric"}, // by its supplier, as before
        {"Col", "Pole P1,Rails"},
        {"Rails", "Pole P1,Rails"}, // by its category column
        {"zz", ""},
    };
    e->SSTab1->setCurrentWidget(e->Products);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from a reset entry with an empty description, so a miss ("zz") leaves
        // the description "".
        e->Products->Entry->Command5_Click();
        e->Products->Entry->TxtProDes->clear();
        // EnterInPicker types into the named picker and presses Enter. The string it returns must
        // end with ", open" in every case, even when nothing matched.
        const QString result =
            test::EnterInPicker(*e, QStringLiteral("nsdProduct"), QString::fromLatin1(c.typed));
        EXPECT_TRUE(result.endsWith(QLatin1String(", open"))) << result.toStdString();
        EXPECT_EQ(e->Products->Entry->TxtProDes->text(), c.description);
        // CloseUp shuts the picker's list before the next case types afresh.
        e->Products->nsdProduct->CloseUp();
    }
    // The label inside picPurchase must name the picker and have it as its buddy, so the label's
    // mnemonic moves focus to the picker.
    auto* label = qobject_cast<QLabel*>(e->Products->picPurchase->findChild<QLabel*>());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Product Name and Code");
    EXPECT_EQ(label->buddy(), e->Products->nsdProduct);
    e->hide();
}

TEST_F(FrmCurtainsAEProductsTest, EnterInTheProductBoxesAddsTheTypedLine) {
    // The editor is shown and made the active window so that the key clicks reach the focused
    // boxes.
    e->show();
    QApplication::setActiveWindow(e.get());
    e->SSTab1->setCurrentWidget(e->Products);
    QApplication::processEvents();
    const std::pair<QLineEdit*, const char*> boxes[] = {{e->Products->Entry->txtAmount, "Track"},
                                                        {e->Products->Entry->TxtProDes, "Hooks"},
                                                        {e->Products->Entry->txtTQty, "Pole"},
                                                        {e->Products->Entry->txtSP, "Rings"}};
    // Sets focus and clears the box before typing, so each line starts from the box's empty text,
    // not from what an earlier case left.
    const auto type = [](QLineEdit* box, const char* text) {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
    };
    int lines = 0;
    for (const auto& [box, name] : boxes) {
        SCOPED_TRACE(name);
        type(e->Products->Entry->TxtProDes, name);
        type(e->Products->Entry->txtTQty, "2");
        type(e->Products->Entry->txtSP, "12.5");
        // The Enter goes to a different box in each case: amount, description, quantity, then
        // price.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_TRUE(e->isVisible());
        // Rows() counts the header, so after the nth case there are n + 1 rows.
        ASSERT_EQ(e->Products->MSFlexGrid1->Rows(), ++lines + 1);
        EXPECT_EQ(e->Products->MSFlexGrid1->TextMatrix(lines, 1), name);
        // 2 × 12.50 = 25.00 for each line; four lines give the subtotal 100.00.
        EXPECT_EQ(e->Products->MSFlexGrid1->TextMatrix(lines, 4), "25.00");
        EXPECT_EQ(e->Products->Entry->TxtProDes->text(), "");
    }
    EXPECT_EQ(e->Totals->TxtSubTotal->text(), "100.00");
    // Enter adds lines only: job 41 is never written, and no prompt appears.
    EXPECT_EQ(job(41, "PK"), "<no row>");
    EXPECT_TRUE(prompts().shown().empty());
}

// A line typed into the product entry but not added is not lost by a save unasked.
TEST_F(FrmCurtainsAEProductsTest, SavingAsksAboutALineTypedButNotAdded) {
    const QString question =
        QStringLiteral("The product line \"Track\" has not been added to this job.\nAdd it before saving?");
    struct Case {
        int answer;
        bool saved;
        const char* lines; // stored
    };
    // Each case uses its own job number, 50, 51 and 52, so a row stored by one case cannot be read
    // by the next.
    int pk = 50; // the fixture's own job is 41
    for (const Case& c : {Case{vb::vbYes, true, "Track|2|12.50|25.00||\r\n"}, Case{vb::vbNo, true, ""},
                          Case{vb::vbCancel, false, "<no row>"}}) {
        SCOPED_TRACE(c.answer);
        // Set before the editor loads, so the new editor takes this number.
        setNextJobNumber(pk);
        auto editor = std::make_unique<FrmCurtainsAE>();
        ASSERT_TRUE(editor->Form_Load());
        editor->Form_Activate();
        editor->Products->Entry->TxtProDes->setText("Track");
        editor->Products->Entry->txtTQty->setText("2");
        editor->Products->Entry->txtSP->setText("12.5");
        // Cal works the amount out, 2 × 12.50 = 25.00, without adding the line, which leaves it
        // typed but not added.
        editor->Products->Entry->Cal();
        prompts().clear();
        prompts().answerMsg(c.answer);
        editor->cmdSave_Click();
        ASSERT_EQ(prompts().messages(), QStringList{question});
        EXPECT_EQ(prompts().shown()[0].style, vb::vbYesNoCancel | vb::vbQuestion);
        // Yes and No both save the job. Yes also stores the typed line with CR LF, and No stores
        // no lines. Cancel saves nothing and keeps the typed line in the entry.
        EXPECT_EQ(job(pk, "PK"), c.saved ? QString::number(pk) : "<no row>");
        if (c.saved)
            EXPECT_EQ(job(pk, "Memo1"), c.lines);
        else
            EXPECT_EQ(editor->Products->Entry->TxtProDes->text(), "Track") << "the typed line stays";
        ++pk;
    }
    // With nothing typed the save asks nothing.
    prompts().clear();
    // The fixture's own editor has an empty entry, so its save asks nothing.
    e->cmdSave_Click();
    EXPECT_TRUE(prompts().shown().empty());
}

// Esc on a job whose only change is a product line typed but not added asks before the
// line is lost, as any other change does.
TEST_F(FrmCurtainsAEProductsTest, EscAsksAboutALineTypedButNotAdded) {
    const QString question = QStringLiteral("Information has changed. Do you want to save this estimate?");
    const QString addIt =
        QStringLiteral("The product line \"Track\" has not been added to this job.\nAdd it before saving?");
    struct Case {
        const char* name;
        QList<int> answers;
        bool open;
        const char* lines; // stored
    };
    // Each case takes a fresh job number, starting at 50.
    int pk = 50; // the fixture's own job is 41
    for (const Case& c :
         {Case{"No", {vb::vbNo}, false, "<no row>"}, Case{"Cancel", {vb::vbCancel}, true, "<no row>"},
          Case{"Yes, and add it", {vb::vbYes, vb::vbYes}, false, "Track|2|12.50|25.00||\r\n"}}) {
        SCOPED_TRACE(c.name);
        setNextJobNumber(pk);
        auto editor = std::make_unique<FrmCurtainsAE>();
        ASSERT_TRUE(editor->Form_Load());
        editor->Form_Activate();
        // The editor must be shown and active, with the products page current, for the typed keys
        // and the Esc to reach its boxes.
        editor->show();
        QApplication::setActiveWindow(editor.get());
        editor->SSTab1->setCurrentWidget(editor->Products);
        QApplication::processEvents();
        // The quantity last: the amount follows it as it is typed.
        for (const auto& [box, text] : {std::pair{editor->Products->Entry->TxtProDes, "Track"},
                                        {editor->Products->Entry->txtSP, "12.5"},
                                        {editor->Products->Entry->txtTQty, "2"}}) {
            box->setFocus();
            box->clear();
            QTest::keyClicks(box, text);
        }
        prompts().clear();
        // The answers are queued in the order the questions come. The first always goes to the
        // save question; the second, when given, goes to the add-line question that saving raises.
        for (int answer : c.answers)
            prompts().answerMsg(answer);
        // Esc is sent to the quantity box, where the focus was left, not to the editor itself.
        QTest::keyClick(editor->Products->Entry->txtTQty, Qt::Key_Escape);
        ASSERT_FALSE(prompts().messages().isEmpty());
        EXPECT_EQ(prompts().messages()[0], question);
        if (c.answers.size() > 1) {
            // value(1) gives an empty string when there is no second message, so a missing
            // question fails the comparison instead of the index.
            EXPECT_EQ(prompts().messages().value(1), addIt);
        }
        EXPECT_EQ(editor->isVisible(), c.open);
        // No and Cancel store nothing, so the job row does not exist. Yes with Yes stores the
        // typed line.
        EXPECT_EQ(job(pk, "Memo1"), c.lines);
        if (c.open) {
            EXPECT_EQ(editor->Products->Entry->TxtProDes->text(), "Track") << "the typed line stays";
        }
        ++pk;
    }
}

// "pole" of two poles and a name two customers share: the job editor's pickers open from
// the keyboard as any drop-down does and list both rows to choose from instead of taking
// the first; the row chosen with Down and Enter fills the job.
TEST_F(FrmCurtainsAEProductsTest, ThePickersOpenFromTheKeyboardAndListSeveralMatches) {
    CN.Execute(
        "INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, Category, SellingPrice) VALUES "
        "(1, 'Cole Rails', 'Oak pole 28mm', 'Poles', '40'), "
        "(2, 'Cole Rails', 'Metal pole 19mm', 'Poles', '25'), (3, 'Cole Rails', 'Finial', 'Finials', '5')");
    // Two customers share the typed name part and a third does not, so the picker must list
    // exactly two rows.
    addCustomer(8, QStringLiteral("Mr Tomasz Wójcik-Brennan"));
    addCustomer(9, QStringLiteral("Mrs Ann Brennan"));
    addCustomer(10, QStringLiteral("Mr Jones"));

    e->SSTab1->setCurrentIndex(0);
    // ChooseSecondOfTwoByKeys returns an empty string when it could not pick the second of two
    // listed rows by keys.
    const QString customer = test::ChooseSecondOfTwoByKeys(*e, QStringLiteral("nsdCustomer"), "Brennan");
    ASSERT_FALSE(customer.isEmpty());
    // Column 3 of the customer picker is the name that goes into the job's name box.
    EXPECT_EQ(e->Details->txtEntry[1]->text(), e->Details->nsdCustomer->Column(3)); // Name

    e->SSTab1->setCurrentWidget(e->Products);
    e->Products->Entry->Command5_Click();
    const QString product = test::ChooseSecondOfTwoByKeys(*e, QStringLiteral("nsdProduct"), "pole");
    ASSERT_FALSE(product.isEmpty());
    // Column 2 of the product picker is the product's name and code; the description adds ",Poles"
    // from its category.
    EXPECT_EQ(e->Products->Entry->TxtProDes->text(), e->Products->nsdProduct->Column(2) + ",Poles");
    e->hide();
}
