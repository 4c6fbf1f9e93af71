// The multi-page preview on reports of one, three and five pages: paging by buttons and
// keys, the go-to box, the print panel's range and jobs, copying to a folder, the
// scroll bars, the fitted view and the ways out.
#include "platform/runtime/ErrorInfo.h"
#include "platform/ui/Twips.h"
#include "reports/frmMultiPgPreview.h"
#include "tests/support/AltLetters.h"
#include "tests/support/ErrorLogFile.h"
#include "tests/support/ReportTest.h"
#include "tests/support/WindowKeys.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// The fixture keeps two records. m_jobs holds each printer job together with the printer
// orientation at the moment the job's sink was made. m_files holds the page image paths of the
// open preview.
class MultiPgPreviewTest : public test::ReportTest {
protected:
    struct Job {
        int orientation;
        std::shared_ptr<print::RecordedDoc> doc;
    };

    void SetUp() override {
        ReportTest::SetUp();
        // Preview pages become page images; printer jobs are only recorded.
        reports::SetPageSinkFactory([this](bool toPrinter, const QString& name) {
            // A printer job gets a RecordingSink with no inner sink, so nothing reaches a printer.
            // A preview sink records its pages and passes them on to the default sink.
            auto doc = std::make_shared<print::RecordedDoc>();
            if (toPrinter)
                m_jobs.push_back({print::CurrentPrinter().Orientation(), doc});
            return std::make_unique<print::RecordingSink>(
                doc, toPrinter ? nullptr : reports::DefaultPageSink(false, name));
        });
    }

    // A report of `pages` pages ("Page n" on each) on preview; `act` runs on the open
    // preview window while the page images exist.
    void withPreview(int pages, const std::function<void(frmMultiPgPreview&)>& act,
                     const QString& title = QStringLiteral("Sales")) {
        preview().answers = {false};
        bool shown = false;
        // whileShown runs while the page images exist. lastPage is a 0-based index, so pages
        // 0..lastPage cover every page, and the paths must be taken here, before the images are
        // removed.
        preview().whileShown = [&](clsMultiPgPreview& rp, int lastPage) {
            shown = true;
            for (int n = 0; n <= lastPage; ++n)
                m_files << rp.PageFile(n);
            frmMultiPgPreview window(rp, lastPage);
            window.show();
            act(window);
            window.close();
        };
        clsMultiPgPreview& rp = startDoc(false);
        rp.ReportTitle(title);
        // "Page n" goes on each page. pNewPage comes before every page but the first, so n pages
        // are made, and pEndDoc opens the preview.
        for (int n = 1; n <= pages; ++n) {
            if (n > 1)
                rp.pNewPage();
            rp.pPrint(QStringLiteral("Page %1").arg(n), 1, false);
        }
        rp.pEndDoc(1);
        EXPECT_TRUE(shown);
    }

    // Returns the first text drawn on a recorded page, or an empty string if the page has none.
    static QString pageText(const print::Page& page) {
        const auto texts = page.all<print::TextOp>();
        return texts.empty() ? QString() : texts.front().text;
    }
    // Label1 shows 1-based numbers, while CurrentPage is 0-based. For example, label(2, 3) gives
    // "2\n-- of --\n3" for index 1.
    static QString label(int current, int last) {
        return QStringLiteral("%1\n-- of --\n%2").arg(current).arg(last);
    }

    std::vector<Job> m_jobs;
    QStringList m_files;
};

// On a single page, neither Command1 button moves away from index 0. The print panel opens with
// the range 1 to 1 and option 3 selected.
TEST_F(MultiPgPreviewTest, OnePageStaysOnItsPage) {
    withPreview(1, [](frmMultiPgPreview& w) {
        EXPECT_EQ(w.Label1->text(), label(1, 1));
        w.Command1[0]->click();
        w.Command1[1]->click();
        EXPECT_EQ(w.CurrentPage(), 0);
        EXPECT_EQ(w.Label1->text(), label(1, 1));
        w.cmd_print->click();
        EXPECT_EQ(w.txtFrom->text(), "1");
        EXPECT_EQ(w.txtTo->text(), "1");
        EXPECT_EQ(w.SelectedOption(), 3);
        EXPECT_TRUE(w.picPrintOptions->isVisible());
    });
}

TEST_F(MultiPgPreviewTest, KeysAndButtonsPageThroughThreePages) {
    withPreview(3, [](frmMultiPgPreview& w) {
        const struct {
            Qt::Key key;
            int page;
        } steps[] = {{Qt::Key_End, 2},      {Qt::Key_Home, 0},   {Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 2},
                     {Qt::Key_PageDown, 2}, {Qt::Key_PageUp, 1}, {Qt::Key_PageUp, 0},   {Qt::Key_PageUp, 0}};
        // Paging keys act on release. End and Home jump to the ends, and PageDown or PageUp stop
        // at the last or first page instead of wrapping.
        for (const auto& s : steps) {
            QTest::keyRelease(w.Picture1, s.key);
            EXPECT_EQ(w.CurrentPage(), s.page) << "key " << s.key;
        }
        w.Command1[1]->click();
        EXPECT_EQ(w.Label1->text(), label(2, 3));
        // G opens the go-to box filled with the current page's 1-based number, here "2" for index
        // 1.
        QTest::keyRelease(w.Picture1, Qt::Key_G);
        EXPECT_TRUE(w.picGoto->isVisible());
        EXPECT_EQ(w.txtGoto->text(), "2");
    });
}

// Left and Right page through a page narrower than the window and scroll a wider one.
TEST_F(MultiPgPreviewTest, LeftAndRightScrollAWidePageAndPageANarrowOne) {
    // On a page wider than the window, Right scrolls by one single step instead of paging.
    // Picture1 moves left by that step converted from twips to pixels, and Down does the same
    // vertically. Changing page puts both bars and the picture back at 0.
    withPreview(2, [](frmMultiPgPreview& w) {
        ASSERT_TRUE(w.picHScroll->isVisible()) << "an A4 page is wider than the offscreen screen";
        QTest::keyRelease(w.Picture1, Qt::Key_Right);
        EXPECT_EQ(w.CurrentPage(), 0);
        EXPECT_EQ(w.HScroll1->value(), w.HScroll1->singleStep());
        EXPECT_EQ(w.Picture1->x(), -ui::TwipsToPixels(w.HScroll1->singleStep()));
        QTest::keyRelease(w.Picture1, Qt::Key_Down);
        EXPECT_EQ(w.VScroll1->value(), w.VScroll1->singleStep());
        EXPECT_EQ(w.Picture1->y(), -ui::TwipsToPixels(w.VScroll1->singleStep()));
        w.Command1[1]->click();
        EXPECT_EQ(w.HScroll1->value(), 0);
        EXPECT_EQ(w.VScroll1->value(), 0);
        EXPECT_EQ(w.Picture1->pos(), QPoint(0, 0));
    });
    // On 4 × 3 inch paper the page fits, so no bars show and Left and Right turn pages.
    UsePaper(4, 3);
    withPreview(2, [](frmMultiPgPreview& w) {
        ASSERT_FALSE(w.picHScroll->isVisible());
        EXPECT_FALSE(w.VScroll1->isVisible());
        QTest::keyRelease(w.Picture1, Qt::Key_Right);
        EXPECT_EQ(w.CurrentPage(), 1);
        QTest::keyRelease(w.Picture1, Qt::Key_Left);
        EXPECT_EQ(w.CurrentPage(), 0);
        // Centred in the space left of the tool panel.
        EXPECT_EQ(w.Picture1->x(), (w.width() - w.Picture2->width() - w.Picture1->width()) / 2);
    });
}

TEST_F(MultiPgPreviewTest, GoToClampsToTheLastPage) {
    // Label5 shows the valid range, 1 to 3. A typed "99" is shown as "3" and goes to index 2. "0"
    // and "" are kept as typed but leave the page where it was.
    withPreview(3, [](frmMultiPgPreview& w) {
        EXPECT_EQ(w.Label5->text(), "Goto Page#\n(1 to 3)");
        w.cmdGoTo->click();
        const struct {
            QString typed;
            QString shown;
            int page;
        } cases[] = {{"99", "3", 2}, {"2", "2", 1}, {"0", "0", 1}, {"", "", 1}, {"1", "1", 0}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            w.txtGoto->setText(c.typed);
            EXPECT_EQ(w.txtGoto->text(), c.shown);
            w.cmdGotoOK->click();
            EXPECT_EQ(w.CurrentPage(), c.page);
        }
        w.txtGoto->setText("2");
        // Letters and signs are refused, and Return goes to the page and hides the box, as the OK
        // button does.
        QTest::keyClicks(w.txtGoto, "a-.");
        EXPECT_EQ(w.txtGoto->text(), "2") << "only digits";
        QTest::keyClick(w.txtGoto, Qt::Key_Return);
        EXPECT_EQ(w.CurrentPage(), 1);
        EXPECT_FALSE(w.picGoto->isVisible());
    });
}

TEST_F(MultiPgPreviewTest, PrintRangeBoxesClamp) {
    // Each case sets From and then To. From is kept between 1 and To, and To between From and the
    // last page. For example, with To at 2, typing From 4 gives 2, and with From at 3, typing To 1
    // gives 3.
    withPreview(5, [](frmMultiPgPreview& w) {
        w.cmd_print->click();
        EXPECT_EQ(w.txtTo->text(), "5");
        const struct {
            QString from, to; // set in this order ("" leaves the box)
            QString wantFrom, wantTo;
        } cases[] = {
            {"0", "", "1", "5"}, {"", "2", "1", "2"}, {"4", "", "2", "2"},
            {"", "9", "2", "5"}, {"3", "", "3", "5"}, {"", "1", "3", "3"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE((c.from + "/" + c.to).toStdString());
            if (!c.from.isEmpty())
                w.txtFrom->setText(c.from);
            if (!c.to.isEmpty())
                w.txtTo->setText(c.to);
            EXPECT_EQ(w.txtFrom->text(), c.wantFrom);
            EXPECT_EQ(w.txtTo->text(), c.wantTo);
        }
        w.txtTo->setText("5");
        // Down and Up step the To box by one page, and typed non-digits are dropped.
        QTest::keyClick(w.txtTo, Qt::Key_Down);
        EXPECT_EQ(w.txtTo->text(), "4");
        QTest::keyClick(w.txtTo, Qt::Key_Up);
        EXPECT_EQ(w.txtTo->text(), "5");
        QTest::keyClicks(w.txtTo, "x-");
        EXPECT_EQ(w.txtTo->text(), "5");
    });
}

// Each page printed from the preview is a job of its own, drawn from the page's display
// list, with the report's orientation set before the job starts.
TEST_F(MultiPgPreviewTest, PrintPagesAndCurrentPageMakeOneJobEach) {
    // The report asks for orientation 2 while the printer is set to 1. Option 2 over pages 2 to 3
    // makes two jobs, and option 1 prints the current page, which is index 1 and so "Page 2".
    // Every job records 2, so the report's orientation is set before each one.
    withPreview(4, [this](frmMultiPgPreview& w) {
        ReportPreview->Orientation(2);
        print::CurrentPrinter().SetOrientation(1);
        w.Command1[1]->click();
        w.cmd_print->click();
        w.optPrint_Click(2);
        w.txtFrom->setText("2");
        w.txtTo->setText("3");
        w.cmdPrint->click();
        // Printing leaves the preview on its current page and hides the panel. cmdPrint stays
        // visible inside the panel for the next time it opens.
        EXPECT_EQ(w.CurrentPage(), 1);
        EXPECT_FALSE(w.picPrintOptions->isVisible());
        EXPECT_TRUE(w.cmdPrint->isVisibleTo(w.picPrintOptions));

        w.cmd_print->click();
        QTest::mouseClick(w.optText[1], Qt::LeftButton);
        EXPECT_EQ(w.SelectedOption(), 1);
        EXPECT_TRUE(w.picPrintOptions->isVisible()) << "a click on the panel keeps it open";
        QTest::mouseClick(w.picPrintOptions, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(w.picPrintOptions->isVisible());
        w.cmdPrint->click();
    });
    // Printing chosen pages does not set SendToPrinter.
    EXPECT_FALSE(ReportPreview->SendToPrinter());
    ASSERT_EQ(m_jobs.size(), 3u);
    const QString expected[] = {"Page 2", "Page 3", "Page 2"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(m_jobs[i].doc->pages.size(), 1u);
        EXPECT_TRUE(m_jobs[i].doc->ended);
        EXPECT_EQ(pageText(m_jobs[i].doc->pages[0]), expected[i]);
        EXPECT_EQ(m_jobs[i].orientation, 2);
    }
}

// A printer that fails while a page prints: the error is shown and logged, and the panel
// is put away as after a page that printed.
TEST_F(MultiPgPreviewTest, APrinterFailureIsShownAndLogged) {
    withPreview(2, [this](frmMultiPgPreview& w) {
        // The factory is swapped only after the page images exist, so only the printer job throws
        // error 482. The throwing factory never adds to m_jobs.
        reports::SetPageSinkFactory([](bool toPrinter, const QString& name) {
            if (toPrinter)
                throw rt::ErrorInfo{482, QStringLiteral("Printer error"), QStringLiteral("Printer")};
            return reports::DefaultPageSink(false, name);
        });
        w.cmd_print->click();
        w.optPrint_Click(1);
        // One OK answer is queued for the error message.
        prompts().answerMsg(vb::vbOK);
        w.cmdPrint->click();
        ASSERT_EQ(prompts().shown().size(), 1u);
        EXPECT_EQ(prompts().shown()[0].title, "Application Error");
        // The message gives the form, the handler, the number and the description, each on its own
        // CRLF line.
        EXPECT_EQ(prompts().shown()[0].prompt, "Error From: frmMultiPgPreview\r\nOccur In: cmdPrint_Click\r\n"
                                               "Error Number: 482\r\nDescription: Printer error");
        EXPECT_FALSE(w.picPrintOptions->isVisible());
    });
    EXPECT_TRUE(m_jobs.empty());
    // The log entry ends with the number, the description, the form and the handler, split by
    // "~~~~~" and ended by CRLF.
    EXPECT_TRUE(test::ErrorLogText().endsWith(
        "~~~~~482~~~~~Printer error~~~~~frmMultiPgPreview~~~~~cmdPrint_Click\r\n"))
        << test::ErrorLogText().toStdString();
}

TEST_F(MultiPgPreviewTest, CopyPageToClipboard) {
    // Option 0 copies the current page's image to the clipboard. Both images are converted to
    // RGB32 so that only their pixels are compared.
    withPreview(2, [](frmMultiPgPreview& w) {
        w.Command1[1]->click();
        w.cmd_print->click();
        w.optPrint_Click(0);
        w.cmdPrint->click();
        const QImage copied = QGuiApplication::clipboard()->image();
        EXPECT_EQ(copied.size(), w.Picture1->pixmap().size());
        EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
                  w.Picture1->pixmap().toImage().convertToFormat(QImage::Format_RGB32));
    });
}

// The title is trimmed of outer spaces. If it holds a path separator, is blank, is "." or "..", or
// contains a control character such as a tab or NUL, the base name falls back to "PPview".
TEST_F(MultiPgPreviewTest, CopyBaseNameFallsBackWhenTheTitleCannotNameAFile) {
    const struct {
        QString title;
        QString base;
    } cases[] = {{"Sales", "Sales"}, {"  Due List  ", "Due List"},
                 {"a\\b", "PPview"}, {"a/b", "PPview"},
                 {"  ", "PPview"},   {"", "PPview"},
                 {".", "PPview"},    {"..", "PPview"},
                 {"x\ty", "PPview"}, {QString("a") + QChar(0) + "b", "PPview"}};
    for (const auto& c : cases)
        EXPECT_EQ(frmMultiPgPreview::CopyBaseName(c.title), c.base) << c.title.toStdString();
}

// Option 4 asks for a folder, and cmdOpen writes each page as <base><n>.bmp, numbered from 1 with
// no file 0. Each file is the size of Picture1. The title "a/b" takes the fallback base "PPview",
// and the preview's own page images stay in place.
TEST_F(MultiPgPreviewTest, CopyAllPagesToAFolderNumbersThemFromOne) {
    const QString target = QDir(home()).filePath("copies");
    QDir().mkpath(target);
    QSize pageSize;
    for (const QString& title : {QStringLiteral("Sales"), QStringLiteral("a/b")}) {
        SCOPED_TRACE(title.toStdString());
        m_files.clear();
        withPreview(
            3,
            [&](frmMultiPgPreview& w) {
                pageSize = w.Picture1->size();
                w.cmd_print->click();
                w.optPrint_Click(4);
                w.cmdPrint->click();
                EXPECT_TRUE(w.picGetFolder->isVisible());
                w.ShowFolder(target);
                w.cmdOpen->click();
                EXPECT_FALSE(w.picGetFolder->isVisible());
                EXPECT_FALSE(w.picPrintOptions->isVisible());
                for (const QString& file : m_files)
                    EXPECT_TRUE(QFileInfo::exists(file)) << "the page images stay";
            },
            title);
        const QString base = title == "Sales" ? "Sales" : "PPview";
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(QImage(QDir(target).filePath(QStringLiteral("%1%2.bmp").arg(base).arg(n))).size(),
                      pageSize);
        EXPECT_FALSE(QFileInfo::exists(QDir(target).filePath(base + "0.bmp")));
    }
}

// A page that cannot be copied, even under the fallback name, stops the copying there
// and says which page it was.
TEST_F(MultiPgPreviewTest, CopyFailureStopsAtThatPageAndSaysSo) {
    const QString target = QDir(home()).filePath("copies");
    // Folders named Sales2.bmp and PPview2.bmp block page 2 under both names. Page 1 is written,
    // the copy stops before page 3, and one message names page 2.
    QDir(target).mkpath("Sales2.bmp/inside");
    QDir(target).mkpath("PPview2.bmp/inside");
    prompts().answerMsg(vb::vbOK);
    withPreview(3, [&](frmMultiPgPreview& w) {
        w.cmd_print->click();
        w.optPrint_Click(4);
        w.cmdPrint->click();
        w.ShowFolder(target);
        w.cmdOpen->click();
        EXPECT_TRUE(w.picPrintOptions->isEnabled());
    });
    ASSERT_EQ(prompts().messages().size(), 1);
    EXPECT_TRUE(prompts().messages()[0].startsWith("Page 2 could not be copied"))
        << prompts().messages()[0].toStdString();
    EXPECT_TRUE(QFileInfo(QDir(target).filePath("Sales1.bmp")).isFile());
    EXPECT_FALSE(QFileInfo::exists(QDir(target).filePath("Sales3.bmp")));
    EXPECT_FALSE(QFileInfo::exists(QDir(target).filePath("PPview3.bmp")));
}

// A copy replaces an older file of its name only once it is whole.
TEST_F(MultiPgPreviewTest, AFailedCopyKeepsTheOlderFileOfItsName) {
    const QString target = QDir(home()).filePath("copies");
    QDir().mkpath(target);
    // Older files of the same names hold "old", so a failed copy can be told apart from a replaced
    // one.
    for (const char* name : {"Sales1.bmp", "Sales2.bmp", "PPview2.bmp"}) {
        QFile f(QDir(target).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    prompts().answerMsg(vb::vbOK);
    withPreview(3, [&](frmMultiPgPreview& w) {
        // Removing page 2's image makes its copy fail under both names.
        ASSERT_TRUE(QFile::remove(m_files[1])); // page 2's picture is gone
        w.cmd_print->click();
        w.optPrint_Click(4);
        w.cmdPrint->click();
        w.ShowFolder(target);
        w.cmdOpen->click();
    });
    ASSERT_EQ(prompts().messages().size(), 1);
    EXPECT_TRUE(prompts().messages()[0].startsWith("Page 2 could not be copied"));
    const auto bytes = [&](const char* name) {
        QFile f(QDir(target).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    EXPECT_TRUE(bytes("Sales1.bmp").startsWith("BM")) << "replaced by page 1";
    EXPECT_EQ(bytes("Sales2.bmp"), QByteArray("old"));
    EXPECT_EQ(bytes("PPview2.bmp"), QByteArray("old"));
    // Only the three older names are left, so a partly written copy leaves no temporary file
    // behind.
    EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no temporary is left";
}

// The folder that holds the page images is refused with an exclamation message. The folder panel
// stays open and every page image keeps its bytes. The empty title makes the base "PPview".
TEST_F(MultiPgPreviewTest, TheFolderOfThePageImagesIsRefused) {
    prompts().answerMsg(vb::vbOK);
    QMap<QString, QByteArray> before;
    withPreview(
        3,
        [&](frmMultiPgPreview& w) {
            for (const QString& file : m_files) {
                QFile f(file);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                before[file] = f.readAll();
            }
            const QString pages = QFileInfo(m_files[0]).absolutePath();
            const QStringList present = QDir(pages).entryList(QDir::Files);
            w.cmd_print->click();
            w.optPrint_Click(4);
            w.cmdPrint->click();
            w.ShowFolder(pages);
            w.cmdOpen->click();
            EXPECT_TRUE(w.picGetFolder->isVisible()) << "another folder can be chosen";
            EXPECT_EQ(QDir(pages).entryList(QDir::Files), present);
            for (const QString& file : m_files) {
                QFile f(file);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                EXPECT_EQ(f.readAll(), before[file]) << file.toStdString();
            }
        },
        QString());
    ASSERT_EQ(prompts().messages().size(), 1);
    EXPECT_TRUE(prompts().messages()[0].startsWith("The pages cannot be copied into"));
    EXPECT_EQ(prompts().shown()[0].style, vb::vbExclamation);
}

TEST_F(MultiPgPreviewTest, FolderPanelMovesAndMakesFolders) {
    const QString root = QDir(home()).filePath("out");
    QDir(root).mkpath("Jobs");
    // Answers are used in order. "  Invoices  " is trimmed and the panel moves into the new
    // folder. "a/b" is refused, and its message takes the queued OK. The last input answer, with
    // true, leaves the folder unchanged.
    prompts().answerInput("  Invoices  ");
    prompts().answerInput("a/b");
    prompts().answerMsg(vb::vbOK);
    prompts().answerInput("", true);
    withPreview(1, [&](frmMultiPgPreview& w) {
        // Dir1 lists the one subfolder, Jobs. Dir1_Open enters the selected folder and cmdUpOne
        // returns to its parent.
        w.ShowFolder(root);
        ASSERT_EQ(w.Dir1->count(), 1);
        w.Dir1->setCurrentRow(0);
        w.Dir1_Open();
        EXPECT_EQ(w.Folder(), QDir(root).filePath("Jobs"));
        w.cmdUpOne->click();
        EXPECT_EQ(w.Folder(), root);
        w.cmdNewFolder->click();
        EXPECT_EQ(w.Folder(), QDir(root).filePath("Invoices"));
        w.cmdNewFolder->click();
        EXPECT_EQ(w.Folder(), QDir(root).filePath("Invoices")) << "a name with a separator is refused";
        w.cmdNewFolder->click();
        EXPECT_EQ(w.Folder(), QDir(root).filePath("Invoices"));
    });
    EXPECT_EQ(prompts().shown()[0].prompt, "Enter Folder Name");
    EXPECT_FALSE(QFileInfo::exists(QDir(root).filePath("a")));
}

TEST_F(MultiPgPreviewTest, ScrollRangesFollowThePageInTwips) {
    // On 8 × 10.5 inch paper the picture is 792 × 1032 pixels, which is 11880 × 15480 twips at 15
    // per pixel. The expected vertical maximum is half the height, and the horizontal maximum is a
    // quarter of the width. Each single step is a tenth of its maximum and each page step half of
    // it, and both bars start at -500. A value of 1500 twips puts the picture at -100 pixels.
    UsePaper(8.0, 10.5);
    withPreview(1, [](frmMultiPgPreview& w) {
        ASSERT_EQ(w.Picture1->size(), QSize(792, 1032)); // 11880 x 15480 twips
        EXPECT_EQ(w.VScroll1->minimum(), -500);
        EXPECT_EQ(w.VScroll1->maximum(), 7740);
        EXPECT_EQ(w.VScroll1->singleStep(), 774);
        EXPECT_EQ(w.VScroll1->pageStep(), 3870);
        EXPECT_EQ(w.HScroll1->minimum(), -500);
        EXPECT_EQ(w.HScroll1->maximum(), 2970);
        EXPECT_EQ(w.HScroll1->singleStep(), 297);
        EXPECT_EQ(w.HScroll1->pageStep(), 1485);
        w.VScroll1->setValue(1500);
        EXPECT_EQ(w.Picture1->y(), -100);
    });
}

TEST_F(MultiPgPreviewTest, DragMovesThePageWithinTheBars) {
    // Dragging from (300, 300) to (280, 250) moves the picture by (-20, -50). A far drag stops at
    // the bars' maxima in pixels, and release sets both bars to match.
    withPreview(1, [](frmMultiPgPreview& w) {
        QTest::mousePress(w.Picture1, Qt::LeftButton, {}, QPoint(300, 300));
        QMouseEvent move(QEvent::MouseMove, QPointF(280, 250), w.Picture1->mapToGlobal(QPointF(280, 250)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.Picture1, &move);
        EXPECT_EQ(w.Picture1->pos(), QPoint(-20, -50));
        QMouseEvent far(QEvent::MouseMove, QPointF(-5000, -5000),
                        w.Picture1->mapToGlobal(QPointF(-5000, -5000)), Qt::NoButton, Qt::LeftButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(w.Picture1, &far);
        EXPECT_EQ(w.Picture1->pos(), QPoint(-ui::TwipsToPixels(w.HScroll1->maximum()),
                                            -ui::TwipsToPixels(w.VScroll1->maximum())));
        QTest::mouseRelease(w.Picture1, Qt::LeftButton, {}, QPoint(0, 0));
        EXPECT_EQ(w.HScroll1->value(), w.HScroll1->maximum());
        EXPECT_EQ(w.VScroll1->value(), w.VScroll1->maximum());
    });
}

// In the wide case, 12000 - 1500 for the panel - 100 gives a width of 10400. In the other case the
// height is 9000 - 100 = 8900 and the width is 0.773 × 8900, about 6880. That box is centred in
// the 18500 twips left of the panel: (18500 - 6880) / 2 = 5810.
TEST_F(MultiPgPreviewTest, FitBoxRule) {
    // A wide page: a box at (50, 50) as wide as the free space less 100.
    EXPECT_EQ(frmMultiPgPreview::FitBox(QSize(12000, 9000), 1500, true), QRect(50, 50, 10400, 8039));
    // Otherwise as high as the window less 100, 0.773 of that wide, centred.
    EXPECT_EQ(frmMultiPgPreview::FitBox(QSize(20000, 9000), 1500, false), QRect(5810, 0, 6880, 8900));
    // The page keeps its proportions inside the box.
    EXPECT_EQ(frmMultiPgPreview::FitPage(QRect(0, 0, 1000, 1000), QSize(100, 200)), QRect(250, 0, 500, 1000));
    EXPECT_EQ(frmMultiPgPreview::FitPage(QRect(10, 20, 1000, 1000), QSize(200, 100)),
              QRect(10, 270, 1000, 500));

    withPreview(1, [](frmMultiPgPreview& w) {
        // The fitted view replaces Picture1. Its place is FitBox on the window and panel sizes in
        // twips, with the wide rule, then converted to pixels.
        w.cmdFullPage->click();
        EXPECT_TRUE(w.picFullPage->isVisible());
        EXPECT_FALSE(w.Picture1->isVisible());
        const QRect box = frmMultiPgPreview::FitBox(ui::PixelsToTwips(w.size()),
                                                    ui::PixelsToTwips(w.Picture2->width()), true);
        EXPECT_EQ(w.picFullPage->geometry(),
                  QRect(ui::TwipsToPixels(box.topLeft()), ui::TwipsToPixels(box.size())));
        w.cmdFullPage->click();
        EXPECT_FALSE(w.picFullPage->isVisible());
        EXPECT_TRUE(w.Picture1->isVisible());
    });
}

TEST_F(MultiPgPreviewTest, WaysOutSetSendToPrinterAndRemoveThePageImages) {
    // Exit, Escape, the close box and printing with the panel's default option each close the
    // window and remove the page images. SendToPrinter is preset to the opposite of the expected
    // result, so each way must set it: true only for printing all pages.
    const struct {
        const char* way;
        bool printAll;
    } cases[] = {{"exit", false}, {"escape", false}, {"close box", false}, {"print all", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        m_files.clear();
        bool sent = !c.printAll;
        withPreview(2, [&](frmMultiPgPreview& w) {
            const std::string way = c.way;
            ReportPreview->SendToPrinter(!c.printAll);
            if (way == "exit") {
                w.cmd_quit->click();
            } else if (way == "escape") {
                QTest::keyClick(&w, Qt::Key_Escape);
            } else if (way == "close box") {
                w.close();
            } else {
                w.cmd_print->click();
                w.cmdPrint->click();
                EXPECT_EQ(w.result(), QDialog::Accepted);
            }
            EXPECT_FALSE(w.isVisible());
            sent = ReportPreview->SendToPrinter();
            for (const QString& file : m_files)
                EXPECT_FALSE(QFileInfo::exists(file)) << "page image left behind";
        });
        EXPECT_EQ(sent, c.printAll);
    }
}

// The page preview names no default button: Enter in its go-to box goes to the page and
// presses nothing; Tab reaches every control; Esc acts as "Exit".
TEST_F(MultiPgPreviewTest, EnterPressesNoButtonTabReachesEveryControlAndEscapeExits) {
    // Each helper returns the controls that break its rule, so an empty list passes.
    withPreview(3, [](frmMultiPgPreview& w) {
        EXPECT_EQ(test::PressedOtherThan(test::EnterPresses(w), QString()), QStringList());
        EXPECT_EQ(test::UnreachedByTab(w), QStringList());
        EXPECT_EQ(test::EscapeKeepsOpen(w), QStringList());
    });
}

// Alt and a letter press each button of the preview and of its panels, the letters of the
// controls shown together their own: the print panel's and the go-to panel's "Ok" are two
// letters, and the folder panel's "Ok" shares the print panel's, as one replaces the other.
TEST_F(MultiPgPreviewTest, AltAndALetterPressEveryButton) {
    // The queued input names the folder made by cmdNewFolder.
    const QString root = QDir(home()).filePath("out");
    QDir().mkpath(root);
    prompts().answerInput(QStringLiteral("Invoices"));
    withPreview(3, [&](frmMultiPgPreview& w) {
        test::ShowActive(w);
        test::ExpectOwnLetters(w);
        test::PressAltLetterOf(*w.cmdFullPage);
        EXPECT_TRUE(w.picFullPage->isVisible());
        test::PressAltLetterOf(*w.cmdFullPage);
        EXPECT_FALSE(w.picFullPage->isVisible());

        test::PressAltLetterOf(*w.cmd_print);
        EXPECT_TRUE(w.picPrintOptions->isVisible());
        test::PressAltLetterOf(*w.cmdGoTo);
        ASSERT_TRUE(w.picGoto->isVisible());
        test::ExpectOwnLetters(w);
        QTest::keyClicks(w.txtGoto, QStringLiteral("3"));
        // The go-to box's Ok goes to page 3, so the current-page job that follows prints "Page 3".
        test::PressAltLetterOf(*w.cmdGotoOK);
        EXPECT_EQ(w.CurrentPage(), 2);

        test::PressAltLetterOf(*w.cmd_print);
        QTest::mouseClick(w.optText[1], Qt::LeftButton);
        test::PressAltLetterOf(*w.cmdPrint);
        ASSERT_EQ(m_jobs.size(), 1u) << "the current page printed";
        EXPECT_EQ(pageText(m_jobs[0].doc->pages.at(0)), "Page 3");

        test::PressAltLetterOf(*w.cmd_print);
        QTest::mouseClick(w.optText[4], Qt::LeftButton);
        test::PressAltLetterOf(*w.cmdPrint);
        ASSERT_TRUE(w.picGetFolder->isVisible());
        test::ExpectOwnLetters(w);
        w.ShowFolder(root);
        test::PressAltLetterOf(*w.cmdNewFolder);
        EXPECT_EQ(w.Folder(), QDir(root).filePath("Invoices"));
        test::PressAltLetterOf(*w.cmdUpOne);
        EXPECT_EQ(w.Folder(), root);
        // Opening root copies the pages there as Sales<n>.bmp.
        test::PressAltLetterOf(*w.cmdOpen);
        EXPECT_TRUE(QFileInfo::exists(QDir(root).filePath("Sales3.bmp")));
        test::PressAltLetterOf(*w.cmd_print);
        QTest::mouseClick(w.optText[4], Qt::LeftButton);
        test::PressAltLetterOf(*w.cmdPrint);
        // The folder panel's cmdQuit closes that panel only, while cmd_quit leaves the preview and
        // clears the preset SendToPrinter.
        test::PressAltLetterOf(*w.cmdQuit);
        EXPECT_FALSE(w.picGetFolder->isVisible());

        ReportPreview->SendToPrinter(true);
        test::PressAltLetterOf(*w.cmd_quit);
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(ReportPreview->SendToPrinter());
    });
}

} // namespace
