// A job's total is never worked from a figure the job cannot count: a stored line or payment
// that holds no figure, or a VAT rate the save refuses. The editor shows which field holds what,
// every printout and letter it offers refuses as its save does (nothing drawn, no preview), and
// a save that leaves the lines as read keeps the totals as stored.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"
#include "jobs/JobInvoiceView.h"
#include "jobs/JobLetterViews.h"
#include "jobs/JobTotalsView.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/JobTest.h"
#include "tests/support/ReportTest.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString unread(const QString& field, const QString& where, const QString& text) {
    return QStringLiteral("\"%1\" of %2 holds \"%3\", which is not a figure that can be counted. "
                          "Put it right before a total worked from it is saved or printed.")
        .arg(field, where, text);
}

// A print command of the job editor: the button and the page it stands on.
struct PrintCommand {
    const char* name;
    QPushButton* (*button)(FrmCurtainsAE&);
    QWidget* (*page)(FrmCurtainsAE&);
};

QWidget* invoicePage(FrmCurtainsAE& e) {
    return e.Invoice;
}

// Every printout and letter the job editor offers, the hidden portrait summary among them.
const PrintCommand kPrintCommands[] = {
    {"Print Document", [](FrmCurtainsAE& e) { return e.Invoice->Command25; }, invoicePage},
    {"Print Summary  Portrait", [](FrmCurtainsAE& e) { return e.Invoice->CmdPrint; }, invoicePage},
    {"Print Summary With Prices", [](FrmCurtainsAE& e) { return e.Invoice->CmdPrintSummaryLandscape; },
     invoicePage},
    {"Print Summary Without Prices", [](FrmCurtainsAE& e) { return e.Invoice->CmdPrintSummaryWithoutPrices; },
     invoicePage},
    {"Print Estimate Letter", [](FrmCurtainsAE& e) { return e.EstimateLetter->Command13; },
     [](FrmCurtainsAE& e) -> QWidget* { return e.EstimateLetter; }},
    {"Print Terms Letter", [](FrmCurtainsAE& e) { return e.TermsLetter->Command13; },
     [](FrmCurtainsAE& e) -> QWidget* { return e.TermsLetter; }},
};

class JobUnreadFiguresTest : public test::JobTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(JobTest::SetUp());
        start();
        ASSERT_NO_FATAL_FAILURE(test::PrintTest::SetUpPrinting());
        reports.Install();
        setCompanyRate("0");
        prompts().clear();
    }
    void TearDown() override {
        reports.Remove();
        test::PrintTest::TearDownPrinting();
        JobTest::TearDown();
    }

    // The stored job `pk` open in its editor, shown and active.
    static std::unique_ptr<FrmCurtainsAE> open(int pk) {
        auto e = std::make_unique<FrmCurtainsAE>();
        e->State = 1;
        e->PK = pk;
        EXPECT_TRUE(e->Form_Load());
        e->Form_Activate();
        e->show();
        QApplication::setActiveWindow(e.get());
        e->Invoice->Combo2->setEditText(QStringLiteral("INVOICE"));
        QApplication::processEvents();
        return e;
    }
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Each print command pressed on its page: each says `refusal` alone, and nothing is drawn
    // or previewed.
    void expectEveryPrintRefused(FrmCurtainsAE& e, const QString& refusal) {
        for (const PrintCommand& c : kPrintCommands) {
            SCOPED_TRACE(c.name);
            e.SSTab1->setCurrentWidget(c.page(e));
            QApplication::processEvents();
            QPushButton* button = c.button(e);
            ASSERT_TRUE(button->isEnabled());
            const size_t drawn = reports.docs().size();
            prompts().clear();
            prompts().answerMsg(vb::vbOK);
            if (button->isVisible())
                QTest::mouseClick(button, Qt::LeftButton);
            else
                button->click(); // hidden from the user, but a printout all the same
            EXPECT_EQ(prompts().messages(), QStringList{refusal});
            EXPECT_EQ(reports.docs().size(), drawn);
            EXPECT_EQ(ui::TakeUnexpectedModals(), QStringList());
        }
        prompts().clear();
    }
    static void addPayment(int pk, const QString& orderID, const db::Variant& amount) {
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_PaymentAccounts (PK, CustomersID, OrderID, Description, "
                           "Date, AmtPaid) VALUES (?, 'C00001', ?, 'Cash', '2026-03-15 00:00:00', ?)"),
            {pk, orderID, amount});
    }

    test::ReportRecorder reports;
};

// A job of one product line 100.00 at VAT 17.5 with "abc" typed as its rate: the save, every
// printout and both letters refuse the rate by name (the estimate letter would quote 100.00
// where 117.50 is right), and nothing is stored or drawn.
TEST_F(JobUnreadFiguresTest, EveryPrintoutAndLetterRefusesARateAsTheSaveDoes) {
    addJob(70, "Smith", "117.50");
    setJob(70, "Memo1", QStringLiteral("Rail|1|100.00|100.00|Acme|\r\n"));
    setJob(70, "Ext20", QStringLiteral("17.5"));
    auto e = open(70);
    EXPECT_EQ(e->Totals->TxtGrandTotal->text(), "117.50");
    type(e->Totals->TxtFixedVatRate, QStringLiteral("abc"));
    const QString refusal = QStringLiteral("The rate in \"VAT\" must be a number: \"abc\" cannot be used.");
    expectEveryPrintRefused(*e, refusal);
    prompts().answerMsg(vb::vbOK);
    QTest::mouseClick(e->Totals->cmdSave, Qt::LeftButton);
    EXPECT_EQ(prompts().messages(), QStringList{refusal});
    EXPECT_EQ(job(70, "Ext20 || '|' || TotalPrice"), "17.5|117.50");
}

// A stored figure the job cannot count: the totals column shows which field holds what, every
// printout and letter refuses by that field and text, a save that leaves the lines as read keeps
// the stored totals, and one that changes the money is refused the same way.
TEST_F(JobUnreadFiguresTest, AStoredFigureThatIsNoFigureIsNamedAndNeverCountedInSilence) {
    struct Case {
        const char* name;
        const char* items;                  // Memo2
        const char* products;               // Memo1
        std::optional<db::Variant> payment; // the job's one payment's AmtPaid
        QLineEdit* JobTotalsView::*box;     // the total that shows where it stands
        const char* note;
        QString refusal;
    };
    const Case cases[] = {
        {"an item price", "abc|Lounge curtains|r~|CurtainWizard|C1||\r\n", "", std::nullopt,
         &JobTotalsView::TxtTotal2, "item line 1 \"Price\": \"abc\"", unread("Price", "item line 1", "abc")},
        {"a product line's price and sub total", "", "Rail|2|abc|xyz||\r\n", std::nullopt,
         &JobTotalsView::TxtSubTotal, "product line 1 \"Unit Price\": \"abc\"",
         unread("Unit Price", "product line 1", "abc")},
        {"a product line out of range", "", "Rail|2|1e400|1e400||\r\n", std::nullopt,
         &JobTotalsView::TxtGrandTotal, "product line 1 \"Unit Price\": \"1e400\"",
         unread("Unit Price", "product line 1", "1e400")},
        {"a payment of nan", "10.00|Blind|s~|BlindsWizard|B1||\r\n", "", db::Variant(QStringLiteral("nan")),
         &JobTotalsView::TxtPaidToDate, "the payment \"Cash\" of 15/03/2026 \"AmtPaid\": \"nan\"",
         unread("AmtPaid", "the payment \"Cash\" of 15/03/2026", "nan")},
        {"a payment of 1e300", "10.00|Blind|s~|BlindsWizard|B1||\r\n", "",
         db::Variant(1e300) /* kept by its text column as "1.0e+300" */, &JobTotalsView::TxtBalanceOS,
         "the payment \"Cash\" of 15/03/2026 \"AmtPaid\": \"1.0e+300\"",
         unread("AmtPaid", "the payment \"Cash\" of 15/03/2026", "1.0e+300")},
    };
    int pk = 80;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++pk;
        addJob(pk, "Smith", "10.00");
        setJob(pk, "Memo2", QString::fromLatin1(c.items));
        setJob(pk, "Memo1", QString::fromLatin1(c.products));
        setJob(pk, "Payments", QStringLiteral("5.00"));
        setJob(pk, "Balance", QStringLiteral("5.00"));
        const QString orderID = job(pk, "OrderID");
        CN.Execute(QStringLiteral("DELETE FROM tbl_AR_PaymentAccounts"));
        if (c.payment)
            addPayment(pk, orderID, *c.payment);
        const QString totals = QStringLiteral("TotalPrice || '|' || Payments || '|' || Balance");
        const QString lines = QStringLiteral("Memo1 || '|' || Memo2");
        const QString storedLines = job(pk, lines);
        {
            auto e = open(pk);
            EXPECT_EQ(((*e->Totals).*c.box)->text(), QString::fromLatin1(c.note));
            EXPECT_EQ(((*e->Totals).*c.box)->toolTip(), c.refusal);
            expectEveryPrintRefused(*e, c.refusal);

            // Saved with the lines as read: the name changes, no total does.
            e->SSTab1->setCurrentIndex(0);
            type(e->Details->txtEntry[1], QStringLiteral("Smyth"));
            QTest::mouseClick(e->Totals->cmdSave, Qt::LeftButton);
            EXPECT_EQ(prompts().messages(), QStringList());
            EXPECT_FALSE(e->isVisible());
        }
        EXPECT_EQ(job(pk, "Name"), "Smyth");
        EXPECT_EQ(job(pk, totals), "10.00|5.00|5.00");
        EXPECT_EQ(job(pk, lines), storedLines);

        // A changed rate would rework the total from the figure: refused by its field and text.
        auto e = open(pk);
        type(e->Totals->TxtFixedVatRate, QStringLiteral("20"));
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(e->Totals->cmdSave, Qt::LeftButton);
        EXPECT_EQ(prompts().messages(), QStringList{c.refusal});
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(job(pk, totals), "10.00|5.00|5.00");
    }
}

} // namespace
