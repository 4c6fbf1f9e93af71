// The job editor's printouts from its buttons: the checks, the printed flag and what it
// locks, the progress bar, errors while drawing, and a real invoice on the PDF printer.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"
#include "jobs/JobInvoiceView.h"
#include "jobs/JobLetterViews.h"
#include "jobs/JobTotalsView.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/RichTextBox.h"
#include "reports/frmPreview.h"
#include "tests/support/JobTest.h"
#include "tests/support/ReportTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kUser = QStringLiteral("Heather Admin");

// The text of a PDF file, its layout's runs of blanks (the columns) made single.
QString pdfText(const QString& file) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", file, "-"});
    if (!pdftotext.waitForFinished(30000))
        return QStringLiteral("pdftotext did not finish");
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

// The size of a PDF file's first page, in points, as pdfinfo reads it.
QSizeF pdfPageSize(const QString& file) {
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {file});
    if (!pdfinfo.waitForFinished(30000))
        return {};
    const QRegularExpression size(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"));
    const QRegularExpressionMatch m = size.match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

class FrmCurtainsAEPrintTest : public test::JobTest {
protected:
    void SetUp() override {
        JobTest::SetUp();
        start(kUser); // the name given at the name prompt; nobody logs in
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
        BusinessInfo.SetVatRate("20");
        BusinessInfo.Ext1 = "VAT";
        e->Details->txtEntry[1]->setText("Ann Lee");
        e->Details->HouseNo->setText("2");
        e->Details->Address1->setText("Elm Road");
        e->Invoice->Combo2->setEditText(type);
        e->Totals->TxtFixedVatRate->setText("20");
        // The lines count in the job's money once read; an unpriced job leaves them unread.
        if (grandTotal != "0.00") {
            setItems(*e,
                     "60.00|Lounge curtains|r~|CurtainWizard|C1||\n30.00|Bed blind|s~|BlindsWizard|B1||\n");
            setProducts(*e, "Rail|2|5.00|10.00|Acme|\n");
            pay(*e, "20.00");
        }
        e->Invoice->CompileSummary();
        EXPECT_EQ(e->Totals->TxtGrandTotal->text(), grandTotal);
        editors.push_back(std::move(e));
        return *editors.back();
    }
    test::FakePreviewHost& preview() { return reports.preview(); }
    // The one payment on the editor's job, counted as the editor counts its payments.
    void pay(FrmCurtainsAE& e, const QString& amount) {
        CN.Execute(QStringLiteral("DELETE FROM tbl_AR_PaymentAccounts"));
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_PaymentAccounts (PK, CustomersID, OrderID, Description, "
                           "Date, AmtPaid) VALUES (1, 'C00001', ?, 'Cash', '2026-03-15 00:00:00', ?)"),
            {e.Details->txtEntry[0]->text(), amount});
        e.CalPayments();
    }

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
        e.Invoice->txtDate->setText(c.date);
        prompts().answerMsg(vb::vbOK);
        e.Invoice->Command25_Click();
        EXPECT_EQ(lastPrompt(), c.message);
        EXPECT_EQ(prompts().shown().back().style & vb::vbInformation, vb::vbInformation);
        EXPECT_TRUE(reports.docs().empty()) << "nothing drawn";
        EXPECT_EQ(e.Invoice->Text1->text(), "N");
        EXPECT_TRUE(e.cmdCancel->isEnabled());
    }
}

// Only the first document after the editor opens decides whether its cancel is locked, and
// with it Esc: a job whose priced document went out on paper is not left by Esc.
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
        EXPECT_EQ(e.Invoice->Text1->text(), "N");
        preview().answers = {false};
        e.Invoice->Command25_Click();
        EXPECT_EQ(e.Invoice->Text1->text(), "Y");
        EXPECT_EQ(e.cmdCancel->isEnabled(), c.cancelAfter);
        EXPECT_FALSE(e.Invoice->picPrinting->isVisible());

        e.Invoice->Combo2->setEditText("INVOICE");
        setItems(e, "500.00|Pelmet|p~|PelmetWizard|P1||\n");
        preview().answers = {false};
        e.Invoice->Command25_Click();
        EXPECT_EQ(e.cmdCancel->isEnabled(), c.cancelAfter);
        EXPECT_EQ(e.Invoice->Text1->text(), "Y");

        e.show();
        QApplication::processEvents();
        // Esc leaves a new job holding its payment only through the question that names it.
        const QStringList asked = c.cancelAfter && std::string(c.total) != "0.00"
                                      ? QStringList{"This new job holds 1 payment of 20.00. Save the job, "
                                                    "discard it with its payment, or go back?"}
                                      : QStringList();
        if (!asked.isEmpty())
            prompts().answerMsg(vb::vbNo);
        QTest::keyClick(&e, Qt::Key_Escape);
        EXPECT_EQ(e.isVisible(), !c.cancelAfter);
        EXPECT_EQ(prompts().messages(), asked);
    }
}

TEST_F(FrmCurtainsAEPrintTest, ACancelledSetUpDrawsNothing) {
    reports.setup().cancel = true;
    FrmCurtainsAE& document = editor();
    document.Invoice->Command25_Click();
    EXPECT_EQ(document.Invoice->Text1->text(), "Y") << "set before the set-up opens";
    EXPECT_FALSE(document.cmdCancel->isEnabled());

    FrmCurtainsAE& summary = editor();
    summary.Invoice->CmdPrint_Click();
    summary.Invoice->CmdPrintSummaryLandscape_Click();
    EXPECT_EQ(summary.Invoice->Text1->text(), "N");
    EXPECT_TRUE(summary.cmdCancel->isEnabled());
    EXPECT_TRUE(reports.docs().empty());
    EXPECT_EQ(reports.setup().shown, 3);
}

TEST_F(FrmCurtainsAEPrintTest, ThePortraitSummaryMarksTheJobPrintedWhateverItsTotal) {
    FrmCurtainsAE& e = editor("OPEN", "0.00");
    preview().answers = {false};
    e.Invoice->CmdPrint_Click();
    ASSERT_EQ(reports.docs().size(), 1u);
    const print::Page& page = reports.docs()[0].record->pages.at(0);
    EXPECT_LT(page.size.width(), page.size.height());
    EXPECT_EQ(e.Invoice->Text1->text(), "Y");
    EXPECT_FALSE(e.cmdCancel->isEnabled());
}

TEST_F(FrmCurtainsAEPrintTest, TheLandscapeSummariesShowTheirProgressRowByRow) {
    for (QPushButton* JobInvoiceView::*button :
         {&JobInvoiceView::CmdPrintSummaryLandscape, &JobInvoiceView::CmdPrintSummaryWithoutPrices}) {
        FrmCurtainsAE& e = editor();
        e.show();
        int shownAt = -1;
        preview().answers = {false};
        preview().whileShown = [&](clsMultiPgPreview&, int) { shownAt = e.Invoice->ProgressBar1->value(); };
        (e.Invoice->*button)->click();
        const print::Page& page = reports.docs().back().record->pages.at(0);
        EXPECT_GT(page.size.width(), page.size.height());
        EXPECT_EQ(e.Invoice->ProgressBar1->maximum(), 4);
        EXPECT_EQ(shownAt, 3) << "the last row's number";
        EXPECT_FALSE(e.Invoice->ProgressBar1->isVisible()) << "hidden before the preview";
        EXPECT_EQ(e.Invoice->Text1->text(), "N");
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
    for (QPushButton* button :
         {e.Invoice->Command25, e.Invoice->CmdPrintSummaryLandscape, e.Invoice->CmdPrint}) {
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

// The hidden line texts and the totals column only show the job: what the summary grid
// and the printouts list and add up is the job's own.
TEST_F(FrmCurtainsAEPrintTest, TheSummaryAndThePrintoutsTakeTheJobsLinesAndMoneyNotItsBoxes) {
    FrmCurtainsAE& e = editor();
    e.TxtList2->setPlainText("999.00|Stale item|x~|CurtainWizard|C9||\n");
    e.TxtList->setPlainText("Stale rail|9|9.00|81.00|Old|\n");
    for (QLineEdit* box :
         {e.Totals->TxtGrandTotal, e.Totals->TxtVatAmount, e.Totals->TxtPaidToDate, e.Totals->TxtBalanceOS})
        box->setText("999.99");
    e.SSTab1->setCurrentIndex(4); // the "Invoice/Work" tab compiles
    ASSERT_EQ(e.Invoice->MSFlexGrid3->Rows(), 4);
    EXPECT_EQ(e.Invoice->MSFlexGrid3->TextMatrix(1, 1), "Lounge curtains");
    EXPECT_EQ(e.Invoice->MSFlexGrid3->TextMatrix(3, 1), "[Acme] - Rail");
    EXPECT_EQ(e.Invoice->Text14->text(), "120.00");

    struct Printout {
        QPushButton* button;
        std::vector<const char*> shows;
    };
    for (const Printout& p :
         {Printout{e.Invoice->Command25,
                   {"Lounge curtains", "[Acme] - Rail", "Total: =     120.00", "Paid To date: =     20.00",
                    "Total Vat/Tax: @ 20 % is 20.00", "Balance: =     100.00"}},
          Printout{e.Invoice->CmdPrintSummaryLandscape,
                   {"Lounge curtains", "Bed blind", "[Acme] - Rail", "120.00"}},
          Printout{e.Invoice->CmdPrint, {"Lounge curtains", "[Acme] - Rail", "Total inc VAT: 120.00"}}}) {
        SCOPED_TRACE(p.button->objectName().toStdString());
        preview().answers = {false};
        p.button->click();
        QStringList texts;
        for (const print::Page& page : reports.docs().back().record->pages)
            for (const print::TextOp& op : page.all<print::TextOp>())
                texts << op.text;
        const QString all = texts.join('\n');
        for (const char* shown : p.shows)
            EXPECT_TRUE(all.contains(QString::fromLatin1(shown))) << shown << " in\n" << all.toStdString();
        for (const char* stale : {"Stale", "999"})
            EXPECT_FALSE(all.contains(QString::fromLatin1(stale))) << stale << " in\n" << all.toStdString();
    }
}

// The document prints an item's description up to 50 characters, ending at a whole word: a
// curtain's measurements are never printed in part ("Width = 2" for a width of 210), and a
// label is never printed without its figure ("Track Width =").
TEST_F(FrmCurtainsAEPrintTest, TheDocumentCutsAnItemLineAtAWholeWord) {
    FrmCurtainsAE& e = editor();
    const QString curtain =
        "1 - Pencil Pleat Lined - Living room bay Track Width = 210Cms (82.68ins) X Drop = "
        "240Cms (94.49ins) # Fabric = Velvet Qty = 12.8 Mts # ";
    const QString blind = "Qty = 1 Roller Blind ( - Width =120 - Drop =150 - Draw/Right-Left = Left - "
                          "Supplier = Acme - Colour/Fabric = Linen)";
    setItems(e, "580.85|" + curtain + "|r~|CurtainWizard|C1||\n120.00|" + blind + "|s~|BlindsWizard|B1||\n");
    e.Invoice->CompileSummary();
    e.show();
    QApplication::setActiveWindow(&e);
    e.SSTab1->setCurrentIndex(4);
    ASSERT_EQ(e.Invoice->Combo2->currentText(), "INVOICE");
    preview().answers = {false};
    QTest::mouseClick(e.Invoice->Command25, Qt::LeftButton);
    ASSERT_FALSE(reports.docs().empty());
    QStringList itemLines;
    for (const print::Page& page : reports.docs().back().record->pages)
        for (const print::TextOp& op : page.all<print::TextOp>())
            if (op.text.startsWith("1 - ") || op.text.startsWith("Qty = "))
                itemLines << op.text;
    EXPECT_EQ(itemLines, QStringList({"1 - Pencil Pleat Lined - Living room bay",
                                      "Qty = 1 Roller Blind ( - Width =120 - Drop =150 -"}));
}

// A VAT rate typed with real keys is read as it is written ("17.5%" is 17.5, and the invoice
// prints it once, with its VAT); a rate the save refuses refuses every printout the same way,
// and nothing is drawn.
TEST_F(FrmCurtainsAEPrintTest, APrintoutIsNeverDrawnFromARateTheSaveRefuses) {
    FrmCurtainsAE& e = editor();
    e.show();
    QApplication::setActiveWindow(&e);
    e.SSTab1->setCurrentIndex(4);
    QLineEdit* rate = e.Totals->TxtFixedVatRate;
    const auto typeRate = [rate](const QString& text) {
        rate->setFocus();
        rate->selectAll();
        QTest::keyClicks(rate, text);
    };
    typeRate("17.5%");
    preview().answers = {false};
    QTest::mouseClick(e.Invoice->Command25, Qt::LeftButton);
    EXPECT_EQ(e.Totals->TxtVatAmount->text(), "17.50");
    ASSERT_FALSE(reports.docs().empty());
    QStringList texts;
    for (const print::Page& page : reports.docs().back().record->pages)
        for (const print::TextOp& op : page.all<print::TextOp>())
            texts << op.text;
    EXPECT_TRUE(texts.join('\n').contains("Total Vat/Tax: @ 17.5 % is 17.50"))
        << texts.join('\n').toStdString();
    EXPECT_TRUE(texts.join('\n').contains("Total: =     117.50")) << texts.join('\n').toStdString();

    for (const QString& typed : {QStringLiteral("17.5%%"), QStringLiteral("17,5"), QStringLiteral("abc")}) {
        SCOPED_TRACE(typed.toStdString());
        typeRate(typed);
        for (QPushButton* button :
             {e.Invoice->Command25, e.Invoice->CmdPrintSummaryLandscape, e.Invoice->CmdPrint}) {
            SCOPED_TRACE(button->objectName().toStdString());
            const size_t drawn = reports.docs().size();
            prompts().clear();
            prompts().answerMsg(vb::vbOK);
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(
                prompts().messages(),
                QStringList{QStringLiteral("The rate in \"VAT\" must be a number: \"%1\" cannot be used.")
                                .arg(typed)});
            EXPECT_EQ(reports.docs().size(), drawn);
            e.SSTab1->setCurrentIndex(4);
        }
    }
}

TEST_F(FrmCurtainsAEPrintTest, AnInvoicePrintsToPdfWithItsDetailsInOrder) {
    seedResources();
    reports.useRealSinks();
    FrmCurtainsAE& e = editor();
    e.Details->txtEntry[0]->setText("OR-00042");
    preview().answers = {true};
    const QString file = QDir(home()).filePath("invoice.pdf");
    prompts().answerFile(file);
    e.Invoice->Command25_Click();
    ASSERT_EQ(reports.docs().size(), 2u);
    ASSERT_EQ(prompts().shown().size(), 1u);
    // The folder the file box opens in is the printer's choice.
    EXPECT_EQ(prompts().savedFileNames(), QStringList{"INVOICE OR-00042.pdf"});
    EXPECT_EQ(reports.docs()[0].record->pages.at(0).all<print::ImageOp>().size(), 1u) << "veru.bmp";

    const QString text = pdfText(file);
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

// From the "Invoice/Work" tab each printout goes to a PDF file of its own name, so that
// saving one never offers to overwrite another; the landscape summaries are sent from the
// name given at the start, as the status bar shows it.
TEST_F(FrmCurtainsAEPrintTest, EachPrintoutOffersItsOwnPdfAndTheSummariesNameTheirSender) {
    seedResources();
    reports.useRealSinks();
    FrmCurtainsAE& e = editor();
    e.Details->txtEntry[0]->setText("OR-00042");
    e.show();
    QTabBar* tabs = e.SSTab1->tabBar();
    int invoiceWork = 0;
    while (invoiceWork < tabs->count() && tabs->tabText(invoiceWork) != "Invoice/Work")
        ++invoiceWork;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(invoiceWork).center());
    ASSERT_EQ(e.SSTab1->currentWidget(), e.Invoice);
    EXPECT_EQ(main->StatusBar1->PanelText(3), kUser);

    struct Printout {
        QPushButton* button;
        const char* file;
        const char* from; // the sender's line, "" for none
    };
    for (const Printout& p : {Printout{e.Invoice->CmdPrintSummaryLandscape,
                                       "Summary With Prices OR-00042.pdf", "FROM: Heather Admin"},
                              Printout{e.Invoice->CmdPrintSummaryWithoutPrices,
                                       "Summary Without Prices OR-00042.pdf", "FROM: Heather Admin"},
                              Printout{e.Invoice->Command25, "INVOICE OR-00042.pdf", ""},
                              // Hidden from the user, but a printout all the same.
                              Printout{e.Invoice->CmdPrint, "SUMMARY OR-00042.pdf", ""}}) {
        SCOPED_TRACE(p.file);
        preview().answers = {true};
        const QString file = QDir(home()).filePath(QString::fromLatin1(p.file));
        prompts().answerFile(file);
        if (p.button->isVisible())
            QTest::mouseClick(p.button, Qt::LeftButton);
        else
            p.button->click();
        ASSERT_FALSE(prompts().savedFileNames().isEmpty());
        EXPECT_EQ(prompts().savedFileNames().back(), QString::fromLatin1(p.file));
        const QString text = pdfText(file);
        if (*p.from) {
            EXPECT_TRUE(text.contains(QStringLiteral("Summary Report OR-00042"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromLatin1(p.from))) << text.toStdString();
        }
    }
    const QStringList offered = prompts().savedFileNames();
    EXPECT_EQ(QSet<QString>(offered.begin(), offered.end()).size(), offered.size())
        << offered.join(", ").toStdString();
}

// Every printout of the job editor sets its own page, whatever was printed before it: a
// letter after the landscape summary is upright on A4, and the summary after a letter is
// landscape again. Each is printed to PDF and its page read back.
TEST_F(FrmCurtainsAEPrintTest, EachPrintoutIsOnItsOwnPageWhateverWasPrintedBefore) {
    seedResources();
    reports.useRealSinks();
    FrmCurtainsAE& e = editor();
    e.Details->txtEntry[0]->setText("OR-00042");
    e.EstimateLetter->RichTextBox1->SetText("Estimate letter");
    e.TermsLetter->RichTextBox2->SetText("Terms letter");
    e.show();
    struct Printout {
        const char* name;
        QPushButton* button;
        bool letter; // previewed in the letter preview, printed from its button
        bool landscape;
    };
    const std::vector<Printout> printouts = {
        {"Print Document", e.Invoice->Command25, false, false},
        {"Print Summary With Prices", e.Invoice->CmdPrintSummaryLandscape, false, true},
        {"Print Summary Without Prices", e.Invoice->CmdPrintSummaryWithoutPrices, false, true},
        {"Print Estimate Letter", e.EstimateLetter->Command13, true, false},
        {"Print Terms Letter", e.TermsLetter->Command13, true, false},
    };
    int printed = 0;
    // Prints `p` to a PDF file of its own and gives the size of its first page.
    const auto print = [&](const Printout& p) {
        const QString file = QDir(home()).filePath(QStringLiteral("printout%1.pdf").arg(++printed));
        prompts().answerFile(file);
        if (p.letter) {
            prompts().answerMsg(vb::vbYes); // "it printed"
            ui::PushModalHandler([](QDialog& d) {
                auto* preview = qobject_cast<frmPreview*>(&d);
                EXPECT_NE(preview, nullptr) << d.objectName().toStdString();
                if (preview) {
                    preview->show();
                    // The preview's sheet is the one printed.
                    EXPECT_LT(preview->PageImage(0).width(), preview->PageImage(0).height());
                    preview->btnPreview[0]->click();
                }
                return int(QDialog::Rejected);
            });
        } else {
            preview().answers = {true};
        }
        p.button->click();
        return pdfPageSize(file);
    };
    const QSizeF a4(595, 842);
    for (const Printout& before : printouts)
        for (const Printout& after : printouts) {
            if (&before == &after)
                continue;
            SCOPED_TRACE(std::string(before.name) + ", then " + after.name);
            print(before);
            const QSizeF page = print(after);
            const QSizeF expected = after.landscape ? a4.transposed() : a4;
            EXPECT_NEAR(page.width(), expected.width(), 1);
            EXPECT_NEAR(page.height(), expected.height(), 1);
        }
}

} // namespace
