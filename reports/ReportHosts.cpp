#include "reports/ReportHosts.h"

#include "platform/print/PageSink.h"
#include "platform/print/Printer.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/ModalRunner.h"
#include "reports/ReportPreview.h"
#include "reports/SimplePreviewDialog.h"

namespace reports {

namespace {

// Until the printer set-up dialog exists every report is confirmed with "Preview" on
// the current printer, as the dialog does when the user presses it at once.
class ConfirmPreviewSetup final : public PrinterSetupHost {
public:
    void ShowSetup(clsMultiPgPreview& engine, const SetupRequest&) override {
        PrintCancelled = true;
        const print::Printer& printer = print::CurrentPrinter();
        engine.SendToPrinter(false);
        engine.Orientation(printer.Orientation());
        engine.ColorMode(printer.ColorMode());
        PrintCancelled = false;
    }
};

class SimplePreviewHost final : public PreviewHost {
public:
    void ShowPreview(clsMultiPgPreview& engine, int lastPage, QWidget* owner) override {
        SimplePreviewDialog dialog(engine, lastPage, owner);
        ui::ShowModal(dialog);
    }
};

std::unique_ptr<PreviewHost>& PreviewSlot() {
    static std::unique_ptr<PreviewHost> host;
    return host;
}

std::unique_ptr<PrinterSetupHost>& SetupSlot() {
    static std::unique_ptr<PrinterSetupHost> host;
    return host;
}

PageSinkFactory& SinkFactory() {
    static PageSinkFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<PreviewHost> SetPreviewHost(std::unique_ptr<PreviewHost> host) {
    std::swap(PreviewSlot(), host);
    return host;
}

PreviewHost& CurrentPreviewHost() {
    if (!PreviewSlot())
        PreviewSlot() = std::make_unique<SimplePreviewHost>();
    return *PreviewSlot();
}

std::unique_ptr<PrinterSetupHost> SetPrinterSetupHost(std::unique_ptr<PrinterSetupHost> host) {
    std::swap(SetupSlot(), host);
    return host;
}

PrinterSetupHost& CurrentPrinterSetupHost() {
    if (!SetupSlot())
        SetupSlot() = std::make_unique<ConfirmPreviewSetup>();
    return *SetupSlot();
}

void SetPageSinkFactory(PageSinkFactory factory) { SinkFactory() = std::move(factory); }

std::unique_ptr<print::PageSink> MakePageSink(bool toPrinter, const QString& documentName) {
    const PageSinkFactory& factory = SinkFactory();
    return factory ? factory(toPrinter, documentName) : DefaultPageSink(toPrinter, documentName);
}

std::unique_ptr<print::PageSink> DefaultPageSink(bool toPrinter, const QString& documentName) {
    if (toPrinter)
        return std::make_unique<print::PrinterSink>(print::CurrentPrinter(), documentName);
    return std::make_unique<print::PageImageSink>(rt::TempPath());
}

} // namespace reports
