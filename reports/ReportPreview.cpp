/*
 * Defines the report engine slot and the set-up cancellation flag.
 */
#include "reports/ReportPreview.h"

std::unique_ptr<clsMultiPgPreview> ReportPreview;
bool PrintCancelled = false;
