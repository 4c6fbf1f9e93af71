// The sales document's line entry: job, product and free lines, the marks on the jobs, the
// item editor, deleting and the sums.
#include "core/Main.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "sales/frmInvoice.h"
#include "sales/frmInvoiceAEUpdate.h"
#include "sales/frmInvoiceDB.h"
#include "tests/sales/InvoiceTest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

namespace {

const QString kAlreadyPosted =
    QStringLiteral("This Estimate/Order has already been posted to a customers Invoice");

class InvoiceDBLinesTest : public test::InvoiceTest {
protected:
    void SetUp() override {
        InvoiceTest::SetUp();
        addJob(12, "Smith", "450.00");
        setJob(12, "CusID", "C00003");
        setJob(12, "Description", "Lounge curtains");
    }
    static QStringList row(const frmInvoiceDB& e, int r) {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << e.MSFlexGrid1->TextMatrix(r, c);
        return cells;
    }
    static QStringList sums(const frmInvoiceDB& e) {
        return {e.TxtSubTotal->text(), e.TxtDisc->text(), e.TxtTotal->text()};
    }
    // A click on line `r` of the grid, on the "Invoice Details" page as the user shows it.
    static void clickLine(frmInvoiceDB& e, int r) {
        e.show();
        QTabBar* tabs = e.SSTab1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCoreApplication::processEvents();
        ASSERT_LT(r, e.MSFlexGrid1->Rows());
        QTest::mouseClick(e.MSFlexGrid1->viewport(), Qt::LeftButton, {},
                          e.MSFlexGrid1->visualItemRect(e.MSFlexGrid1->item(r, 1)).center());
        ASSERT_EQ(e.MSFlexGrid1->currentRow(), r);
    }
    // A new document for Smith holding job 12's line, saved.
    void saveJobDocument() {
        auto e = editor();
        e->InvoiceTo->setText("Smith");
        choose(*e->NSDataCombo1, "C00003");
        e->cmdAdd_Click();
        prompts().answerMsg(vb::vbOK);
        e->cmdSave_Click();
    }
};

TEST_F(InvoiceDBLinesTest, LinesAreTotalledAndTheRateGivesTheDiscount) {
    auto e = editor();
    prompts().answerMsg(vb::vbOK);
    e->cmdAdd_Click();
    EXPECT_EQ(prompts().messages(), QStringList{"Nothing to Add!! Need Description."});
    EXPECT_EQ(e->MSFlexGrid1->Rows(), 1);

    addLine(*e, "Pole", "1,000", "2.5");
    EXPECT_EQ(row(*e, 1), (QStringList{"1", "Pole", "1,000", "2.50", "2500.00"}));
    // A product or free line keeps the entry, so it can be added again.
    EXPECT_EQ(e->TxtProDes->text(), "Pole");
    addLine(*e, "Refund", "1", "-1266");
    EXPECT_EQ(sums(*e), (QStringList{"1,234.00", "0.00", "1,234.00"}));
    e->cbDisc->setEditText("2.5");
    e->cbDisc_LostFocus();
    EXPECT_EQ(sums(*e), (QStringList{"1,234.00", "30.85", "1,203.15"}));
    EXPECT_EQ(e->TxtList, "Pole|1,000|2.50|2500.00|\r\nRefund|1|-1266.00|-1266.00|\r\n");
}

TEST_F(InvoiceDBLinesTest, AFreeLineHasNoQuantityOrPriceAndAddsNothing) {
    auto e = editor();
    addLine(*e, "Track", "2", "10");
    e->ckFree->setChecked(true);
    e->ckFree_Click();
    EXPECT_TRUE(e->TxtSP->isHidden());
    EXPECT_TRUE(e->lblAmount->isHidden());
    EXPECT_TRUE(e->cmdAdd->isEnabled());
    e->TxtProDes->setText("Thank you for your order");
    e->cmdAdd_Click();
    EXPECT_EQ(row(*e, 2), (QStringList{"2", "Thank you for your order", "", "", "0.00"}));
    EXPECT_EQ(e->TxtSubTotal->text(), "20.00");
    e->ckFree->setChecked(false);
    e->ckFree_Click();
    EXPECT_FALSE(e->TxtSP->isHidden());
    EXPECT_FALSE(e->cmdAdd->isEnabled());
}

// A bar, tilde or line break typed into a box of the entry or of the item editor is cleaned
// as the line is stored, so the grid, the sums and the stored text agree. A quantity or price
// with a bar or a tilde after it is no figure and is refused by name; blanks around a figure
// are not part of it.
TEST_F(InvoiceDBLinesTest, BarsTildesAndLineBreaksTypedIntoALineAreCleaned) {
    const struct {
        const char *typed, *stored;
        bool inFigure; // a figure with it typed after is still a figure
    } characters[] = {
        {"|", "/", false}, {"~", "-", false}, {"\r", " ", true}, {"\n", " ", true}, {"\t", " ", true}};
    for (const auto& c : characters) {
        const QString typed = QString::fromLatin1(c.typed);
        const QString stored = QString::fromLatin1(c.stored);
        const QString inFigure = c.inFigure ? typed : QString();
        const QString storedInFigure = c.inFigure ? stored : QString();
        SCOPED_TRACE(c.stored);
        auto e = editor();
        if (!c.inFigure) {
            prompts().clear();
            prompts().answerMsg(vb::vbOK);
            addLine(*e, "Track", "2" + typed, "10");
            EXPECT_EQ(prompts().messages(), QStringList{"The quantity in \"Qty\" must be a number: \"2" +
                                                        typed + "\" cannot be used."});
            EXPECT_EQ(e->MSFlexGrid1->Rows(), 1);
        }
        addLine(*e, "Track" + typed + "rail", "2" + inFigure, "10" + inFigure);
        EXPECT_EQ(row(*e, 1),
                  (QStringList{"1", "Track" + stored + "rail", "2" + storedInFigure, "10.00", "20.00"}));
        EXPECT_EQ(sums(*e), (QStringList{"20.00", "0.00", "20.00"}));
        EXPECT_EQ(e->TxtList, "Track" + stored + "rail|2" + storedInFigure + "|10.00|20.00|\r\n");

        e->MSFlexGrid1->setCurrentCell(1, 1);
        e->MSFlexGrid1_Click();
        withModal<frmInvoiceAEUpdate>([&](frmInvoiceAEUpdate& item) {
            item.Text1->setText("Hooks" + typed);
            item.Text2->setText("3" + inFigure);
            item.Text3->setText("2" + inFigure);
            item.Update();
        });
        e->cmdUpdateItem_Click();
        EXPECT_EQ(row(*e, 1), (QStringList{"1", "Hooks" + stored, "3" + storedInFigure, "2.00", "6.00"}));
        EXPECT_EQ(e->TxtList, "Hooks" + stored + "|3" + storedInFigure + "|2.00|6.00|\r\n");
        EXPECT_EQ(sums(*e)[2], "6.00");
    }
}

TEST_F(InvoiceDBLinesTest, AJobLineMarksTheJobOnlyWhenTheDocumentIsSaved) {
    auto e = editor();
    e->InvoiceTo->setText("Smith");
    choose(*e->NSDataCombo1, "C00003");
    EXPECT_EQ(e->TxtProDes->text(), "PK12OR-00012,Smith,C00003,Lounge curtains");
    EXPECT_EQ(e->TxtTQty->text() + "|" + e->TxtSP->text() + "|" + e->txtAmount->text() + "|" +
                  e->TxtPK->text(),
              "1|450.00|450.00|12");
    e->cmdAdd_Click();
    EXPECT_EQ(row(*e, 1),
              (QStringList{"1", "PK12OR-00012,Smith,C00003,Lounge curtains", "1", "450.00", "450.00"}));
    EXPECT_EQ(e->TxtProDes->text() + e->TxtPK->text(), ""); // the job entry is reset
    EXPECT_EQ(job(12, "Posted"), "N");

    // The same job twice on one document is refused.
    prompts().answerMsg(vb::vbOK);
    choose(*e->NSDataCombo1, "C00003");
    EXPECT_EQ(prompts().messages(), QStringList{kAlreadyPosted});
    EXPECT_EQ(e->TxtProDes->text(), "");

    prompts().answerMsg(vb::vbOK);
    e->cmdSave_Click();
    EXPECT_EQ(job(12, "Posted"), "Y");

    // Another document cannot take it.
    prompts().clear();
    auto other = editor();
    prompts().answerMsg(vb::vbOK);
    choose(*other->NSDataCombo1, "C00003");
    EXPECT_EQ(prompts().messages(), QStringList{kAlreadyPosted});
    EXPECT_EQ(other->TxtProDes->text(), "");
}

// A job picked into the entry holds only its own line: a product chosen or a text typed
// over it before "Add" makes a line that holds no job, so the job stays free, and the
// document can still take the job's own line, which holds it until it is deleted.
TEST_F(InvoiceDBLinesTest, APickedJobHoldsOnlyItsOwnLine) {
    CN.Execute("INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, Category, SellingPrice) VALUES "
               "(4, 'Acme', 'Velvet V12', '', '24.9')");
    const struct {
        const char* name;
        std::function<void(frmInvoiceDB&)> over;
        const char* line;
    } cases[] = {
        {"product", [](frmInvoiceDB& e) { choose(*e.nsdProduct, "Acm"); },
         "Acme,Velvet V12|1|24.90|24.90|\r\n"},
        {"typed", [](frmInvoiceDB& e) { e.TxtProDes->setText("Hand sewn"); },
         "Hand sewn|1|450.00|450.00|\r\n"},
    };
    int pk = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            auto e = editor();
            e->InvoiceTo->setText("Smith");
            choose(*e->NSDataCombo1, "C00003");
            c.over(*e);
            e->cmdAdd_Click();
            prompts().answerMsg(vb::vbOK);
            e->cmdSave_Click();
        }
        EXPECT_EQ(invoice(pk, "Memo1"), c.line);
        EXPECT_EQ(job(12, "Posted"), "N");

        prompts().clear();
        {
            auto e = editor(1, pk);
            choose(*e->NSDataCombo1, "C00003");
            EXPECT_EQ(prompts().messages(), QStringList()); // not refused as taken
            e->cmdAdd_Click();
            prompts().answerMsg(vb::vbOK);
            e->cmdSave_Click();
        }
        EXPECT_EQ(job(12, "Posted"), "Y");
        {
            auto e = editor(1, pk);
            e->MSFlexGrid1->setCurrentCell(2, 1);
            prompts().answerMsg(vb::vbYes);
            e->cmdDeleteItem_Click();
            prompts().answerMsg(vb::vbOK);
            e->cmdSave_Click();
        }
        EXPECT_EQ(invoice(pk, "Memo1"), c.line);
        EXPECT_EQ(job(12, "Posted"), "N");
        prompts().clear();
        ++pk;
    }
}

// A picked job's or product's line keeps its whole text in the entry, the grid, the item
// editor and the stored lines; only what is typed or pasted into the description stops
// at 65 characters.
TEST_F(InvoiceDBLinesTest, PickedLinesKeepTheirWholeTextAndTypingStopsAt65) {
    const QString details(70, 'd');
    const QString name(70, 'v');
    setJob(12, "Description", details);
    CN.Execute("INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, Category, SellingPrice) VALUES "
               "(4, 'Acme', ?, '', '24.9')",
               {name});
    const QString jobLine = "PK12OR-00012,Smith,C00003," + details;
    const QString productLine = "Acme," + name;
    auto e = editor();
    e->InvoiceTo->setText("Smith");
    choose(*e->NSDataCombo1, "C00003");
    EXPECT_EQ(e->TxtProDes->text(), jobLine);
    e->cmdAdd_Click();
    choose(*e->nsdProduct, "Acm");
    EXPECT_EQ(e->TxtProDes->text(), productLine);
    e->cmdAdd_Click();
    EXPECT_EQ(row(*e, 1)[1], jobLine);
    EXPECT_EQ(row(*e, 2)[1], productLine);

    // A new quantity through the item editor keeps the line's text.
    e->MSFlexGrid1->setCurrentCell(1, 1);
    e->MSFlexGrid1_Click();
    withModal<frmInvoiceAEUpdate>([&](frmInvoiceAEUpdate& item) {
        EXPECT_EQ(item.Text1->text(), jobLine);
        item.Text2->setText("2");
        item.Update();
    });
    e->cmdUpdateItem_Click();
    EXPECT_EQ(row(*e, 1)[1], jobLine);
    prompts().answerMsg(vb::vbOK);
    e->cmdSave_Click();
    EXPECT_EQ(invoice(40, "Memo1"),
              jobLine + "|2|450.00|900.00|12|\r\n" + productLine + "|1|24.90|24.90|\r\n");
    EXPECT_EQ(job(12, "Posted"), "Y");

    frmInvoiceAEUpdate item;
    for (QLineEdit* typed : {e->TxtProDes, item.Text1}) {
        SCOPED_TRACE(typed->objectName().toStdString());
        typed->clear();
        for (int i = 0; i < 70; ++i) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QCoreApplication::sendEvent(typed, &key);
        }
        EXPECT_EQ(typed->text(), QString(65, 'a'));
        // A paste in the middle keeps its head and the text after it.
        typed->setText(QStringLiteral("startend"));
        typed->setCursorPosition(5);
        typed->insert(QString(80, 'p'));
        EXPECT_EQ(typed->text(), "start" + QString(57, 'p') + "end");
    }
}

TEST_F(InvoiceDBLinesTest, ADocumentClosedUnsavedLeavesItsJobsAsTheyWere) {
    {
        auto e = editor();
        choose(*e->NSDataCombo1, "C00003");
        e->cmdAdd_Click();
        prompts().answerMsg(vb::vbYes);
        e->cmdCancel_Click();
        EXPECT_EQ(prompts().shown().back().title, "Cancel withoout saving...");
        EXPECT_EQ(e->result(), QDialog::Rejected);
    }
    EXPECT_EQ(job(12, "Posted"), "N");
}

TEST_F(InvoiceDBLinesTest, DeletingAJobLineUnmarksTheJobWhenTheDocumentIsSaved) {
    saveJobDocument();
    ASSERT_EQ(job(12, "Posted"), "Y");
    prompts().clear();
    auto e = editor(1, 40);
    addLine(*e, "Track", "1", "10");
    e->MSFlexGrid1->setCurrentCell(1, 1);
    e->MSFlexGrid1_Click();
    EXPECT_EQ(e->TxtPK->text(), "12");
    EXPECT_TRUE(e->cmdDeleteItem->isEnabled());
    prompts().answerMsg(vb::vbNo);
    e->cmdDeleteItem_Click();
    EXPECT_EQ(prompts().shown().back().prompt,
              "Delete item 1.  Are You Sure? \r\nThis will delete this item and update the costing.");
    EXPECT_EQ(e->MSFlexGrid1->Rows(), 3);
    prompts().answerMsg(vb::vbYes);
    e->cmdDeleteItem_Click();
    EXPECT_EQ(row(*e, 1), (QStringList{"1", "Track", "1", "10.00", "10.00"}));
    EXPECT_EQ(job(12, "Posted"), "Y");
    prompts().answerMsg(vb::vbOK);
    e->cmdSave_Click();
    EXPECT_EQ(job(12, "Posted"), "N");
    EXPECT_EQ(invoice(40, "Memo1"), "Track|1|10.00|10.00|\r\n");
}

TEST_F(InvoiceDBLinesTest, AFreeLineLookingLikeAJobLineNeverMarksOrUnmarksIt) {
    setJob(12, "Posted", "Y"); // held by some other document
    addInvoice(3, "OPEN", "N", "5", "PK12OR-1 typed|1|5.00|5.00|\r\n");
    auto e = editor(1, 3);
    addLine(*e, "PK12OR-00012,Smith typed", "1", "1");
    e->MSFlexGrid1->setCurrentCell(1, 1);
    prompts().answerMsg(vb::vbYes);
    e->cmdDeleteItem_Click();
    prompts().answerMsg(vb::vbOK);
    e->cmdSave_Click();
    EXPECT_EQ(job(12, "Posted"), "Y");
}

// Document 40 holds job 12 through its picked line; document 41 has a line that reads like
// job 12's: typed so, or picked as job 13 and rewritten with "&Update Item". The line holds
// only the job it was picked as: whatever becomes of it, even after the document was stored
// and opened again, job 12 stays held and a third document cannot take it, and job 13 is
// held exactly while the line is.
TEST_F(InvoiceDBLinesTest, ALineReadingLikeAHeldJobsLineNeverSetsThatJobFree) {
    addJob(13, "Jones", "0.00"); // no amount, so its document may be voided
    setJob(13, "CusID", "C00004");
    const struct {
        const char* name;
        std::function<void(frmInvoiceDB&)> add;
        const char* job13; // job 13's mark once document 41 is saved
    } lines[] = {
        {"typed", [](frmInvoiceDB& b) { addLine(b, "PK12OR-00012,Smith", "1", "0"); }, "N"},
        {"picked as job 13 and rewritten",
         [](frmInvoiceDB& b) {
             choose(*b.NSDataCombo1, "C00004");
             b.cmdAdd->click();
             clickLine(b, 1);
             withModal<frmInvoiceAEUpdate>([](frmInvoiceAEUpdate& item) {
                 QTest::keyClick(item.Text1, Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClicks(item.Text1, "PK12OR-00012,Smith");
                 item.CmdProcess->click();
             });
             b.cmdUpdateItem->click();
             EXPECT_EQ(row(b, 1)[1], "PK12OR-00012,Smith");
             EXPECT_EQ(b.TxtPK->text(), "13");
         },
         "Y"},
    };
    const struct {
        const char* name;
        std::function<void()> drop;
    } ways[] = {
        {"the line deleted",
         [&] {
             auto b = editor(1, 41);
             clickLine(*b, 1);
             prompts().answerMsg(vb::vbYes);
             b->cmdDeleteItem->click();
             prompts().answerMsg(vb::vbOK);
             b->cmdSave->click();
             EXPECT_EQ(invoice(41, "Memo1"), "");
         }},
        {"the document voided",
         [&] {
             main->MenuItem(QStringLiteral("mnuSalesInvoicing"))->trigger();
             auto* list = qobject_cast<frmInvoice*>(main->ActiveChild());
             ASSERT_NE(list, nullptr);
             select(*list->lvList, 2);
             prompts().answerMsg(vb::vbYes);
             prompts().answerMsg(vb::vbOK);
             main->tbMenu->Button(6)->trigger(); // "Void"
             EXPECT_EQ(invoice(41, "PK"), "<no row>");
             list->close();
         }},
    };
    for (const auto& line : lines) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(line.name) + ", " + way.name);
            CN.Execute("DELETE FROM tbl_AR_Invoice");
            for (const int pk : {12, 13})
                setJob(pk, "Posted", "N");
            setNextInvoiceNumber(40);
            saveJobDocument();
            ASSERT_EQ(job(12, "Posted"), "Y");
            {
                auto b = editor();
                b->InvoiceTo->setText("Jones");
                line.add(*b);
                prompts().answerMsg(vb::vbOK);
                b->cmdSave->click();
            }
            ASSERT_EQ(invoice(41, "CustomersName"), "Jones");
            EXPECT_EQ(job(12, "Posted"), "Y");
            EXPECT_EQ(job(13, "Posted"), line.job13);
            prompts().clear();
            way.drop();
            EXPECT_EQ(job(12, "Posted"), "Y");
            EXPECT_EQ(job(13, "Posted"), "N");
            EXPECT_EQ(invoice(40, "Memo1"),
                      "PK12OR-00012,Smith,C00003,Lounge curtains|1|450.00|450.00|12|\r\n");

            prompts().clear();
            auto c = editor();
            prompts().answerMsg(vb::vbOK);
            choose(*c->NSDataCombo1, "C00003");
            EXPECT_EQ(prompts().messages(), QStringList{kAlreadyPosted});
            prompts().clear();
        }
    }
}

TEST_F(InvoiceDBLinesTest, ARemovedJobLineCanBeAddedAgainToItsOwnDocument) {
    saveJobDocument();
    prompts().clear();
    auto e = editor(1, 40);
    e->MSFlexGrid1->setCurrentCell(1, 1);
    prompts().answerMsg(vb::vbYes);
    e->cmdDeleteItem_Click();
    choose(*e->NSDataCombo1, "C00003");
    e->cmdAdd_Click();
    prompts().answerMsg(vb::vbOK);
    e->cmdSave_Click();
    EXPECT_EQ(prompts().messages().last(), "Changes in  record has been successfully saved.");
    EXPECT_EQ(job(12, "Posted"), "Y");
}

TEST_F(InvoiceDBLinesTest, AProductLineComesFromTheCatalogue) {
    CN.Execute("INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, Category, SellingPrice) VALUES "
               "(4, 'Acme', 'Velvet V12', '', '24.9')");
    auto e = editor();
    choose(*e->nsdProduct, "Acm");
    EXPECT_EQ(e->TxtProDes->text() + "|" + e->TxtTQty->text() + "|" + e->TxtSP->text() + "|" +
                  e->txtAmount->text(),
              "Acme,Velvet V12|1|24.90|24.90");
    e->cmdResetProduct_Click();
    EXPECT_EQ(e->TxtProDes->text() + "|" + e->TxtTQty->text() + "|" + e->TxtSP->text(), "|0|0.00");
    EXPECT_FALSE(e->cmdAdd->isEnabled());
    e->TakeProductLine("Acme,Voile,Fabric", "12.00", "1");
    EXPECT_EQ(e->txtAmount->text(), "12.00");
    EXPECT_TRUE(e->cmdAdd->isEnabled());
}

TEST_F(InvoiceDBLinesTest, TheItemEditorRewritesTheSelectedLine) {
    auto e = editor();
    addLine(*e, "Track", "1", "10");
    addLine(*e, "Hooks", "1", "1");
    e->MSFlexGrid1->setCurrentCell(2, 1);
    e->MSFlexGrid1_Click();
    withModal<frmInvoiceAEUpdate>([](frmInvoiceAEUpdate& item) {
        EXPECT_EQ(item.windowTitle(), "Edit Invoice Item");
        EXPECT_EQ(item.Text1->text() + "|" + item.Text2->text() + "|" + item.Text3->text(), "Hooks|1|1.00");
        EXPECT_EQ(item.CmdProcess->text(), "&Update");
        item.Text2->setText("3");
        item.Text3->setText("12.5");
        item.Cal();
        EXPECT_EQ(item.Text4->text(), "37.50");
        EXPECT_EQ(item.Text3->text(), "12.50");
        item.Update();
    });
    e->cmdUpdateItem_Click();
    EXPECT_EQ(row(*e, 2), (QStringList{"2", "Hooks", "3", "12.50", "37.50"}));
    EXPECT_EQ(e->TxtSubTotal->text(), "47.50");
    EXPECT_EQ(e->TxtList, "Track|1|10.00|10.00|\r\nHooks|3|12.50|37.50|\r\n");

    // Closed without an update, the line stays.
    withModal<frmInvoiceAEUpdate>([](frmInvoiceAEUpdate& item) {
        item.Text2->setText("9");
        item.cmdClose_Click();
    });
    e->cmdUpdateItem_Click();
    EXPECT_EQ(row(*e, 2)[2], "3");
}

} // namespace
