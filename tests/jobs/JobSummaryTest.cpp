// The job editor's summary grid and the estimating-page lines of its wizard items.
#include "jobs/model/JobSummary.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobInvoiceView.h"
#include "jobs/JobItemsView.h"
#include "jobs/JobTotalsView.h"
#include "jobs/model/JobLines.h"
#include "platform/ui/FlexGrid.h"
#include "tests/support/JobTest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

// Collects one grid row's cells from column 0 to Cols()-1, so a whole row can be checked against a
// single list.
QStringList gridRow(const ui::FlexGrid& grid, int row) {
    QStringList cells;
    for (int c = 0; c < grid.Cols(); ++c)
        cells << grid.TextMatrix(row, c);
    return cells;
}

// Each test gets its own editor `e`, holding the new job that startWithNewJob(41) opened.
class JobSummaryTest : public test::JobTest {
protected:
    void SetUp() override {
        JobTest::SetUp();
        e = startWithNewJob(41);
    }
    std::unique_ptr<FrmCurtainsAE> e;
};

// Wizard items fill rows 1 and 2 and products fill rows 3 and 4, all numbered in one run. A
// product's description reads "[supplier] - name", and its item column reads "Product n". The loop
// compiles twice and still finds five rows, so each compile rebuilds the grid rather than adding
// to it.
TEST_F(JobSummaryTest, TheCompileListsWizardItemsThenProductLinesAndStartsAfreshEachTime) {
    e->Totals->TxtFixedVatRate->setText("20");
    setItems(*e, "800.00|Lounge|r~|CurtainWizard|C1||\n700.00|Bed|s~|CurtainWizard|C2||\n");
    setProducts(*e, "*Rail|2|5.00|10.00|Acme|\nHooks|1|3.00|3.00||\n");
    EXPECT_FALSE(e->Invoice->CmdPrintSummaryLandscape->isEnabled());
    EXPECT_FALSE(e->Invoice->CmdPrint->isEnabled());
    for (int twice = 0; twice < 2; ++twice) {
        e->Invoice->Check7[1]->setChecked(false); // ticked again by every compile
        e->Invoice->CompileSummary();
        ASSERT_EQ(e->Invoice->MSFlexGrid3->Rows(), 5);
        EXPECT_EQ(gridRow(*e->Invoice->MSFlexGrid3, 0),
                  (QStringList{"Line No", "Description", "Item/Line No", "Qty", "Sub Total"}));
        EXPECT_EQ(gridRow(*e->Invoice->MSFlexGrid3, 1), (QStringList{"1", "Lounge", "C1", "1", "800.00"}));
        EXPECT_EQ(gridRow(*e->Invoice->MSFlexGrid3, 2), (QStringList{"2", "Bed", "C2", "1", "700.00"}));
        EXPECT_EQ(gridRow(*e->Invoice->MSFlexGrid3, 3),
                  (QStringList{"3", "[Acme] - *Rail", "Product 1", "2", "10.00"}));
        EXPECT_EQ(gridRow(*e->Invoice->MSFlexGrid3, 4),
                  (QStringList{"4", "[] - Hooks", "Product 2", "1", "3.00"}));
    }
    // The total is 800 + 700 + 10 + 3 = 1,513, plus the 20% fixed VAT rate set above: 1,513 × 1.2
    // = 1,815.60.
    EXPECT_EQ(e->Invoice->Text14->text(), "1,815.60");
    // The print buttons stay disabled until a compile has filled the grid.
    EXPECT_TRUE(e->Invoice->CmdPrintSummaryLandscape->isEnabled());
    EXPECT_TRUE(e->Invoice->CmdPrint->isEnabled());

    setItems(*e, QString());
    setProducts(*e, QString());
    e->Invoice->CompileSummary();
    EXPECT_EQ(e->Invoice->MSFlexGrid3->Rows(), 1) << "empty texts leave the heading row";
}

// NetPrice divides the price by 1 + rate/100. At 20%, 1,200 / 1.2 = 1,000.00, and at 5%, 1,200 /
// 1.05 = 1,142.857, which rounds to 1,142.86. A zero or negative rate leaves the price as it is,
// and text that is not a figure, including an empty string, comes back unchanged.
TEST_F(JobSummaryTest, TheNetPriceTakesTheBusinessRateOff) {
    struct Case {
        const char* price;
        double rate;
        const char* net;
    };
    for (const Case& c :
         {Case{"1,200.00", 20, "1,000.00"}, Case{"1,200.00", 5, "1,142.86"}, Case{"1,200.00", 0, "1,200.00"},
          Case{"1200", -5, "1,200.00"}, Case{"tbc", 20, "tbc"}, Case{"", 20, ""}}) {
        SCOPED_TRACE(c.price + std::string(" @ ") + std::to_string(c.rate));
        EXPECT_EQ(jobsummary::NetPrice(joblines::ReadLineFigure(c.price), c.rate), c.net);
    }
}

// From six items, the third and sixth lines begin with "NP", which starts a new page. The item
// carrying extra text gets "# Start Main Information - " followed by that text, and the
// CurtainWizard item with no extra text gets the NOTE sentence. The 1,200.00 price appears net at
// 20%, as 1,000.00.
TEST_F(JobSummaryTest, EveryThirdEstimatingLineStartsANewPageAndCurtainsCarryTheirNote) {
    QList<jobsummary::GridItem> items;
    for (int i = 1; i <= 6; ++i)
        items.append({joblines::ReadLineFigure("1,200.00"), QStringLiteral("Item %1").arg(i), "BlindsWizard",
                      QStringLiteral("B%1").arg(i), ""});
    items[0].itemNo = "C1";
    items[0].tag = "CurtainWizard";
    items[1].itemNo = "C2";
    items[1].extra = "Lined, 2 pairs";
    const QString text =
        joblines::Write(jobsummary::EstimatingLines(items, 20), jobsummary::kEstimatingFields);
    const QStringList lines = text.split("\r\n");
    // Six lines that each end in CR LF split into seven parts, and the last part is empty.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[6], "") << "every line ends with CR LF";
    EXPECT_EQ(lines[0],
              "|7|C1 Item 1 ******* NOTE: For more information about this estimate please update."
              "|1.00|0.00|Item 1|1,000.00|CurtainWizard|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
              "CurtainWizard|1500|");
    EXPECT_TRUE(lines[1].startsWith("|7|C2 Item 2# Start Main Information - Lined, 2 pairs|"));
    EXPECT_TRUE(lines[3].startsWith("|7|B4 Item 4|1.00|")) << "other items have no note";
    const char* const starts[] = {"|7|", "|7|", "NP|7|", "|7|", "|7|", "NP|7|"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(lines[i].startsWith(starts[i])) << lines[i].toStdString();
        EXPECT_TRUE(lines[i].endsWith("|1500|"));
        // Each line has exactly kEstimatingFields separators, so every field is present even when
        // it is blank.
        EXPECT_EQ(lines[i].count('|'), jobsummary::kEstimatingFields);
    }
}

TEST_F(JobSummaryTest, CompileWizardsInsertsAtTheCursorAndRewritesThePrices) {
    BusinessInfo.SetVatRate("20");
    setItems(*e, "1,200.00|Lounge|r~|CurtainWizard|C1|Lined|\n60|Tie|t~|TieBacksWizard|T1||\n");
    e->TxtListEstPages->setPlainText("first|\nlast|\n");
    QTextCursor at = e->TxtListEstPages->textCursor();
    // "first|" plus its newline is 7 characters, so the cursor sits at the start of "last|", and
    // the compiled lines go in between the two.
    at.setPosition(7);
    e->TxtListEstPages->setTextCursor(at);

    e->CmdCompileWizards_Click();

    const QStringList lines = e->TxtListEstPages->toPlainText().split('\n');
    // The five parts are the first line, the two inserted lines, the last line, and the empty part
    // after the final newline.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "first|");
    EXPECT_TRUE(
        lines[1].startsWith("|7|C1 Lounge# Start Main Information - Lined|1.00|0.00|Lounge|1,000.00|"));
    EXPECT_TRUE(lines[2].startsWith("|7|T1 Tie|1.00|0.00|Tie|50.00|TieBacksWizard|"));
    EXPECT_EQ(lines[3], "last|");
    EXPECT_EQ(e->TxtListEstPages->textCursor().position(), e->TxtListEstPages->toPlainText().indexOf("last|"))
        << "the cursor moves past what went in";
    // The price column is rewritten as plain figures with two decimals and no thousands separator,
    // so "1,200.00" becomes "1200.00" and "60" becomes "60.00".
    EXPECT_EQ(e->Items->MSFlexGrid2->TextMatrix(1, 1), "1200.00");
    EXPECT_EQ(e->Items->MSFlexGrid2->TextMatrix(2, 1), "60.00");
}

} // namespace
