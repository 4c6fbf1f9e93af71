#include "reports/ReportHosts.h"

#include "platform/print/PageSink.h"
#include "platform/print/Printer.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/ModalRunner.h"
#include "reports/ReportPreview.h"
#include "reports/frmMultiPgPreview.h"
#include "reports/frmPrinterSetUp.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>

namespace reports {

namespace {

// One set-up dialog for the program: "Cancel" only hides it, so the next report shows
// it as it was left; a confirmed or closed dialog is made afresh, reading the settings.
// It belongs to no window between reports: each showing lends it to the window that
// opened the report, so it opens over that window and does not go when that one closes.
class PrinterSetUpDialogHost final : public PrinterSetupHost {
public:
    ~PrinterSetUpDialogHost() override {
        // Widgets cannot be deleted once the application has gone (the end of the program).
        if (QCoreApplication::instance())
            delete m_dialog.data();
    }

    void ShowSetup(clsMultiPgPreview&, const SetupRequest& request) override {
        if (!m_dialog)
            m_dialog = new frmPrinterSetUp;
        m_dialog->OpenFor(request.showPrintButton, request.showOrientation);
        ui::ShowModal(*m_dialog);
        if (m_dialog && m_dialog->Unloaded())
            delete m_dialog.data();
    }

private:
    QPointer<frmPrinterSetUp> m_dialog;
};

class MultiPgPreviewHost final : public PreviewHost {
public:
    void ShowPreview(clsMultiPgPreview& engine, int lastPage, QWidget* owner) override {
        frmMultiPgPreview dialog(engine, lastPage, owner);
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

HostSlot<PreviewHost, MultiPgPreviewHost>& PreviewSlot() {
    static HostSlot<PreviewHost, MultiPgPreviewHost> slot;
    return slot;
}

HostSlot<PrinterSetupHost, PrinterSetUpDialogHost>& SetupSlot() {
    static HostSlot<PrinterSetupHost, PrinterSetUpDialogHost> slot;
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
