// The job editor's item and product grids and its totals.
#include "jobs/FrmCurtainsAE.h"
#include "platform/ui/FlexGrid.h"
#include "tests/jobs/JobTest.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

class FrmCurtainsAEItemsTest : public test::JobTest {
protected:
    void SetUp() override {
        JobTest::SetUp();
        start();
        setNextJobNumber(41);
        e = std::make_unique<FrmCurtainsAE>();
        ASSERT_TRUE(e->Form_Load());
    }
    std::unique_ptr<FrmCurtainsAE> e;
};

TEST_F(FrmCurtainsAEItemsTest, TheGrandTotalAddsVatRoundedToPenceAndTakesOffWhatWasPaid) {
    struct Case {
        const char* items;
        const char* products;
        const char* rate;
        const char* paid;
        const char* vat;
        const char* grand;
        const char* balance;
    };
    for (const Case& c : {Case{"1,500.00", "100.00", "20", "1,200.00", "320.00", "1,920.00", "720.00"},
                          Case{"1,500.00", "100.00", "", "0.00", "0.00", "1,600.00", "1,600.00"},
                          Case{"100.00", "0.00", "17.5abc", "0", "17.50", "117.50", "117.50"},
                          Case{"10.05", "0.00", "17.5", "0.00", "1.76", "11.81", "11.81"}}) {
        SCOPED_TRACE(c.items + std::string("/") + c.rate);
        e->TxtTotal2->setText(c.items);
        e->TxtSubTotal->setText(c.products);
        e->TxtFixedVatRate->setText(c.rate);
        e->TxtPaidToDate->setText(c.paid);
        for (int twice = 0; twice < 2; ++twice) {
            e->CalGrandTotals();
            EXPECT_EQ(e->TxtVatAmount->text(), c.vat);
            EXPECT_EQ(e->TxtGrandTotal->text(), c.grand);
            EXPECT_EQ(e->TxtBalanceOS->text(), c.balance);
        }
    }
}

TEST_F(FrmCurtainsAEItemsTest, TheTextsFillTheGridsAndTheTotalsAndRebuildAsRead) {
    e->TxtFixedVatRate->setText("20");
    e->TxtList2->setPlainText("800.00|Lounge|r~|CurtainWizard|C1|\n700.00|Bed|s~|CurtainWizard|C2|\n");
    e->LoadTxtList2();
    ASSERT_EQ(e->MSFlexGrid2->Rows(), 3);
    EXPECT_EQ(e->MSFlexGrid2->TextMatrix(2, 0), "2");
    EXPECT_EQ(e->MSFlexGrid2->TextMatrix(2, 2), "Bed");
    EXPECT_EQ(e->TxtTotal2->text(), "1,500.00");
    // The five-field text of an earlier release now has an empty sixth field.
    EXPECT_EQ(e->TxtList2->toPlainText(),
              "800.00|Lounge|r~|CurtainWizard|C1||\n700.00|Bed|s~|CurtainWizard|C2||\n");

    e->TxtList->setPlainText("Track|1|10.00|10.00|Acme|\nHooks|5|0.50|2.50||\nPole|1|1,000.00|1,000.00||");
    e->LoadSingles();
    EXPECT_EQ(e->MSFlexGrid1->Rows(), 4);
    EXPECT_EQ(e->TxtSubTotal->text(), "1,012.50");
    EXPECT_EQ(e->TxtGrandTotal->text(), "3,015.00");

    e->RebuildTxtList();
    EXPECT_EQ(e->TxtList->toPlainText(),
              "Track|1|10.00|10.00|Acme|\nHooks|5|0.50|2.50||\nPole|1|1,000.00|1,000.00||\n");
    e->RebuildTxtList2();
    EXPECT_EQ(e->TxtList2->toPlainText(),
              "800.00|Lounge|r~|CurtainWizard|C1||\n700.00|Bed|s~|CurtainWizard|C2||\n");
}

TEST_F(FrmCurtainsAEItemsTest, ANewJobTakesTheNextNumber) {
    EXPECT_EQ(e->PK, 41);
    EXPECT_EQ(e->txtEntry[0]->text(), "OR-00041");
    FrmCurtainsAE next;
    ASSERT_TRUE(next.Form_Load());
    EXPECT_EQ(next.txtEntry[0]->text(), "OR-00042");
}

} // namespace
