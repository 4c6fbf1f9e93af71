#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QString>
#include <functional>

namespace ui {

// How a platform widget reports an unexpected error it has caught. The layers above
// install their own report (which also logs it); until then the error's description is
// shown in a plain critical box.
using ErrorReportHandler =
    std::function<void(const rt::ErrorInfo& error, const QString& source, const QString& procedure)>;

// Installs `handler`; an empty one restores the plain box.
void SetErrorReport(ErrorReportHandler handler);

void ReportError(const rt::ErrorInfo& error, const QString& source, const QString& procedure);

} // namespace ui
