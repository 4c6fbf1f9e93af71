/*
 * Keeps one process-wide report handler in a function-local static. ReportError passes each error
 * to that handler when one is set, and otherwise shows a critical message box.
 */
#include "platform/ui/ErrorReport.h"

#include "platform/ui/Prompts.h"

namespace ui {

namespace {

ErrorReportHandler& installed() {
    static ErrorReportHandler handler;
    return handler;
}

} // namespace

void SetErrorReport(ErrorReportHandler handler) {
    installed() = std::move(handler);
}

void ReportError(const rt::ErrorInfo& error, const QString& source, const QString& procedure) {
    if (installed())
        installed()(error, source, procedure);
    else
        MsgBox(error.description, vb::vbCritical);
}

} // namespace ui
