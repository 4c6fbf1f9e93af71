// Rich text on preview: the page pictures laid out from the box, the page tabs, slider
// and buttons, the zoom list and its limits, the shadows, the print button's routines
// and question, the printer messages and closing on another window's activation.
#include "platform/print/Printer.h"
#include "platform/print/RichTextPages.h"
#include "platform/runtime/ErrorInfo.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/RichTextBox.h"
#include "reports/frmPreview.h"
#include "reports/modPrinting.h"
#include "tests/support/PrintTest.h"
#include "tests/support/WindowKeys.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>

namespace {

class PreviewTest : public test::PrintTest {
protected:
    // Previews `rtf` with 1400-twip margins and runs `act` on the shown window.
    void preview(const QString& rtf, const std::function<void(frmPreview&)>& act,
                 const QMargins& margins = QMargins(1400, 1400, 1400, 1400)) {
        ui::RichTextBox box;
        box.SetTextRTF(rtf);
        frmPreview window;
        bool shown = false;
        // Push the handler before calling PreviewRichText. When the preview window runs modally,
        // the handler receives it, checks that it is this window, shows it and runs the test's
        // checks. It then returns Rejected to end the run.
        ui::PushModalHandler([&](QDialog& dialog) {
            shown = true;
            EXPECT_EQ(&dialog, &window);
            window.show();
            act(window);
            return int(QDialog::Rejected);
        });
        // Margins are passed as left, top, right, bottom, together with the current printer's
        // orientation.
        PreviewRichText(window, box, margins.left(), margins.top(), margins.right(), margins.bottom(),
                        print::CurrentPrinter().Orientation());
        // Without this check, a preview that never reached its modal run would pass every test,
        // because act would never run.
        EXPECT_TRUE(shown);
    }

    // Builds RTF with n short pages joined by \page breaks. For example, Pages(2) gives {\rtf1
    // Page number 1\page Page number 2}.
    static QString Pages(int n) {
        QStringList pages;
        for (int i = 1; i <= n; ++i)
            pages << QStringLiteral("Page number %1").arg(i);
        return QStringLiteral("{\\rtf1 ") + pages.join(QStringLiteral("\\page ")) + QStringLiteral("}");
    }

    // Reads the sheet size in twips from the current printer's page layout at call time, so it
    // follows whichever printer is current.
    static QSize SheetTwips() { return print::SheetTwips(print::CurrentPrinter().PageLayout()); }
};

TEST_F(PreviewTest, EmptyDocumentIsOneBlankPageWithNavigationOff) {
    // An empty RTF document still yields one page. With a single page, every navigation control is
    // disabled and the page carries no ink.
    preview(QStringLiteral("{\\rtf1 }"), [](frmPreview& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Print Preview "));
        EXPECT_EQ(w.PageCount(), 1);
        EXPECT_EQ(w.tabPreview->count(), 1);
        EXPECT_EQ(w.Label2->text(), QStringLiteral("Page 1 of 1"));
        for (QWidget* control : {static_cast<QWidget*>(w.Slider1), static_cast<QWidget*>(w.cmdStart),
                                 static_cast<QWidget*>(w.cmdPrevious), static_cast<QWidget*>(w.cmdNext),
                                 static_cast<QWidget*>(w.cmdEnd)})
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        // InkBounds gives a null QRect for an image without ink, so equality with QRect() means
        // the page is blank.
        EXPECT_EQ(test::InkBounds(w.PageImage(0)), QRect());
    });
}

// Page images are sheets drawn at 15 twips per pixel.
TEST_F(PreviewTest, PagesAreSheetsWithTheTextAtThePreviewMargins) {
    const QSize sheet = SheetTwips();
    preview(Pages(3), [&](frmPreview& w) {
        ASSERT_EQ(w.PageCount(), 3);
        EXPECT_EQ(w.picPreview[0].rect.size(), sheet);
        // The first page image is the sheet divided by 15 and rounded, so its pixel size follows
        // the twip sheet exactly.
        EXPECT_EQ(w.PageImage(0).size(), QSize(qRound(sheet.width() / 15.0), qRound(sheet.height() / 15.0)));
        for (int i = 0; i < 3; ++i) {
            const QRect ink = test::InkBounds(w.PageImage(i));
            ASSERT_FALSE(ink.isNull()) << "page " << i + 1;
            // A 1400-twip margin puts the text's left edge at 1400 / 15.0 = 93.3 pixels, and 2
            // pixels either way is allowed.
            EXPECT_NEAR(ink.left(), 1400 / 15.0, 2) << "page " << i + 1;
            // Integer division gives 93 here, so the top of the ink must lie from 92 up to 104
            // pixels.
            EXPECT_GE(ink.top(), 1400 / 15 - 1);
            EXPECT_LT(ink.top(), 1400 / 15 + 12);
        }
        EXPECT_EQ(w.tabPreview->tabText(2), QStringLiteral("Page 3"));
    });
}

TEST_F(PreviewTest, SliderButtonsAndTabsMoveTogether) {
    // Each way of moving (End, Next, Previous, a tab, Start) must update the label, the slider,
    // the tab and the shown picture together.
    preview(Pages(3), [](frmPreview& w) {
        EXPECT_EQ(w.Label2->text(), QStringLiteral("Page 1 of 3"));
        EXPECT_FALSE(w.cmdStart->isEnabled());
        EXPECT_FALSE(w.cmdPrevious->isEnabled());
        EXPECT_TRUE(w.cmdNext->isEnabled());

        w.cmdEnd->click();
        EXPECT_EQ(w.Label2->text(), QStringLiteral("Page 3 of 3"));
        EXPECT_EQ(w.tabPreview->currentIndex(), 2);
        EXPECT_FALSE(w.cmdNext->isEnabled());
        EXPECT_FALSE(w.cmdEnd->isEnabled());
        EXPECT_TRUE(w.cmdStart->isEnabled());
        EXPECT_TRUE(w.cmdPrevious->isEnabled());
        // picChild shows the third page. The page image is converted to RGB32 so that both images
        // are compared in one format.
        EXPECT_EQ(w.picChild->pixmap().toImage(), w.PageImage(2).convertToFormat(QImage::Format_RGB32));

        w.cmdNext->click(); // at the end: stays
        // The slider value is one-based and the tab index is zero-based, so slider 3 is tab 2.
        EXPECT_EQ(w.Slider1->value(), 3);
        w.cmdPrevious->click();
        EXPECT_EQ(w.Label2->text(), QStringLiteral("Page 2 of 3"));

        w.tabPreview->setCurrentIndex(0);
        EXPECT_EQ(w.Slider1->value(), 1);
        w.tabPreview->setCurrentIndex(1);
        EXPECT_EQ(w.Slider1->value(), 2);
        w.cmdStart->click();
        EXPECT_EQ(w.tabPreview->currentIndex(), 0);
    });
}

// However narrow the user makes the window, the page label shows its whole text and no
// control of the strip lies over it.
TEST_F(PreviewTest, ThePageLabelStaysReadableOnANarrowWindow) {
    // Going to the last of twelve pages gives the longest label text, Page 12 of 12, which must
    // fit at every width tried.
    preview(Pages(12), [](frmPreview& w) {
        w.cmdEnd->click();
        ASSERT_EQ(w.Label2->text(), QStringLiteral("Page 12 of 12"));
        for (int width : {300, 704, 1000}) {
            SCOPED_TRACE(width);
            // showNormal comes first so that the resize takes effect on a window that may be
            // maximised.
            w.showNormal();
            w.resize(width, 700);
            // The label's rectangle is mapped into window coordinates so it can be compared with
            // the window's own rect.
            const QRect label(w.Label2->mapTo(&w, QPoint(0, 0)), w.Label2->size());
            EXPECT_GE(label.width(), w.Label2->sizeHint().width());
            EXPECT_TRUE(w.rect().contains(label)) << "label at " << label.x() << ".." << label.right()
                                                  << " in a window " << w.width() << " wide";
            for (QWidget* control : w.picToolBar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (control != w.Label2 && control->isVisible()) {
                    // Direct children of picToolBar share its coordinates, so their geometries
                    // compare directly with the label's geometry.
                    EXPECT_FALSE(control->geometry().intersects(w.Label2->geometry()))
                        << control->objectName().toStdString();
                    EXPECT_TRUE(w.rect().contains(QRect(control->mapTo(&w, QPoint(0, 0)), control->size())))
                        << control->objectName().toStdString();
                }
            }
        }
    });
}

TEST_F(PreviewTest, ZoomListLimitsAndShownSizes) {
    const QSize sheet = SheetTwips();
    preview(Pages(1), [&](frmPreview& w) {
        // Eighteen entries run from 200% down to 30%. The preview starts at 100%, where the shown
        // page is exactly the sheet size in twips.
        ASSERT_EQ(w.cboPercent->count(), 18);
        EXPECT_EQ(w.cboPercent->itemText(0), QStringLiteral("200%"));
        EXPECT_EQ(w.cboPercent->itemText(17), QStringLiteral("30%"));
        EXPECT_EQ(w.cboPercent->currentText(), QStringLiteral("100%"));
        EXPECT_EQ(w.Zoom(), 100);
        EXPECT_EQ(w.TwipsRect(w.picChild).size(), sheet);

        struct Case {
            int startIndex;
            int button; // 1 in, 2 out
            int zoom;
        };
        // Indexes 0 and 17 are the ends of the list, so zooming in at 200% or out at 30% stays
        // put. From index 10, one press moves ten percent either way, to 110 or 90.
        for (const Case& c : {Case{0, 1, 200}, Case{17, 2, 30}, Case{10, 1, 110}, Case{10, 2, 90}}) {
            w.cboPercent->setCurrentIndex(c.startIndex);
            w.btnPreview[c.button]->click();
            EXPECT_EQ(w.Zoom(), c.zoom) << "from " << c.startIndex << " button " << c.button;
        }

        w.cboPercent->setCurrentIndex(w.cboPercent->findText(QStringLiteral("150%")));
        EXPECT_EQ(w.Zoom(), 150);
        const QRect page = w.TwipsRect(w.picChild);
        // At 150% the page is the sheet scaled by 1.5 and rounded to whole twips.
        EXPECT_EQ(page.size(), QSize(qRound(sheet.width() * 1.5), qRound(sheet.height() * 1.5)));
        const QRect right = w.TwipsRect(w.Picture1);
        // Picture1 and Label1 are the right and bottom shadows. Picture1 is 180 twips wide and
        // Label1 is 120 tall. Each is set 120 twips in from the page's top or left and sits
        // against the page's right or bottom edge.
        EXPECT_EQ(right.width(), 180);
        EXPECT_EQ(right.top(), page.top() + 120);
        EXPECT_EQ(right.left(), page.left() + page.width());
        const QRect bottom = w.TwipsRect(w.Label1);
        EXPECT_EQ(bottom.height(), 120);
        EXPECT_EQ(bottom.left(), page.left() + 120);
        EXPECT_EQ(bottom.top(), page.top() + page.height());
        // Guides at 150 %: 480 from the left edge, 660 below the top.
        EXPECT_EQ(w.TwipsRect(w.picV1[1]).left(), page.left() + 480);
        EXPECT_EQ(w.TwipsRect(w.picH[0]).top(), page.top() + 660);
        // A page taller than the page area scrolls, and the shadows go with it.
        ASSERT_TRUE(w.vscPreview->isVisibleTo(&w));
        // Scrolling to the end moves the page up by the scroll value, so its top becomes minus the
        // maximum. The right shadow keeps its 120-twip drop below that top.
        w.vscPreview->setValue(w.vscPreview->maximum());
        EXPECT_EQ(w.TwipsRect(w.picChild).top(), -w.vscPreview->maximum());
        EXPECT_EQ(w.TwipsRect(w.Picture1).top(), -w.vscPreview->maximum() + 120);
    });
}

TEST_F(PreviewTest, PrintButtonRunsTheRoutineOfItsCaptionAndAsks) {
    struct Case {
        QString caption;
        PreviewPrintRoutine routine;
        int runs;
    };
    // Only exact captions pick a routine. Lowercase "print letter" and "Print" without the
    // ampersand pick none and run nothing, but the question is still asked.
    const Case cases[] = {
        {QStringLiteral("Print Letter"), PreviewPrintRoutine::PrintLetter, 1},
        {QStringLiteral("Prints"), PreviewPrintRoutine::Commands1, 1},
        {QStringLiteral("Print Est"), PreviewPrintRoutine::PrintEst, 1},
        {QStringLiteral("Print Terms"), PreviewPrintRoutine::PrintTerms, 1},
        {QStringLiteral("Print T/I"), PreviewPrintRoutine::Commands2, 1},
        {QStringLiteral("&Print"), PreviewPrintRoutine::Command1, 1},
        {QStringLiteral("print letter"), PreviewPrintRoutine::None, 0},
        {QStringLiteral("Print"), PreviewPrintRoutine::None, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintRoutineFor(c.caption), c.routine) << c.caption.toStdString();
        frmPreview w;
        int runs = 0;
        w.SetPrintButton(c.caption, [&runs] { ++runs; });
        w.show();
        // The answer is queued before the click because the question is shown during the click.
        prompts().answerMsg(vb::vbNo);
        w.btnPreview[0]->click();
        EXPECT_EQ(runs, c.runs) << c.caption.toStdString();
        EXPECT_TRUE(w.isVisible()) << "No keeps the preview open";
        ASSERT_FALSE(prompts().shown().empty());
        EXPECT_EQ(prompts().shown().back().prompt, QStringLiteral("Did the document print ok. "));
        EXPECT_EQ(prompts().shown().back().title, QStringLiteral("Printing Check "));
        EXPECT_EQ(prompts().shown().back().style, vb::vbYesNo); // no icon

        // Yes accepts: the routine runs a second time and the preview hides with Accepted.
        prompts().answerMsg(vb::vbYes);
        w.btnPreview[0]->click();
        EXPECT_EQ(runs, 2 * c.runs) << "a second click prints again";
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
}

// A new preview starts with the design caption and no routine: an earlier caller's
// routine is never run.
TEST_F(PreviewTest, FreshPreviewRunsNoEarlierRoutine) {
    int runs = 0;
    {
        // The first preview is destroyed at the end of this block, taking the routine that would
        // count runs with it.
        frmPreview first;
        first.SetPrintButton(QStringLiteral("&Print"), [&runs] { ++runs; });
    }
    frmPreview second;
    EXPECT_EQ(second.btnPreview[0]->text(), QStringLiteral("&Print"));
    // No is queued for the question the click asks. runs staying at 0 shows that no routine ran.
    prompts().answerMsg(vb::vbNo);
    second.btnPreview[0]->click();
    EXPECT_EQ(runs, 0);
}

TEST_F(PreviewTest, PrinterMessages) {
    // Two OK answers are queued, one for each ShowPrinterError call that follows.
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbOK);
    // Error 482 gets an installation guidance message titled Printer Error. Error 5 gets its
    // number and description joined by a space.
    ShowPrinterError({482, QStringLiteral("Printer error"), QString()});
    ShowPrinterError({5, QStringLiteral("Invalid procedure call or argument"), QString()});
    ASSERT_EQ(prompts().shown().size(), 2u);
    EXPECT_TRUE(prompts().shown()[0].prompt.startsWith(
        QStringLiteral("Make sure that you have a printer installed.  If a printer is installed, go into")));
    EXPECT_TRUE(prompts().shown()[0].prompt.endsWith(QStringLiteral("checked and try printing again.")));
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Printer Error"));
    EXPECT_EQ(prompts().shown()[1].prompt, QStringLiteral("5 Invalid procedure call or argument"));

    // A print routine that fails shows its message, then the question.
    frmPreview w;
    // The print button catches the thrown ErrorInfo. Its message is shown first and answered OK,
    // then the question is answered No, making four prompts in all.
    w.SetPrintButton(QStringLiteral("Print Letter"), [] {
        throw rt::ErrorInfo{482, QStringLiteral("Printer error"), QString()};
    });
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbNo);
    w.btnPreview[0]->click();
    ASSERT_EQ(prompts().shown().size(), 4u);
    EXPECT_EQ(prompts().shown()[2].title, QStringLiteral("Printer Error"));
}

// Margins that leave no room are reported and nothing is laid out; the preview still
// shows its one blank page.
TEST_F(PreviewTest, MarginsWithoutRoomShowTheErrorAndABlankPage) {
    // One OK answer is queued for the error that is reported while the pages are laid out.
    prompts().answerMsg(vb::vbOK);
    preview(
        Pages(2),
        [](frmPreview& w) {
            EXPECT_EQ(w.PageCount(), 1);
            EXPECT_EQ(test::InkBounds(w.PageImage(0)), QRect());
        },
        QMargins(8000, 1400, 8000, 1400));
    ASSERT_EQ(prompts().shown().size(), 1u);
    // The message begins with the error number 380 followed by a space.
    EXPECT_TRUE(prompts().shown()[0].prompt.startsWith(QStringLiteral("380 ")));
}

TEST_F(PreviewTest, ClosesWhenAnotherWindowOfTheProgramBecomesActive) {
    frmPreview w;
    w.show();
    QWidget other;
    QMessageBox owned(&w);
    QDialog ownedDialog(&w);
    QWidget inside(&w);
    // ClosesOnActivationOf is true only for a window the preview does not own. Owned message boxes
    // and dialogs, its child widgets, the preview itself and null all keep it open.
    EXPECT_TRUE(w.ClosesOnActivationOf(&other));
    EXPECT_FALSE(w.ClosesOnActivationOf(&owned));
    EXPECT_FALSE(w.ClosesOnActivationOf(&ownedDialog));
    EXPECT_FALSE(w.ClosesOnActivationOf(&inside));
    EXPECT_FALSE(w.ClosesOnActivationOf(&w));
    EXPECT_FALSE(w.ClosesOnActivationOf(nullptr));

    // Form_Deactivate takes the newly active window. An owned window keeps the preview shown,
    // while another window closes it as Rejected.
    w.Form_Deactivate(&owned);
    EXPECT_TRUE(w.isVisible());
    w.Form_Deactivate(&other);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
}

// The preview names no default button: Enter in the zoom list prints nothing; Tab reaches
// every control and Esc closes.
TEST_F(PreviewTest, EnterPressesNoButtonTabReachesEveryControlAndEscapeCloses) {
    preview(Pages(2), [](frmPreview& w) {
        // With an empty name, PressedOtherThan lists every button that Enter pressed, so that list
        // must be empty.
        EXPECT_EQ(test::PressedOtherThan(test::EnterPresses(w), QString()), QStringList());
        EXPECT_EQ(test::UnreachedByTab(w), QStringList());
        EXPECT_EQ(test::EscapeKeepsOpen(w), QStringList());
    });
}

} // namespace
