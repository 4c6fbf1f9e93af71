#pragma once

#include "core/model/Session.h"
#include "reports/clsMultiPgPreview.h"

#include <memory>

// The one report engine in use while a report runs; the set-up dialog and the preview
// reach it through here. A report creates it at its start and releases it at its end
// (reports::RunReport does both).
extern std::shared_ptr<clsMultiPgPreview>& ReportPreview;

// True unless the printer set-up dialog was confirmed; a report draws nothing then.
extern bool& PrintCancelled;
