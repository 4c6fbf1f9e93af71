// The job editor's printouts from its buttons: the checks, the printed flag and what it
// locks, the progress bar, errors while drawing, and a real invoice on the PDF printer.
#include "jobs/FrmCurtainsAE.h"
#include "platform/ui/FlexGrid.h"
#include "tests/support/JobTest.h"
#include "tests/support/ReportTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class FrmCurtainsAEPrintTest : public test::JobTest {
protected:
    void SetUp() override {
        JobTest::SetUp();
        start();
        ASSERT_NO_FATAL_FAILURE(test::PrintTest::SetUpPrinting());
        reports.Install();
        setNextJobNumber(42);
        prompts().clear(); // the log-in's
    }
    void TearDown() override {
        editors.clear();
        reports.Remove();
        test::PrintTest::TearDownPrinting();
        JobTest::TearDown();
    }

    // A new job for Ann Lee with two items and a product line, compiled, its total 120.00
    // with 20.00 VAT.
    FrmCurtainsAE& editor(const QString& type = "INVOICE", const QString& grandTotal = "120.00") {
        auto e = std::make_unique<FrmCurtainsAE>();
        EXPECT_TRUE(e->Form_Load());
        BusinessInfo = {};
        BusinessInfo.CompanyName = "Drapes Ltd";
        BusinessInfo.VatTaxRate = "20";
        BusinessInfo.Ext1 = "VAT";
        e->txtEntry[1]->setText("Ann Lee");
        e->HouseNo->setText("2");
        e->Address1->setText("Elm Road");
        e->TxtList2->setPlainText(
            "60.00|Lounge curtains|r~|CurtainWizard|C1||\n30.00|Bed blind|s~|BlindsWizard|B1||\n");
        e->TxtList->setPlainText("Rail|2|5.00|10.00|Acme|\n");
        e->CompileSummary();
        e->Combo2->setEditText(type);
        e->TxtFixedVatRate->setText("20");
        // The lines count in the job's money once read; an unpriced job leaves them unread.
        if (grandTotal != "0.00") {
            e->LoadTxtList2();
            e->LoadSingles();
        }
        e->TxtGrandTotal->setText(grandTotal);
        e->TxtVatAmount->setText("20.00");
        e->TxtPaidToDate->setText("20.00");
        e->TxtBalanceOS->setText("100.00");
        editors.push_back(std::move(e));
        return *editors.back();
    }
    test::FakePreviewHost& preview() { return reports.preview(); }

    test::ReportRecorder reports;
    std::vector<std::unique_ptr<FrmCurtainsAE>> editors;
};

TEST_F(FrmCurtainsAEPrintTest, ADocumentNeedsADateAndAType) {
    struct Case {
        const char* date;
        const char* type;
        const char* message;
    };
    for (const Case& c : {Case{"", "INVOICE", "Select a Date"},
                          Case{"05-Mar-2024", "SELECT", "Select a document type to print"}}) {
        SCOPED_TRACE(c.message);
        FrmCurtainsAE& e = editor(c.type);
        e.txtDate->setText(c.date);
        prompts().answerMsg(vb::vbOK);
        e.Command25_Click();
        EXPECT_EQ(lastPrompt(), c.message);
        EXPECT_EQ(prompts().shown().back().style & vb::vbInformation, vb::vbInformation);
        EXPECT_TRUE(reports.docs().empty()) << "nothing drawn";
        EXPECT_EQ(e.Text1->text(), "N");
        EXPECT_TRUE(e.cmdCancel->isEnabled());
    }
}

// Only the first document after the editor opens decides whether its cancel is locked.
TEST_F(FrmCurtainsAEPrintTest, TheFirstPricedDocumentLocksCancelAndLaterOnesDoNot) {
    struct Case {
        const char* type;
        const char* total;
        bool cancelAfter;
    };
    for (const Case& c :
         {Case{"INVOICE", "120.00", false}, Case{"QUOTE", "0.00", true}, Case{"OPEN", "120.00", true}}) {
        SCOPED_TRACE(c.type + std::string(" ") + c.total);
        FrmCurtainsAE& e = editor(c.type, c.total);
        EXPECT_EQ(e.Text1->text(), "N");
        preview().answers = {false};
        e.Command25_Click();
        EXPECT_EQ(e.Text1->text(), "Y");
        EXPECT_EQ(e.cmdCancel->isEnabled(), c.cancelAfter);
        EXPECT_FALSE(e.picPrinting->isVisible());

        e.Combo2->setEditText("INVOICE");
        e.TxtGrandTotal->setText("500.00");
        preview().answers = {false};
        e.Command25_Click();
        EXPECT_EQ(e.cmdCancel->isEnabled(), c.cancelAfter);
        EXPECT_EQ(e.Text1->text(), "Y");
    }
}

TEST_F(FrmCurtainsAEPrintTest, ACancelledSetUpDrawsNothing) {
    reports.setup().cancel = true;
    FrmCurtainsAE& document = editor();
    document.Command25_Click();
    EXPECT_EQ(document.Text1->text(), "Y") << "set before the set-up opens";
    EXPECT_FALSE(document.cmdCancel->isEnabled());

    FrmCurtainsAE& summary = editor();
    summary.CmdPrint_Click();
    summary.CmdPrintSummaryLandscape_Click();
    EXPECT_EQ(summary.Text1->text(), "N");
    EXPECT_TRUE(summary.cmdCancel->isEnabled());
    EXPECT_TRUE(reports.docs().empty());
    EXPECT_EQ(reports.setup().shown, 3);
}

TEST_F(FrmCurtainsAEPrintTest, ThePortraitSummaryMarksTheJobPrintedWhateverItsTotal) {
    FrmCurtainsAE& e = editor("OPEN", "0.00");
    preview().answers = {false};
    e.CmdPrint_Click();
    ASSERT_EQ(reports.docs().size(), 1u);
    const print::Page& page = reports.docs()[0].record->pages.at(0);
    EXPECT_LT(page.size.width(), page.size.height());
    EXPECT_EQ(e.Text1->text(), "Y");
    EXPECT_FALSE(e.cmdCancel->isEnabled());
}

TEST_F(FrmCurtainsAEPrintTest, TheLandscapeSummariesShowTheirProgressRowByRow) {
    for (QPushButton* FrmCurtainsAE::*button :
         {&FrmCurtainsAE::CmdPrintSummaryLandscape, &FrmCurtainsAE::CmdPrintSummaryWithoutPrices}) {
        FrmCurtainsAE& e = editor();
        e.show();
        int shownAt = -1;
        preview().answers = {false};
        preview().whileShown = [&](clsMultiPgPreview&, int) { shownAt = e.ProgressBar1->value(); };
        (e.*button)->click();
        const print::Page& page = reports.docs().back().record->pages.at(0);
        EXPECT_GT(page.size.width(), page.size.height());
        EXPECT_EQ(e.ProgressBar1->maximum(), 4);
        EXPECT_EQ(shownAt, 3) << "the last row's number";
        EXPECT_FALSE(e.ProgressBar1->isVisible()) << "hidden before the preview";
        EXPECT_EQ(e.Text1->text(), "N");
        e.hide();
    }
}

// A page that cannot be kept ends the report; the user is told and the editor goes on.
TEST_F(FrmCurtainsAEPrintTest, AFailureWhileDrawingIsReportedAndEndsTheReport) {
    class FailingSink final : public print::PageSink {
    public:
        void AddPage(const print::Page&) override { throw rt::ErrorInfo{-1, "Disk full", "PageImageSink"}; }
    };
    reports::SetPageSinkFactory([](bool, const QString&) { return std::make_unique<FailingSink>(); });
    FrmCurtainsAE& e = editor();
    for (QPushButton* button : {e.Command25, e.CmdPrintSummaryLandscape, e.CmdPrint}) {
        SCOPED_TRACE(button->objectName().toStdString());
        prompts().answerMsg(vb::vbOK);
        button->click();
        EXPECT_EQ(prompts().shown().back().title, "Application Error");
        EXPECT_TRUE(prompts().shown().back().prompt.contains("Disk full"));
        EXPECT_EQ(ReportPreview, nullptr);
    }
    QFile errors(path("Error.log"));
    ASSERT_TRUE(errors.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(errors.readAll()).count("Disk full"), 3);
}

TEST_F(FrmCurtainsAEPrintTest, AnInvoicePrintsToPdfWithItsDetailsInOrder) {
    seedResources();
    reports.useRealSinks();
    FrmCurtainsAE& e = editor();
    e.txtEntry[0]->setText("OR-00042");
    preview().answers = {true};
    const QString file = QDir(home()).filePath("invoice.pdf");
    prompts().answerFile(file);
    e.Command25_Click();
    ASSERT_EQ(reports.docs().size(), 2u);
    ASSERT_EQ(prompts().shown().size(), 1u);
    // The folder the file box opens in is the printer's choice.
    EXPECT_EQ(prompts().savedFileNames(), QStringList{"INVOICE OR-00042.pdf"});
    EXPECT_EQ(reports.docs()[0].record->pages.at(0).all<print::ImageOp>().size(), 1u) << "veru.bmp";

    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", file, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    // The layout's runs of blanks are the columns, not the text.
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    qsizetype at = 0;
    for (const char* expected :
         {"Drapes Ltd", "INVOICE", "Ann Lee", "DOCUMENT NO:", "OR-00042", "2 Elm Road", "Lounge curtains",
          "60.00", "Bed blind", "30.00", "[Acme] - Rail", "10.00", "Total: =     120.00",
          "Paid To date: =     20.00", "Total Vat/Tax: @ 20 % is 20.00", "Balance: =     100.00", "Pg. 1"}) {
        const qsizetype found = text.indexOf(QString::fromLatin1(expected).simplified(), at);
        EXPECT_GE(found, 0) << expected << " in order in\n" << text.toStdString();
        if (found >= 0)
            at = found;
    }
}

} // namespace
