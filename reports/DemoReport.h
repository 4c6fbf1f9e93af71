#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QImage>

class clsMultiPgPreview;

// A three-page report that uses every verb of the report engine, drawn by the tests to
// check the engine from end to end (page images and printing). No window offers it.
namespace reports {

// Runs the demo through the standard report loop; false when the set-up is cancelled, or,
// with the reason in `error`, when the print job failed.
bool RunDemoReport(rt::ErrorInfo* error = nullptr);
// One pass of the demo: pages 1 to 3 from the title block to the last footer.
void DrawDemoReport(clsMultiPgPreview& rp);
// The picture on page 2: 200 x 100 pixels.
QImage DemoPicture();

} // namespace reports
