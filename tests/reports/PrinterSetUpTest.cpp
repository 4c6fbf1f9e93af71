// The printer set-up dialog and the print dialog wrapper on a fixed list of printers:
// first use, saved names, cancelling, the copies box, what confirming applies, and the
// system dialog answered from a script.
#include "platform/print/PrintDialog.h"
#include "platform/runtime/UserSettings.h"
#include "platform/ui/ModalRunner.h"
#include "reports/clsPrintDialog.h"
#include "reports/frmPrinterSetUp.h"
#include "tests/support/AltLetters.h"
#include "tests/support/ErrorLogFile.h"
#include "tests/support/ReportTest.h"
#include "tests/support/WindowKeys.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Two installed printers are listed. The second is also the system default, so a first use selects
// it.
const QString kOffice = QStringLiteral("Office Laser");
const QString kBackRoom = QStringLiteral("Back Room");

// Answers the system print dialog with a fixed choice (or cancels) and keeps what it
// was started with.
class ScriptedPrintDialog final : public print::PrintDialogBackend {
public:
    std::optional<print::PrintSetup> answer;
    print::PrintSetup started;
    print::PrintDialogOptions options;
    int shown = 0;

    std::optional<print::PrintSetup> Run(const print::PrintSetup& start,
                                         const print::PrintDialogOptions& asked) override {
        ++shown;
        started = start;
        options = asked;
        return answer;
    }
};

class PrinterSetUpTest : public test::ReportTest {
protected:
    // Each test starts from a fixed printer list with Back Room as the default, the current
    // printer reset to it, a fresh scripted dialog and a fresh report engine.
    void SetUp() override {
        ReportTest::SetUp();
        print::SetInstalledPrintersSource([] { return QStringList{kOffice, kBackRoom}; });
        print::SetDefaultPrinterSource([] { return kBackRoom; });
        print::ResetCurrentPrinter();
        auto dialog = std::make_unique<ScriptedPrintDialog>();
        // The raw pointer stays usable after ownership moves to SetPrintDialogBackend, until
        // TearDown replaces the backend with nullptr.
        m_printDialog = dialog.get();
        print::SetPrintDialogBackend(std::move(dialog));
        ReportPreview = std::make_shared<clsMultiPgPreview>();
    }

    void TearDown() override {
        // Releases in reverse order of SetUp, before the base fixture tears down.
        ReportPreview.reset();
        print::SetPrintDialogBackend(nullptr);
        print::SetDefaultPrinterSource(nullptr);
        ReportTest::TearDown();
    }

    // The "(unset)" default distinguishes a key never written from one written as empty.
    static QString setting(const QString& key) { return rt::GetSetting("Options", key, "(unset)"); }
    ScriptedPrintDialog& printDialog() { return *m_printDialog; }

private:
    ScriptedPrintDialog* m_printDialog = nullptr;
};

TEST_F(PrinterSetUpTest, FirstUseSelectsTheDefaultPrinterAndPreviewSavesIt) {
    // PrintCancelled is cleared first so the next check shows that constructing the dialog sets
    // it.
    PrintCancelled = false;
    frmPrinterSetUp dialog;
    EXPECT_TRUE(PrintCancelled) << "cancelled from the moment the dialog exists";
    EXPECT_EQ(dialog.cboPrinter->currentText(), kBackRoom);
    EXPECT_EQ(dialog.txtCopies->text(), "1");
    QStringList listed;
    for (int i = 0; i < dialog.cboPrinter->count(); ++i)
        listed << dialog.cboPrinter->itemText(i);
    // The PDF printer is listed after the installed ones.
    EXPECT_EQ(listed, (QStringList{kOffice, kBackRoom, print::kPdfPrinterName}));

    // Preview confirms without printing. PrintCancelled clears, SendToPrinter stays false, the
    // printer and copies are saved, and the dialog unloads.
    dialog.cmdPreview->click();
    EXPECT_FALSE(PrintCancelled);
    EXPECT_FALSE(ReportPreview->SendToPrinter());
    EXPECT_EQ(setting("Printer"), kBackRoom);
    EXPECT_EQ(setting("Copies"), "1");
    EXPECT_TRUE(dialog.Unloaded());
}

TEST_F(PrinterSetUpTest, SavedPrinterIsSelectedOrReplacedWhenNoLongerInstalled) {
    const struct {
        QString saved;
        QString selected;
    } cases[] = {
        {kOffice, kOffice}, {"Gone Printer", kBackRoom}, {print::kPdfPrinterName, print::kPdfPrinterName}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved.toStdString());
        // Reset for each case so the previous case's current printer is not carried over.
        print::ResetCurrentPrinter();
        rt::SaveSetting("Options", "Printer", c.saved);
        frmPrinterSetUp dialog;
        EXPECT_EQ(dialog.cboPrinter->currentText(), c.selected);
        EXPECT_EQ(print::CurrentPrinter().DeviceName(), c.selected);
        dialog.cmdPreview->click();
        EXPECT_EQ(setting("Printer"), c.selected);
    }
}

TEST_F(PrinterSetUpTest, ChoosingAPrinterMakesItCurrentWithTheEnginesOrientation) {
    frmPrinterSetUp dialog;
    // Choosing a printer copies the engine's orientation onto it and checks the matching option:
    // orientation 2 is optOrien[1].
    ReportPreview->Orientation(2);
    dialog.cboPrinter->setCurrentText(kOffice);
    // cboPrinter_Click is called directly to run what a user's choice in the list runs.
    dialog.cboPrinter_Click();
    EXPECT_EQ(print::CurrentPrinter().DeviceName(), kOffice);
    EXPECT_EQ(print::CurrentPrinter().Orientation(), 2);
    EXPECT_TRUE(dialog.optOrien[1]->isChecked());
    dialog.cmdPreview->click();
    EXPECT_EQ(setting("Printer"), kOffice);
    EXPECT_EQ(ReportPreview->Orientation(), 2);
}

// Cancel only hides the dialog: the next report shows it as it was left. Every way out
// but a confirmation leaves PrintCancelled set.
TEST_F(PrinterSetUpTest, PrintCancelledAfterEachWayOut) {
    reports::SetPrinterSetupHost(nullptr); // the program's own host keeps the dialog
    frmPrinterSetUp* shown = nullptr;
    ui::PushModalHandler([&](QDialog& d) {
        shown = dynamic_cast<frmPrinterSetUp*>(&d);
        // Copies typed as 7 and then Cancel save nothing, so Copies stays "(unset)".
        shown->txtCopies->setText("7");
        shown->cmdQuit->click();
        return d.result();
    });
    reports::CurrentPrinterSetupHost().ShowSetup(*ReportPreview, {});
    EXPECT_TRUE(PrintCancelled);
    EXPECT_EQ(setting("Copies"), "(unset)");

    rt::SaveSetting("Options", "Copies", "3"); // not read again by the kept dialog
    frmPrinterSetUp* again = nullptr;
    ui::PushModalHandler([&](QDialog& d) {
        again = dynamic_cast<frmPrinterSetUp*>(&d);
        // The kept dialog still shows 7, the value it held when it was cancelled.
        EXPECT_EQ(again->txtCopies->text(), "7");
        QTest::keyClick(again, Qt::Key_Escape);
        return d.result();
    });
    reports::CurrentPrinterSetupHost().ShowSetup(*ReportPreview, {});
    // The same object both times shows that the host reused the hidden dialog.
    EXPECT_EQ(again, shown);
    EXPECT_TRUE(PrintCancelled);

    ui::PushModalHandler([&](QDialog& d) {
        EXPECT_EQ(&d, shown);
        d.close(); // the close box
        return d.result();
    });
    reports::CurrentPrinterSetupHost().ShowSetup(*ReportPreview, {});
    EXPECT_TRUE(PrintCancelled);

    // Closed, not cancelled: a new dialog that reads the settings.
    ui::PushModalHandler([&](QDialog& d) {
        // After the close box, the host builds a new dialog, which reads 3 from the settings.
        auto* fresh = dynamic_cast<frmPrinterSetUp*>(&d);
        EXPECT_EQ(fresh->txtCopies->text(), "3");
        EXPECT_TRUE(fresh->cmdPrint->isVisibleTo(fresh));
        fresh->cmdPrint->click();
        return d.result();
    });
    // With these options the Print button is visible, and pressing it confirms and sends to the
    // printer.
    reports::CurrentPrinterSetupHost().ShowSetup(*ReportPreview, {true, false});
    EXPECT_FALSE(PrintCancelled);
    EXPECT_TRUE(ReportPreview->SendToPrinter());
}

TEST_F(PrinterSetUpTest, CopiesBoxTakesOnlyDigitsFromOneTo999) {
    frmPrinterSetUp dialog;
    dialog.show();
    const struct {
        QString keys;
        QString text;
    } typed[] = {{"1", "1"}, {"5", "15"}, {"0", "150"}, {"0", "999"}, {"a", "999"}, {"-", "999"}};
    dialog.txtCopies->selectAll();
    for (const auto& t : typed) {
        QTest::keyClicks(dialog.txtCopies, t.keys);
        EXPECT_EQ(dialog.txtCopies->text(), t.text) << "after " << t.keys.toStdString();
        EXPECT_EQ(dialog.VScroll->value(), t.text.toInt());
    }
    QTest::keyClick(dialog.txtCopies, Qt::Key_Backspace);
    EXPECT_EQ(dialog.txtCopies->text(), "999") << "Backspace is refused";

    // Deleting everything leaves an empty box, which is read as 1. Typing 0 over everything also
    // gives 1.
    dialog.txtCopies->selectAll();
    QTest::keyClick(dialog.txtCopies, Qt::Key_Delete);
    EXPECT_EQ(dialog.txtCopies->text(), "1") << "an empty box is 1";
    dialog.txtCopies->selectAll();
    QTest::keyClick(dialog.txtCopies, Qt::Key_0);
    EXPECT_EQ(dialog.txtCopies->text(), "1") << "0 is 1";

    // The scroll bar writes its value back into the box.
    dialog.VScroll->setValue(40);
    EXPECT_EQ(dialog.txtCopies->text(), "40");

    dialog.txtCopies->setText("12");
    // Preview applies the box's 12 copies to the printer and saves them.
    dialog.cmdPreview->click();
    EXPECT_EQ(print::CurrentPrinter().Copies(), 12);
    EXPECT_EQ(setting("Copies"), "12");
}

// Paste goes round the key filter: what it brings is left as it is and confirming refuses it
// by name, applying and saving nothing; only a whole number from 1 to 999 is taken.
TEST_F(PrinterSetUpTest, PastedCopiesAreCheckedOnConfirmingNeverTurnedIntoANumber) {
    // The refusal quotes the pasted text with its surrounding spaces trimmed.
    const QString refusal = QStringLiteral(
        "The number in \"Copies\" must be a whole number from 1 to 999: \"%1\" cannot be used.");
    const struct {
        QString pasted;
        QString shown; // the box after the paste
        QString saved; // "" when refused
    } cases[] = {
        {"12abc", "12abc", ""}, {"1,0,0", "1,0,0", ""},  {"1e400", "1e400", ""}, {"1 000", "1 000", ""},
        {"inf", "inf", ""},     {"0x10", "0x10", ""},    {"-1", "-1", ""},       {"2.5", "2.5", ""},
        {"1,000", "1,000", ""}, {"  7  ", "  7  ", "7"}, {"1e2", "1e2", "100"},  {"4000", "999", "999"},
        {"25", "25", "25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted.toStdString());
        // Each case starts from 3 copies, both saved and on the printer, with PrintCancelled set,
        // so a refusal shows as nothing changing.
        rt::SaveSetting("Options", "Copies", "3");
        print::CurrentPrinter().SetCopies(3);
        PrintCancelled = true;
        frmPrinterSetUp dialog;
        test::ShowActive(dialog);
        QGuiApplication::clipboard()->setText(c.pasted);
        dialog.txtCopies->setFocus();
        dialog.txtCopies->selectAll();
        // Ctrl+V pastes the clipboard text set above into the focused box of the active dialog.
        QTest::keyClick(dialog.txtCopies, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialog.txtCopies->text(), c.shown);
        // Cleared so that only this confirmation's messages are counted.
        prompts().clear();
        if (c.saved.isEmpty())
            prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(dialog.cmdPreview, Qt::LeftButton);
        if (c.saved.isEmpty()) {
            EXPECT_EQ(prompts().messages(), QStringList{refusal.arg(c.pasted.trimmed())});
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_TRUE(PrintCancelled);
            EXPECT_EQ(setting("Copies"), "3");
            EXPECT_EQ(print::CurrentPrinter().Copies(), 3);
        } else {
            EXPECT_TRUE(prompts().shown().empty());
            EXPECT_FALSE(PrintCancelled);
            EXPECT_EQ(setting("Copies"), c.saved);
            EXPECT_EQ(print::CurrentPrinter().Copies(), c.saved.toInt());
        }
    }
}

// A saved number of copies that is none (written by hand, or by an older version) is not
// taken up: the box shows 1 and Error.log names the key.
TEST_F(PrinterSetUpTest, ASavedCopiesThatIsNoNumberIsNotTakenUp) {
    // Each stored value here (not a number, too large, 0, or over 999) leaves the box at 1.
    // Error.log then names the key and quotes the value.
    for (const char* stored : {"12abc", "1e400", "0", "1000", "abc"}) {
        SCOPED_TRACE(stored);
        // Error.log is removed first so the checks see only this dialog's entry.
        QFile::remove(path("Error.log"));
        rt::SaveSetting("Options", "Copies", stored);
        frmPrinterSetUp dialog;
        EXPECT_EQ(dialog.txtCopies->text(), "1");
        const QByteArray log = test::ErrorLogText();
        EXPECT_TRUE(log.contains("[Options] Copies")) << log.toStdString();
        EXPECT_TRUE(log.contains(QByteArray("\"") + stored + "\"")) << log.toStdString();
    }
    QFile::remove(path("Error.log"));
    rt::SaveSetting("Options", "Copies", "12");
    frmPrinterSetUp dialog;
    EXPECT_EQ(dialog.txtCopies->text(), "12");
    // A valid saved 12 is shown, and nothing is logged: the helper reports the log as missing.
    EXPECT_EQ(test::ErrorLogText(), "<missing>");
}

TEST_F(PrinterSetUpTest, ConfirmAppliesColourAndOrientationToPrinterAndEngine) {
    const struct {
        int option;
        int mode;
        int orientation;
    } cases[] = {{1, 1, 1}, {0, 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        ReportPreview->Orientation(c.orientation);
        frmPrinterSetUp dialog;
        dialog.optColor[c.option]->setChecked(true);
        dialog.cmdPreview->click();
        EXPECT_EQ(print::CurrentPrinter().ColorMode(), c.mode);
        EXPECT_EQ(ReportPreview->ColorMode(), c.mode);
        EXPECT_EQ(ReportPreview->Orientation(), print::CurrentPrinter().Orientation());
        EXPECT_EQ(ReportPreview->Orientation(), c.orientation);
    }
}

// Confirming without a change never turns the binding edge over, in either orientation.
TEST_F(PrinterSetUpTest, DuplexRoundTripIsStable) {
    // Every orientation and duplex mode is confirmed twice, so a second dialog reads what the
    // first applied and must leave it unchanged.
    for (int orientation : {1, 2})
        for (print::Duplex mode :
             {print::Duplex::Single, print::Duplex::LongSide, print::Duplex::ShortSide}) {
            // One number traces both loops: the orientation times ten plus the mode's value.
            SCOPED_TRACE(orientation * 10 + int(mode));
            ReportPreview->Orientation(orientation);
            print::CurrentPrinter().SetDuplexMode(mode);
            for (int round = 0; round < 2; ++round) {
                frmPrinterSetUp dialog;
                dialog.cmdPreview->click();
                EXPECT_EQ(print::CurrentPrinter().DuplexMode(), mode);
            }
        }
    frmPrinterSetUp dialog;
    // Each double-sided option is then applied without confirming: the tablet option gives the
    // short side and the book option gives the long side.
    dialog.optDuplex[1]->setChecked(true); // "Double Sided Tablet"
    dialog.ApplyPrinterSettings();
    EXPECT_EQ(print::CurrentPrinter().DuplexMode(), print::Duplex::ShortSide);
    dialog.optDuplex[2]->setChecked(true); // "Double Sided Book"
    dialog.ApplyPrinterSettings();
    EXPECT_EQ(print::CurrentPrinter().DuplexMode(), print::Duplex::LongSide);
}

// The system dialog may make another printer current: the set-up shows and saves that
// one. Copies stay the copies box's (MaxCopies 1); the orientation is kept while the
// report hides the orientation frame.
TEST_F(PrinterSetUpTest, PropertiesShowsAndSavesThePrinterNowCurrent) {
    frmPrinterSetUp dialog;
    // With the orientation frame hidden, the system dialog's orientation 2 is not taken, and the
    // printer keeps 1.
    dialog.fraOrientation->hide();
    print::PrintSetup chosen = print::SetupOf(print::CurrentPrinter());
    chosen.deviceName = kOffice;
    chosen.copies = 5;
    chosen.colorMode = 1;
    chosen.duplex = print::Duplex::LongSide;
    chosen.orientation = 2;
    printDialog().answer = chosen;
    dialog.cmdPrintProperties->click();

    // The system dialog starts from the current printer, with page ranges and print to file both
    // off.
    EXPECT_EQ(printDialog().started.deviceName, kBackRoom);
    EXPECT_FALSE(printDialog().options.pageRanges);
    EXPECT_FALSE(printDialog().options.allowPrintToFile);
    EXPECT_EQ(setting("Printer"), kOffice) << "saved when the print dialog is released";
    EXPECT_EQ(dialog.cboPrinter->currentText(), kOffice);
    const print::Printer& printer = print::CurrentPrinter();
    EXPECT_EQ(printer.DeviceName(), kOffice);
    // Copies come from the box, which holds 1, not from the dialog's 5. Colour and duplex are
    // taken into the option buttons, with LongSide shown as optDuplex[2].
    EXPECT_EQ(printer.Copies(), 1);
    EXPECT_EQ(printer.ColorMode(), 1);
    EXPECT_EQ(printer.Orientation(), 1);
    EXPECT_TRUE(dialog.optColor[1]->isChecked());
    EXPECT_TRUE(dialog.optDuplex[2]->isChecked());

    // Confirming keeps the long-side duplex and applies the box's new value of 2 copies.
    dialog.txtCopies->setText("2");
    dialog.cmdPreview->click();
    EXPECT_EQ(setting("Printer"), kOffice);
    EXPECT_EQ(print::CurrentPrinter().DuplexMode(), print::Duplex::LongSide);
    EXPECT_EQ(print::CurrentPrinter().Copies(), 2);
}

TEST_F(PrinterSetUpTest, PropertiesCancelledChangesNothing) {
    frmPrinterSetUp dialog;
    // An empty answer is a cancel. The dialog ran once, and the printer, the selection and the
    // saved name all stay Back Room.
    printDialog().answer.reset();
    dialog.cmdPrintProperties->click();
    EXPECT_EQ(printDialog().shown, 1);
    EXPECT_EQ(dialog.cboPrinter->currentText(), kBackRoom);
    EXPECT_EQ(print::CurrentPrinter().DeviceName(), kBackRoom);
    EXPECT_EQ(setting("Printer"), kBackRoom);
}

TEST(PrintDialogBounds, PagesKeepTheirOrderAndCopiesAtLeastOne) {
    using Setter = void (clsPrintDialog::*)(int);
    const struct {
        std::vector<std::pair<Setter, int>> steps;
        // Setting one bound moves the others to keep min <= from <= to <= max, with nothing below
        // 0. For example, FromPage 8 then ToPage 5 lowers from to 5 while max stays 8, and MinPage
        // 3 then ToPage 1 pulls min down to 1.
        int min, from, to, max;
    } cases[] = {
        {{{&clsPrintDialog::FromPage, 8}, {&clsPrintDialog::ToPage, 5}}, 0, 5, 5, 8},
        {{{&clsPrintDialog::FromPage, 2}, {&clsPrintDialog::MinPage, 4}}, 4, 4, 4, 4},
        {{{&clsPrintDialog::MaxPage, 9}, {&clsPrintDialog::FromPage, 6}, {&clsPrintDialog::MaxPage, 2}},
         0,
         2,
         2,
         2},
        {{{&clsPrintDialog::MinPage, 3}, {&clsPrintDialog::ToPage, 1}}, 1, 1, 1, 3},
        {{{&clsPrintDialog::FromPage, 0}}, 0, 0, 0, 0},
        {{{&clsPrintDialog::MaxPage, 4}, {&clsPrintDialog::ToPage, -3}}, 0, 0, 0, 4},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        clsPrintDialog pd;
        // Each setter is called through its member pointer in the listed order, since the expected
        // values depend on that order.
        for (const auto& [set, value] : cases[i].steps)
            (pd.*set)(value);
        EXPECT_EQ(pd.MinPage(), cases[i].min);
        EXPECT_EQ(pd.FromPage(), cases[i].from);
        EXPECT_EQ(pd.ToPage(), cases[i].to);
        EXPECT_EQ(pd.MaxPage(), cases[i].max);
    }
    clsPrintDialog pd;
    // Copies of 0 or below become 1.
    pd.Copies(0);
    EXPECT_EQ(pd.Copies(), 1);
    pd.Copies(-4);
    EXPECT_EQ(pd.Copies(), 1);
    pd.MaxCopies(5);
    EXPECT_EQ(pd.MaxCopies(), 5);
    // A new dialog allows orientation and does not allow print to file.
    EXPECT_TRUE(pd.AllowOrientation());
    EXPECT_FALSE(pd.AllowPrintToFile());
}

// Enter in a box presses "Print" (the default) or nothing; Tab reaches every control, the
// copies box too, which takes digits only; Esc cancels from every box, the copies box too.
TEST_F(PrinterSetUpTest, EnterPrintsTabReachesEveryControlAndEscapeCancelsFromEveryBox) {
    {
        // Each helper gets its own dialog so that keys sent by one do not change what the next one
        // checks.
        frmPrinterSetUp dialog;
        // Only cmdPrint may be pressed by Enter.
        EXPECT_EQ(test::PressedOtherThan(test::EnterPresses(dialog), "cmdPrint"), QStringList());
    }
    {
        frmPrinterSetUp dialog;
        EXPECT_EQ(test::UnreachedByTab(dialog), QStringList());
    }
    frmPrinterSetUp dialog;
    EXPECT_EQ(test::EscapeKeepsOpen(dialog), QStringList());
    // Escape leaves PrintCancelled set.
    EXPECT_TRUE(PrintCancelled);
}

// Alt and a letter press each button of the dialog as a report shows it: "Preview" and "Print"
// confirm, "Cancel" cancels, "Properties..." opens the system's dialog and leaves this one open.
TEST_F(PrinterSetUpTest, AltAndALetterPressEveryButton) {
    // Sets the program's own host before the ShowSetup calls below.
    reports::SetPrinterSetupHost(nullptr);
    const struct {
        const char* button;
        bool cancelled;
        bool toPrinter;
    } cases[] = {{"cmdPrintProperties", true, false},
                 {"cmdPreview", false, false},
                 {"cmdPrint", false, true},
                 {"cmdQuit", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // SendToPrinter is set to the opposite of what the button should give, so a confirmation
        // must change it.
        ReportPreview->SendToPrinter(!c.toPrinter);
        ui::PushModalHandler([&](QDialog& d) {
            test::ShowActive(d);
            // Each button must have a letter of its own before any letter is pressed.
            test::ExpectOwnLetters(d);
            test::PressAltLetterOf(*d.findChild<QPushButton*>(QString::fromLatin1(c.button)));
            // Properties leaves the dialog open, so Cancel's letter closes it, and that case ends
            // cancelled.
            if (d.isVisible())
                test::PressAltLetterOf(*d.findChild<QPushButton*>(QStringLiteral("cmdQuit")));
            return d.result();
        });
        reports::CurrentPrinterSetupHost().ShowSetup(*ReportPreview, {true, false});
        // Zero pending handlers shows that the modal run used this case's handler.
        EXPECT_EQ(ui::PendingModalHandlers(), 0);
        EXPECT_EQ(PrintCancelled, c.cancelled);
        if (!c.cancelled) {
            EXPECT_EQ(ReportPreview->SendToPrinter(), c.toPrinter);
        }
    }
    // Only the Properties case opened the system dialog.
    EXPECT_EQ(printDialog().shown, 1);
}

} // namespace
