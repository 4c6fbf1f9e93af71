// The job editor's item and product grids and its totals.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"
#include "jobs/JobExchangeView.h"
#include "jobs/JobItemsView.h"
#include "jobs/JobProductEntryView.h"
#include "jobs/JobProductsView.h"
#include "jobs/JobTotalsView.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ModalRunner.h"
#include "tests/jobs/JobLinesFakes.h"
#include "tests/support/JobTest.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class FrmCurtainsAEItemsTest : public test::JobTest {
protected:
    void SetUp() override {
        JobTest::SetUp();
        // Each test works on a new job. Its PK is 41, which gives the job number "OR-00041".
        e = startWithNewJob(41);
    }
    std::unique_ptr<FrmCurtainsAE> e;

    // Three items, row `row` selected.
    void threeItems(int row) {
        setItems(*e, "1.00|A|a~|CurtainWizard|C1||\n2.00|B|b~|CurtainWizard|C2||\n"
                     "4.00|C|c~|CurtainWizard|C3||\n");
        e->Items->MSFlexGrid2->setCurrentCell(row, 0);
    }
    // The delete question names the grid row's line number, for example "Delete item 2." for grid
    // row 2.
    static QString deleteQuestion(int line) {
        return QStringLiteral("Delete item %1.  Are You Sure? \nThis will delete this item and update the "
                              "costing.")
            .arg(line);
    }
};

// The editor shows the job's lines, its rate and its payments as the document totals them.
TEST_F(FrmCurtainsAEItemsTest, TheGrandTotalAddsVatRoundedToPenceAndTakesOffWhatWasPaid) {
    // All values are the strings shown in the boxes, with thousands commas and two decimals.
    struct Case {
        const char* items;
        const char* products;
        const char* rate;
        const char* paid;
        const char* vat;
        const char* grand;
        const char* balance;
    };
    // Case one worked through: 1,500.00 + 100.00 = 1,600.00 net. VAT at 20 is 320.00, so the grand
    // total is 1,920.00, and 1,200.00 paid leaves 720.00. In the last case, 10.05 × 17.5 % =
    // 1.75875, which rounds to 1.76 and gives 11.81. An empty rate counts no VAT.
    for (const Case& c : {Case{"1,500.00", "100.00", "20", "1,200.00", "320.00", "1,920.00", "720.00"},
                          Case{"1,500.00", "100.00", "", "0.00", "0.00", "1,600.00", "1,600.00"},
                          // A rate the check refuses shows nothing worked from it (and is not saved).
                          Case{"100.00", "0.00", "17.5abc", "0", "", "", ""},
                          Case{"10.05", "0.00", "17.5", "0.00", "1.76", "11.81", "11.81"}}) {
        SCOPED_TRACE(c.items + std::string("/") + c.rate);
        e->Totals->TxtFixedVatRate->setText(c.rate);
        // The payments table is emptied for each case, so the only payment counted is the one tied
        // to this job's order number in txtEntry[0].
        CN.Execute(QStringLiteral("DELETE FROM tbl_AR_PaymentAccounts"));
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_PaymentAccounts (PK, CustomersID, OrderID, Description, "
                           "Date, AmtPaid) VALUES (1, 'C00001', ?, 'Cash', '2026-03-15 00:00:00', ?)"),
            {e->Details->txtEntry[0]->text(), QString::fromLatin1(c.paid)});
        setItems(*e, c.items + QStringLiteral("|Curtains|||||\n"));
        setProducts(*e, QStringLiteral("Rail|1|%1|%1||\n").arg(c.products));
        // CalPayments is run twice and must give the same figures both times, so a second run does
        // not add the payment or the VAT again.
        for (int twice = 0; twice < 2; ++twice) {
            e->CalPayments();
            EXPECT_EQ(e->Totals->TxtVatAmount->text(), c.vat);
            EXPECT_EQ(e->Totals->TxtGrandTotal->text(), c.grand);
            EXPECT_EQ(e->Totals->TxtBalanceOS->text(), c.balance);
        }
    }
}

TEST_F(FrmCurtainsAEItemsTest, TheTextsFillTheGridsAndTheTotalsAndRebuildAsRead) {
    e->Totals->TxtFixedVatRate->setText("20");
    setItems(*e, "800.00|Lounge|r~|CurtainWizard|C1|\n700.00|Bed|s~|CurtainWizard|C2|\n");
    // A header row plus two item rows. Column 0 numbers the lines and column 2 shows the
    // description.
    ASSERT_EQ(e->Items->MSFlexGrid2->Rows(), 3);
    EXPECT_EQ(e->Items->MSFlexGrid2->TextMatrix(2, 0), "2");
    EXPECT_EQ(e->Items->MSFlexGrid2->TextMatrix(2, 2), "Bed");
    EXPECT_EQ(e->Totals->TxtTotal2->text(), "1,500.00");
    // The five-field text of an earlier release now has an empty sixth field.
    EXPECT_EQ(e->TxtList2->toPlainText(),
              "800.00|Lounge|r~|CurtainWizard|C1||\n700.00|Bed|s~|CurtainWizard|C2||\n");

    // The last product line has no closing newline. 10.00 + 2.50 + 1,000.00 = 1,012.50, and
    // (1,500.00 + 1,012.50) × 1.2 = 3,015.00.
    setProducts(*e, "Track|1|10.00|10.00|Acme|\nHooks|5|0.50|2.50||\nPole|1|1,000.00|1,000.00||");
    EXPECT_EQ(e->Products->MSFlexGrid1->Rows(), 4);
    EXPECT_EQ(e->Totals->TxtSubTotal->text(), "1,012.50");
    EXPECT_EQ(e->Totals->TxtGrandTotal->text(), "3,015.00");

    // Rebuilding the text from the grid ends every line, the last one too, with a newline.
    e->RebuildTxtList();
    EXPECT_EQ(e->TxtList->toPlainText(),
              "Track|1|10.00|10.00|Acme|\nHooks|5|0.50|2.50||\nPole|1|1,000.00|1,000.00||\n");
    e->RebuildTxtList2();
    EXPECT_EQ(e->TxtList2->toPlainText(),
              "800.00|Lounge|r~|CurtainWizard|C1||\n700.00|Bed|s~|CurtainWizard|C2||\n");
}

TEST_F(FrmCurtainsAEItemsTest, ANewJobTakesTheNextNumber) {
    EXPECT_EQ(e->PK, 41);
    EXPECT_EQ(e->Details->txtEntry[0]->text(), "OR-00041");
    FrmCurtainsAE next;
    // A second editor loaded while job 41 is open takes the following number, 42.
    ASSERT_TRUE(next.Form_Load());
    EXPECT_EQ(next.Details->txtEntry[0]->text(), "OR-00042");
}

TEST_F(FrmCurtainsAEItemsTest, DeletingAnItemAsksByItsLineNumberAndKeepsTheTextInStep) {
    threeItems(2);
    // After No, the grid keeps all four rows and the delete button ends disabled.
    prompts().answerMsg(vb::vbNo);
    e->Items->Command6_Click();
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt, deleteQuestion(2));
    EXPECT_EQ(prompts().shown()[0].title, "Delete Item...");
    // The question has Yes and No buttons, No is the default, and it shows the exclamation icon.
    EXPECT_EQ(prompts().shown()[0].style, vb::vbYesNo | vb::vbDefaultButton2 | vb::vbExclamation);
    EXPECT_EQ(e->Items->MSFlexGrid2->Rows(), 4);
    EXPECT_FALSE(e->Items->Command6->isEnabled());

    prompts().answerMsg(vb::vbYes);
    e->Items->Command6_Click();
    EXPECT_EQ(e->TxtList2->toPlainText(), "1.00|A|a~|CurtainWizard|C1||\n4.00|C|c~|CurtainWizard|C3||\n");
    EXPECT_EQ(e->Items->MSFlexGrid2->TextMatrix(2, 0), "2");
    EXPECT_EQ(e->Totals->TxtTotal2->text(), "5.00");

    // The last row gone, the row above it is selected; the only row gone, nothing is left.
    prompts().answerMsg(vb::vbYes);
    // The row still selected here is the last one. Deleting it moves the selection to row 1, and
    // the boxes show item A's first part, "a".
    e->Items->Command6_Click();
    EXPECT_EQ(e->Items->MSFlexGrid2->currentRow(), 1);
    EXPECT_EQ(e->Items->txtEntry[2]->text(), "a");
    prompts().answerMsg(vb::vbYes);
    e->Items->Command6_Click();
    // With no items left, only the header remains, the total is 0.00, and the edit button is
    // disabled.
    EXPECT_EQ(e->Items->MSFlexGrid2->Rows(), 1);
    EXPECT_EQ(e->TxtList2->toPlainText(), "");
    EXPECT_EQ(e->Totals->TxtTotal2->text(), "0.00");
    EXPECT_FALSE(e->Items->Command8->isEnabled());
}

TEST_F(FrmCurtainsAEItemsTest, ARowWithNoTextGoesWithoutAQuestionAndTheHeaderRowNeverGoes) {
    threeItems(1);
    // Raising the row count adds an empty row 4 with no item text. Deleting it asks nothing.
    e->Items->MSFlexGrid2->SetRows(5);
    e->Items->MSFlexGrid2->setCurrentCell(4, 0);
    e->Items->Command6_Click();
    EXPECT_EQ(e->Items->MSFlexGrid2->Rows(), 4);
    // Row 0 is the header. Delete leaves it, and its "Price" caption, in place.
    e->Items->MSFlexGrid2->setCurrentCell(0, 0);
    e->Items->Command6_Click();
    EXPECT_EQ(e->Items->MSFlexGrid2->Rows(), 4);
    EXPECT_EQ(e->Items->MSFlexGrid2->TextMatrix(0, 1), "Price");
    EXPECT_TRUE(prompts().shown().empty());
}

TEST_F(FrmCurtainsAEItemsTest, TheSelectedItemFillsTheBoxesAboveTheGrid) {
    // The third field is split at '~'. Its first five parts go to txtEntry[2] to [6], the fourth
    // part also goes to txtEntry[9], and the fifth field goes to txtEntry[8] with its spaces
    // trimmed.
    setItems(*e, "1.00|A|Lounge~Pencil Pleat~Heading~60~90~x~y~z~|CurtainWizard| C-7 ||\n"
                 "2.00|B|Hall~Rope~~R12~~|TieBacksWizard|T-1||\n");
    e->Items->MSFlexGrid2->setCurrentCell(1, 0);
    e->Items->ReadInformation();
    const QStringList shown = {e->Items->txtEntry[2]->text(), e->Items->txtEntry[3]->text(),
                               e->Items->txtEntry[4]->text(), e->Items->txtEntry[5]->text(),
                               e->Items->txtEntry[6]->text(), e->Items->txtEntry[8]->text(),
                               e->Items->txtEntry[9]->text()};
    EXPECT_EQ(shown, (QStringList{"Lounge", "Pencil Pleat", "Heading", "60", "90", "C-7", "60"}));
    EXPECT_FALSE(e->Items->Frame5->isHidden());
    // For the CurtainWizard item, Frame5 shows and txtEntry[9] is hidden.
    EXPECT_TRUE(e->Items->txtEntry[9]->isHidden());

    e->Items->MSFlexGrid2->setCurrentCell(2, 0);
    e->Items->ReadInformation();
    // For the TieBacksWizard item the visibility is reversed. Its parts "Hall~Rope~~R12~~" put
    // "R12" in txtEntry[9] and leave txtEntry[6] empty.
    EXPECT_TRUE(e->Items->Frame5->isHidden());
    EXPECT_FALSE(e->Items->txtEntry[9]->isHidden());
    EXPECT_EQ(e->Items->txtEntry[9]->text(), "R12");
    EXPECT_EQ(e->Items->txtEntry[6]->text(), "");
}

TEST_F(FrmCurtainsAEItemsTest, ActivationShowsTheSelectedItemAndTheSaveWritesItsRoomStyleAndHeading) {
    addJob(7, "Jones");
    setJob(7, "Room", "Old room");
    setJob(7, "Style", "Old style");
    setJob(7, "Heading", "Old heading");
    setJob(7, "Memo2",
           "1.00|A|Lounge~Pencil Pleat~Tape~|CurtainWizard|C1||\r\n"
           "2.00|B|Bed~Eyelet~Rings~|CurtainWizard|C2||\r\n");
    FrmCurtainsAE editor;
    // State 1 with PK 7 makes Form_Load open the existing job 7 instead of a new one.
    editor.State = 1;
    editor.PK = 7;
    ASSERT_TRUE(editor.Form_Load());
    const auto boxes = [&editor] {
        return QStringList{editor.Items->txtEntry[2]->text(), editor.Items->txtEntry[3]->text(),
                           editor.Items->txtEntry[4]->text()};
    };
    // Activation fills the boxes from the selected item. Before any item is picked, that is grid
    // row 1.
    editor.Form_Activate();
    EXPECT_EQ(boxes(), (QStringList{"Lounge", "Pencil Pleat", "Tape"})); // the first item until one is picked
    // Another item picked, then a modal window closes over the editor.
    editor.Items->MSFlexGrid2->setCurrentCell(2, 0);
    editor.Form_Activate();
    EXPECT_EQ(boxes(), (QStringList{"Bed", "Eyelet", "Rings"}));
    // The save writes the boxes' values, from item B, over the job's old room, style and heading.
    editor.cmdSave_Click();
    EXPECT_EQ(job(7, "Room || '|' || Style || '|' || Heading"), "Bed|Eyelet|Rings");

    // A job without items keeps the values it has.
    addJob(8, "Smith");
    setJob(8, "Room", "Study");
    FrmCurtainsAE plain;
    plain.State = 1;
    plain.PK = 8;
    ASSERT_TRUE(plain.Form_Load());
    // Job 8 has no items, so activation leaves the box with the Room value the job already has.
    plain.Form_Activate();
    EXPECT_EQ(plain.Items->txtEntry[2]->text(), "Study");
}

TEST_F(FrmCurtainsAEItemsTest, EditItemReopensTheWizardOfTheItemsTag) {
    const QStringList windows = {"MainWizard",     "FrmTieBacksWizard", "WizardPelmet",   "WizardTemp",
                                 "WizardCushions", "WizardForBlinds",   "WizardNewBlinds"};
    // While the scope is alive, each of these window names opens a fake wizard, which records the
    // values it was opened with.
    test::FormScope scope(windows, [](const QString& n) { return new test::FakeWizard(n); });
    struct Case {
        const char* tag;
        const char* window; // "" opens nothing
    };
    // As these cases show, spaces around the tag are ignored and "wizardtemp" is matched in lower
    // case, while "curtainwizard" and "Foo" open nothing.
    for (const Case& c : {Case{"CurtainWizard", "MainWizard"}, Case{" MainWizard ", "MainWizard"},
                          Case{"TieBacksWizard", "FrmTieBacksWizard"}, Case{"PelmetWizard", "WizardPelmet"},
                          Case{"wizardtemp", "WizardTemp"}, Case{"CushionWizard", "WizardCushions"},
                          Case{"BlindsWizard", "WizardForBlinds"}, Case{"A-BlindsWizard", "WizardNewBlinds"},
                          Case{"curtainwizard", ""}, Case{"Foo", ""}}) {
        SCOPED_TRACE(c.tag);
        // Row 2's third field has spaces around it. The wizard is expected to receive it trimmed,
        // as "Room~Style~".
        setItems(*e, QStringLiteral("1.00|A|x~|Other|C1||\n2.00|B| Room~Style~ |%1|C2||\n")
                         .arg(QString::fromLatin1(c.tag)));
        e->Items->MSFlexGrid2->setCurrentCell(2, 0);
        QString opened;
        ItemWizardOpening values;
        // A handler is queued only when a window is expected. It records the window's name and its
        // opening values, then rejects the window so nothing is written back.
        if (*c.window)
            ui::PushModalHandler([&](QDialog& d) {
                auto& w = static_cast<test::FakeWizard&>(d);
                opened = w.objectName();
                values = w.opened;
                return int(QDialog::Rejected);
            });
        e->Items->Command8_Click();
        EXPECT_EQ(opened, c.window);
        if (*c.window) {
            EXPECT_EQ(values.mode, OpenMode::Edit);
            EXPECT_EQ(values.row, 2);
            EXPECT_EQ(values.Txtinfo, "Room~Style~");
            // The wizard writes to the editor's own item sink.
            EXPECT_EQ(values.sink, &e->ItemSink());
        }
        // Whether or not a window opened, the boxes show row 2's first part, trimmed.
        EXPECT_EQ(e->Items->txtEntry[2]->text(), "Room");
    }
}

TEST_F(FrmCurtainsAEItemsTest, APostedJobReopensItsItemsForViewingOnly) {
    test::FormScope scope({"MainWizard"}, [](const QString& n) { return new test::FakeWizard(n); });
    setItems(*e, "1.00|A|x~|CurtainWizard|C1||\n");
    e->Items->MSFlexGrid2->setCurrentCell(1, 0);
    // ShowViewOnly relabels the edit button, and the wizard it opens is then given ViewOnly mode.
    e->Items->ShowViewOnly();
    EXPECT_EQ(e->Items->Command8->text(), "View Only");
    std::optional<OpenMode> mode;
    ui::PushModalHandler([&](QDialog& d) {
        mode = static_cast<test::FakeWizard&>(d).opened.mode;
        return int(QDialog::Rejected);
    });
    e->Items->Command8_Click();
    EXPECT_EQ(mode, OpenMode::ViewOnly);
}

// Two wizard items and three product lines are saved and come back as they were.
TEST_F(FrmCurtainsAEItemsTest, WizardItemsAndProductLinesSurviveSaveAndReopen) {
    test::FormScope scope({"MainWizard"}, [](const QString& n) { return new test::FakeWizard(n); });
    e->Form_Activate();
    e->Totals->TxtFixedVatRate->setText("20");
    // A new item, then the same wizard reopened on it writes it again with a new price.
    for (const char* price : {"800.00", "700.00"})
        ui::PushModalHandler([price](QDialog& d) {
            auto& w = static_cast<test::FakeWizard&>(d);
            EXPECT_EQ(w.opened.mode, OpenMode::New);
            w.sink->AddItemLine({price, "Curtains|lined", "Lounge~Pencil~", "CurtainWizard", "C1", ""});
            return int(QDialog::Accepted);
        });
    e->Items->CmdAddItem_Click(0);
    e->Items->CmdAddItem_Click(0);
    // Once items are added, Cancel is disabled.
    EXPECT_FALSE(e->cmdCancel->isEnabled());
    // There are only two items (rows 1 and 2), so replacing row 3 is refused.
    EXPECT_FALSE(e->ItemSink().ReplaceItemLine(3, {"1.00"}));
    e->Items->MSFlexGrid2->setCurrentCell(2, 0);
    // The wizard opened on row 2 reads that line through the sink and writes it back with the
    // price 750.00.
    ui::PushModalHandler([](QDialog& d) {
        auto& w = static_cast<test::FakeWizard&>(d);
        const int row = w.opened.row;
        QStringList line = w.sink->ItemLine(row);
        line[0] = "750.00";
        EXPECT_TRUE(w.sink->ReplaceItemLine(row, line));
        return int(QDialog::Accepted);
    });
    e->Items->Command8_Click();
    // Three product lines, each 2 × 10 = 20.00, make a subtotal of 60.00. Items 800 + 750 = 1,550,
    // and (1,550 + 60) × 1.2 = 1,932.00.
    for (const char* d : {"Track,Rails", "Hooks", "Pole"}) {
        e->Products->Entry->TxtProDes->setText(d);
        e->Products->Entry->txtTQty->setText("2");
        e->Products->Entry->txtSP->setText("10");
        e->Products->Entry->Cal();
        e->Products->Entry->btnSold_Click();
    }
    const QString items = e->TxtList2->toPlainText();
    const QString products = e->TxtList->toPlainText();
    EXPECT_EQ(e->Totals->TxtGrandTotal->text(), "1,932.00");
    e->cmdSave_Click();
    ASSERT_EQ(e->result(), QDialog::Accepted);

    // Job 41 opened again must rebuild the same texts, grids and totals from what the save wrote.
    FrmCurtainsAE again;
    again.State = 1;
    again.PK = 41;
    ASSERT_TRUE(again.Form_Load());
    again.Form_Activate();
    EXPECT_EQ(again.TxtList2->toPlainText(), items);
    EXPECT_EQ(again.TxtList->toPlainText(), products);
    EXPECT_EQ(again.Items->MSFlexGrid2->TextMatrix(2, 1), "750.00");
    EXPECT_EQ(again.Items->MSFlexGrid2->TextMatrix(1, 2), "Curtains/lined");
    EXPECT_EQ(again.Products->MSFlexGrid1->Rows(), 4);
    EXPECT_EQ(again.Totals->TxtSubTotal->text(), "60.00");
    EXPECT_EQ(again.Totals->TxtGrandTotal->text(), "1,932.00");
}

// The lines are the job's own: whatever the hidden line texts hold is never read back, so
// the line list and the save carry the lines the grids show.
TEST_F(FrmCurtainsAEItemsTest, TheSaveAndTheLineListTakeTheJobsLinesNotAHiddenText) {
    test::FormScope scope({"MainWizard"}, [](const QString& n) { return new test::FakeWizard(n); });
    e->Form_Activate();
    ui::PushModalHandler([](QDialog& d) {
        static_cast<test::FakeWizard&>(d).sink->AddItemLine(
            {"120.00", "Curtains", "Lounge~Pencil~", "CurtainWizard", "C1", ""});
        return int(QDialog::Accepted);
    });
    e->Items->CmdAddItem_Click(0);
    e->Products->Entry->TxtProDes->setText("Rail");
    e->Products->Entry->txtTQty->setText("1");
    e->Products->Entry->txtSP->setText("30");
    e->Products->Entry->Cal();
    e->Products->Entry->btnSold_Click();
    // Both hidden texts are overwritten with a stale line. Whatever follows must ignore them.
    for (const char* name : {"TxtList2", "TxtList"})
        e->findChild<QPlainTextEdit*>(name)->setPlainText("stale|||||\n");
    // Command10 fills the list from the job's own lines, not from the stale text.
    e->Exchange->Command10_Click();
    ASSERT_EQ(e->Exchange->List1->count(), 1);
    EXPECT_EQ(e->Exchange->List1->item(0)->text(), "120.00|Curtains|Lounge~Pencil~|CurtainWizard|C1||");
    e->cmdSave_Click();
    ASSERT_EQ(e->result(), QDialog::Accepted);
    // The saved memo fields end each line with CRLF.
    EXPECT_EQ(job(41, "Memo2"), "120.00|Curtains|Lounge~Pencil~|CurtainWizard|C1||\r\n");
    EXPECT_EQ(job(41, "Memo1"), "Rail|1|30.00|30.00||\r\n");
}

} // namespace
