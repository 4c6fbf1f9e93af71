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

// The installed host, or the program's own made on first use.
template <class Host, class Own> struct HostSlot {
    std::unique_ptr<Host> host;

    std::unique_ptr<Host> replace(std::unique_ptr<Host> next) {
        std::swap(host, next);
        return next;
    }
    Host& current() {
        if (!host)
            host = std::make_unique<Own>();
        return *host;
    }
};

HostSlot<PreviewHost, SimplePreviewHost>& PreviewSlot() {
    static HostSlot<PreviewHost, SimplePreviewHost> slot;
    return slot;
}

HostSlot<PrinterSetupHost, ConfirmPreviewSetup>& SetupSlot() {
    static HostSlot<PrinterSetupHost, ConfirmPreviewSetup> slot;
    return slot;
}

PageSinkFactory& SinkFactory() {
    static PageSinkFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<PreviewHost> SetPreviewHost(std::unique_ptr<PreviewHost> host) {
    return PreviewSlot().replace(std::move(host));
}

PreviewHost& CurrentPreviewHost() {
    return PreviewSlot().current();
}

std::unique_ptr<PrinterSetupHost> SetPrinterSetupHost(std::unique_ptr<PrinterSetupHost> host) {
    return SetupSlot().replace(std::move(host));
}

PrinterSetupHost& CurrentPrinterSetupHost() {
    return SetupSlot().current();
}

void SetPageSinkFactory(PageSinkFactory factory) {
    SinkFactory() = std::move(factory);
}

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
