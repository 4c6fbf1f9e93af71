#pragma once

#include "platform/print/Printer.h"

#include <QPageSize>
#include <QString>
#include <memory>
#include <optional>

class QWidget;

// The system print dialog, behind a replaceable backend so that tests can answer it.
namespace print {

// What the dialog starts from and what the user chose in it.
struct PrintSetup {
    QString deviceName;
    int copies = 1;
    int colorMode = 2;   // 1 monochrome, 2 colour
    int orientation = 1; // 1 portrait, 2 landscape
    Duplex duplex = Duplex::Single;
    QPageSize pageSize;
    int paperSource = 0; // QPrinter::PaperSource
    int fromPage = 0;
    int toPage = 0;
    int minPage = 0;
    int maxPage = 0;
};

struct PrintDialogOptions {
    bool allowPrintToFile = false;
    // The page range boxes; off for the print set-up form.
    bool pageRanges = false;
    QWidget* owner = nullptr;
};

// The settings of a printer as the dialog starts from them.
PrintSetup SetupOf(const Printer& printer);

class PrintDialogBackend {
public:
    virtual ~PrintDialogBackend() = default;
    // The user's choice, or nothing when the dialog was cancelled.
    virtual std::optional<PrintSetup> Run(const PrintSetup& start, const PrintDialogOptions& options) = 0;
};

// Installs a backend (tests); nullptr restores the system dialog. Returns the old one.
std::unique_ptr<PrintDialogBackend> SetPrintDialogBackend(std::unique_ptr<PrintDialogBackend> backend);
std::optional<PrintSetup> ShowPrintDialog(const PrintSetup& start, const PrintDialogOptions& options);

} // namespace print
