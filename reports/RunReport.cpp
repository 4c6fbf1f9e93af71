/*
 * Runs one report from start to finish: it creates the engine, shows the set-up dialog, repeats
 * draw passes until the preview no longer asks for the printer, then releases the engine.
 */
#include "reports/RunReport.h"

#include "reports/ReportHosts.h"
#include "reports/ReportPreview.h"

namespace reports {

namespace {
struct ReleaseEngine {
    ~ReleaseEngine() { ReportPreview.reset(); }
};
} // namespace

bool RunReport(const ReportOptions& options, const std::function<void(clsMultiPgPreview&)>& drawPass,
               rt::ErrorInfo* error) {
    ReportPreview = std::make_shared<clsMultiPgPreview>();
    // Declared after the engine is made, so every return resets ReportPreview, including a
    // cancelled set-up and a caught error.
    const ReleaseEngine release;
    clsMultiPgPreview& engine = *ReportPreview;
    engine.DocumentName(options.documentName);

    CurrentPrinterSetupHost().ShowSetup(engine, SetupRequest{false, options.showOrientation});
    if (PrintCancelled)
        return false;
    // A fixed orientation overrides the set-up's choice and always makes the first pass a preview.
    if (options.orientation != 0) {
        engine.Orientation(options.orientation);
        engine.SendToPrinter(false);
    }
    try {
        // The loop ends after a printer pass because pEndDoc clears SendToPrinter there.
        do {
            engine.pStartDoc();
            drawPass(engine);
            engine.pEndDoc(1, nullptr);
        } while (engine.SendToPrinter());
    } catch (const rt::ErrorInfo& e) {
        return rt::Fail(error, e.description, e.number, e.source);
    }
    return true;
}

} // namespace reports
