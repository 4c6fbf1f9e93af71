#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QString>
#include <functional>

class clsMultiPgPreview;

namespace reports {

struct ReportOptions {
    // 1 portrait, 2 landscape; 0 keeps what the set-up dialog confirmed, its choice of
    // preview or printer included.
    int orientation = 1;
    // Leaves the set-up dialog's orientation frame visible.
    bool showOrientation = false;
    // Names the print job and the PDF file offered, such as "INVOICE OR-00042"; empty:
    // the program's title and the report's.
    QString documentName;
};

// The loop every report runs: a new engine in ReportPreview, the printer set-up
// (its Print button hidden), then passes of `drawPass` between pStartDoc and
// pEndDoc(1): the preview first, and the whole report once more on the printer when
// the preview asks for it. `drawPass` draws every page, from the first pHeader to the
// closing rule and the last pFooter. The engine is released at the end, also when the
// set-up is cancelled or a pass fails. Returns false when the set-up was cancelled, or,
// with the reason in `error`, when a pass failed (a drawing call the engine refused, a
// print job that failed): the engine's errors end here and reach no window as exceptions.
bool RunReport(const ReportOptions& options, const std::function<void(clsMultiPgPreview&)>& drawPass,
               rt::ErrorInfo* error = nullptr);

} // namespace reports
