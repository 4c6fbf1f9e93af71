// The estimating pages window: loading, editing cells, the options menu, the toolbar, the
// product pick, the letter and the job editor's buttons that open it.
#include "jobs/FrmEstimatingForm1.h"
#include "core/model/EditorMessages.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"
#include "jobs/JobTotalsView.h"
#include "platform/files/Ini.h"
#include "platform/shell/Shell.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/RichTextBox.h"
#include "tests/support/FakeShell.h"
#include "tests/support/HeldWriteLock.h"
#include "tests/support/JobEditorOpening.h"
#include "tests/support/JobTest.h"
#include "tests/support/KeepBothRefused.h"
#include "tests/support/OtherCopy.h"
#include "tests/support/WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace estimate;

// A stored line: cells 1..18 from "col=value" pairs, then the height.
QString pageLine(std::initializer_list<std::pair<int, const char*>> cells, int height = 1500) {
    // Starts with kColumns - 1 empty fields, one for each stored cell.
    QStringList fields;
    for (int c = 1; c < kColumns; ++c)
        fields << QString();
    // Columns are numbered from 1, so col 3 goes into index 2. For example, pageLine({{3,
    // "Pole"}}) starts "||Pole|".
    for (const auto& [col, value] : cells)
        fields[col - 1] = QString::fromUtf8(value);
    fields << QString::number(height);
    // Every field, the height included, is followed by a bar, and each line ends in a newline.
    // split('|') on a line therefore gives one more part than there are fields: the 20 the tests
    // expect for nineteen fields.
    return fields.join('|') + QStringLiteral("|\n");
}

class FrmEstimatingForm1Test : public test::JobTest {
protected:
    // The company rate of 20 is what the window shows as its VAT rate. Prompts are cleared so
    // messages from starting up don't count in any test.
    void SetUp() override {
        JobTest::SetUp();
        start();
        setCompanyRate("20");
        prompts().clear();
    }
    void TearDown() override {
        // The window under test is destroyed before the base teardown runs.
        w.reset();
        JobTest::TearDown();
    }
    // Opens the window on `text`, as the job editor does.
    // The text handed back after each edit goes into `pages`, as the job editor's box.
    FrmEstimatingForm1& open(const QString& text, OpenMode mode = OpenMode::Edit) {
        // `pages` starts with the same text the window is given, so a test can compare it before
        // and after. The callback passed to SetJob writes each text the window hands back into
        // `pages`.
        pages.setPlainText(text);
        w = std::make_unique<FrmEstimatingForm1>();
        w->SetJob({text, mode, nullptr, [this](const QString& handed) { pages.setPlainText(handed); }});
        // The header boxes are filled before Form_Load. The address split into Text2 to Text5 is
        // read from txtCusAdd, as the first test shows.
        w->txtEntry[0]->setText("OR-00041-Est/P");
        w->txtEntry[1]->setText("Ann Smith");
        w->CusID->setText("C00007");
        w->txtCusAdd->setText("1 High St,Town,AB1 2CD");
        w->Form_Load();
        w->Form_Activate();
        return *w;
    }
    QString cell(int row, int col) const { return w->MSHFlexGrid1->TextMatrix(row, col); }
    void go(int row, int col) { w->MSHFlexGrid1->setCurrentCell(row, col); }
    void key(QWidget* target, int k, const QString& text = QString()) {
        // Sends only a key press, synchronously and straight to `target`, so it works without the
        // window being shown or focused.
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
    }
    // The box's lines, each with its fields.
    QList<QStringList> storedLines() const {
        QList<QStringList> out;
        // Empty lines, such as the one after the final newline, are skipped before each line is
        // split on bars.
        for (const QString& line : pages.toPlainText().split('\n', Qt::SkipEmptyParts))
            out << line.split('|');
        return out;
    }
    // Some writes to the job's text are held back until the event loop turns. Running pending
    // events here lets those writes reach `pages`.
    static void settleWrites() { QApplication::processEvents(); }
    // Job 7 (Mr Ann Lee) whose pages hold Pole and Track, open in the job editor.
    static std::unique_ptr<FrmCurtainsAE> openPagedJob() {
        addJob(7, "Ann Lee");
        setJob(7, "Title", QStringLiteral("Mr"));
        // Memo3 is stored with CRLF line ends, so the newlines from pageLine are converted before
        // the value is written.
        setJob(7, "Memo3", QString(poleAndTrack()).replace('\n', "\r\n"));
        return test::OpenJobEditor(1, 7);
    }
    static QString poleAndTrack() {
        // Two lines of quantity 1: "Pole" at 1.00 and "Track" at 2.00.
        return pageLine({{2, "1"}, {3, "Pole"}, {4, "1.00"}}) +
               pageLine({{2, "1"}, {3, "Track"}, {4, "2.00"}});
    }
    // The first line's description typed in the job's estimating pages, which are then saved
    // and closed.
    static void editFirstLine(FrmCurtainsAE& job, const QString& description) {
        ui::PushModalHandler([&](QDialog& d) {
            auto& pagesWindow = dynamic_cast<FrmEstimatingForm1&>(d);
            pagesWindow.MSHFlexGrid1->SetTextMatrix(1, kDescription, description);
            pagesWindow.cmdSaveAndClose_Click();
            return pagesWindow.result();
        });
        job.Command18_Click();
    }
    // Reads job 7's Memo3 from the database, which shows what a job save actually stored.
    static QString storedPages() { return job(7, "Memo3"); }

    // Stands in for the job editor's box: it receives every text the window hands back.
    QPlainTextEdit pages;
    std::unique_ptr<FrmEstimatingForm1> w;
};

TEST_F(FrmEstimatingForm1Test, AJobWithoutPagesStartsWithOneStyledLine) {
    // Empty text means no stored lines, so the window starts as a new entry with one line.
    open(QString());
    EXPECT_EQ(w->windowTitle(), "Create New Entry");
    EXPECT_FALSE(w->cmdUsrHistory->isEnabled());
    ASSERT_EQ(w->MSHFlexGrid1->Rows(), 2);
    EXPECT_EQ(cell(0, kDescription), "Description");
    EXPECT_EQ(cell(0, kMarkUp), "Mark Up%");
    // Heights are in twips. The header row is 500.
    EXPECT_EQ(w->MSHFlexGrid1->RowHeightTwips(0), 500);
    EXPECT_EQ(cell(1, kRowNo), "1");
    // Font command 1 is what gives the first line its bold, underlined red style.
    EXPECT_EQ(cell(1, kFontCmd), "1");
    EXPECT_EQ(cell(1, kDescription), "Start Your Estimate");
    EXPECT_TRUE(w->MSHFlexGrid1->CellFontBold(1, kDescription));
    EXPECT_TRUE(w->MSHFlexGrid1->CellFontUnderline(1, kDescription));
    EXPECT_EQ(w->MSHFlexGrid1->CellForeColor(1, kDescription), QColor(255, 0, 0));
    // The default mark-up is 50 and the VAT rate 20 comes from the company rate set in SetUp.
    EXPECT_EQ(w->TxtDefaultProfitRate->text(), "50");
    EXPECT_EQ(w->TxtVatRate->text(), "20");
    EXPECT_EQ(w->TxtPages->text(), "1");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->TxtSubTotal[size_t(i)]->text(), "0.00");
    EXPECT_EQ(w->MSHFlexGrid1->CellBackColor(1, kDescription), QColor(255, 255, 192));
    EXPECT_TRUE(w->tbToolBar->isVisibleTo(w.get()));
    EXPECT_FALSE(w->CmdPrintEP->isVisibleTo(w.get()));
    // The address lines of the letter.
    EXPECT_EQ(w->Text2->text(), "1 High St");
    EXPECT_EQ(w->Text3->text(), "Town");
    EXPECT_EQ(w->Text4->text(), "AB1 2CD");
    EXPECT_EQ(w->Text5->text(), "");
}

TEST_F(FrmEstimatingForm1Test, StoredPagesLoadAndWriteBackUnchanged) {
    const QString text = pageLine({{1, "NP"}, {2, "7"}, {3, "Track"}}) +
                         pageLine({{2, "2"},
                                   {3, "Hooks"},
                                   {4, "10.00"},
                                   {5, "5.00"},
                                   {6, "10.50"},
                                   {7, "2.00"},
                                   {8, "21.00"},
                                   {9, "4.20"},
                                   {10, "25.20"},
                                   {11, "12.60"},
                                   {12, "0.00"},
                                   {13, "50.00"},
                                   {14, "0.00"},
                                   {15, "0.00"},
                                   {16, "0.00"},
                                   {18, "Info"}},
                                  2500) +
                         pageLine({{1, "NP"}, {2, "5"}, {3, "Note"}}, 300);
    open(text);
    EXPECT_EQ(w->windowTitle(), "Edit Entry");
    ASSERT_EQ(w->MSHFlexGrid1->Rows(), 4);
    EXPECT_EQ(cell(3, kRowNo), "3");
    EXPECT_EQ(w->MSHFlexGrid1->RowHeightTwips(2), 2500);
    EXPECT_EQ(w->MSHFlexGrid1->RowHeightTwips(3), 300);
    EXPECT_EQ(w->TxtPages->text(), "2") << "the marks after the first line";
    // Subtotal 0 is the net column's 21.00 and subtotal 3 is the profit column's 12.60.
    EXPECT_EQ(w->TxtSubTotal[0]->text(), "21.00");
    EXPECT_EQ(w->TxtSubTotal[3]->text(), "12.60");
    EXPECT_EQ(w->MSHFlexGrid1->CellForeColor(3, kDescription), QColor(0, 0, 255));
    EXPECT_FALSE(w->MSHFlexGrid1->CellFontBold(3, kDescription));
    // Command3 hands the grid back as text, which must equal what was loaded.
    w->Command3->click();
    EXPECT_EQ(pages.toPlainText(), text);
    const QList<QStringList> lines = storedLines();
    ASSERT_EQ(lines.size(), 3);
    for (const QStringList& fields : lines)
        EXPECT_EQ(fields.size(), 20) << "nineteen fields, each ended by a bar";
}

TEST_F(FrmEstimatingForm1Test, PageMarksChangeThePageCount) {
    open(pageLine({{3, "a"}}) + pageLine({{3, "b"}}) + pageLine({{3, "c"}}) + pageLine({{3, "d"}}));
    go(1, kDescription);
    w->mnuStartNewPage->trigger();
    EXPECT_EQ(cell(1, kPageCmd), "");
    EXPECT_EQ(w->TxtPages->text(), "1");

    go(4, kDescription);
    w->mnuStartNewPage->trigger();
    EXPECT_EQ(cell(4, kPageCmd), "NP");
    EXPECT_EQ(w->TxtPages->text(), "2");
    settleWrites();
    // Field 0 of the fourth stored line holds the page mark.
    EXPECT_EQ(storedLines().value(3).value(0), "NP");
    // Marking an already marked line does not count it twice.
    w->mnuStartNewPage->trigger(); // already marked
    EXPECT_EQ(w->TxtPages->text(), "2");

    go(3, kDescription);
    // Clearing a line without a mark only shows an information message.
    prompts().answerMsg(vb::vbOK);
    w->mnuClearNewPage->trigger();
    EXPECT_EQ(lastPrompt(), "Error No page starts from this line");
    EXPECT_EQ(prompts().shown().back().style, vb::vbInformation);
    go(4, kDescription);
    w->mnuClearNewPage->trigger();
    EXPECT_EQ(cell(4, kPageCmd), "");
    EXPECT_EQ(w->TxtPages->text(), "1");
    settleWrites();
    EXPECT_EQ(storedLines().value(3).value(0), "");
}

TEST_F(FrmEstimatingForm1Test, ClearingPricesAsksFirst) {
    // Quantity 2, waste 0 and price 3.00 give the 6.00 subtotal that No keeps. Yes clears the
    // price figures and the info, and the subtotal becomes 0.00.
    open(pageLine({{2, "2"}, {3, "Hooks"}, {4, "2"}, {5, "0"}, {7, "3.00"}, {17, "W"}, {18, "Info"}}));
    go(1, kDescription);
    for (int answer : {vb::vbNo, vb::vbYes}) {
        prompts().answerMsg(answer);
        w->mnuClearPrice->trigger();
        EXPECT_EQ(lastPrompt(), "Data all price information in Row 1.  Yes/No?");
        EXPECT_EQ(prompts().shown().back().title, "Delete...");
        EXPECT_EQ(cell(1, kInfo), answer == vb::vbYes ? "" : "Info");
        EXPECT_EQ(w->TxtSubTotal[0]->text(), answer == vb::vbYes ? "0.00" : "6.00");
    }
    // Clearing prices leaves the description.
    EXPECT_EQ(cell(1, kDescription), "Hooks");
}

// Whatever changes the grid reaches the job's text however the window is closed.
TEST_F(FrmEstimatingForm1Test, EveryChangeOfTheGridReachesTheJobBeforeItCloses) {
    // The product row is used by the "product" case, whose pick turns the catalogue's price into a
    // profit of 15.00 for the line.
    CN.Execute("INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, Category, SellingPrice, Profit, "
               "SuppliersDiscountRate) VALUES (1, 'Acme', 'Velvet V12', 'Fabric', '120.00', '30', '12.5')");
    struct Case {
        const char* change;
        const char* close;
        // Stored field n holds grid column n + 1, the grid's column 0 being the row number, so a
        // column's stored index is its constant minus 1.
        int field; // of the stored line, from 0
        const char* stored;
    };
    for (const Case& c :
         {Case{"clear price", "exit", kUnitPrice - 1, ""}, Case{"vat", "cancel", kVat - 1, "0.00"},
          Case{"product", "close box", kProfit - 1, "15.00"}}) {
        SCOPED_TRACE(c.change);
        open(pageLine({{2, "2"}, {3, "Hooks"}, {4, "2"}, {5, "0"}, {6, "2.00"}, {7, "3.00"}, {8, "6.00"}}));
        // The write from loading is let through first, so what `pages` holds afterwards can only
        // come from the change or the close.
        settleWrites();
        go(1, kDescription);
        if (QString::fromLatin1(c.change) == "clear price") {
            prompts().answerMsg(vb::vbYes);
            w->mnuClearPrice->trigger();
        } else if (QString::fromLatin1(c.change) == "vat") {
            w->TxtVatRate->setText("0");
            w->TxtVatRate_LostFocus();
        } else {
            // The line already has a description, so picking a product asks whether to replace it.
            prompts().answerMsg(vb::vbYes); // replace the line
            ASSERT_EQ(w->nsdProduct->DropDown(), 1);
            w->nsdProduct->ChooseRow(0);
        }
        // The window is shown so that each way of closing has a visible window to close.
        w->show();
        if (QString::fromLatin1(c.close) == "exit")
            w->cmdExit->click();
        else if (QString::fromLatin1(c.close) == "cancel")
            w->cmdCancel->click();
        else
            w->close();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(storedLines().value(0).value(c.field), c.stored);
        // Each case gets its own window.
        w.reset();
    }
}

TEST_F(FrmEstimatingForm1Test, InsertingARowMovesTheRowsBelowDown) {
    open(pageLine({{2, "2"}, {3, "a"}}) + pageLine({{1, "NP"}, {2, "3"}, {3, "b"}}, 900) +
         pageLine({{2, "4"}, {3, "c"}}));
    go(2, kDescription);
    w->mnuInsertRow->trigger();
    ASSERT_EQ(w->MSHFlexGrid1->Rows(), 5);
    EXPECT_EQ(cell(4, kRowNo), "4");
    EXPECT_EQ(cell(2, kDescription), "");
    EXPECT_EQ(cell(2, kFontCmd), "1");
    EXPECT_EQ(cell(2, kPageCmd), "");
    EXPECT_EQ(cell(3, kDescription), "b");
    EXPECT_EQ(cell(3, kPageCmd), "NP");
    EXPECT_EQ(w->MSHFlexGrid1->RowHeightTwips(3), 900) << "a line keeps its height";
    EXPECT_EQ(cell(4, kDescription), "c");
    EXPECT_EQ(cell(1, kDescription), "a");
}

TEST_F(FrmEstimatingForm1Test, DeletingARowAsksOnlyForAFilledOne) {
    open(pageLine({{3, "only"}}));
    go(1, kDescription);
    w->mnuDeleteRow->trigger();
    // A window always keeps at least one line: the header plus one.
    EXPECT_EQ(w->MSHFlexGrid1->Rows(), 2) << "the last line stays";

    open(pageLine({{3, "a"}}) + pageLine({{3, "b"}}) + pageLine({}) + pageLine({{3, "d"}}));
    go(3, kDescription);
    w->mnuDeleteRow->trigger(); // empty: no question
    ASSERT_EQ(w->MSHFlexGrid1->Rows(), 4);
    EXPECT_EQ(cell(3, kDescription), "d");

    go(2, kDescription);
    prompts().answerMsg(vb::vbNo);
    w->mnuDeleteRow->trigger();
    EXPECT_EQ(lastPrompt(), "Data in Row 2.  Delete anyway?");
    EXPECT_EQ(prompts().shown().back().title, "Delete Row...");
    EXPECT_EQ(w->MSHFlexGrid1->Rows(), 4);
    prompts().answerMsg(vb::vbYes);
    w->mnuDeleteRow->trigger();
    ASSERT_EQ(w->MSHFlexGrid1->Rows(), 3);
    EXPECT_EQ(cell(2, kDescription), "d");

    // Deleting the last line moves the current row up to the line now last. The toolbar's Delete
    // does the same as the menu item.
    go(2, kDescription); // the last line: the current line moves up
    prompts().answerMsg(vb::vbYes);
    w->tbToolBar_ButtonClick("Delete");
    ASSERT_EQ(w->MSHFlexGrid1->Rows(), 2);
    EXPECT_EQ(w->MSHFlexGrid1->currentRow(), 1);
    settleWrites();
    // Only one line is left in the handed-back text.
    EXPECT_EQ(storedLines().size(), 1);
}

TEST_F(FrmEstimatingForm1Test, TheCellEditorCommitsWithEnterAndSetsTheRowHeight) {
    open(pageLine({{2, "2"}, {3, "x"}}, 300) + pageLine({{2, "2"}, {3, "y"}}, 300));
    struct Case {
        int row;
        int length;
        int height;
    };
    // A long description sets the height by its length; a short one gets back the
    // height its line had before editing.
    for (const Case& c : {Case{1, 121, 2500}, Case{2, 30, 300}}) {
        SCOPED_TRACE(c.length);
        go(c.row, kDescription);
        // The first key opens the editor over the cell but is not typed into it.
        key(w->MSHFlexGrid1, Qt::Key_A, "a");
        ASSERT_TRUE(w->txtEditor->isVisibleTo(w.get()));
        EXPECT_EQ(w->txtEditor->toPlainText(), cell(c.row, kDescription)) << "the key only opens the editor";
        EXPECT_EQ(w->txtEditor->geometry(),
                  w->MSHFlexGrid1->visualRect(w->MSHFlexGrid1->model()->index(c.row, kDescription)))
            << "right over the cell";
        // A line lower than 2000 twips is raised to 2000 while its cell is edited.
        EXPECT_EQ(w->MSHFlexGrid1->RowHeightTwips(c.row), 2000) << "a low line is raised while editing";
        w->txtEditor->setPlainText(QString(c.length, 'd'));
        key(w->txtEditor, Qt::Key_Return);
        EXPECT_FALSE(w->txtEditor->isVisibleTo(w.get()));
        EXPECT_EQ(cell(c.row, kDescription), QString(c.length, 'd'));
        // Enter commits and moves one column right, from the description to the required quantity.
        EXPECT_EQ(w->MSHFlexGrid1->currentColumn(), kRequiredQty) << "the cell to the right";
        EXPECT_EQ(w->MSHFlexGrid1->RowHeightTwips(c.row), c.height);
    }
    // Esc leaves the cell and its line as they were, and the window open.
    w->show();
    // The cell now holds the 30 characters from the second round, which Esc must leave alone.
    go(2, kDescription);
    w->MSHFlexGrid1_DblClick();
    w->txtEditor->setPlainText("typed");
    // Ctrl alone commits nothing: it starts Ctrl+C and Ctrl+V.
    key(w->txtEditor, Qt::Key_Control);
    EXPECT_TRUE(w->txtEditor->isVisibleTo(w.get()));
    EXPECT_EQ(cell(2, kDescription), QString(30, 'd'));
    key(w->txtEditor, Qt::Key_Escape);
    EXPECT_FALSE(w->txtEditor->isVisibleTo(w.get()));
    EXPECT_EQ(cell(2, kDescription), QString(30, 'd'));
    EXPECT_EQ(w->MSHFlexGrid1->RowHeightTwips(2), 300);
    EXPECT_TRUE(w->isVisible());
    // From the last column to the description of the next line, and from the last line to line 1.
    go(1, kInfo);
    key(w->MSHFlexGrid1, Qt::Key_Return);
    EXPECT_EQ(w->MSHFlexGrid1->currentRow(), 2);
    EXPECT_EQ(w->MSHFlexGrid1->currentColumn(), kDescription);
    go(2, kInfo);
    key(w->MSHFlexGrid1, Qt::Key_Return);
    EXPECT_EQ(w->MSHFlexGrid1->currentRow(), 1);
    // Backspace takes the last character; keys in a computed column open nothing.
    go(2, kDescription);
    // Backspace on the grid without the editor open removes the cell's last character: 30
    // characters become 29.
    key(w->MSHFlexGrid1, Qt::Key_Backspace);
    EXPECT_EQ(cell(2, kDescription), QString(29, 'd'));
    go(1, kFontCmd);
    key(w->MSHFlexGrid1, Qt::Key_Backspace);
    EXPECT_EQ(cell(1, kFontCmd), "2") << "the fixed columns keep their commands";
    // The net amount is worked out, so typing there opens no editor.
    go(2, kNetAmount);
    key(w->MSHFlexGrid1, Qt::Key_1, "1");
    EXPECT_FALSE(w->txtEditor->isVisibleTo(w.get()));
}

TEST_F(FrmEstimatingForm1Test, AQuantityTypedIntoALineTakesTheDefaultsAndIsWorkedOut) {
    open(pageLine({{2, "2"}, {3, "Lining"}}));
    go(1, kRequiredQty);
    w->MSHFlexGrid1_DblClick();
    // A typed 3 takes the line's defaults of 0 waste, 0 labour and the 50 mark-up, so the total
    // quantity is 3.00.
    w->txtEditor->setPlainText("3");
    key(w->txtEditor, Qt::Key_Return);
    EXPECT_EQ(cell(1, kRequiredQty), "3.00");
    EXPECT_EQ(cell(1, kWaste), "0.00");
    EXPECT_EQ(cell(1, kLabour), "0.00");
    EXPECT_EQ(cell(1, kMarkUp), "50.00");
    EXPECT_EQ(cell(1, kTotalQty), "3.00");
    go(1, kUnitPrice);
    // The key opens the editor. The text is then set to 2.00, so 3 at 2.00 gives a net of 6.00.
    key(w->MSHFlexGrid1, Qt::Key_2, "2");
    w->txtEditor->setPlainText("2.00");
    key(w->txtEditor, Qt::Key_Return);
    EXPECT_EQ(cell(1, kNetAmount), "6.00");
    // 6.00 plus 20 % VAT is 7.20. With VAT set to 0 the same subtotal falls to 6.00.
    EXPECT_EQ(w->TxtSubTotal[2]->text(), "7.20");
    w->TxtVatRate->setText("0");
    w->TxtVatRate_LostFocus();
    EXPECT_EQ(w->TxtSubTotal[2]->text(), "6.00");
}

// A figure cell takes only a figure of its column's kind: what is no figure is refused by the
// column's caption when Enter commits it, stays in the editor as typed, and never reaches the
// cell, the sums or the job's pages.
TEST_F(FrmEstimatingForm1Test, AFigureCellRefusesWhatIsNoFigureByItsCaption) {
    // %1 the column's caption, %2 the text as typed.
    const QString noAmount = QStringLiteral("The amount in \"%1\" must be a number: \"%2\" cannot be used.");
    const QString noRate = QStringLiteral("The rate in \"%1\" must be a number: \"%2\" cannot be used.");
    const QString belowZero =
        QStringLiteral("The amount in \"%1\" must be a number of 0 or more: \"%2\" cannot be used.");
    const QString pastAmount = QStringLiteral(
        "The amount in \"%1\" must be a number from 0 to 1,000,000,000,000.00: \"%2\" cannot be used.");
    const QString pastRate =
        QStringLiteral("The rate in \"%1\" must be a number from 0 to 100: \"%2\" cannot be used.");
    const QString noQuantity =
        QStringLiteral("The quantity in \"%1\" must be a number: \"%2\" cannot be used.");
    const QString pastQuantity =
        QStringLiteral("The quantity in \"%1\" must be a number from -1,000,000,000,000.00 to "
                       "1,000,000,000,000.00: \"%2\" cannot be used.");
    struct Case {
        int col;
        QString typed;
        QString message;
    };
    const Case cases[] = {
        {kUnitPrice, "abc", noAmount},
        {kUnitPrice, "1e13", pastAmount},
        {kUnitPrice, "inf", noAmount},
        {kUnitPrice, QStringLiteral("\u00bd"), noAmount},
        {kUnitPrice, "-1", belowZero},
        {kUnitPrice, "1e300", pastAmount},
        {kUnitPrice, "12abc", noAmount},
        {kMarkUp, "abc", noAmount},
        {kMarkUp, "1e13", pastAmount},
        {kMarkUp, "inf", noAmount},
        {kMarkUp, QStringLiteral("\u00bd"), noAmount},
        {kMarkUp, "-1", belowZero},
        {kWaste, "abc", noRate},
        {kWaste, "1e13", pastRate},
        {kWaste, "-1", pastRate},
        {kRequiredQty, "yesterday", noQuantity},
        {kRequiredQty, "1e300", pastQuantity},
    };
    // A fully worked line whose grand total, subtotal 2, is 25.20. The checks show it is unchanged
    // after each refusal.
    const QString stored = pageLine({{2, "2"},
                                     {3, "Hooks"},
                                     {4, "10.00"},
                                     {5, "5.00"},
                                     {6, "10.50"},
                                     {7, "2.00"},
                                     {8, "21.00"},
                                     {9, "4.20"},
                                     {10, "25.20"},
                                     {11, "12.60"},
                                     {12, "0.00"},
                                     {13, "50.00"},
                                     {14, "0.00"},
                                     {15, "0.00"},
                                     {16, "0.00"}});
    for (const Case& c : cases) {
        // The trace names the typed text and the column number for each failed case.
        SCOPED_TRACE(QStringLiteral("%1 in column %2").arg(c.typed).arg(c.col).toStdString());
        open(stored);
        // Real key clicks need an active, shown window.
        test::ShowActive(*w);
        settleWrites();
        const QString before = pages.toPlainText();
        const QString cellBefore = cell(1, c.col);
        go(1, c.col);
        w->MSHFlexGrid1->setFocus();
        QTest::keyClick(w->MSHFlexGrid1, Qt::Key_1, Qt::NoModifier); // opens the editor on the cell
        ASSERT_TRUE(w->txtEditor->isVisibleTo(w.get()));
        // Ctrl+A selects the cell's text in the editor, so the typed text replaces it.
        QTest::keyClick(w->txtEditor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->txtEditor, c.typed);
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::keyClick(w->txtEditor, Qt::Key_Return);
        // The caption in each message comes from the header row, cell(0, col), and the typed text
        // is quoted as typed.
        EXPECT_EQ(prompts().messages(), QStringList({c.message.arg(cell(0, c.col), c.typed)}));
        EXPECT_TRUE(w->txtEditor->isVisibleTo(w.get())) << "the editor stays open";
        EXPECT_EQ(w->txtEditor->toPlainText(), c.typed) << "with the text as typed";
        EXPECT_EQ(cell(1, c.col), cellBefore);
        EXPECT_EQ(w->TxtSubTotal[2]->text(), "25.20");
        // Esc closes the editor without committing, so the job's text must equal what it was
        // before.
        QTest::keyClick(w->txtEditor, Qt::Key_Escape);
        settleWrites();
        EXPECT_EQ(pages.toPlainText(), before) << "the job's pages are untouched";
        w.reset();
    }
}

// A figure typed as a user writes it is kept as the column shows figures, and counted.
TEST_F(FrmEstimatingForm1Test, AFigureCellKeepsATypedFigureInItsOneForm) {
    open(pageLine({{2, "2"}, {3, "Lining"}}));
    test::ShowActive(*w);
    struct Case {
        int col;
        const char* typed;
        const char* kept;
    };
    // Each typed form is kept in the column's own form: " 2 " becomes 2.00, "50%" becomes 50.00,
    // "1,250.5" becomes "1,250.50" and "150" becomes 150.00.
    for (const Case& c : {Case{kRequiredQty, " 2 ", "2.00"}, Case{kWaste, "50%", "50.00"},
                          Case{kUnitPrice, "1,250.5", "1,250.50"}, Case{kMarkUp, "150", "150.00"}}) {
        SCOPED_TRACE(c.typed);
        go(1, c.col);
        w->MSHFlexGrid1->setFocus();
        QTest::keyClick(w->MSHFlexGrid1, Qt::Key_1, Qt::NoModifier);
        QTest::keyClick(w->txtEditor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->txtEditor, QString::fromUtf8(c.typed));
        QTest::keyClick(w->txtEditor, Qt::Key_Return);
        EXPECT_EQ(cell(1, c.col), c.kept);
    }
    EXPECT_EQ(prompts().messages(), QStringList());
    // 2 + 50 % waste = 3 at 1,250.50 is 3,751.50 net, 750.30 VAT and 4,501.80 with it.
    EXPECT_EQ(cell(1, kTotalQty), "3.00");
    // The subtotals show no thousands separator, while the stored unit price keeps "1,250.50".
    EXPECT_EQ(w->TxtSubTotal[0]->text(), "3751.50");
    EXPECT_EQ(w->TxtSubTotal[2]->text(), "4501.80");
    // 3,751.50 at a 150 % mark-up is 5,627.25, and with 20 % VAT that is 6,752.70.
    EXPECT_EQ(w->TxtSubTotal[3]->text(), "6752.70") << "a mark-up past 100 % counts";
    settleWrites();
    EXPECT_EQ(storedLines().value(0).value(kUnitPrice - 1), "1,250.50");
}

// The rates a line is worked out with are figures too: the default mark-up and the VAT rate are
// refused by their captions when left, and while one is no figure no cell is committed and
// nothing is worked out from it.
TEST_F(FrmEstimatingForm1Test, ARateBoxThatIsNoFigureWorksNothingOut) {
    // A worked line: quantity 2 at 3.00 is a net 6.00, with 1.20 VAT, 7.20 in all and 3.60 profit
    // at a mark-up of 50.
    open(pageLine({{2, "2"},
                   {3, "Lining"},
                   {4, "2.00"},
                   {5, "0.00"},
                   {6, "2.00"},
                   {7, "3.00"},
                   {8, "6.00"},
                   {9, "1.20"},
                   {10, "7.20"},
                   {11, "3.60"},
                   {13, "50.00"}}));
    test::ShowActive(*w);
    settleWrites();
    const QString before = pages.toPlainText();
    EXPECT_EQ(w->TxtSubTotal[2]->text(), "7.20");
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* message;
    };
    // The VAT rate is a rate (0 to 100), so "1e13" gets the range message. The default mark-up is
    // an amount, so "inf" gets the not-a-number message.
    for (const Case& c :
         {Case{w->TxtVatRate, "1e13",
               "The rate in \"Vat/Tax Rate\" must be a number from 0 to 100: \"1e13\" "
               "cannot be used."},
          Case{w->TxtDefaultProfitRate, "inf",
               "The amount in \"Default Mark Up %\" must be a number: \"inf\" cannot be used."}}) {
        SCOPED_TRACE(c.typed);
        const QString kept = c.box->text();
        // Select all, then type, so the typed text replaces the box's figure. Tab then leaves the
        // box, which is when it is checked.
        c.box->setFocus(Qt::TabFocusReason);
        c.box->selectAll();
        QTest::keyClicks(c.box, QString::fromLatin1(c.typed));
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::keyClick(c.box, Qt::Key_Tab);
        EXPECT_EQ(prompts().messages(), QStringList({c.message}));
        EXPECT_EQ(w->TxtSubTotal[2]->text(), "7.20");
        // A quantity committed while the rate is no figure is refused by the rate's caption.
        go(1, kRequiredQty);
        w->MSHFlexGrid1->setFocus();
        QTest::keyClick(w->MSHFlexGrid1, Qt::Key_1, Qt::NoModifier);
        QTest::keyClick(w->txtEditor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->txtEditor, "4");
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::keyClick(w->txtEditor, Qt::Key_Return);
        EXPECT_EQ(prompts().messages(), QStringList({c.message}));
        EXPECT_EQ(cell(1, kRequiredQty), "2.00");
        EXPECT_EQ(QApplication::focusWidget(), c.box);
        QTest::keyClick(w->txtEditor, Qt::Key_Escape);
        settleWrites();
        EXPECT_EQ(pages.toPlainText(), before);
        // The box gets its figure back so the next case starts from a valid rate.
        c.box->setText(kept);
    }
}

TEST_F(FrmEstimatingForm1Test, ABarTypedIntoACellNeverSplitsTheStoredLine) {
    open(pageLine({{2, "2"}, {3, "Pole"}}));
    go(1, kDescription);
    w->MSHFlexGrid1_DblClick();
    // A bar inside a description would add a field to the stored line.
    w->txtEditor->setPlainText("Pole | finials");
    key(w->txtEditor, Qt::Key_Return);
    settleWrites();
    const QList<QStringList> lines = storedLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].size(), 20);
    // The bar is stored as a slash, so the line keeps its 20 parts and opens again with the slash.
    EXPECT_EQ(lines[0][2], "Pole / finials");
    open(pages.toPlainText());
    EXPECT_EQ(cell(1, kDescription), "Pole / finials");
}

TEST_F(FrmEstimatingForm1Test, WritesOfOneTurnReachTheJobOnceAndNoneIsLost) {
    open(pageLine({{3, "a"}}));
    int changes = 0;
    QObject::connect(&pages, &QPlainTextEdit::textChanged, &pages, [&] { ++changes; });
    settleWrites();
    w->MSHFlexGrid1->SetTextMatrix(1, kDescription, "b");
    // The first write of a turn reaches the job at once. The second is held back, so `changes` is
    // still 1 and the text still shows "b".
    w->UpdateTxtList();
    w->MSHFlexGrid1->SetTextMatrix(1, kDescription, "c");
    w->UpdateTxtList();
    EXPECT_EQ(changes, 1);
    // Fields 0 and 1, the page and font commands, are empty, so the description starts after two
    // bars.
    EXPECT_TRUE(pages.toPlainText().startsWith("||b|"));
    settleWrites();
    // Once events have run, the held-back write arrives as a single second change carrying "c".
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(pages.toPlainText().startsWith("||c|"));
    // Closing writes what is still held back.
    w->MSHFlexGrid1->SetTextMatrix(1, kDescription, "d");
    w->UpdateTxtList();
    w->MSHFlexGrid1->SetTextMatrix(1, kDescription, "e");
    // "e" was never passed to UpdateTxtList, yet Save and Close still writes it together with
    // anything held back.
    w->cmdSaveAndClose_Click();
    EXPECT_TRUE(pages.toPlainText().startsWith("||e|"));
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

TEST_F(FrmEstimatingForm1Test, FontCommandsStyleTheDescriptionAndTheToolbarStepsThem) {
    open(pageLine({{2, "5"}, {3, "Blue"}}) + pageLine({{2, "9"}, {3, "Nine"}}) + pageLine({{3, "None"}}));
    EXPECT_EQ(w->MSHFlexGrid1->CellForeColor(1, kDescription), QColor(0, 0, 255));
    EXPECT_FALSE(w->MSHFlexGrid1->CellFontBold(1, kDescription));
    // Font command 9 sets no colour, so the cell's colour stays invalid.
    EXPECT_FALSE(w->MSHFlexGrid1->CellForeColor(2, kDescription).isValid()) << "9 leaves it as it is";

    go(3, kDescription);
    // From an empty command, FontMinus gives "1" and FontPlus gives "7". Command 7 underlines and
    // 6 does not, and Italic adds italics.
    w->tbToolBar_ButtonClick("FontMinus");
    EXPECT_EQ(cell(3, kFontCmd), "1");
    w->MSHFlexGrid1->SetTextMatrix(3, kFontCmd, "");
    w->tbToolBar_ButtonClick("FontPlus");
    EXPECT_EQ(cell(3, kFontCmd), "7");
    EXPECT_TRUE(w->MSHFlexGrid1->CellFontUnderline(3, kDescription));
    w->tbToolBar_ButtonClick("FontMinus");
    EXPECT_EQ(cell(3, kFontCmd), "6");
    EXPECT_FALSE(w->MSHFlexGrid1->CellFontUnderline(3, kDescription));
    w->tbToolBar_ButtonClick("Italic");
    EXPECT_TRUE(w->MSHFlexGrid1->CellFontItalic(3, kDescription));

    w->tbToolBar_ButtonClick("New");
    ASSERT_EQ(w->MSHFlexGrid1->Rows(), 5);
    EXPECT_EQ(cell(4, kRowNo), "4");
    EXPECT_EQ(cell(4, kFontCmd), "6");
    EXPECT_EQ(w->MSHFlexGrid1->currentRow(), 4);
    // A long description sets its row's height when the styles are applied.
    w->MSHFlexGrid1->SetTextMatrix(4, kDescription, QString(401, 'x'));
    w->CmdFont_Click();
    // When the styles are applied, 401 characters set the row to 5000 twips, where 121 characters
    // gave 2500 in the editor test.
    EXPECT_EQ(w->MSHFlexGrid1->RowHeightTwips(4), 5000);
}

TEST_F(FrmEstimatingForm1Test, APickedProductFillsTheLineAfterAskingToReplaceIt) {
    CN.Execute("INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, Category, SellingPrice, Profit, "
               "SuppliersDiscountRate) VALUES (1, 'Acme', 'Velvet V12', 'Fabric', '120.00', '30', '12.5')");
    open(pageLine({{2, "2"}, {3, "Old"}}) + pageLine({{2, "2"}}));
    go(2, kDescription);
    EXPECT_TRUE(w->nsdProduct->isVisibleTo(w.get()));
    ASSERT_EQ(w->nsdProduct->DropDown(), 1);
    w->nsdProduct->ChooseRow(0);
    EXPECT_EQ(cell(2, kDescription), "Acme Acme Velvet V12 Fabric");
    // The catalogue price of 120.00 includes the 20 % VAT, so the unit price is 100.00 and the VAT
    // 20.00.
    EXPECT_EQ(cell(2, kUnitPrice), "100.00");
    EXPECT_EQ(cell(2, kVat), "20.00");
    EXPECT_EQ(cell(2, kTotalPrice), "120.00");
    // The mark-up comes from SuppliersDiscountRate, 12.5. The profit is 12.5 % of 120.00, which is
    // 15.00, not the catalogue's 30.
    EXPECT_EQ(cell(2, kMarkUp), "12.50");
    EXPECT_EQ(cell(2, kProfit), "15.00") << "worked out again from the mark-up";
    EXPECT_EQ(cell(2, kInfo), "Acme");
    // The job keeps the profit worked out again, not the one the catalogue lists.
    EXPECT_EQ(storedLines().value(1).value(kProfit - 1), "15.00");
    settleWrites();
    EXPECT_EQ(storedLines().value(1).value(2), "Acme Acme Velvet V12 Fabric");
    EXPECT_EQ(storedLines().value(1).value(kProfit - 1), "15.00");

    go(1, kDescription);
    prompts().answerMsg(vb::vbNo);
    w->nsdProduct->Clear();
    ASSERT_EQ(w->nsdProduct->DropDown(), 1);
    w->nsdProduct->ChooseRow(0);
    EXPECT_EQ(lastPrompt(), "Replace Date in Row 1.  yes or No?");
    EXPECT_EQ(prompts().shown().back().title, "Replace Data...");
    EXPECT_EQ(cell(1, kDescription), "Old");
    go(1, kRequiredQty);
    // The product picker is shown only over the description column.
    EXPECT_FALSE(w->nsdProduct->isVisibleTo(w.get())) << "shown over the description only";
}

TEST_F(FrmEstimatingForm1Test, TheHiddenItemGridReadsFiveFieldsAndDeleteAllEmptiesIt) {
    open(QString());
    for (QWidget* hidden : std::initializer_list<QWidget*>{w->MSFlexGrid2, w->TxtList2, w->cmdDeleteAll}) {
        SCOPED_TRACE(hidden->objectName().toStdString());
        EXPECT_FALSE(hidden->isVisibleTo(w.get()));
    }
    EXPECT_EQ(w->cmdDeleteAll->text(), "Delete all");
    EXPECT_EQ(w->MSFlexGrid2->Rows(), 1);
    EXPECT_EQ(w->MSFlexGrid2->FixedRows(), 1);

    // Each line gives up to five fields to grid columns 1 to 5, and column 0 gets the row number.
    // The short "Blind" line leaves the rest empty, and the sixth field, "EstInfo", is dropped.
    w->TxtList2->setPlainText("200.00|Room1|a~b~|CurtainWizard|C1|EstInfo|\r\n"
                              "10.00|Blind|\r\n"
                              "5.00|Hook|x|Tag|C2|");
    w->TxtGrandTotal->setText("215.00");
    w->LoadTxtList2();
    ASSERT_EQ(w->MSFlexGrid2->Rows(), 4);
    const QStringList expected[] = {{"1", "200.00", "Room1", "a~b~", "CurtainWizard", "C1"},
                                    {"2", "10.00", "Blind", "", "", ""},
                                    {"3", "5.00", "Hook", "x", "Tag", "C2"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(w->MSFlexGrid2->TextMatrix(r, c), expected[r - 1][c]) << r << "," << c;
    EXPECT_EQ(w->MSFlexGrid2->Cols(), 6) << "the sixth field is not read";
    // Loading the items sets the grand total to 0.00 rather than adding up the prices.
    EXPECT_EQ(w->TxtGrandTotal->text(), "0.00");

    w->TxtGrandTotal->setText("215.00");
    // Delete all empties the text, the grid down to its header and the grand total.
    w->cmdDeleteAll->click();
    EXPECT_EQ(w->TxtList2->toPlainText(), "");
    EXPECT_EQ(w->MSFlexGrid2->Rows(), 1);
    EXPECT_EQ(w->TxtGrandTotal->text(), "0.00");
    EXPECT_EQ(cell(1, kDescription), "Start Your Estimate") << "the pages stay as they were";
}

TEST_F(FrmEstimatingForm1Test, TheHiddenListsHoldTheStatusesAndCategories) {
    CN.Execute("INSERT INTO tbl_IC_Category (PK, CategoryName) VALUES (900, 'Voiles')");
    CN.Execute("INSERT INTO tbl_IC_Status (PK, StatusName) VALUES (901, 'Measured')");
    open(QString());
    struct Case {
        ui::DataCombo* combo;
        const char* table;
        const char* field;
        const char* key;
        const char* name;
    };
    // Both hidden combos are bound to the PK and list the name field. Their item count must equal
    // the table's row count, and setting a bound key must show the row's name.
    for (const Case& c : {Case{w->DataCombo1, "tbl_IC_Status", "StatusName", "901", "Measured"},
                          Case{w->DataCombo2, "tbl_IC_Category", "CategoryName", "900", "Voiles"}}) {
        SCOPED_TRACE(c.table);
        EXPECT_FALSE(c.combo->isVisibleTo(w.get()));
        EXPECT_EQ(c.combo->ListField(), c.field);
        EXPECT_EQ(c.combo->BoundColumn(), "PK");
        EXPECT_EQ(c.combo->ListCount(),
                  column(QStringLiteral("SELECT COUNT(*) FROM %1").arg(c.table)).value(0).toInt());
        EXPECT_EQ(c.combo->SelectedRow(), -1) << "bound, nothing chosen";
        c.combo->SetBoundText(c.key);
        EXPECT_EQ(c.combo->Text(), c.name);
    }
}

// F1 is the item "&Help" of a menu "&Help" the window keeps hidden: the key still opens the
// support page.
TEST_F(FrmEstimatingForm1Test, TheHiddenHelpMenuOpensTheSupportPageOnF1) {
    // The support page's address is built from the Web Host value written to the INI file before
    // the window opens.
    WriteINI(QStringLiteral("Web"), QStringLiteral("Host"), QStringLiteral("vendor.test"),
             QStringLiteral("veltora.ini"));
    open(QString());
    EXPECT_EQ(w->mnuHelp->title(), "&Help");
    EXPECT_FALSE(w->mnuHelp->menuAction()->isVisible());
    ASSERT_EQ(w->mnuHelp->actions().size(), 1);
    EXPECT_EQ(w->mnuHelp->actions()[0], w->mnuHelpItem);
    EXPECT_EQ(w->mnuHelpItem->text(), "&Help");
    EXPECT_EQ(w->mnuHelpItem->shortcut(), QKeySequence(Qt::Key_F1));
    // The F1 shortcut only fires in the active window, so the window is shown and activated first.
    w->show();
    w->activateWindow();
    QApplication::processEvents();
    QTest::keyClick(w->MSHFlexGrid1, Qt::Key_F1);
    // The shell fake records each address it was asked to open.
    EXPECT_EQ(shellFake->urls, QStringList{QStringLiteral("http://vendor.test/support/")});
    w->hide();
}

TEST_F(FrmEstimatingForm1Test, APostedJobOpensItsPagesReadOnly) {
    CN.Execute("INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, SellingPrice) VALUES "
               "(1, 'Acme', 'Velvet V12', '120.00')");
    const QString text = pageLine({{3, "a"}});
    // ViewOnly is used to open a posted job's pages.
    open(text, OpenMode::ViewOnly);
    // The product picker writes nothing into the pages either.
    EXPECT_FALSE(w->nsdProduct->isEnabled());
    go(1, kDescription);
    // The picker is disabled. A row is only chosen if the drop-down still lists one, and either
    // way neither the cell nor the text may change.
    if (w->nsdProduct->DropDown() == 1)
        w->nsdProduct->ChooseRow(0);
    settleWrites();
    EXPECT_EQ(cell(1, kDescription), "a");
    EXPECT_EQ(pages.toPlainText(), text);
    EXPECT_FALSE(w->MSHFlexGrid1->isEnabled());
    EXPECT_FALSE(w->TxtVatRate->isEnabled());
    EXPECT_FALSE(w->TxtDefaultProfitRate->isEnabled());
    EXPECT_FALSE(w->mnuOptions->isEnabled());
    EXPECT_FALSE(w->cmdSaveAndClose->isEnabled());
    // The toolbar is hidden and the print buttons are shown, the reverse of Edit mode in the first
    // test.
    EXPECT_FALSE(w->tbToolBar->isVisibleTo(w.get()));
    EXPECT_TRUE(w->CmdPrintEP->isVisibleTo(w.get()));
    EXPECT_TRUE(w->CmdPrintEPR->isVisibleTo(w.get()));
}

TEST_F(FrmEstimatingForm1Test, TheLetterNeedsACustomerAndFillsTheTemplate) {
    open(pageLine({{3, "a"}}));
    w->CusID->clear();
    // With no customer number, the letter is refused and the grid stays in view.
    prompts().answerMsg(vb::vbOK);
    w->cmdShowLetter->click();
    EXPECT_EQ(lastPrompt(), "No customer details found Plaese enter them and try this option again");
    EXPECT_EQ(w->Views->currentWidget(), w->MSHFlexGrid1);

    QFile file(path("DefaultEstimate.RTF"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A template with every tag the letter fills, written to the path the window reads.
    file.write("{\\rtf1\\ansi Dear #FullName# (#AccountNumber#), #Address#; #Address2#; #PostCode1#. "
               "#MyCompanyName#}");
    file.close();
    // The braces in the company name must come through in the letter's text.
    BusinessInfo.CompanyName = "Drapes {Ltd}";
    w->CusID->setText("C00007");
    EXPECT_FALSE(w->cmdPrintLetter->isEnabled());
    w->cmdShowLetter->click();
    EXPECT_EQ(w->Views->currentWidget(), w->RichTextBox1);
    EXPECT_EQ(w->cmdShowLetter->text(), "Show Est Data");
    EXPECT_TRUE(w->cmdPrintLetter->isEnabled());
    // As the expected text shows, #Address# gets the first comma part, #Address2# the third and
    // #PostCode1# nothing.
    EXPECT_EQ(w->RichTextBox1->Text(), "Dear Ann Smith (C00007), 1 High St; AB1 2CD; . Drapes {Ltd}");
    // A second click goes back to the grid, resets the caption and disables printing.
    w->cmdShowLetter->click();
    EXPECT_EQ(w->Views->currentWidget(), w->MSHFlexGrid1);
    EXPECT_EQ(w->cmdShowLetter->text(), "Show Est Letter");
    EXPECT_FALSE(w->cmdPrintLetter->isEnabled());
}

// Another copy of the program holding the write lock: the page number is not replaced by
// "ET-00000"; the user is told, and the next try takes the number.
TEST_F(FrmEstimatingForm1Test, NoPageNumberIsTakenWhileTheDatabaseIsBusy) {
    setNextJobNumber(57);
    open(pageLine({{3, "a"}}));
    const QString before = w->txtEntry[0]->text();
    {
        // The lock is held only inside this block, so the second click runs with the database
        // free.
        const test::HeldWriteLock lock(DbPath);
        prompts().answerMsg(vb::vbOK);
        w->cmdNewNumber_Click();
    }
    EXPECT_EQ(prompts().messages(), QStringList{msg::kDatabaseBusy});
    // The number is left as it was rather than replaced.
    EXPECT_EQ(w->txtEntry[0]->text(), before);
    w->cmdNewNumber_Click();
    // "ET-" plus five digits of the next job number 57.
    EXPECT_EQ(w->txtEntry[0]->text(), "ET-00057");
}

TEST_F(FrmEstimatingForm1Test, TheHiddenButtonsNumberTheEstimateAndChangeTheCustomer) {
    setNextJobNumber(57);
    open(pageLine({{3, "a"}}));
    w->cmdNewNumber_Click();
    EXPECT_EQ(w->txtEntry[0]->text(), "ET-00057");

    // The question defaults to No. With No the customer stays.
    prompts().answerMsg(vb::vbNo);
    w->cmdReset_Click();
    EXPECT_EQ(prompts().shown().back().title, "Delete Item...");
    EXPECT_EQ(prompts().shown().back().prompt,
              "Deleting Customers Details  Are You Sure? \r\n"
              "Putting in a new Customers Details could change a Jobs Estimate for this customer.");
    EXPECT_EQ(prompts().shown().back().style, vb::vbYesNo | vb::vbDefaultButton2);
    EXPECT_EQ(w->CusID->text(), "C00007");
    prompts().answerMsg(vb::vbYes);
    w->cmdReset_Click();
    // Yes clears the customer number, name and address, and shows the customer picker.
    EXPECT_EQ(w->CusID->text(), "");
    EXPECT_EQ(w->txtEntry[1]->text(), "");
    EXPECT_EQ(w->txtCusAdd->text(), "");
    EXPECT_TRUE(w->nsdCustomer->isVisibleTo(w.get()));

    addCustomer(9, "Zoe Brown");
    CN.Execute("UPDATE tbl_AR_Customer SET HouseNo = '4', Address1 = 'Elm Road', Address3 = 'Leeds', "
               "PostCode = 'ZZ1 1ZZ' WHERE PK = 9");
    ASSERT_EQ(w->nsdCustomer->DropDown(), 1);
    w->nsdCustomer->ChooseRow(0);
    EXPECT_EQ(w->txtEntry[1]->text(), "Zoe Brown");
    EXPECT_EQ(w->CusID->text(), "C00009");
    // The house number and first address line are joined by a space, and the parts by commas. The
    // empty Address2 is left out.
    EXPECT_EQ(w->txtCusAdd->text(), "4 Elm Road,Leeds,ZZ1 1ZZ") << "empty parts are left out";
    EXPECT_EQ(w->Text4->text(), "ZZ1 1ZZ");
    EXPECT_FALSE(w->nsdCustomer->isVisibleTo(w.get()));
}

TEST_F(FrmEstimatingForm1Test, TheShippedTemplateHasNoTagLeftOnceFilled) {
    // The template shipped with the program replaces any earlier test file.
    QFile::remove(path("DefaultEstimate.RTF"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELTORA_RESOURCES_DIR "/DefaultEstimate.RTF"),
                            path("DefaultEstimate.RTF")));
    CN.Execute("UPDATE TBL_BUSINESS_INFO SET CompanyName = 'Drapes Ltd'");
    // AfterLogIn reads the company details again, so the letter sees the updated name.
    main->AfterLogIn(); // the company details are read again
    open(pageLine({{3, "a"}}));
    w->cmdShowLetter->click();
    const QString letter = w->RichTextBox1->Text();
    EXPECT_TRUE(letter.contains("Dear Ann Smith,"));
    EXPECT_TRUE(letter.contains("Drapes Ltd"));
    // The letter must keep no '#', so every tag in the shipped template is filled.
    EXPECT_FALSE(letter.contains('#')) << letter.toStdString();
}

TEST_F(FrmEstimatingForm1Test, TheJobEditorOpensThePagesOnlyWithANameAndPages) {
    FrmCurtainsAE job;
    ASSERT_TRUE(job.Form_Load());
    job.Form_Activate();
    prompts().clear();
    // Both buttons are hidden, yet their handlers still run when called.
    EXPECT_FALSE(job.Command18->isVisibleTo(&job));
    EXPECT_FALSE(job.Command15->isVisibleTo(&job));

    prompts().answerMsg(vb::vbOK);
    // The pages need a customer name, then existing pages, before they open.
    job.Command18_Click();
    EXPECT_EQ(lastPrompt(), "Please enter in customers details to continue.");
    job.Details->txtEntry[1]->setText("Ann Smith");
    prompts().answerMsg(vb::vbOK);
    job.Command18_Click();
    EXPECT_EQ(lastPrompt(), "Please Compile Estimating Pages first then continue.");

    job.txtCusAdd->setText("1 High St,Town");
    job.Details->CusID->setText("C00007");
    job.TxtListEstPages->setPlainText(pageLine({{2, "1"}, {3, "Track"}}));
    ui::PushModalHandler([&](QDialog& d) {
        auto& pagesWindow = dynamic_cast<FrmEstimatingForm1&>(d);
        // The pages window's number is the job's number plus "-Est/P", and Text3 is the second
        // comma part of the job's address.
        EXPECT_EQ(pagesWindow.txtEntry[0]->text(), job.Details->txtEntry[0]->text() + "-Est/P");
        EXPECT_EQ(pagesWindow.txtEntry[1]->text(), "Ann Smith");
        EXPECT_EQ(pagesWindow.CusID->text(), "C00007");
        EXPECT_EQ(pagesWindow.Text3->text(), "Town");
        EXPECT_EQ(pagesWindow.MSHFlexGrid1->TextMatrix(1, kDescription), "Track");
        pagesWindow.MSHFlexGrid1->SetTextMatrix(1, kDescription, "Track and hooks");
        pagesWindow.cmdSaveAndClose_Click();
        return pagesWindow.result();
    });
    job.Command18_Click();
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
    // Saving in the pages window hands the edited line back into the job editor's box.
    EXPECT_TRUE(job.TxtListEstPages->toPlainText().startsWith("|1|Track and hooks|"));
}

TEST_F(FrmEstimatingForm1Test, CompilingThePagesStartsThemAgainFromTheProductLines) {
    FrmCurtainsAE job;
    ASSERT_TRUE(job.Form_Load());
    job.Form_Activate();
    prompts().clear();
    job.TxtListEstPages->setPlainText(pageLine({{3, "Old page"}}));
    prompts().answerMsg(vb::vbNo);
    // Compiling asks first whether to drop the current pages. No keeps them.
    job.Command15_Click();
    EXPECT_EQ(prompts().shown().back().title, "Delete Item...");
    EXPECT_TRUE(job.TxtListEstPages->toPlainText().contains("Old page"));

    // One product line, from which the compiled pages are built.
    job.AppendProductText({"Track", "2", "120.00", "240.00", ""});
    job.Details->txtEntry[1]->setText("Ann Smith");
    // Yes answers the delete question and OK dismisses the "compiled" message.
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    ui::PushModalHandler([](QDialog& d) {
        // The compiled pages hold one line for the one product, in place of the old page.
        auto& pagesWindow = dynamic_cast<FrmEstimatingForm1&>(d);
        EXPECT_EQ(pagesWindow.MSHFlexGrid1->Rows(), 2);
        EXPECT_EQ(pagesWindow.MSHFlexGrid1->TextMatrix(1, kDescription), "Track");
        pagesWindow.cmdExit_Click();
        return pagesWindow.result();
    });
    job.Command15_Click();
    EXPECT_EQ(lastPrompt(), "Estimating Pages have been compiled. Please enter page breakes where needed.");
    EXPECT_FALSE(job.TxtListEstPages->toPlainText().contains("Old page"));
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
}

// Another copy saves the job's Title; this copy edits "Pole" on the estimating pages. The pages are
// the job's: Esc asks before the edit is lost, and Save and Close meets the other copy's change as
// the job's fields do. Nothing is written as they change.
TEST_F(FrmEstimatingForm1Test, AnEstimatingPageEditIsStoredOrAskedAboutNeverLost) {
    struct Case {
        // `save` chooses Save over Esc. `answer` is the reply to the question that follows, `open`
        // whether the editor stays open and `stored` whether the edit reaches Memo3.
        const char* name;
        bool save; // else Esc
        int answer;
        bool open;
        bool stored; // the edit
    };
    const Case cases[] = {{"Esc, No", false, vb::vbNo, false, false},
                          {"Esc, Cancel", false, vb::vbCancel, true, false},
                          {"Save, keep both", true, vb::vbYes, false, true},
                          {"Save, go back", true, vb::vbCancel, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CN.Execute("DELETE FROM tbl_AR_Curtains");
        auto e = openPagedJob();
        e->show();
        QApplication::setActiveWindow(e.get());
        QApplication::processEvents();
        // The other copy's change comes after this editor loaded the job, so the stored record
        // differs from what it holds.
        test::OtherCopySaves("UPDATE tbl_AR_Curtains SET Title = 'Ms' WHERE PK = 7");
        editFirstLine(*e, "Pole EDITED IN B");
        // Closing the pages window only hands the text to the job editor. Nothing is stored until
        // the job is saved.
        EXPECT_FALSE(storedPages().contains("EDITED")) << "written before the job's save";
        prompts().clear();
        prompts().answerMsg(c.answer);
        if (c.save) {
            QTest::mouseClick(e->Totals->cmdSave, Qt::LeftButton);
            // The save names the field the other copy changed, with its old and new values.
            test::ExpectRecordChangedQuestion(prompts(), "Title", "Mr", "Ms");
        } else {
            QTest::keyClick(e.get(), Qt::Key_Escape);
            EXPECT_EQ(prompts().messages(),
                      QStringList{"Information has changed. Do you want to save this estimate?"});
        }
        EXPECT_EQ(e->isVisible(), c.open);
        EXPECT_EQ(storedPages().contains("|Pole EDITED IN B|"), c.stored);
        // In every case the other copy's Title stays stored.
        EXPECT_EQ(job(7, "Title"), "Ms");
        if (c.open) {
            // Where the editor stays open, the edit is still in the job's box and can be saved
            // later.
            EXPECT_TRUE(e->TxtListEstPages->toPlainText().contains("|Pole EDITED IN B|"));
        }
        e->hide();
    }
}

// The other copy edits the pages while this copy changes the Title: the question names the
// estimating pages by their caption, line by line as their grid shows them, and keeping both
// stores this Title beside the other copy's pages.
TEST_F(FrmEstimatingForm1Test, PagesAnotherCopyChangedAreNamedAndKeptOnKeepBoth) {
    auto e = openPagedJob();
    e->Details->TxtTitle->setText("Dr");
    // The other copy's pages differ only in the first line's description and are stored with CRLF
    // like Memo3.
    const QString theirs = QString(poleAndTrack()).replace("|Pole|", "|Pole in brass|").replace('\n', "\r\n");
    test::OtherCopySaves("UPDATE tbl_AR_Curtains SET Memo3 = ? WHERE PK = 7", {theirs});
    prompts().clear();
    prompts().answerMsg(vb::vbYes);
    e->cmdSave_Click();
    ASSERT_EQ(prompts().shown().size(), 1u) << prompts().messages().join("\n").toStdString();
    // The question lists the pages line by line as the grid shows them (quantity, description,
    // price), both as they were and as they now are.
    EXPECT_TRUE(prompts().shown()[0].prompt.contains("\r\nEstimating Pages was:\r\n    1  Pole  1.00\r\n"
                                                     "    1  Track  2.00\r\n  now:\r\n    1  Pole in brass  "
                                                     "1.00\r\n    1  Track  2.00\r\n"))
        << prompts().shown()[0].prompt.toStdString();
    EXPECT_EQ(e->result(), QDialog::Accepted);
    EXPECT_EQ(job(7, "Title"), "Dr");
    // Keeping both stores this copy's Title beside the other copy's pages.
    EXPECT_EQ(storedPages(), theirs);
}

// A save of an estimating-page edit that the file refuses says so, keeps the editor open with the
// edit, and the next save stores it.
TEST_F(FrmEstimatingForm1Test, AFailedSaveOfThePagesSaysSoAndTheNextOneStoresThem) {
    for (const test::Refusal refusal : {test::Refusal::Busy, test::Refusal::FullDisk}) {
        SCOPED_TRACE(refusal == test::Refusal::Busy ? "busy" : "full disk");
        CN.Execute("DELETE FROM tbl_AR_Curtains");
        auto e = openPagedJob();
        editFirstLine(*e, "Pole EDITED");
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        // The save runs while the table is refused. The refusal ends before the next save.
        test::WhileRefusing(refusal, QStringLiteral("tbl_AR_Curtains"), [&] { e->cmdSave_Click(); });
        ASSERT_EQ(prompts().messages().size(), 1);
        if (refusal == test::Refusal::Busy)
            EXPECT_EQ(prompts().messages()[0], msg::kDatabaseBusy);
        else
            EXPECT_TRUE(prompts().messages()[0].startsWith("The disk is full"))
                << prompts().messages()[0].toStdString();
        // The failed save leaves the editor unaccepted and Memo3 without the edit.
        EXPECT_NE(e->result(), QDialog::Accepted);
        EXPECT_FALSE(storedPages().contains("EDITED"));
        prompts().clear();
        // The second save, with nothing refused, stores the edit with no message.
        e->cmdSave_Click();
        EXPECT_EQ(prompts().messages(), QStringList());
        EXPECT_EQ(e->result(), QDialog::Accepted);
        EXPECT_TRUE(storedPages().contains("|Pole EDITED|"));
    }
}

} // namespace
