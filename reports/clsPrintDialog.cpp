/*
 * Holds the page range and copy limits for the system print dialog and applies the dialog's
 * choices to the current printer. Each page setter moves the other three bounds only as far as
 * needed to keep their order. ShowPrinter seeds the dialog from the current printer and these
 * fields; on confirmation it reads back only the range and writes everything else to the printer.
 */
#include "reports/clsPrintDialog.h"

#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"
#include "reports/PrinterSettings.h"

#include <algorithm>

namespace {

int PageValue(int value) {
    return value < 1 ? 0 : value;
}

int CopiesValue(int value) {
    return value > 1 ? value : 1;
}

} // namespace

// Runs on every release, confirmed or not, so it saves whichever printer is current then,
// including one the dialog selected.
clsPrintDialog::~clsPrintDialog() {
    reports::SavePrinterSetting(print::CurrentPrinter().DeviceName());
}

void clsPrintDialog::MinPage(int value) {
    m_min = PageValue(value);
    m_from = std::max(m_from, m_min);
    m_to = std::max(m_to, m_min);
    m_max = std::max(m_max, m_min);
}

// Example: with min 1, from 2, to 3 and max 5, FromPage(7) gives from 7, to 7, max 7 and min 1.
void clsPrintDialog::FromPage(int value) {
    m_from = PageValue(value);
    m_to = std::max(m_to, m_from);
    m_max = std::max(m_max, m_from);
    m_min = std::min(m_min, m_from);
}

void clsPrintDialog::ToPage(int value) {
    m_to = PageValue(value);
    m_max = std::max(m_max, m_to);
    m_from = std::min(m_from, m_to);
    m_min = std::min(m_min, m_to);
}

void clsPrintDialog::MaxPage(int value) {
    m_max = PageValue(value);
    m_min = std::min(m_min, m_max);
    m_from = std::min(m_from, m_max);
    m_to = std::min(m_to, m_max);
}

void clsPrintDialog::Copies(int value) {
    m_copies = CopiesValue(value);
}

void clsPrintDialog::MaxCopies(int value) {
    m_maxCopies = CopiesValue(value);
}

bool clsPrintDialog::ShowPrinter(int Flags) {
    const print::Printer& before = print::CurrentPrinter();
    const int previousOrientation = before.Orientation();
    print::PrintSetup start = print::SetupOf(before);
    start.copies = m_copies;
    start.minPage = m_min;
    start.fromPage = m_from;
    start.toPage = m_to;
    start.maxPage = m_max;
    print::PrintDialogOptions options;
    options.allowPrintToFile = m_allowPrintToFile;
    // Flags containing kPrintSetup hide the page-range controls.
    options.pageRanges = (Flags & kPrintSetup) == 0;
    options.owner = m_owner;

    // An empty result means the user cancelled, and nothing is changed.
    const std::optional<print::PrintSetup> chosen = print::ShowPrintDialog(start, options);
    if (!chosen)
        return true;
    m_from = chosen->fromPage;
    m_to = chosen->toPage;
    print::Printer* printer = &print::CurrentPrinter();
    // Names are compared case-insensitively, so SelectPrinter runs only for a different printer.
    if (chosen->deviceName.toUpper() != printer->DeviceName().toUpper())
        printer = &print::SelectPrinter(chosen->deviceName);
    printer->SetColorMode(chosen->colorMode);
    // The capped count goes to the printer only; m_copies is not updated from the dialog.
    printer->SetCopies(std::min(m_maxCopies, chosen->copies));
    printer->SetPaperSource(chosen->paperSource);
    printer->SetDuplexMode(chosen->duplex);
    // previousOrientation was read before the dialog, so a newly chosen printer also gets the old
    // printer's orientation.
    printer->SetOrientation(m_allowOrientation ? chosen->orientation : previousOrientation);
    printer->SetPageSize(chosen->pageSize);
    return false;
}
