// The printer list, the printer's settings and the system print dialog driven through
// the modal runner.
#include "platform/print/PrintDialog.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/PrintTest.h"

#include <QPrintDialog>

namespace {

class PrintDialogTest : public test::PrintTest {};

TEST_F(PrintDialogTest, ChoicesAreTheInstalledPrintersThenThePdfStandInOnce) {
    EXPECT_EQ(print::PrinterChoices(), QStringList{print::kPdfPrinterName});
    print::SetInstalledPrintersSource([] { return QStringList{"Laser", print::kPdfPrinterName, "Inkjet"}; });
    EXPECT_EQ(print::PrinterChoices(), (QStringList{"Laser", "Inkjet", print::kPdfPrinterName}));

    // The default printer is current; a listed printer the system does not know keeps
    // its name.
    print::SetDefaultPrinterSource([] { return QStringLiteral("Inkjet"); });
    // Reset so the current printer is chosen again from the new default source.
    print::ResetCurrentPrinter();
    EXPECT_EQ(print::CurrentPrinter().DeviceName(), "Inkjet");
    EXPECT_FALSE(print::CurrentPrinter().IsPdf());
    print::SetDefaultPrinterSource([] { return QStringLiteral("Gone"); });
    print::ResetCurrentPrinter();
    // A default printer missing from the list falls back to the first installed name.
    EXPECT_EQ(print::CurrentPrinter().DeviceName(), "Laser");
    // Cleared so later tests do not see this test's default printer.
    print::SetDefaultPrinterSource(nullptr);
}

TEST_F(PrintDialogTest, PrinterKeepsDuplexColourCopiesAndQuality) {
    print::Printer& printer = print::CurrentPrinter();
    EXPECT_EQ(printer.DuplexMode(), print::Duplex::Single);
    // Ends on Single so the shared printer is left in its starting duplex mode.
    for (print::Duplex mode : {print::Duplex::LongSide, print::Duplex::ShortSide, print::Duplex::Single}) {
        printer.SetDuplexMode(mode);
        EXPECT_EQ(printer.DuplexMode(), mode);
    }
    printer.SetColorMode(1);
    printer.SetCopies(3);
    // A negative quality is kept as given.
    printer.SetPrintQuality(-4);
    // SetupOf copies device name, colour mode and copies out of the printer for the dialog.
    const print::PrintSetup setup = print::SetupOf(printer);
    EXPECT_EQ(setup.deviceName, print::kPdfPrinterName);
    EXPECT_EQ(setup.colorMode, 1);
    EXPECT_EQ(setup.copies, 3);
    EXPECT_EQ(printer.PrintQuality(), -4);
}

// The system dialog starts from the given values and hands back what it shows; a
// cancelled dialog gives nothing.
TEST_F(PrintDialogTest, SystemDialogReturnsItsValuesOnAcceptAndNothingOnCancel) {
    print::PrintSetup start = print::SetupOf(print::CurrentPrinter());
    start.copies = 4;
    start.colorMode = 1;
    start.orientation = 2;
    start.duplex = print::Duplex::LongSide;
    QString shownName;
    // The handler answers the next modal dialog in place of a user. It checks that the dialog is a
    // QPrintDialog offering neither print-to-file nor a page range.
    ui::PushModalHandler([&](QDialog& dialog) {
        auto* printDialog = dynamic_cast<QPrintDialog*>(&dialog);
        EXPECT_NE(printDialog, nullptr);
        if (printDialog) {
            EXPECT_FALSE(printDialog->testOption(QAbstractPrintDialog::PrintToFile));
            EXPECT_FALSE(printDialog->testOption(QAbstractPrintDialog::PrintPageRange));
        }
        shownName = dialog.objectName();
        return int(QDialog::Accepted);
    });
    // Accepting returns the values the dialog showed, which must equal the start values.
    const auto chosen = print::ShowPrintDialog(start, {});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(shownName, "QPrintDialog");
    EXPECT_EQ(chosen->deviceName, print::kPdfPrinterName);
    EXPECT_EQ(chosen->copies, 4);
    EXPECT_EQ(chosen->colorMode, 1);
    EXPECT_EQ(chosen->orientation, 2);
    EXPECT_EQ(chosen->duplex, print::Duplex::LongSide);

    // Rejecting returns an empty result.
    ui::PushModalHandler([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_FALSE(print::ShowPrintDialog(start, {}));
}

} // namespace
