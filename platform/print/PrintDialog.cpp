/*
 * ShowPrintDialog runs whichever backend is in a function-static slot, creating the QPrintDialog
 * backend at the first call when none is installed, and SetPrintDialogBackend swaps that slot. The
 * system backend copies a PrintSetup onto a QPrinter, shows the dialog modally, and on Accept
 * reads the printer back into a copy of the start values. Fields the dialog does not change, such
 * as minPage and maxPage, keep their start values. SetupOf gives the starting PrintSetup of a
 * Printer.
 */
#include "platform/print/PrintDialog.h"

#include "platform/print/QtDuplex.h"
#include "platform/ui/ModalRunner.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace print {

namespace {

// QPrintDialog on a printer made from the start values; the values are read back from
// it on Accept.
class SystemPrintDialog final : public PrintDialogBackend {
public:
    std::optional<PrintSetup> Run(const PrintSetup& start, const PrintDialogOptions& options) override {
        const QPrinterInfo info = QPrinterInfo::printerInfo(start.deviceName);
        QPrinter printer(info, QPrinter::HighResolution);
        // A name the system does not know gives a null info, and the dialog then starts on PDF
        // output.
        if (info.isNull())
            printer.setOutputFormat(QPrinter::PdfFormat);
        // A copy count below 1 starts at 1; 0 becomes 1.
        printer.setCopyCount(std::max(1, start.copies));
        printer.setColorMode(start.colorMode == 1 ? QPrinter::GrayScale : QPrinter::Color);
        printer.setDuplex(ToQtDuplex(start.duplex));
        if (start.pageSize.isValid())
            printer.setPageSize(start.pageSize);
        printer.setPageOrientation(start.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
        // The range is set only when the range boxes are shown and the document has pages.
        if (options.pageRanges && start.maxPage > 0)
            printer.setFromTo(start.fromPage, start.toPage);

        QPrintDialog dialog(&printer, options.owner);
        dialog.setObjectName(QStringLiteral("QPrintDialog"));
        // Page size is always offered; page ranges and printing to a file only when the options
        // ask for them.
        QAbstractPrintDialog::PrintDialogOptions enabled = QAbstractPrintDialog::PrintShowPageSize;
        if (options.pageRanges)
            enabled |= QAbstractPrintDialog::PrintPageRange;
        if (options.allowPrintToFile)
            enabled |= QAbstractPrintDialog::PrintToFile;
        dialog.setOptions(enabled);
        if (options.pageRanges && start.maxPage > 0)
            dialog.setMinMax(std::max(1, start.minPage), start.maxPage);
        if (ui::ShowModal(dialog) != QDialog::Accepted)
            return std::nullopt;

        PrintSetup chosen = start;
        chosen.deviceName =
            printer.outputFormat() == QPrinter::PdfFormat ? kPdfPrinterName : printer.printerName();
        chosen.copies = printer.copyCount();
        chosen.colorMode = printer.colorMode() == QPrinter::GrayScale ? 1 : 2;
        chosen.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
        // A PDF keeps no duplex mode: the one started from stays.
        if (printer.outputFormat() != QPrinter::PdfFormat)
            chosen.duplex = FromQtDuplex(printer.duplex());
        chosen.pageSize = printer.pageLayout().pageSize();
        chosen.paperSource = int(printer.paperSource());
        // Without the range boxes, fromPage and toPage stay as they started.
        if (options.pageRanges) {
            chosen.fromPage = printer.fromPage();
            chosen.toPage = printer.toPage();
        }
        return chosen;
    }
};

std::unique_ptr<PrintDialogBackend>& Slot() {
    // Empty until ShowPrintDialog or SetPrintDialogBackend fills it; it lives until the program
    // ends.
    static std::unique_ptr<PrintDialogBackend> backend;
    return backend;
}

} // namespace

PrintSetup SetupOf(const Printer& printer) {
    PrintSetup setup;
    setup.deviceName = printer.DeviceName();
    setup.copies = printer.Copies();
    setup.colorMode = printer.ColorMode();
    setup.orientation = printer.Orientation();
    setup.duplex = printer.DuplexMode();
    setup.pageSize = printer.PageSize();
    setup.paperSource = printer.PaperSource();
    return setup;
}

std::unique_ptr<PrintDialogBackend> SetPrintDialogBackend(std::unique_ptr<PrintDialogBackend> backend) {
    // The old backend comes back to the caller. Passing nullptr empties the slot, so the next
    // ShowPrintDialog creates the system dialog again.
    std::swap(Slot(), backend);
    return backend;
}

std::optional<PrintSetup> ShowPrintDialog(const PrintSetup& start, const PrintDialogOptions& options) {
    if (!Slot())
        Slot() = std::make_unique<SystemPrintDialog>();
    return Slot()->Run(start, options);
}

} // namespace print
