// The report engine's document: pages, header, footer, the page-full test, the end of
// a document and the loop every report runs.
#include "platform/runtime/ErrorInfo.h"
#include "reports/RunReport.h"
#include "tests/support/ReportTest.h"

#include <QDir>

namespace {

using print::TextOp;

// Test fixture built on test::ReportTest, whose startDoc, texts, pages, docs, setup and preview
// helpers these tests call. It adds a lookup of a text op by its string, a list of a page's
// strings, and a font height that the tests derive positions from.
class EngineDocumentTest : public test::ReportTest {
protected:
    // The text op that reads `text` (fails the test when there is none).
    static TextOp Find(const std::vector<TextOp>& ops, const QString& text) {
        // Scans in drawing order and returns the first op whose text matches exactly. With no
        // match it records a non-fatal failure and returns a default TextOp, so the test goes on
        // and its later checks fail on empty fields instead of stopping.
        for (const TextOp& op : ops)
            if (op.text == text)
                return op;
        ADD_FAILURE() << "no text " << text.toStdString();
        return {};
    }
    // Keeps only the strings, in drawing order, so two pages can be compared as lists, as the
    // print-all test does with its preview and printer passes.
    static QStringList Texts(const print::Page& page) {
        QStringList out;
        for (const TextOp& op : page.all<TextOp>())
            out << op.text;
        return out;
    }
    // Height of the fixed string Sample Text in the given face and style. Twice the height of
    // Times New Roman 10 is the footer band that the footer test subtracts from the paper height.
    static double Height(const QString& face, int size, bool bold = false, bool italic = false) {
        print::FontSpec font{face, double(size)};
        font.bold = bold;
        font.italic = italic;
        return print::TextHeight(font, QStringLiteral("Sample Text"));
    }
};

// Orientation 2 and three copies are set first, then setup is cancelled, so no pass runs and
// RunReport returns false. The printer still reads orientation 1 and one copy, so the reset
// happens before the cancel is acted on, and no document is recorded.
TEST_F(EngineDocumentTest, NewEngineResetsThePrinterToPortraitAndOneCopy) {
    print::CurrentPrinter().SetOrientation(2);
    print::CurrentPrinter().SetCopies(3);
    setup().cancel = true;
    int passes = 0;
    EXPECT_FALSE(reports::RunReport({}, [&](clsMultiPgPreview&) { ++passes; }));
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(print::CurrentPrinter().Orientation(), 1);
    EXPECT_EQ(print::CurrentPrinter().Copies(), 1);
    EXPECT_FALSE(ReportPreview) << "the engine is released after a cancel";
    EXPECT_TRUE(docs().empty());
}

TEST_F(EngineDocumentTest, PaperIsThePrintableAreaWhenTheDocumentStarts) {
    // With 8 by 10 paper and orientation 2 set before pStartDoc, the engine reads width 10 and
    // height 8 and sizes its first page 10 by 8.
    UsePaper(8.0, 10.0);
    clsMultiPgPreview engine;
    engine.Orientation(2);
    engine.SendToPrinter(false);
    engine.pStartDoc();
    EXPECT_DOUBLE_EQ(engine.GetPaperWidth(), 10.0);
    EXPECT_DOUBLE_EQ(engine.GetPaperHeight(), 8.0);
    EXPECT_EQ(engine.CurrentPage().size, QSizeF(10.0, 8.0));
}

TEST_F(EngineDocumentTest, HeaderWithoutAnyTitleDrawsNothing) {
    // With no title given and none stored, pHeader adds no op and leaves CurrentX at 1.5 and
    // CurrentY at 2.0.
    clsMultiPgPreview& rp = startDoc();
    rp.CurrentX(1.5);
    rp.CurrentY(2.0);
    rp.pHeader(QString());
    EXPECT_TRUE(rp.CurrentPage().ops.empty());
    EXPECT_EQ(rp.CurrentX(), 1.5);
    EXPECT_EQ(rp.CurrentY(), 2.0);
}

TEST_F(EngineDocumentTest, HeaderStoresTheTitleBlockAndRepeatsIt) {
    clsMultiPgPreview& rp = startDoc();
    const double width = rp.GetPaperWidth();
    rp.FontName(QStringLiteral("Courier New"));
    rp.FontSize(9);
    rp.FontUnderline(false);
    // The first call draws both titles on page 1 and stores them. The caller's Courier New 9 is in
    // place to show that the header uses its own fonts.
    rp.pHeader(QStringLiteral("Report"), QStringLiteral("Sub"));
    rp.pNewPage();
    rp.CurrentY(3.0);
    // A null title repeats the stored block on page 2. The title still lands at yTop 0, so the
    // CurrentY of 3 set just before has no effect on it.
    rp.pHeader(QString());

    const std::vector<TextOp> page2 = texts();
    ASSERT_EQ(page2.size(), 2u);
    const TextOp title = Find(page2, QStringLiteral("Report"));
    EXPECT_EQ(title.font.face, QStringLiteral("Times New Roman"));
    EXPECT_EQ(title.font.sizePt, 16);
    EXPECT_TRUE(title.font.bold);
    EXPECT_TRUE(title.font.italic);
    // Centred on the paper: on paper 8 wide, a title 2 wide would start at (8 - 2) / 2 = 3.
    EXPECT_NEAR(title.x, (width - title.w) / 2, 1e-9);
    EXPECT_EQ(title.yTop, 0.0);
    const TextOp sub = Find(page2, QStringLiteral("Sub"));
    EXPECT_EQ(sub.font.sizePt, 11);
    EXPECT_FALSE(sub.font.bold);
    EXPECT_FALSE(sub.font.italic);
    EXPECT_NEAR(sub.x, (width - sub.w) / 2, 1e-9);
    // The sub-title starts right below the title, one Times New Roman 16 bold italic height down
    // from 0, and is drawn in plain 11 point.
    EXPECT_NEAR(sub.yTop, Height(QStringLiteral("Times New Roman"), 16, true, true), 1e-9);

    // The double rule across the page, 0.03 inch apart, below the sub-title.
    const auto rules = rp.CurrentPage().all<print::LineOp>();
    ASSERT_EQ(rules.size(), 2u);
    // Bottom of the sub-title. The two rules sit 0.03 and 0.06 below it and run from x 0 to the
    // full paper width.
    const double below = sub.yTop + sub.h;
    EXPECT_NEAR(rules[0].y1, below + 0.03, 1e-9);
    EXPECT_NEAR(rules[1].y1, below + 0.06, 1e-9);
    EXPECT_EQ(rules[0].x1, 0.0);
    EXPECT_EQ(rules[0].x2, width);
    // The caller's font is back.
    EXPECT_EQ(rp.FontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(rp.FontSize(), 9);
    EXPECT_FALSE(rp.FontBold());

    // An empty sub-title passed replaces the stored one.
    rp.pNewPage();
    // An empty QString is a value, not std::nullopt, so it replaces Sub in storage and only Report
    // is repeated.
    rp.pHeader(QString(), QString());
    EXPECT_EQ(Texts(rp.CurrentPage()), QStringList{QStringLiteral("Report")});
    EXPECT_EQ(rp.ReportSubTitle(), QString());
}

TEST_F(EngineDocumentTest, TitleInUprightTypeWhenAskedOnce) {
    clsMultiPgPreview& rp = startDoc();
    // false draws the title upright. That choice is stored with the title, so the repeat on the
    // next page is upright too. std::nullopt passes no sub-title.
    rp.pHeader(QStringLiteral("Upright"), std::nullopt, false);
    rp.pNewPage();
    rp.pHeader(QString());
    EXPECT_FALSE(Find(texts(), QStringLiteral("Upright")).font.italic);
}

TEST_F(EngineDocumentTest, FooterSitsTwoLinesAboveTheBottom) {
    clsMultiPgPreview& rp = startDoc(true);
    const double width = rp.GetPaperWidth();
    // Expected top of the footer band: the paper height less two Times New Roman 10 heights.
    const double top = rp.GetPaperHeight() - 2 * Height(QStringLiteral("Times New Roman"), 10);
    rp.FontName(QStringLiteral("Arial"));
    rp.FontSize(14);
    rp.FontBold(true);
    rp.FontItalic(true);
    // The caller's Arial 14 bold italic is set to show that the footer ignores it. pNewPage moves
    // to page 2, so the number reads Pg. 2.
    rp.pNewPage();
    rp.pFooter(QStringLiteral("X"));

    const auto rules = rp.CurrentPage().all<print::LineOp>();
    ASSERT_EQ(rules.size(), 1u);
    // A single rule 0.03 below the band's top spans the full width with pen 6 on this printer
    // document. The footer text follows 0.03 lower.
    EXPECT_NEAR(rules[0].y1, top + 0.03, 1e-9);
    EXPECT_EQ(rules[0].x1, 0.0);
    EXPECT_EQ(rules[0].x2, width);
    EXPECT_EQ(rules[0].pen, 6);
    const TextOp footer = Find(texts(), QStringLiteral("X"));
    EXPECT_EQ(footer.x, 0.5);
    EXPECT_NEAR(footer.yTop, top + 0.06, 1e-9);
    EXPECT_EQ(footer.font, (print::FontSpec{QStringLiteral("Times New Roman"), 10}));
    // The page number is right-aligned to 0.5 inch from the right edge and shares its top with the
    // footer text at x 0.5.
    const TextOp page = Find(texts(), QStringLiteral("Pg. 2"));
    EXPECT_NEAR(page.x + page.w, width - 0.5, 1e-9);
    EXPECT_EQ(page.yTop, footer.yTop);
    EXPECT_EQ(rp.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(rp.FontSize(), 14);
    EXPECT_TRUE(rp.FontBold());
    EXPECT_TRUE(rp.FontItalic());
}

// pEndOfPage(less, saveRoom) reports a full page when CurrentY plus one line plus the reserve plus
// less reaches the paper height. The reserve is one more line, or the two-line footer band when
// saveRoom is true.
TEST_F(EngineDocumentTest, EndOfPageReservesALineAndTheFooter) {
    UsePaper(8.0, 10.0);
    clsMultiPgPreview& rp = startDoc();
    rp.FontName(QStringLiteral("Times New Roman"));
    rp.FontSize(12);
    const double line = rp.GetTextHeight(QStringLiteral("TextString"));
    rp.FontSize(10);
    const double footer = 2 * rp.GetTextHeight(QStringLiteral("TextString"));
    rp.FontSize(12);
    // The two reserves must differ, or a case could pass with the wrong one.
    ASSERT_NE(line, footer / 2);

    const double y = 5.0;
    for (bool saveRoom : {false, true}) {
        const double reserve = saveRoom ? footer : line;
        // With y at 5 inches the sum and its rest are exact, so the boundary is too.
        const double less = 10.0 - (y + line + reserve);
        // For example, if a 12-point line were 0.2, then without saveRoom less = 10 - (5 + 0.2 +
        // 0.2) = 4.6 is full, 4.6 less 1e-9 is not, and 0 is not.
        const struct {
            double less;
            bool full;
        } cases[] = {{less, true}, {less - 1e-9, false}, {less + 0.01, true}, {0, false}};
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "save room " << saveRoom << ", less " << c.less);
            rp.CurrentY(y);
            EXPECT_EQ(rp.pEndOfPage(c.less, saveRoom), c.full);
            // Measuring the 10-point footer band does not leave the font at 10.
            EXPECT_EQ(rp.FontSize(), 12);
        }
    }
}

TEST_F(EngineDocumentTest, PreviewPagesAreImagesOfThisDocumentOnly) {
    // Real sinks write the preview images to disk, so the file names and the emptied temporary
    // folder can be checked.
    useRealSinks();
    for (int count : {1, 3}) {
        SCOPED_TRACE(count);
        clsMultiPgPreview& rp = startDoc();
        EXPECT_EQ(rp.GetPage(), 1);
        // For count 3, two pages get a line and the third is left empty, yet it still gets an
        // image, because the preview covers all GetPage pages.
        for (int page = 1; page < count; ++page) {
            rp.pPrint(QStringLiteral("page %1").arg(page), 0.5, false);
            rp.pNewPage();
        }
        EXPECT_EQ(rp.GetPage(), count);
        QStringList files;
        // Names are read while the preview is open, since the images are gone once pEndDoc
        // returns. Index count, one past the last page, yields an empty path.
        preview().whileShown = [&](clsMultiPgPreview& engine, int) {
            for (int n = 0; n <= count; ++n)
                files << QFileInfo(engine.PageFile(n)).fileName();
        };
        // A single false answer closes the preview without printing.
        preview().answers.push_back(false);
        rp.pEndDoc(1);
        QStringList expected;
        for (int n = 0; n < count; ++n)
            expected << QStringLiteral("PPview%1.bmp").arg(n);
        expected << QString(); // no page past the last
        EXPECT_EQ(files, expected);
        // The last page handed to the preview is zero-based, so it is count - 1.
        EXPECT_EQ(preview().lastPages.back(), count - 1);
        EXPECT_TRUE(rp.PageFile(0).isEmpty()) << "the page images outlive the preview";
    }
    // Nothing is left in the temporary folder.
    EXPECT_TRUE(
        QDir(qEnvironmentVariable("TMP")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(EngineDocumentTest, PrinterDocumentEndsWithSendToPrinterCleared) {
    // A printer document of three pages, the last one left empty by the final pNewPage.
    clsMultiPgPreview& rp = startDoc(true);
    EXPECT_EQ(rp.GetPage(), 1);
    rp.pPrint(QStringLiteral("one"), 0, false);
    rp.pNewPage();
    rp.pPrint(QStringLiteral("two"), 0, false);
    rp.pNewPage();
    EXPECT_EQ(rp.GetPage(), 3);
    rp.pEndDoc(1);
    // pEndDoc clears SendToPrinter, shows no preview and ends the recorded printer document, and
    // only the two pages holding text are printed.
    EXPECT_FALSE(rp.SendToPrinter());
    EXPECT_EQ(preview().shown, 0);
    ASSERT_TRUE(docs().back().toPrinter);
    EXPECT_TRUE(docs().back().record->ended);
    // The page left empty after the last pNewPage is not printed.
    EXPECT_EQ(pages().size(), 2u);
}

TEST_F(EngineDocumentTest, ColourModeReachesThePrinterOnlyWhenDrawingOnIt) {
    // On the canvas, ColorMode 1 is kept by the engine but not passed on, so the printer still
    // reads 2. Once SendToPrinter is true, the same call reaches the printer.
    clsMultiPgPreview rp;
    rp.SendToPrinter(false);
    rp.ColorMode(1);
    EXPECT_EQ(rp.ColorMode(), 1);
    EXPECT_EQ(print::CurrentPrinter().ColorMode(), 2);
    rp.SendToPrinter(true);
    rp.ColorMode(1);
    EXPECT_EQ(print::CurrentPrinter().ColorMode(), 1);
}

// ---------------------------------------------------------------- the report loop

TEST_F(EngineDocumentTest, ExitEndsTheReportAfterThePreview) {
    // A false answer to the preview means one canvas pass, then the report ends. Option 2 reaches
    // the printer as orientation 2, so the recorded page is wider than tall. With false as the
    // second option, the setup dialog hides both its print button and its orientation choice.
    preview().answers = {false};
    int passes = 0;
    EXPECT_TRUE(reports::RunReport({2, false, {}}, [&](clsMultiPgPreview& rp) {
        ++passes;
        rp.pHeader(QStringLiteral("Title"));
        rp.pFooter(QString());
    }));
    EXPECT_EQ(passes, 1);
    ASSERT_EQ(docs().size(), 1u);
    EXPECT_FALSE(docs()[0].toPrinter);
    EXPECT_EQ(print::CurrentPrinter().Orientation(), 2);
    EXPECT_GT(docs()[0].record->pageSize.width(), docs()[0].record->pageSize.height());
    EXPECT_EQ(setup().shown, 1);
    EXPECT_FALSE(setup().request.showPrintButton);
    EXPECT_FALSE(setup().request.showOrientation);
    EXPECT_FALSE(ReportPreview);
}

TEST_F(EngineDocumentTest, PrintAllDrawsTheReportOnceMoreOnThePrinter) {
    // Answering true to the preview runs the pass a second time, on the printer. This gives a
    // canvas document and a printer document with the same strings on their single page.
    preview().answers = {true};
    int passes = 0;
    EXPECT_TRUE(reports::RunReport({}, [&](clsMultiPgPreview& rp) {
        ++passes;
        rp.pHeader(QStringLiteral("Title"));
        rp.pPrint(QStringLiteral("row"), 0.5, false);
        rp.pFooter(QString());
    }));
    EXPECT_EQ(passes, 2);
    ASSERT_EQ(docs().size(), 2u);
    EXPECT_FALSE(docs()[0].toPrinter);
    EXPECT_TRUE(docs()[1].toPrinter);
    EXPECT_EQ(preview().shown, 1);
    // Both passes drew the same page, measured alike.
    ASSERT_EQ(docs()[1].record->pages.size(), 1u);
    EXPECT_EQ(Texts(docs()[0].record->pages[0]), Texts(docs()[1].record->pages[0]));
    EXPECT_FALSE(ReportPreview);
}

TEST_F(EngineDocumentTest, ReportCanKeepTheSetUpChoice) {
    // setup().print is true and the second option is true, so the setup choice is kept. One pass
    // goes straight to the printer with no preview, and setup offers the orientation.
    setup().print = true;
    int passes = 0;
    EXPECT_TRUE(reports::RunReport({0, true, {}}, [&](clsMultiPgPreview&) { ++passes; }));
    EXPECT_EQ(passes, 1);
    ASSERT_EQ(docs().size(), 1u);
    EXPECT_TRUE(docs()[0].toPrinter);
    EXPECT_TRUE(setup().request.showOrientation);
}

TEST_F(EngineDocumentTest, ErrorInAPassReleasesTheEngineAndIsPassedOn) {
    rt::ErrorInfo error;
    // An ErrorInfo thrown inside the pass is caught by RunReport. It returns false, copies the
    // number and description into the out-parameter, and releases ReportPreview.
    EXPECT_FALSE(reports::RunReport(
        {},
        [](clsMultiPgPreview&) {
            throw rt::ErrorInfo{5, QStringLiteral("boom"), {}};
        },
        &error));
    EXPECT_EQ(error.number, 5);
    EXPECT_EQ(error.description, QStringLiteral("boom"));
    EXPECT_FALSE(ReportPreview);
}

TEST_F(EngineDocumentTest, FailedPrintJobReachesTheReport) {
    // The preview asks to print, and the output prompt is answered with a path inside a folder
    // that does not exist. The printed pass therefore fails, and RunReport returns false with
    // error number 482 after both passes have run.
    useRealSinks();
    preview().answers = {true};
    prompts().answerFile(QDir(qEnvironmentVariable("TMP")).filePath(QStringLiteral("missing/out.pdf")));
    int passes = 0;
    rt::ErrorInfo error;
    EXPECT_FALSE(reports::RunReport(
        {},
        [&](clsMultiPgPreview& rp) {
            ++passes;
            rp.pPrint(QStringLiteral("row"), 0.5, false);
        },
        &error))
        << "a print job that failed passed as printed";
    EXPECT_EQ(error.number, 482);
    EXPECT_EQ(passes, 2);
    EXPECT_FALSE(ReportPreview);
}

} // namespace
