// The item wizards as windows: their starting boxes, prices worked out as the boxes change,
// records read back, and items saved into a job, updated and reopened from it.
#include "core/model/EditorMessages.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobItemsView.h"
#include "jobs/JobTotalsView.h"
#include "platform/files/ListFile.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NSDataCombo.h"
#include "tests/support/HeldWriteLock.h"
#include "tests/support/JobTest.h"
#include "tests/support/TextFits.h"
#include "tests/support/UnsavedWork.h"
#include "wizards/FrmTieBacksWizard.h"
#include "wizards/MainWizard.h"
#include "wizards/WizardCushions.h"
#include "wizards/WizardForBlinds.h"
#include "wizards/WizardLabour.h"
#include "wizards/WizardNewBlinds.h"
#include "wizards/WizardPelmet.h"
#include "wizards/WizardTemp.h"
#include "wizards/WizardsForms.h"
#include "wizards/model/WizardItems.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Every wizard opened through open() reads today from this date, so new item numbers carry
// 20240315, as in "SB20240315-57".
const QDate kToday(2024, 3, 15);

// Each test gets a fresh job editor whose numbering is fixed in SetUp, so expected item and job
// numbers are the same on every run.
class ItemWizardsTest : public test::JobTest {
protected:
    // The order matters: the base fixture and start() come first, then the numbering is set, and
    // only then is the job editor built, so its loading already sees those numbers.
    void SetUp() override {
        JobTest::SetUp();
        start();
        // The generator row's next number of 57 is the suffix every first new item shows ("-57");
        // the item saved after it takes "-58".
        CN.Execute(
            QStringLiteral("UPDATE TBL_GENERATOR SET NextNo = 57 WHERE TableName = 'tbl_AR_PaymentHistory'"));
        // Job 41 is the number the last test reloads with PK = 41 after saving.
        setNextJobNumber(41);
        job = std::make_unique<FrmCurtainsAE>();
        // Prompts are cleared after loading so each test sees only the messages its own actions
        // raise.
        ASSERT_TRUE(job->Form_Load());
        prompts().clear();
    }

    // A wizard opened on the job: a new item, or row `row` reopened.
    template <class W> std::unique_ptr<W> open(int row = 0, bool viewOnly = false) {
        auto w = std::make_unique<W>();
        w->m_today = [] { return kToday; };
        ItemWizardOpening opening;
        opening.sink = &job->ItemSink();
        if (row > 0)
            opening.Open(viewOnly ? OpenMode::ViewOnly : OpenMode::Edit, row,
                         job->Items->MSFlexGrid2->TextMatrix(row, 3));
        w->OpenForJob(opening);
        w->PrepareWizardMode();
        return w;
    }
    // A box left by the user.
    static void leave(QLineEdit* box) { Q_EMIT box->editingFinished(); }
    // setText alone only fires text-change handlers; leaving afterwards also fires the leave
    // handlers, as a user tabbing away would.
    static void type(QLineEdit* box, const QString& text) {
        box->setText(text);
        leave(box);
    }
    QString cell(int row, int column) const { return job->Items->MSFlexGrid2->TextMatrix(row, column); }
    // Row 0 of the grid is its header, so one saved item gives rows() == 1.
    int rows() const { return job->Items->MSFlexGrid2->Rows() - 1; }
    static void addProduct(const QString& name, const QString& code, const QString& category,
                           const QString& price) {
        // Values are bound to the placeholders in order: name, code, category, selling price.
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_Products (SName, ProductNameCode, Category, SellingPrice) "
                           "VALUES (?, ?, ?, ?)"),
            {name, code, category, price});
    }

    std::unique_ptr<FrmCurtainsAE> job;
};

TEST_F(ItemWizardsTest, ANewBlindStartsEmptyAndNumbered) {
    // Opened with row 0, so this is a new item in add mode.
    auto w = open<WizardForBlinds>();
    EXPECT_EQ(w->windowTitle(), "Single Blind Wizard");
    EXPECT_EQ(w->Text17->text(), "1");
    EXPECT_EQ(w->Combo1->currentText(), "0.00");
    EXPECT_EQ(w->Combo1->count(), 1001);
    EXPECT_EQ(w->Combo9->count(), 21);
    EXPECT_EQ(w->Text18->text(), "0.00");
    EXPECT_EQ(w->TxtNoOfTieBacks->text(), "1");
    EXPECT_EQ(w->TxtGrandTotal->text(), "0.00");
    EXPECT_EQ(w->HPtxtFields[0]->text(), "Blinds");
    // The prefix "SB", the fixed date and the generator's 57 make the number.
    EXPECT_EQ(w->HPtxtFields[1]->text(), "SB20240315-57");
    EXPECT_FALSE(w->HPtxtFields[3]->text().isEmpty());
    // The update button is only for reopened items; a new item can only be finished.
    EXPECT_TRUE(w->CmdUpdateAndClose->isHidden());
    // The made-from list is hidden, so its prompt is what the record keeps.
    EXPECT_EQ(wizarditems::ReadRecord(w->Record(), 23).value(4), "Select made from");
}

TEST_F(ItemWizardsTest, TheItemNumberAndDateAreShownWholeAtTheOpeningSize) {
    auto w = open<WizardForBlinds>();
    w->HPtxtFields[1]->setText("SB20261214-1");
    w->HPtxtFields[3]->setText("14-Dec-2026");
    w->show();
    w->layout()->activate();
    for (const QLineEdit* box : {w->HPtxtFields[1], w->HPtxtFields[3]})
        EXPECT_TRUE(test::ShowsWholeText(*box)) << box->text().toStdString() << " " << box->width();
}

TEST_F(ItemWizardsTest, TheBlindPriceFollowsItsBoxes) {
    auto w = open<WizardForBlinds>();
    // Text17 (metres) and Combo1 (price per metre) recalculate as their text changes, with no
    // leave needed: 2 x 12.50 gives a cost of 25.00.
    w->Text17->setText("2");
    w->Combo1->setEditText("12.50");
    EXPECT_EQ(w->Text18->text(), "25.00");
    type(w->TxtDeliveryCosting, "40");
    type(w->TxtLabour, "5");
    type(w->Text1, "10");
    EXPECT_EQ(w->TxtDeliveryCosting->text(), "40.00");
    // Sub total 80.00 = cost 25.00 + delivery 40 + labour 5 + fitting 10.
    EXPECT_EQ(w->TxtSubTotal->text(), "80.00");
    EXPECT_EQ(w->TxtGrandTotal->text(), "80.00");
    // The quantity also recalculates on text change: 80.00 x 3 = 240.00.
    w->TxtNoOfTieBacks->setText("3");
    EXPECT_EQ(w->TxtGrandTotal->text(), "240.00");
    // The draw side is no part of the price.
    type(w->HPtxtFields[10], "3");
    // Cal is called directly so the draw side is checked against a full recalculation, not just
    // its own handler.
    w->Cal();
    EXPECT_EQ(w->TxtGrandTotal->text(), "240.00");
    // An empty quantity is one blind; words are refused and count nothing meanwhile.
    for (const auto& [qty, total] :
         std::initializer_list<std::pair<const char*, const char*>>{{"", "80.00"}, {"some", "0.00"}}) {
        w->TxtNoOfTieBacks->setText(qty);
        EXPECT_EQ(w->TxtGrandTotal->text(), total) << qty;
    }
    // Back to one blind, so the following totals are the sub total alone.
    w->TxtNoOfTieBacks->setText("1");
    // A typed thousands separator is part of the price; words stay as typed and count nothing.
    type(w->TxtDeliveryCosting, "1,040");
    EXPECT_EQ(w->TxtGrandTotal->text(), "1080.00");
    EXPECT_TRUE(prompts().shown().empty());
    // The OK answer is queued before the action that raises the refusal, which the prompt recorder
    // consumes when the message appears.
    prompts().answerMsg(vb::vbOK);
    // Without the labour: 25.00 + 1040 + 10 = 1075.00. The refusal names the caption beside
    // TxtLabour, which reads "Delivery Costing", as the case table in a later test also shows.
    type(w->TxtLabour, "free");
    EXPECT_EQ(w->TxtLabour->text(), "free");
    EXPECT_EQ(w->TxtGrandTotal->text(), "1075.00");
    EXPECT_EQ(prompts().messages(),
              QStringList{"The amount in \"Delivery Costing\" must be a number: \"free\" cannot be used."});
}

// The cost box always shows metres x price per metre, worked out as the price is typed key by
// key; keys typed into the cost box itself change nothing.
TEST_F(ItemWizardsTest, TheCostBoxShowsMetresTimesPriceAndIsNotTypedInto) {
    // Factories, not wizards, so each case below starts from a freshly opened window.
    const std::function<std::unique_ptr<ItemWizardBase>()> wizards[] = {
        [this] { return open<WizardForBlinds>(); }, [this] { return open<WizardCushions>(); },
        [this] { return open<WizardPelmet>(); }, [this] { return open<FrmTieBacksWizard>(); }};
    const struct {
        const char* typed;
        const char* formatted;
    } cases[] = {{"25", "25.00"}, {"125.5", "125.50"}, {"0.75", "0.75"}};
    for (const auto& make : wizards) {
        for (const auto& c : cases) {
            auto w = make();
            SCOPED_TRACE(w->objectName().toStdString() + " " + c.typed);
            w->TxtNoOfTieBacks->setText("1"); // tie-backs come in pairs
            // Real key presses into the cost box are ignored; it stays at its opening "0.00".
            QTest::keyClicks(w->Text18, c.typed);
            EXPECT_EQ(w->Text18->text(), "0.00");
            // The price box opens holding "0.00", so it is cleared first or the typed keys would
            // be appended to it.
            w->Combo1->lineEdit()->clear();
            QTest::keyClicks(w->Combo1->lineEdit(), c.typed);
            leave(w->Combo1->lineEdit());
            // Metres open at 1 in these wizards, so the cost is the typed price formatted to two
            // places: "125.5" gives "125.50".
            EXPECT_EQ(w->Text18->text(), c.formatted);
            EXPECT_EQ(w->TxtGrandTotal->text(), c.formatted);
        }
    }
    // Valid prices raise no prompt in any of the four wizards.
    EXPECT_TRUE(prompts().shown().empty());
}

// An amount or a quantity below 0 or too large to hold is refused by name when its box is
// left, counts nothing meanwhile, and keeps the item from being saved until it is mended.
TEST_F(ItemWizardsTest, AnAmountBelowZeroOrTooLargeIsRefusedByName) {
    const QString belowZero =
        QStringLiteral("The amount in \"%1\" must be a number of 0 or more: \"%2\" cannot be used.");
    const QString tooLarge = QStringLiteral("The amount in \"%1\" must be a number from 0 to "
                                            "1,000,000,000,000.00: \"%2\" cannot be used.");
    const struct {
        const char* box;
        const char* caption;
        const char* typed;
        const QString* refusal;
        // A metres case uses price 1, so metres 2 saves as 2.00; a cost box case has no price, so
        // the box's own 2 is the total; a quantity case prices one metre at 10, so 2 x 10 = 20.00.
        const char* pricePerMetre; // of the one metre of fabric
        const char* saved;         // the price once the box holds 2
    } cases[] = {{"Text17", "Metres Needed", "1e400", &tooLarge, "1", "2.00"},
                 {"Text17", "Metres Needed", "-5", &belowZero, "1", "2.00"},
                 {"TxtDeliveryCosting", "Blind Price Inc Vat/Tax", "-0.01", &belowZero, "", "2.00"},
                 {"TxtLabour", "Delivery Costing", "1e999", &tooLarge, "", "2.00"},
                 {"Text1", "Fitting Costing", "-20", &belowZero, "", "2.00"},
                 {"TxtNoOfTieBacks", "Qty", "-3", &belowZero, "10", "20.00"},
                 {"TxtNoOfTieBacks", "Qty", "1e400", &tooLarge, "10", "20.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        auto w = open<WizardForBlinds>();
        // fromLatin1 of an empty string clears the price for the cost box cases.
        w->Combo1->setEditText(QString::fromLatin1(c.pricePerMetre));
        // Boxes are found by object name, so these names must match the widgets' objectName
        // values.
        auto* box = w->findChild<QLineEdit*>(c.box);
        ASSERT_NE(box, nullptr);
        const QString refusal = c.refusal->arg(c.caption, c.typed);
        // Cleared per case so only this box's refusal is counted; one OK answer is queued for it.
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        // Cleared first so the keys typed are the whole figure and not appended to the box's
        // opening value.
        box->clear();
        QTest::keyClicks(box, c.typed);
        leave(box);
        EXPECT_EQ(prompts().messages(), QStringList{refusal});
        // A refused figure is left in the box as typed for the user to mend, not reset.
        EXPECT_EQ(box->text(), c.typed);
        EXPECT_EQ(w->TxtGrandTotal->text(), "0.00");

        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        // Finishing checks the boxes again: the same refusal, and nothing reaches the job.
        w->CmdFinishTwo->click();
        EXPECT_EQ(prompts().messages(), QStringList{refusal});
        EXPECT_EQ(rows(), 0);

        prompts().clear();
        // Once the box holds a valid figure, finishing raises nothing and adds exactly one row.
        type(box, "2");
        w->CmdFinishTwo->click();
        EXPECT_TRUE(prompts().shown().empty());
        ASSERT_EQ(rows(), 1);
        EXPECT_EQ(cell(1, 1), c.saved);
        // Empties the job's items so the next case again expects a single row.
        setItems(*job, QString());
    }
}

// Every quantity, metres and price box of every item wizard refuses, by its caption, a figure
// below 0, a quantity that is no number and any figure past the largest the program shows to
// the penny: when the box is left and again when the item is saved, so nothing reaches the job.
TEST_F(ItemWizardsTest, EveryWizardRefusesEveryBadFigureByName) {
    const QString belowZero =
        QStringLiteral("The amount in \"%1\" must be a number of 0 or more: \"%2\" cannot "
                       "be used.");
    const QString tooLarge = QStringLiteral("The amount in \"%1\" must be a number from 0 to "
                                            "1,000,000,000,000.00: \"%2\" cannot be used.");
    const QString notANumber =
        QStringLiteral("The amount in \"%1\" must be a number: \"%2\" cannot be used.");
    using Make = std::function<std::unique_ptr<ItemWizardBase>()>;
    // One factory per wizard kind, shared by pointer from the case table below.
    const Make blind = [this] { return open<WizardForBlinds>(); };
    const Make advanced = [this] { return open<WizardNewBlinds>(); };
    const Make cushion = [this] { return open<WizardCushions>(); };
    const Make pelmet = [this] { return open<WizardPelmet>(); };
    const Make tieBacks = [this] { return open<FrmTieBacksWizard>(); };
    const Make temp = [this] { return open<WizardTemp>(); };
    const struct {
        const Make* make;
        const char* box;
        // The advanced blinds wizard keeps several boxes under one object name, told apart by an
        // "Index" property.
        int index; // of a box in an array, or -1
        const char* caption;
        const char* typed;
        const QString* refusal;
    } cases[] = {{&blind, "Text17", -1, "Metres Needed", "1e308", &tooLarge},
                 {&blind, "Combo1", -1, "Price Per Metre Inc Vat/Tax", "-3", &belowZero},
                 {&blind, "TxtNoOfTieBacks", -1, "Qty", "inf", &notANumber},
                 {&blind, "TxtDeliveryCosting", -1, "Blind Price Inc Vat/Tax", "2000000000000", &tooLarge},
                 {&advanced, "TxtSubTotalForItem", 1, "Line 2 Sub Total", "-10", &belowZero},
                 {&advanced, "TxtItemQty", 0, "Line 1 Qty", "-2", &belowZero},
                 {&advanced, "TxtItemQty", 2, "Line 3 Qty", "1e308", &tooLarge},
                 {&advanced, "TxtSubTotalForItem", 9, "Line 10 Sub Total", "1e400", &tooLarge},
                 {&cushion, "TxtNoOfTieBacks", -1, "Qty", "1e13", &tooLarge},
                 {&cushion, "Text17", -1, "Metres Needed", "-1", &belowZero},
                 {&pelmet, "Combo1", -1, "Price Per Metre Inc Vat/Tax", "1e308", &tooLarge},
                 {&pelmet, "Text1", -1, "Fitting Costing", "-20", &belowZero},
                 {&tieBacks, "TxtNoOfTieBacks", -1, "Qty", "-2", &belowZero},
                 {&tieBacks, "TxtLabour", -1, "Add Labour Costing", "1e308", &tooLarge},
                 {&temp, "TxtNoOfTieBacks", -1, "Qty", "inf", &notANumber},
                 {&temp, "TxtDeliveryCosting", -1, "Fabric Delivery Costing", "-5", &belowZero}};
    for (const auto& c : cases) {
        auto w = (*c.make)();
        SCOPED_TRACE(w->objectName().toStdString() + " " + c.box + " " + c.typed);
        QWidget* found = nullptr;
        // With index -1 every box of that name matches and the last one found is used; otherwise
        // only the box whose "Index" property equals the case's index is taken.
        for (QWidget* b : w->findChildren<QWidget*>(QString::fromLatin1(c.box)))
            if (c.index < 0 || b->property("Index").toInt() == c.index)
                found = b;
        ASSERT_NE(found, nullptr);
        // For a list the typing goes into its line edit, where the user's keys and the leave
        // handler act.
        auto* list = qobject_cast<QComboBox*>(found);
        QLineEdit* box = list ? list->lineEdit() : qobject_cast<QLineEdit*>(found);
        const QString refusal = c.refusal->arg(QString::fromLatin1(c.caption), QString::fromLatin1(c.typed));
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        // Typed with type(), so the text is set in one step and then the box is left; the refusal
        // must follow at once.
        type(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(prompts().messages(), QStringList{refusal});

        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        // Finishing repeats the same refusal, so a bad figure left in a box is caught again at
        // saving.
        w->CmdFinishTwo->click();
        EXPECT_EQ(prompts().messages(), QStringList{refusal});
        EXPECT_EQ(rows(), 0);

        prompts().clear();
        // Mending the box with 2 lets the item save as one row; the job is then emptied for the
        // next case.
        type(box, QStringLiteral("2"));
        w->CmdFinishTwo->click();
        EXPECT_TRUE(prompts().shown().empty());
        EXPECT_EQ(rows(), 1);
        setItems(*job, QString());
    }
}

// Another copy of the program holding the write lock: no item number ending in "-0" is
// shown or handed to the job; the user is told, and the next try numbers the item.
TEST_F(ItemWizardsTest, NoItemNumberIsTakenWhileTheDatabaseIsBusy) {
    // Declared outside the locked block so the same window can be finished again after the lock is
    // released.
    std::unique_ptr<WizardForBlinds> w;
    {
        // The held lock lasts to the end of this block; each OK answer is queued before the action
        // that meets the busy database.
        const test::HeldWriteLock lock(DbPath);
        prompts().answerMsg(vb::vbOK);
        w = open<WizardForBlinds>();
        // Opening could not take a number, so the number box is left empty rather than showing an
        // unfinished one.
        EXPECT_EQ(w->HPtxtFields[1]->text(), "");
        prompts().answerMsg(vb::vbOK);
        w->cmdGenerate->click();
        EXPECT_EQ(w->HPtxtFields[1]->text(), "");
        prompts().answerMsg(vb::vbOK);
        w->CmdFinishTwo->click();
        EXPECT_EQ(rows(), 0);
        // Three busy messages: one from opening, one from the generate button and one from
        // finishing.
        EXPECT_EQ(prompts().messages(), QStringList(3, msg::kDatabaseBusy));
    }
    prompts().clear();
    w->CmdFinishTwo->click();
    ASSERT_EQ(rows(), 1);
    // The failed tries used up no number: the first successful finish still takes 57.
    EXPECT_EQ(cell(1, 5), "SB20240315-57");

    // A reopened item saved as new needs a number of its own: without one it stays open.
    auto again = open<WizardForBlinds>(1);
    {
        const test::HeldWriteLock lock(DbPath);
        prompts().answerMsg(vb::vbOK);
        // Saving a reopened item as new needs a fresh number, which the lock refuses, so the row
        // count stays at 1 and the reopened number is left unchanged.
        again->CmdFinishTwo->click();
        EXPECT_EQ(prompts().messages(), QStringList{msg::kDatabaseBusy});
    }
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(again->HPtxtFields[1]->text(), "SB20240315-57");
    // The window was never accepted, so it stays open for another try.
    EXPECT_NE(again->result(), QDialog::Accepted);
}

TEST_F(ItemWizardsTest, APickedProductSetsThePriceAndFabric) {
    // Acme has a category but no code; Bolt has a code but no category.
    addProduct("Acme", "", "Roller", "120");
    addProduct("Bolt", "R-2", "", "8.5");
    auto w = open<FrmTieBacksWizard>();
    // The tie-backs price list is checked before picking, so a picked price outside the list is
    // seen to be set as edit text.
    ASSERT_EQ(w->Combo1->count(), 101);
    // An empty filter lists both products; "B" below lists only Bolt. DropDown returns the number
    // of rows listed.
    w->nsdProduct->SetText("");
    ASSERT_EQ(w->nsdProduct->DropDown(), 2);
    w->nsdProduct->ChooseRow(0);
    // The fabric box gets the name, a comma and whichever of code or category the product holds.
    EXPECT_EQ(w->Text16->text(), "Acme,Roller");
    // Above the last price of the list, and the fabric cost follows it.
    EXPECT_EQ(w->Combo1->currentText(), "120");
    EXPECT_EQ(w->Text18->text(), "120.00");
    w->nsdProduct->SetText("B");
    ASSERT_EQ(w->nsdProduct->DropDown(), 1);
    w->nsdProduct->ChooseRow(0);
    EXPECT_EQ(w->Text16->text(), "Bolt,R-2");
    // The cost follows the picked price of 8.5, shown as 8.50.
    EXPECT_EQ(w->Text18->text(), "8.50");
}

TEST_F(ItemWizardsTest, TheDateQuestionOnlyWhenADateIsThere) {
    auto w = open<WizardForBlinds>();
    // With the date box empty, a date picked is written straight in, with no question.
    w->HPtxtFields[3]->clear();
    w->dtpDate->setDate(QDate(2024, 5, 1));
    EXPECT_EQ(w->HPtxtFields[3]->text(), "01-May-2024");
    EXPECT_TRUE(prompts().shown().empty());
    // Answering No keeps the earlier date in the box.
    prompts().answerMsg(vb::vbNo);
    w->dtpDate->setDate(QDate(2024, 6, 2));
    EXPECT_EQ(w->HPtxtFields[3]->text(), "01-May-2024");
    ASSERT_EQ(prompts().messages(),
              QStringList{"This action will change the date for this Blind. Do you want to processed?"});
    // No is the default button, so pressing Enter keeps the date.
    EXPECT_EQ(prompts().shown().back().style, vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2);
    prompts().answerMsg(vb::vbYes);
    w->dtpDate->setDate(QDate(2024, 7, 3));
    EXPECT_EQ(w->HPtxtFields[3]->text(), "03-Jul-2024");

    // The question names the kind of item: the pelmet wizard asks about a "Hard Pelmet".
    auto pelmet = open<WizardPelmet>();
    prompts().clear();
    prompts().answerMsg(vb::vbNo);
    pelmet->dtpDate->setDate(QDate(2020, 1, 1));
    EXPECT_EQ(
        prompts().messages(),
        QStringList{"This action will change the date for this Hard Pelmet. Do you want to processed?"});
}

TEST_F(ItemWizardsTest, ARecordReadsBackFieldForField) {
    QStringList fields;
    for (int i = 1; i <= 20; ++i)
        fields << QStringLiteral("f%1").arg(i);
    // The 16th field holds the item total, which is read back into the grand total box.
    fields[15] = "99.00";
    // A job line is price|kind|record|tag|number|summary|, and the record's fields are joined with
    // '~' and end with one.
    setItems(*job, "99.00|Blind|" + fields.join('~') + "~|BlindsWizard|SB1||\n");
    auto w = open<WizardForBlinds>(1);
    // Reopening with a row gives edit mode: a new title, a "Save As New" finish button and the
    // update button shown.
    EXPECT_EQ(w->windowTitle(), "Edit Entry");
    EXPECT_EQ(w->CmdFinishTwo->text(), "&Save As New Order and Close");
    EXPECT_FALSE(w->CmdUpdateAndClose->isHidden());
    // Read-back map seen here: field 1 is the room, 2 the style list, 6 the item number, 10 the
    // fabric and 20 the last header box.
    EXPECT_EQ(w->HPtxtFields[2]->text(), "f1");
    EXPECT_EQ(w->Combo9->currentText(), "f2");
    EXPECT_EQ(w->HPtxtFields[1]->text(), "f6");
    EXPECT_EQ(w->Text16->text(), "f10");
    EXPECT_EQ(w->TxtGrandTotal->text(), "99.00");
    EXPECT_EQ(w->HPtxtFields[11]->text(), "f20");
    // Fields the record does not reach are empty.
    EXPECT_EQ(w->btxtFields[20]->toPlainText(), "");
    EXPECT_EQ(w->TxtSuppliersName->text(), "");

    // Fields after the 31st are ignored.
    QStringList longRecord;
    // 35 fields are more than a single blind's record keeps.
    for (int i = 1; i <= 35; ++i)
        longRecord << QStringLiteral("g%1").arg(i);
    setItems(*job, "99.00|Blind|" + longRecord.join('~') + "~|BlindsWizard|SB1||\n");
    auto longer = open<WizardForBlinds>(1);
    // Field 23 reaches the supplier box.
    EXPECT_EQ(longer->TxtSuppliersName->text(), "g23");
    // ReadRecord pads to the count asked for, 40 here, and everything from index 23 on is empty,
    // so the written record holds no more than 23 fields.
    EXPECT_EQ(wizarditems::ReadRecord(longer->Record(), 40).mid(23), QStringList(17, QString()));
}

// What each wizard is filled with, and what it must show and hand to the job.
struct WizardCase {
    // The wizard's class name, used for the trace and to look up its number prefix with KindOf.
    const char* window;
    std::function<std::unique_ptr<ItemWizardBase>(int row)> open;
    std::function<void(ItemWizardBase&)> fill;
    const char *price, *tag, *description;
    // How many '~' the wizard's record holds.
    int fields;
};

// Room, window and fabric, and metres 2 at 5.00: a cost of 10.00.
void fillCommon(ItemWizardBase& w) {
    w.HPtxtFields[2]->setText("Lounge");
    w.HPtxtFields[4]->setText("W1");
    w.Text16->setText("Ivory");
    w.Text17->setText("2");
    w.Combo1->setEditText("5");
}

TEST_F(ItemWizardsTest, EachWizardSavesUpdatesAndReopensItsItem) {
    // The null pointer argument only lets the lambda deduce W; the factory it returns opens a W on
    // the given row.
    auto opener = [this]<class W>(W*) {
        return [this](int row) -> std::unique_ptr<ItemWizardBase> { return open<W>(row); };
    };
    const WizardCase cases[] = {
        {"WizardForBlinds", opener(static_cast<WizardForBlinds*>(nullptr)),
         [](ItemWizardBase& w) {
             fillCommon(w);
             w.Combo9->setEditText("Roller Blind");
             w.HPtxtFields[8]->setText("120");
             w.HPtxtFields[9]->setText("150");
             w.HPtxtFields[10]->setText("Left");
             // A newline, a '~' and a '|' in the notes must survive saving and reopening, which
             // the Record() comparison after reopening checks.
             w.btxtFields[20]->setPlainText("two\nlines ~ and | bars");
             w.TxtSuppliersName->setText("Acme");
             type(w.TxtDeliveryCosting, "40");
             type(w.TxtLabour, "5");
             type(w.Text1, "10");
             // Worked: cost 10.00 + delivery 40 + labour 5 + fitting 10 = 65.00, times 2 blinds =
             // 130.00.
             w.TxtNoOfTieBacks->setText("2");
         },
         "130.00", "BlindsWizard",
         "Qty = 2 Blinds Roller Blind Lounge W1 ( - Width =120 - Drop =150 - Draw/Right-Left = Left - "
         "Supplier = "
         "Acme - Colour/Fabric = Ivory)",
         23},
        {"WizardCushions", opener(static_cast<WizardCushions*>(nullptr)),
         [](ItemWizardBase& w) {
             fillCommon(w);
             w.Combo9->setEditText("Box cushion.");
             w.HPtxtFields[8]->setText("20x20");
             w.HPtxtFields[9]->setText("Piping");
             // Typed and left so the cushion total recalculates; field 10 is priced here.
             type(w.HPtxtFields[10], "1.25");
             // The fillings box is recorded but not priced.
             w.Text1->setText("4.00");
             type(w.TxtDeliveryCosting, "2.50");
             type(w.TxtLabour, "5");
             // Worked: (10.00 + 2.50 + 5 + 1.25) x 3 = 56.25.
             w.TxtNoOfTieBacks->setText("3");
         },
         "56.25", "CushionWizard", "Qty = 3 Cushions  Box cushion. Lounge W1 20x20", 20},
        {"WizardPelmet", opener(static_cast<WizardPelmet*>(nullptr)),
         [](ItemWizardBase& w) {
             fillCommon(w);
             // Price 15 replaces the common 5: 2 metres x 15 = 30.00.
             w.Combo1->setEditText("15");
             w.Combo9->setEditText("Shaped Pelmet");
             w.CboTieBacks->setEditText("MDF Board");
             w.HPtxtFields[8]->setText("180");
             w.HPtxtFields[11]->setText("Sateen");
             type(w.TxtDeliveryCosting, "5");
             type(w.TxtLabour, "20");
             type(w.Text1, "15");
             // Priced whole: 30 + 5 + 20 + 15 = 70.00, and the quantity of 3 does not multiply it.
             w.TxtNoOfTieBacks->setText("3");
         },
         "70.00", "PelmetWizard", "Qty = 3 Pelmet MDF Board Shaped Pelmet Lounge W1", 21},
        {"FrmTieBacksWizard", opener(static_cast<FrmTieBacksWizard*>(nullptr)),
         [](ItemWizardBase& w) {
             fillCommon(w);
             // 2 metres x 3 = 6.00, and (6.00 + 1 + 3) x 2 tie-backs = 20.00; the 2 is the
             // quantity the description reports.
             w.Combo1->setEditText("3");
             w.CboTieBacks->setEditText("No Tie Backs Needed");
             w.Combo9->setEditText("Plaited Tie Backs");
             type(w.TxtDeliveryCosting, "1");
             type(w.TxtLabour, "3");
         },
         "20.00", "TieBacksWizard", "Qty = 2 Tie Backs No Tie Backs Needed Plaited Tie Backs", 16},
    };
    for (const WizardCase& c : cases) {
        SCOPED_TRACE(c.window);
        // One curtain row is already there, so the new item lands on row 2 and row 1's summary can
        // be checked as untouched.
        setItems(*job, "50.00|Curtains|r~|CurtainWizard|C1|summary|\n");
        // Reset for each case, since each case takes 57 and then 58.
        CN.Execute(
            QStringLiteral("UPDATE TBL_GENERATOR SET NextNo = 57 WHERE TableName = 'tbl_AR_PaymentHistory'"));
        const QString number = QString::fromLatin1(wizarditems::KindOf(c.window)->prefix) + "20240315-57";

        auto w = c.open(0);
        c.fill(*w);
        EXPECT_EQ(w->TxtGrandTotal->text(), c.price);
        const QString record = w->Record();
        // The record is taken before saving so the grid's column 3 and the reopened record can be
        // compared with it.
        EXPECT_EQ(record.count('~'), c.fields);
        w->SaveWizardItem();
        ASSERT_EQ(rows(), 2);
        EXPECT_EQ(cell(2, 1), c.price);
        EXPECT_EQ(cell(2, 2), c.description);
        EXPECT_EQ(cell(2, 3), record);
        EXPECT_EQ(cell(2, 4), c.tag);
        EXPECT_EQ(cell(2, 5), number);
        EXPECT_EQ(cell(1, 6), "summary");
        // The job's cancel button is expected to be disabled once an item has been saved into it.
        EXPECT_FALSE(job->cmdCancel->isEnabled());

        // Reopened, it shows the item as saved; an update rewrites columns 1 to 5 only.
        QStringList kept = job->ItemSink().ItemLine(2);
        kept[5] = "kept";
        ASSERT_TRUE(job->ItemSink().ReplaceItemLine(2, kept));
        auto again = c.open(2);
        EXPECT_EQ(again->Record(), record);
        EXPECT_EQ(again->TxtGrandTotal->text(), c.price);
        // The stored total matches its boxes, so recalculating changes nothing.
        again->Cal();
        EXPECT_EQ(again->TxtGrandTotal->text(), c.price);
        again->HPtxtFields[2]->setText("Hall");
        again->UpdateWizardItem();
        ASSERT_EQ(rows(), 2);
        EXPECT_EQ(cell(2, 3), QString(record).replace("Lounge", "Hall"));
        EXPECT_EQ(cell(2, 5), number);
        EXPECT_EQ(cell(2, 6), "kept");
        // Updating row 2 leaves row 1's record and summary as they were.
        EXPECT_EQ(cell(1, 3), "r~");
        EXPECT_EQ(cell(1, 6), "summary");

        // "Save As New" keeps the reopened row and adds one with a new number.
        auto copy = c.open(2);
        copy->SaveWizardItem();
        ASSERT_EQ(rows(), 3);
        EXPECT_EQ(cell(2, 5), number);
        EXPECT_EQ(cell(3, 5), QString(number).replace("-57", "-58"));
        EXPECT_EQ(cell(3, 1), c.price);
    }
}

TEST_F(ItemWizardsTest, CushionsRecalculateOnLeavingABoxAndOnOpening) {
    auto w = open<WizardCushions>();
    // The style list opens on its prompt, with the fillings box hidden.
    EXPECT_EQ(w->Combo9->currentText(), "Select Cushion Style ");
    EXPECT_EQ(w->Combo9->count(), 31);
    EXPECT_TRUE(w->Text1->isHidden());
    // setText on labour recalculates nothing in the cushion wizard; the total moves only when a
    // box is left (the room box here).
    w->TxtLabour->setText("7");
    EXPECT_EQ(w->TxtGrandTotal->text(), "0.00");
    leave(w->HPtxtFields[2]);
    EXPECT_EQ(w->TxtGrandTotal->text(), "7.00");
    // The fillings are recorded, not priced.
    w->Text1->setText("4.00");
    w->Cal();
    EXPECT_EQ(w->TxtGrandTotal->text(), "7.00");
    // An empty quantity counts as one cushion.
    w->TxtNoOfTieBacks->setText("");
    EXPECT_EQ(w->TxtGrandTotal->text(), "7.00");
    // The quantity recalculates as it changes: 7.00 x 2 = 14.00.
    w->TxtNoOfTieBacks->setText("2");
    EXPECT_EQ(w->TxtGrandTotal->text(), "14.00");

    // A stored total that no longer matches its boxes is worked out again on opening.
    setItems(*job, "99.00|Cushion|Den~~~~~SCU1~Cushions~~1~~1~0.00~0.00~2.50~5.00~99.00~20x20~~1.25~"
                   "4.00~|CushionWizard|SCU1||\n");
    // Opened view only: the frame is disabled and the finish button hidden.
    auto again = open<WizardCushions>(1, true);
    EXPECT_EQ(again->windowTitle(), "View Only");
    EXPECT_FALSE(again->Frame1->isEnabled());
    EXPECT_TRUE(again->CmdFinishTwo->isHidden());
    // The stored 99.00 is replaced: 2.50 + 5.00 + 1.25 with no fabric cost and a quantity of 1
    // gives 8.75.
    EXPECT_EQ(again->TxtGrandTotal->text(), "8.75");
    EXPECT_EQ(again->Text1->text(), "4.00");
    EXPECT_EQ(wizarditems::ReadRecord(again->Record(), 20).value(19), "4.00");
}

TEST_F(ItemWizardsTest, PelmetsArePricedWholeAndKeepTheirFittingCost) {
    auto w = open<WizardPelmet>();
    EXPECT_EQ(w->Combo9->count(), 16);
    EXPECT_FALSE(w->CboTieBacks->isHidden());
    EXPECT_EQ(w->Label63[3]->text(), "Fitting Costing:");
    // Picking Buckram relabels the fitting cost caption; picking MDF Board afterwards leaves the
    // caption as it was.
    w->CboTieBacks_Click("Buckram");
    EXPECT_EQ(w->Label63[3]->text(), "Costing for Buckram:");
    w->CboTieBacks_Click("MDF Board");
    EXPECT_EQ(w->Label63[3]->text(), "Costing for Buckram:");
    type(w->Text1, "15");
    w->TxtNoOfTieBacks->setText("3");
    // Priced whole: the fitting 15 with a quantity of 3 stays 15.00.
    EXPECT_EQ(w->TxtGrandTotal->text(), "15.00");

    // A record from before the fitting cost was kept reads as no fitting.
    setItems(*job, "70.00|Pelmet|Den~~~~~HPL1~Pelmet~~1~~1~30.00~0~5.00~20.00~70.00~a~b~c~d~"
                   "|PelmetWizard|HPL1||\n");
    auto old = open<WizardPelmet>(1);
    EXPECT_EQ(old->TxtGrandTotal->text(), "70.00");
    EXPECT_EQ(old->Text1->text(), "0.00");
    EXPECT_EQ(old->HPtxtFields[11]->text(), "d");
}

TEST_F(ItemWizardsTest, AdvancedBlindsAddUpTheirLines) {
    auto w = open<WizardNewBlinds>();
    // The wizard opens on its first tab, and the number takes the "AB" prefix.
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_EQ(w->Combo1->count(), 101);
    EXPECT_EQ(w->HPtxtFields[1]->text(), "AB20240315-57");
    w->HPtxtFields[2]->setText("Hall");
    w->txtItems[0]->setText("Roller");
    w->TxtItemQty[0]->setText("2");
    // setText on a sub total alone does not recalculate; leaving the third line's sub total below
    // works out every line.
    w->TxtSubTotalForItem[0]->setText("35.50");
    w->txtItems[2]->setText("Roman");
    w->TxtItemQty[2]->setText("1");
    type(w->TxtSubTotalForItem[2], "20");
    EXPECT_EQ(w->TxtItemTotal[0]->text(), "71.00");
    EXPECT_EQ(w->TxtItemTotal[1]->text(), "0.00");
    EXPECT_EQ(w->TxtItemTotal[2]->text(), "20.00");
    EXPECT_EQ(w->TxtGrandTotal->text(), "91.00");
    // A fractional quantity is rounded before it is priced.
    w->TxtItemQty[4]->setText("1.5");
    type(w->TxtSubTotalForItem[4], "10");
    // Worked: 1.5 becomes 2, and 2 x 10 = 20.00, bringing the total to 111.00.
    EXPECT_EQ(w->TxtItemQty[4]->text(), "2");
    EXPECT_EQ(w->TxtItemTotal[4]->text(), "20.00");
    EXPECT_EQ(w->TxtGrandTotal->text(), "111.00");
    // The hidden single-blind costing leaves the item price alone.
    w->Text17->setText("3");
    w->Combo1->setEditText("9");
    EXPECT_EQ(w->TxtGrandTotal->text(), "111.00");
    // The description ends with the names of the filled lines.
    EXPECT_TRUE(w->Description(false).endsWith(" ## Items  # Roller # Roman"));
    const QString record = w->Record();
    EXPECT_EQ(record.count('~'), 53);
    w->SaveWizardItem();
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(cell(1, 1), "111.00");
    // Advanced blinds are tagged apart from single blinds.
    EXPECT_EQ(cell(1, 4), "A-BlindsWizard");

    // Reopened: the stored price, line totals from the first tab click on.
    auto again = open<WizardNewBlinds>(1);
    EXPECT_EQ(again->windowTitle(), "Edit Advanced Blinds Entry");
    EXPECT_EQ(again->Record(), record);
    EXPECT_EQ(again->TxtGrandTotal->text(), "111.00");
    // Line totals read 0.00 after reopening, while the grand total shows the stored price.
    EXPECT_EQ(again->TxtItemTotal[0]->text(), "0.00");
    // Clicking a tab works the line totals out again from their boxes, with the grand total
    // unchanged.
    Q_EMIT again->SSTab1->tabBarClicked(1);
    EXPECT_EQ(again->TxtItemTotal[0]->text(), "71.00");
    EXPECT_EQ(again->TxtGrandTotal->text(), "111.00");
    again->SaveWizardItem();
    ASSERT_EQ(rows(), 2);
    // Saving the reopened item as new takes the next number, 58.
    EXPECT_EQ(cell(2, 5), "AB20240315-58");
}

TEST_F(ItemWizardsTest, TheTemplateWizardReadsItsListsAndSavesTieBacks) {
    {
        // Built without list files and without OpenForJob: the lists stay empty on their prompts
        // and no message is raised.
        WizardTemp bare;
        EXPECT_EQ(bare.Combo2->count(), 0);
        EXPECT_EQ(bare.Combo2->currentText(), "No Tie Backs Size Selected");
        EXPECT_EQ(bare.Combo3->currentText(), "Select Tie back Style ");
        EXPECT_TRUE(prompts().shown().empty());
    }
    // Writes the size and style lists that the template wizard reads when it is created.
    ASSERT_TRUE(SaveListFile("tiebackslist.DAT", {"Small", "Large"}, nullptr));
    ASSERT_TRUE(SaveListFile("TieBacksStylelist.dat", {"Plaited"}, nullptr));
    auto w = open<WizardTemp>();
    EXPECT_EQ(w->Combo2->count(), 2);
    EXPECT_EQ(w->Combo3->currentText(), "Select Tie back Style _______________ ");
    EXPECT_EQ(w->nsdProduct->Title(), "Customer Records");
    EXPECT_EQ(w->HPtxtFields[1]->text(), "TBS20240315-57");
    // The template opens with a quantity of 2.
    EXPECT_EQ(w->TxtNoOfTieBacks->text(), "2");
    w->Text17->setText("3");
    w->Combo1->setEditText("8");
    type(w->TxtLabour, "4");
    // Priced as the tie-backs wizard prices the same boxes: (cost + labour) x 2.
    EXPECT_EQ(w->Text18->text(), "24.00");
    EXPECT_EQ(w->TxtGrandTotal->text(), "56.00");
    w->Combo2->setEditText("Large");
    w->Combo3->setEditText("Plaited");
    w->SaveWizardItem();
    // Saved under the tie-backs tag with a 16-field record: style in field 1, size in field 4.
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(cell(1, 1), "56.00");
    EXPECT_EQ(cell(1, 2), "Qty = 2 Tie Backs Large Plaited");
    EXPECT_EQ(cell(1, 4), "TieBacksWizard");
    const QStringList fields = wizarditems::ReadRecord(cell(1, 3), 16);
    EXPECT_EQ(fields[1], "Plaited");
    EXPECT_EQ(fields[4], "Large");

    // Rows of the template's own tag come back view only with their stored price.
    job->Items->MSFlexGrid2->SetTextMatrix(1, 4, "wizardtemp");
    auto view = open<WizardTemp>(1, true);
    EXPECT_EQ(view->windowTitle(), "View Only");
    EXPECT_EQ(view->TxtGrandTotal->text(), "56.00");
    EXPECT_EQ(view->Combo2->currentText(), "Large");
    EXPECT_EQ(view->Text18->text(), "24.00");
    // The job reopens them to edit.
    WizardTemp edit;
    ItemWizardOpening reopened;
    reopened.sink = &job->ItemSink();
    reopened.Open(OpenMode::Edit, 1, cell(1, 3));
    edit.OpenForJob(reopened);
    edit.PrepareWizardMode();
    EXPECT_EQ(edit.windowTitle(), "Edit Entry");
    EXPECT_EQ(edit.HPtxtFields[1]->text(), "TBS20240315-57");
    EXPECT_EQ(edit.TxtGrandTotal->text(), "56.00");
    EXPECT_FALSE(edit.CmdFinishTwo->isHidden());
    EXPECT_TRUE(edit.CmdUpdateAndClose->isHidden());
}

TEST_F(ItemWizardsTest, TheLabourCalculator) {
    // One salesman with a wage of 12.50 in Memo1, so the picker lists one row.
    CN.Execute(QStringLiteral(
        "INSERT INTO tbl_AR_Salesman (SalesmanID, Name, Memo1) VALUES ('S1', 'Ann', '12.50')"));
    WizardLabour w;
    EXPECT_EQ(w.windowTitle(), "Labour Costing");
    EXPECT_EQ(w.Combo1->count(), 201);
    // The hours list goes up to 100.0 in its last entry.
    EXPECT_EQ(w.Combo1->itemText(200), "100.0");
    w.Text2[1]->setText("10.00");
    // Wage 10.00 x 7.5 hours = 75.00, shown as the labour cost and in both totals checked.
    w.Combo1->setEditText("7.5");
    EXPECT_EQ(w.Text2[2]->text(), "75.00");
    EXPECT_EQ(w.Text3[0]->text(), "75.00");
    EXPECT_EQ(w.Text3[3]->text(), "75.00");
    // An emptied wage left behind keeps the last cost of 75.00.
    w.Text2[1]->setText("");
    Q_EMIT w.Text2[1]->editingFinished();
    EXPECT_EQ(w.Text2[2]->text(), "75.00");
    // Picking fills the staff and wage without working anything out.
    w.nsdProduct->SetText("");
    ASSERT_EQ(w.nsdProduct->DropDown(), 1);
    // Picking fills the wage (12.50) and the staff box but recalculates nothing; the next hours
    // change gives 2 x 12.50 = 25.00.
    w.nsdProduct->ChooseRow(0);
    EXPECT_EQ(w.Text2[1]->text(), "12.50");
    EXPECT_FALSE(w.Text1->text().isEmpty());
    EXPECT_EQ(w.Text2[2]->text(), "75.00");
    w.Combo1->setEditText("2");
    EXPECT_EQ(w.Text2[2]->text(), "25.00");
    // Command2 closes with result 0.
    w.Command2->click();
    EXPECT_EQ(w.result(), 0);
}

// The labour calculator refuses a figure below 0 or past the limit by the caption beside it,
// and shows no cost while it stands.
TEST_F(ItemWizardsTest, TheLabourCalculatorRefusesBadFiguresByName) {
    const struct {
        int box; // into the calculator's figure boxes below
        const char* caption;
        const char* typed;
        const char* refusal;
    } cases[] = {{0, "Estimated Hours", "-2", "must be a number of 0 or more"},
                 {1, "Wage Rate P/H", "1e308", "must be a number from 0 to 1,000,000,000,000.00"},
                 {2, "MarkUp %", "-5", "must be a number of 0 or more"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        WizardLabour w;
        // The three boxes that hold the figures, in the order the cases name: hours, wage and
        // markup.
        QLineEdit* const boxes[] = {w.Combo1->lineEdit(), w.Text2[1], w.Text3[1]};
        w.Text2[1]->setText("10.00");
        // The starting point every case spoils: 4 hours x 10.00 = 40.00.
        w.Combo1->setEditText("4");
        ASSERT_EQ(w.Text2[2]->text(), "40.00");
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        boxes[c.box]->setText(QString::fromLatin1(c.typed));
        leave(boxes[c.box]);
        EXPECT_EQ(prompts().messages(),
                  QStringList{QStringLiteral("The amount in \"%1\" %2: \"%3\" cannot be used.")
                                  .arg(QString::fromLatin1(c.caption), QString::fromLatin1(c.refusal),
                                       QString::fromLatin1(c.typed))});
        // While a figure is refused, the cost and total boxes are emptied instead of keeping
        // 40.00.
        EXPECT_EQ(w.Text2[2]->text(), "");
        EXPECT_EQ(w.Text3[0]->text(), "");
    }
}

// Hours typed with real keys: what the cost shows is worked from the whole figure, never from
// the part typed so far, and a cost past the limit is shown as none, never unformatted.
TEST_F(ItemWizardsTest, TheLabourCalculatorShowsNoCostForARefusedFigure) {
    const struct {
        const char* hours;
        const char* wage;
        const char* cost;
    } cases[] = {{"12abc", "10", ""}, {"1e400", "10", ""},    {"1e12", "10", ""},
                 {"0x10", "10", ""},  {"1,0,0", "10", ""},    {"12", "1e400", ""},
                 {"12", "12abc", ""}, {"7.5", "10", "75.00"}, {"1,000", "10", "10000.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hours) + " x " + c.wage);
        WizardLabour w;
        // Shown and made active so focus, key presses and Tab reach the boxes as they would for a
        // user.
        w.show();
        QApplication::setActiveWindow(&w);
        prompts().clear();
        // A refusal is told when its box is left; what it says is tested above.
        prompts().answerMsg(vb::vbOK);
        // Two answers are queued because both the wage and the hours can be refused in one case.
        prompts().answerMsg(vb::vbOK);
        w.Text2[1]->setFocus();
        // selectAll so the keys replace the box's text rather than being added to it.
        w.Text2[1]->selectAll();
        QTest::keyClicks(w.Text2[1], QString::fromLatin1(c.wage));
        QLineEdit* hours = w.Combo1->lineEdit();
        hours->setFocus();
        hours->selectAll();
        QTest::keyClicks(hours, QString::fromLatin1(c.hours));
        // Tab leaves the hours box, which is when the whole figure is checked and priced.
        QTest::keyClick(hours, Qt::Key_Tab);
        // Worked: "1e12" x 10 is past the limit, so nothing is shown; "1,000" x 10 = 10000.00,
        // with the comma accepted as a thousands separator.
        EXPECT_EQ(w.Text2[2]->text(), QString::fromLatin1(c.cost));
        EXPECT_EQ(w.Text3[0]->text(), QString::fromLatin1(c.cost));
        // Cleared so unused answers do not carry over into the next case.
        prompts().clear();
    }
}

// The job editor opens each wizard by its name, and a job with one item of each keeps them
// all through saving and reopening.
TEST_F(ItemWizardsTest, AJobWithAnItemOfEachWizardSavesAndReopens) {
    // Registering the wizards lets the job editor open each wizard by name.
    RegisterWizardsForms();
    job->Form_Activate();
    // Add-item button indexes paired with what to type; the grid tags below show which wizard each
    // index opens.
    const std::pair<int, std::function<void(ItemWizardBase&)>> buttons[] = {
        {1, [](ItemWizardBase& w) { w.Combo1->setEditText("12.50"); }},
        {2, [](ItemWizardBase& w) { type(w.TxtLabour, "10"); }},
        {3, [](ItemWizardBase& w) { type(w.TxtLabour, "70"); }},
        {4, [](ItemWizardBase& w) { type(w.TxtLabour, "18.75"); }},
        {6, [](ItemWizardBase& w) { w.HPtxtFields[2]->setText("Hall"); }},
    };
    for (const auto& [index, fill] : buttons) {
        // The handler stands in for a modal run: it gets the dialog the job opened, fills and
        // saves it, and returns the dialog's result to the job.
        ui::PushModalHandler([&fill](QDialog& d) {
            auto& w = dynamic_cast<ItemWizardBase&>(d);
            w.PrepareWizardMode();
            EXPECT_FALSE(w.CmdFinishTwo->isHidden());
            fill(w);
            w.SaveWizardItem();
            return d.result();
        });
        job->Items->CmdAddItem_Click(index);
    }
    // Every pushed handler was used, so each button opened exactly one dialog.
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
    ASSERT_EQ(rows(), 5);
    const char* const tags[] = {"BlindsWizard", "TieBacksWizard", "PelmetWizard", "CushionWizard",
                                "A-BlindsWizard"};
    // Worked: 1 metre x 12.50; tie-backs (0 + 10) x 2 = 20.00; pelmet labour 70.00; cushion 18.75;
    // the advanced blind has only a room, so 0.00.
    const char* const prices[] = {"12.50", "20.00", "70.00", "18.75", "0.00"};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(cell(r, 4), tags[r - 1]);
        EXPECT_EQ(cell(r, 1), prices[r - 1]);
    }
    // The labour calculator hands nothing over.
    ui::PushModalHandler([](QDialog& d) {
        EXPECT_EQ(d.objectName(), "WizardLabour");
        return int(QDialog::Rejected);
    });
    // Index 5 opens the labour calculator, which is rejected; the row count later stays at 5
    // items.
    job->Items->CmdAddItem_Click(5);
    // "E&dit Item" reopens a row in its own wizard.
    job->Items->MSFlexGrid2->setCurrentCell(3, 0);
    ui::PushModalHandler([](QDialog& d) {
        auto& w = dynamic_cast<WizardPelmet&>(d);
        w.PrepareWizardMode();
        EXPECT_EQ(w.TxtGrandTotal->text(), "70.00");
        type(w.TxtDeliveryCosting, "5");
        w.UpdateWizardItem();
        return d.result();
    });
    job->Items->Command8_Click();
    // 70.00 + delivery 5 = 75.00, updated in place.
    EXPECT_EQ(cell(3, 1), "75.00");

    // The item text is taken before saving to compare with what the reloaded job shows.
    const QString items = job->TxtList2->toPlainText();
    job->cmdSave_Click();
    ASSERT_EQ(job->result(), QDialog::Accepted);
    FrmCurtainsAE again;
    // State 1 with PK 41 reloads the job numbered in SetUp.
    again.State = 1;
    again.PK = 41;
    ASSERT_TRUE(again.Form_Load());
    again.Form_Activate();
    EXPECT_EQ(again.TxtList2->toPlainText(), items);
    // A header row plus the five items.
    EXPECT_EQ(again.Items->MSFlexGrid2->Rows(), 6);
    // Worked: 12.50 + 20.00 + 75.00 + 18.75 + 0.00 = 126.25.
    EXPECT_EQ(again.Totals->TxtTotal2->text(), "126.25");
}

} // namespace

// Esc and the close box of the wizards. The curtain wizard asks its own "&Close" question;
// the others, whose Cancel asks nothing, ask whether to lose what was typed.
TEST_F(ItemWizardsTest, WizardsAskBeforeEscOrTheCloseBoxLoseWhatWasTyped) {
    // The null pointer only lets the lambda deduce W; each factory opens a new item of that wizard
    // on the job.
    const auto item = [this]<class W>(W*) { return [this] { return std::unique_ptr<QDialog>(open<W>()); }; };
    // Every item wizard offers its room box as the place to type work that could be lost.
    const auto room = [](QDialog& d) { return static_cast<ItemWizardBase&>(d).HPtxtFields[2]; };
    // Each entry names the window, builds it and gives the box to type into; only the curtain
    // wizard also gives its own question and caption.
    const test::TypedWorkWindow windows[] = {
        {"curtain", [] { return std::unique_ptr<QDialog>(std::make_unique<MainWizard>()); },
         [](QDialog& d) { return static_cast<MainWizard&>(d).roomStep().TxtRoom; },
         "Closing wizard. Are you sure?.", "Closing Wizard"},
        {"single blind", item((WizardForBlinds*)nullptr), room},
        {"advanced blinds", item((WizardNewBlinds*)nullptr), room},
        {"cushions", item((WizardCushions*)nullptr), room},
        {"pelmet", item((WizardPelmet*)nullptr), room},
        {"tie-backs", item((FrmTieBacksWizard*)nullptr), room},
        {"template", item((WizardTemp*)nullptr), room},
        {"labour", [] { return std::unique_ptr<QDialog>(std::make_unique<WizardLabour>()); },
         [](QDialog& d) { return static_cast<WizardLabour&>(d).Text1; }},
    };
    // Each window is tried with the shared prompt recorder, which answers its questions.
    for (const test::TypedWorkWindow& w : windows)
        test::ExpectAsksBeforeLosingTypedWork(w, prompts());
    // None of the windows closed this way adds anything to the job.
    EXPECT_EQ(rows(), 0) << "nothing reaches the job";
}
