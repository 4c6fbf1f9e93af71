// The printed estimate: its pages, page marks, page totals and the summary page.
#include "jobs/EstimatePrintout.h"
#include "jobs/FrmEstimatingForm1.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/RichTextBox.h"
#include "reports/frmPreview.h"
#include "tests/support/MainDatabase.h"
#include "tests/support/QueryColumn.h"
#include "tests/support/ReportTest.h"

#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace estimate;

// Builds priced lines and a request, runs PrintEstimate with the preview declined, and flattens
// each recorded page into its text operations in drawing order.
class EstimatePrintoutTest : public test::ReportTest {
protected:
    // A priced line: net, VAT at 20 % and the total.
    static Line priced(const QString& description, double net, const QString& pageCmd = QString(),
                       const QString& fontCmd = QStringLiteral("2")) {
        // VAT is net / 5 (20 %) and the total is net × 1.2, so priced("Track", 10) gives 10.00,
        // 2.00 and 12.00. The default font command "2" is plain black by StyleFor's table.
        Line line;
        line.cell[kPageCmd] = pageCmd;
        line.cell[kFontCmd] = fontCmd;
        line.cell[kDescription] = description;
        line.cell[kTotalQty] = QStringLiteral("1.00");
        line.cell[kUnitPrice] = QString::number(net, 'f', 2);
        line.cell[kNetAmount] = QString::number(net, 'f', 2);
        line.cell[kVat] = QString::number(net / 5, 'f', 2);
        line.cell[kTotalPrice] = QString::number(net * 1.2, 'f', 2);
        line.height = 1500;
        return line;
    }
    PrintRequest request(const QList<Line>& lines, bool workSheet = false) const {
        PrintRequest r;
        // The "/" in this ID appears as "_" in the offered PDF name below.
        r.estimateId = QStringLiteral("OR-00041-Est/P");
        r.name = QStringLiteral("Ann Smith");
        r.customerId = QStringLiteral("C00007");
        r.address = QStringLiteral("1 High St,Town");
        // Nineteen headings, one per cell column; a refusal names the faulty cell by its heading.
        r.headings = {"Row No",      "Page Cmd",  "Font Cmd",   "Description", "Required Qty",
                      "Waste%",      "Total Qty", "Unit Price", "Net Amount",  "Vat",
                      "Total Price", "Profit",    "Labour",     "Mark Up%",    "Unused",
                      "Unused",      "Unused",    "Wizard",     "Info"};
        r.lines = lines;
        // Net 17.00, VAT 3.40 and total 20.40, which match the four lines priced in the first test
        // (10 + 5 + 2 + 0).
        r.subTotals = {QStringLiteral("17.00"), QStringLiteral("3.40"), QStringLiteral("20.40")};
        r.workSheet = workSheet;
        // The picture folder is the test folder, where the background test saves report5.bmp.
        r.pictureFolder = path(QString());
        return r;
    }
    // The texts of each finished page of the last document.
    QList<QStringList> pageTexts() const {
        QList<QStringList> out;
        for (const print::Page& page : pages()) {
            QStringList texts;
            for (const print::TextOp& op : page.all<print::TextOp>())
                texts << op.text;
            out << texts;
        }
        return out;
    }
    QList<QStringList> print(const PrintRequest& r) {
        // With the preview answered false, no printer document follows. The printer test below
        // shows a true answer adding a second one.
        preview().answers = {false};
        EXPECT_TRUE(PrintEstimate(r));
        return pageTexts();
    }
};

TEST_F(EstimatePrintoutTest, PageMarksDecideThePagesAndTheSummaryListsEach) {
    struct Case {
        const char* name;
        QList<int> marks; // lines (0-based) with a page mark, of four lines
        int pages;        // before the summary page
        QStringList pageTotals;
    };
    const Case cases[] = {
        {"no marks", {}, 1, {"17.00"}},
        {"a mark on line 3", {2}, 2, {"15.00", "2.00"}},
        {"a mark on the first line", {0}, 2, {"0.00", "17.00"}},
    };
    for (const Case& c : cases) {
        QList<Line> lines = {priced("Track", 10), priced("Hooks", 5), priced("Rings", 2), priced("Note", 0)};
        for (int m : c.marks)
            lines[m].cell[kPageCmd] = kNewPage;
        const QList<QStringList> texts = print(request(lines));
        ASSERT_EQ(texts.size(), c.pages + 1) << c.name;
        for (int p = 0; p <= c.pages; ++p) {
            EXPECT_TRUE(texts[p].contains("Estimate Report ID: OR-00041-Est/P")) << c.name << p;
            EXPECT_TRUE(texts[p].contains("Customers Details: Ann Smith C00007 1 High St,Town"))
                << c.name << p;
        }
        for (int p = 0; p < c.pages; ++p) {
            // A page's total is the text printed straight after "Total".
            const int at = int(texts[p].indexOf("Total"));
            ASSERT_GE(at, 0) << c.name << p;
            EXPECT_EQ(texts[p].value(at + 1), c.pageTotals[p]) << c.name << " page " << p + 1;
        }
        const QStringList& summary = texts.last();
        for (int p = 0; p < c.pages; ++p) {
            const int at = int(summary.indexOf(QStringLiteral("Total for page: %1").arg(p + 1)));
            ASSERT_GE(at, 0) << c.name << p;
            EXPECT_EQ(summary.value(at + 1), c.pageTotals[p]) << c.name << p;
        }
        // The summary has no entry for a page after the last.
        EXPECT_FALSE(summary.contains(QStringLiteral("Total for page: %1").arg(c.pages + 1))) << c.name;
        const int grand = int(summary.indexOf("Grand Total"));
        ASSERT_GE(grand, 0) << c.name;
        // The three texts after "Grand Total" are net, VAT and total.
        EXPECT_EQ(summary.mid(grand + 1, 3), QStringList({"17.00", "3.40", "20.40"})) << c.name;
    }
    // The mark on line 3 starts page 2 with that line.
    const QList<QStringList> texts = print(
        request({priced("Track", 10), priced("Hooks", 5), priced("Rings", 2, kNewPage), priced("Note", 0)}));
    EXPECT_TRUE(texts[0].contains("Hooks"));
    EXPECT_FALSE(texts[0].contains("Rings"));
    EXPECT_TRUE(texts[1].contains("Rings"));
}

// The work sheet prints job-tracking columns and no amounts on its pages. Its summary still lists
// every page, each with 0.00 amounts, and the grand total 20.40.
TEST_F(EstimatePrintoutTest, TheWorkSheetPrintsNoAmountsButItsSummaryDoes) {
    const QList<QStringList> texts =
        print(request({priced("Track", 10), priced("Hooks", 5), priced("Rings", 2, kNewPage)}, true));
    ASSERT_EQ(texts.size(), 3);
    for (int p = 0; p < 2; ++p) {
        EXPECT_TRUE(texts[p].contains("Work sheet Report ID: OR-00041-Est/P"));
        for (const char* heading :
             {"Description", "Ordered", "IN / OUT", "Worker", "Checked By", "Completed"})
            EXPECT_TRUE(texts[p].contains(heading)) << heading;
        for (const char* amount : {"10.00", "12.00", "Total", "Net Amount"})
            EXPECT_FALSE(texts[p].contains(amount)) << amount;
    }
    const QStringList& summary = texts[2];
    for (const char* page : {"Total for page: 1", "Total for page: 2"}) {
        const int at = int(summary.indexOf(page));
        ASSERT_GE(at, 0) << page;
        EXPECT_EQ(summary.mid(at + 1, 3), QStringList({"0.00", "0.00", "0.00"})) << page;
    }
    EXPECT_TRUE(summary.contains("Grand Total"));
    EXPECT_TRUE(summary.contains("20.40"));
    // A ruled line under each description.
    EXPECT_GE(pages()[0].all<print::LineOp>().size(), 2u);
}

// The style comes from the exact font-command text: "1.0" is no code and prints plain black, "7"
// prints bold, underlined and blue, and "1" prints bold and red.
TEST_F(EstimatePrintoutTest, DescriptionsTakeTheStyleOfTheirExactFontCommand) {
    print(request({priced("Plain", 1, {}, "1.0"), priced("Blue", 1, {}, "7"), priced("Red", 1, {}, "1")}));
    const auto ops = pages()[0].all<print::TextOp>();
    // The match is dereferenced directly, so each looked-up text must be on the page.
    const auto find = [&](const char* text) {
        return *std::find_if(ops.begin(), ops.end(),
                             [&](const print::TextOp& op) { return op.text == text; });
    };
    const print::TextOp plain = find("Plain");
    EXPECT_FALSE(plain.font.bold);
    EXPECT_FALSE(plain.font.underline);
    EXPECT_EQ(plain.fg, QColor(Qt::black));
    const print::TextOp blue = find("Blue");
    EXPECT_TRUE(blue.font.bold);
    EXPECT_TRUE(blue.font.underline);
    EXPECT_EQ(blue.fg, QColor(0, 0, 255));
    const print::TextOp red = find("Red");
    EXPECT_TRUE(red.font.bold);
    EXPECT_EQ(red.fg, QColor(255, 0, 0));
    // The amounts after a styled description are plain again.
    const print::TextOp amount =
        *std::find_if(ops.rbegin(), ops.rend(), [](const print::TextOp& op) { return op.text == "1.20"; });
    EXPECT_FALSE(amount.font.bold);
    EXPECT_EQ(amount.fg, QColor(Qt::black));
}

// Sixty lines overflow a sheet and run onto further sheets, but with no page marks they stay one
// page of the summary: 60 × 1.00 = 60.00.
TEST_F(EstimatePrintoutTest, ALongRunOfLinesGoesOnOverThePageAndStaysOnePageOfTheList) {
    QList<Line> lines;
    for (int i = 1; i <= 60; ++i)
        lines << priced(QStringLiteral("Line %1").arg(i), 1);
    const QList<QStringList> texts = print(request(lines));
    ASSERT_GT(texts.size(), 3) << "sixty lines do not fit on one page";
    int printed = 0;
    for (int p = 0; p + 1 < texts.size(); ++p)
        for (int i = 1; i <= 60; ++i)
            printed += int(texts[p].count(QStringLiteral("Line %1").arg(i)));
    EXPECT_EQ(printed, 60) << "every line once, none cut";
    for (const print::Page& page : pages())
        for (const print::TextOp& op : page.all<print::TextOp>())
            EXPECT_LE(op.yTop + op.h, page.size.height() + 1e-6) << op.text.toStdString();
    const QStringList& summary = texts.last();
    const int at = int(summary.indexOf("Total for page: 1"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(summary.value(at + 1), "60.00");
    EXPECT_FALSE(summary.contains("Total for page: 2"));
}

TEST_F(EstimatePrintoutTest, ThePrinterGetsThePagesThePreviewShowed) {
    // A true answer sends a second, printer document after the preview.
    preview().answers = {true};
    ASSERT_TRUE(PrintEstimate(request({priced("Track", 10), priced("Hooks", 5, kNewPage)})));
    ASSERT_EQ(docs().size(), 2u);
    EXPECT_FALSE(docs()[0].toPrinter);
    EXPECT_TRUE(docs()[1].toPrinter);
    const auto texts = [](const test::ReportTest::Doc& doc) {
        QList<QStringList> out;
        for (const print::Page& page : doc.record->pages) {
            QStringList t;
            for (const print::TextOp& op : page.all<print::TextOp>())
                t << op.text;
            out << t;
        }
        return out;
    };
    EXPECT_EQ(texts(docs()[0]), texts(docs()[1]));
    // Two pages from the mark, plus the summary.
    EXPECT_EQ(texts(docs()[1]).size(), 3);
}

// The estimate page gets its single background image from report5.bmp in the picture folder. The
// summary's picture file is absent, so that page is drawn without an image.
TEST_F(EstimatePrintoutTest, PageHeadsLieOnTheirBackgroundPictures) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(path("report5.bmp"), "BMP"));
    print(request({priced("Track", 10)}));
    ASSERT_EQ(pages().size(), 2u);
    EXPECT_EQ(pages()[0].all<print::ImageOp>().size(), 1u);
    EXPECT_TRUE(pages()[1].all<print::ImageOp>().empty()) << "report6.bmp is missing: skipped";
}

// The window reads its lists from the job database, as it does when the job editor opens it.
class EstimateWindowPrintTest : public EstimatePrintoutTest {
protected:
    void SetUp() override {
        // ASSERT_NO_FATAL_FAILURE stops SetUp at a failing base set-up before the database is
        // opened.
        ASSERT_NO_FATAL_FAILURE(EstimatePrintoutTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(database.emplace());
    }
    void TearDown() override {
        // Torn down in reverse order: the database goes before the base fixture.
        database.reset();
        EstimatePrintoutTest::TearDown();
    }

    // Held in an optional so it is built inside SetUp, after the base, and reset explicitly in
    // TearDown.
    std::optional<test::MainDatabase> database;
};

TEST_F(EstimateWindowPrintTest, TheWindowsPrintButtonsAskForTheirFormEachTime) {
    // CR is removed so lines end in a lone LF, which Read accepts.
    const QString text = Write({priced("Track", 10), priced("Hooks", 2), priced("Pole", 30)}).remove('\r');
    FrmEstimatingForm1 window;
    window.SetJob({text, OpenMode::ViewOnly});
    window.OpenForJob(
        {QStringLiteral("Ann Smith"), QStringLiteral("C00007"), QString(), QStringLiteral("OR-00041")});
    window.Form_Load();
    window.Form_Activate();
    // A line is made current so the test can see whether printing moves it or clears its
    // highlight.
    window.MSHFlexGrid1->setCurrentCell(1, kDescription);

    // A cancelled print setup records no document and leaves the current line where it was.
    setup().cancel = true;
    window.CmdPrintEPR_Click();
    EXPECT_TRUE(docs().empty());
    EXPECT_EQ(window.MSHFlexGrid1->currentRow(), 1) << "nothing printed: the line stays";
    setup().cancel = false;
    preview().answers = {false};
    window.CmdPrintEP_Click();
    ASSERT_EQ(docs().size(), 1u);
    EXPECT_EQ(window.MSHFlexGrid1->currentRow(), 3) << "the printout leaves the last line current";
    EXPECT_TRUE(pageTexts()[0].contains("Estimate Report ID: OR-00041-Est/P")) << "priced after the cancel";
    EXPECT_FALSE(window.MSHFlexGrid1->CellBackColor(1, kDescription).isValid()) << "the highlight is cleared";

    preview().answers = {false};
    // CmdPrintEPR prints the work sheet, while CmdPrintEP printed the estimate.
    window.CmdPrintEPR_Click();
    ASSERT_EQ(docs().size(), 2u);
    EXPECT_TRUE(pageTexts()[0].contains("Work sheet Report ID: OR-00041-Est/P"));
}

// A stored cell that is no figure would print as stored and count 0 in the page and grand totals:
// each form of the printout, from the toolbar or the read-only buttons, refuses it by its line
// and heading and prints nothing.
TEST_F(EstimateWindowPrintTest, AStoredCellThatIsNoFigureIsNamedAndNothingIsPrinted) {
    struct Case {
        int column;
        const char* stored;
        const char* heading;
    };
    // Shapes a strict figure read turns away: trailing letters, a comma as the decimal point, a
    // bracketed amount, a currency sign, exponent notation and a word.
    const Case cases[] = {
        {kNetAmount, "12abc", "Net Amount"},
        {kTotalPrice, "1.234,50", "Total Price"},
        {kVat, "(3.00)", "Vat"},
        {kUnitPrice, "\u00a35.00", "Unit Price"},
        {kTotalQty, "1e308", "Total Qty"},
        {kRequiredQty, "two", "Required Qty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Line odd = priced("Hooks", 2);
        odd.cell[c.column] = QString::fromUtf8(c.stored);
        const QString text = Write({priced("Track", 10), odd}).remove('\r');
        const QString refusal =
            QStringLiteral("\"%1\" of line 2 holds \"%2\", which is not a figure that can be "
                           "counted. Put it right before a total worked from it is saved or "
                           "printed.")
                .arg(c.heading, odd.cell[c.column]);
        // Edit mode prints from the toolbar and view-only mode from the buttons. Each of the two
        // attempts must give one refusal and no document.
        for (const OpenMode mode : {OpenMode::Edit, OpenMode::ViewOnly}) {
            FrmEstimatingForm1 window;
            window.SetJob({text, mode});
            window.OpenForJob({QStringLiteral("Ann Smith"), QStringLiteral("C00007"), QString(),
                               QStringLiteral("OR-00041")});
            window.Form_Load();
            window.Form_Activate();
            // Messages raised while opening the window are cleared, so only the print attempts are
            // compared.
            prompts().clear();
            if (mode == OpenMode::Edit) {
                window.tbToolBar_ButtonClick("Print");
                window.tbToolBar_ButtonClick("PrintWorkSheet");
            } else {
                window.CmdPrintEP->click();
                window.CmdPrintEPR->click();
            }
            EXPECT_TRUE(docs().empty());
            EXPECT_EQ(prompts().messages(), QStringList({refusal, refusal}));
            prompts().clear();
        }
    }
}

// The PDF offered is named after the printout and its estimate.
TEST_F(EstimatePrintoutTest, ThePdfOfferedIsNamedAfterThePrintoutAndItsEstimate) {
    // With real sinks the file box is asked for a name, and the proposed name is recorded even
    // when the box is cancelled.
    useRealSinks();
    for (const bool workSheet : {false, true}) {
        prompts().answerFile(QString()); // the file box cancelled: nothing is written
        preview().answers = {true};
        EXPECT_TRUE(PrintEstimate(request({priced("Track", 10)}, workSheet)));
    }
    EXPECT_EQ(prompts().savedFileNames(),
              QStringList({"Estimate Report OR-00041-Est_P.pdf", "Work sheet Report OR-00041-Est_P.pdf"}));
}

TEST_F(EstimateWindowPrintTest, TheLetterPreviewPrintsTheWindowsOwnLetter) {
    FrmEstimatingForm1 window;
    window.SetJob({});
    window.Form_Load();
    window.OpenForJob(
        {QStringLiteral("Ann Smith"), QStringLiteral("C00007"), QString(), QStringLiteral("OR-00041")});
    window.RichTextBox1->SetText(QStringLiteral("Dear Ann Smith"));
    bool shown = false;
    ui::PushModalHandler([&](QDialog& dialog) {
        // dynamic_cast on a reference throws std::bad_cast unless the modal dialog is the print
        // preview.
        auto& preview = dynamic_cast<frmPreview&>(dialog);
        shown = true;
        EXPECT_EQ(preview.btnPreview[0]->text(), "Print Est");
        EXPECT_GE(preview.PageCount(), 1);
        // These answers are queued before the click, which asks for the file and then whether the
        // document printed.
        prompts().answerFile(path("letter.pdf"));
        prompts().answerMsg(vb::vbYes); // "Did the document print ok."
        preview.btnPreview[0]->click();
        // Returning Rejected closes the preview once the letter has been saved.
        return int(QDialog::Rejected);
    });
    window.cmdPrintLetter_Click();
    EXPECT_TRUE(shown);
    EXPECT_GT(QFileInfo(path("letter.pdf")).size(), 0);
    // The name is "Est Letter" plus the job ID, not the estimate ID.
    EXPECT_EQ(prompts().savedFileNames(), QStringList{"Est Letter OR-00041.pdf"})
        << "named as its button and the job, never as its template";
}

} // namespace
