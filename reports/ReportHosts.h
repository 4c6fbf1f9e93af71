#pragma once

#include <QString>
#include <functional>
#include <memory>

class QWidget;
class clsMultiPgPreview;

namespace print {
class PageSink;
}

// What the report engine hands to other windows, each replaceable: the preview that
// pEndDoc shows, the printer set-up that starts every report, and where finished pages
// go. Tests install doubles; nullptr restores the program's own.
namespace reports {

// The program's own shows frmMultiPgPreview.
class PreviewHost {
public:
    virtual ~PreviewHost() = default;
    // Shows pages 0..lastPage (their images are engine.PageFile(n)) and returns when the
    // preview closes. "Print All" sets engine.SendToPrinter(true); every other way out
    // leaves it false.
    virtual void ShowPreview(clsMultiPgPreview& engine, int lastPage, QWidget* owner) = 0;
};

// What a report hides in the set-up dialog before showing it.
struct SetupRequest {
    bool showPrintButton = false;
    bool showOrientation = false;
};

class PrinterSetupHost {
public:
    virtual ~PrinterSetupHost() = default;
    // Sets PrintCancelled; on confirmation also the engine's SendToPrinter, Orientation
    // and ColorMode. The program's own shows frmPrinterSetUp.
    virtual void ShowSetup(clsMultiPgPreview& engine, const SetupRequest& request) = 0;
};

std::unique_ptr<PreviewHost> SetPreviewHost(std::unique_ptr<PreviewHost> host);
PreviewHost& CurrentPreviewHost();
std::unique_ptr<PrinterSetupHost> SetPrinterSetupHost(std::unique_ptr<PrinterSetupHost> host);
PrinterSetupHost& CurrentPrinterSetupHost();

// Makes the sink of one document: the printer's, or the preview's page images.
using PageSinkFactory =
    std::function<std::unique_ptr<print::PageSink>(bool toPrinter, const QString& documentName)>;
void SetPageSinkFactory(PageSinkFactory factory);
std::unique_ptr<print::PageSink> MakePageSink(bool toPrinter, const QString& documentName);
// The program's own sinks: the current printer, or page images in the temporary folder.
std::unique_ptr<print::PageSink> DefaultPageSink(bool toPrinter, const QString& documentName);

} // namespace reports
