#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QString>

// The one report of a settings or list file the program could not write: the window's own
// message, then the file and the system's reason for the failure ("No space left on
// device"), so that the user knows what to put right. The window that calls it stays open
// with what was typed, so that the user can try again.
void ReportFileNotSaved(const QString& message, const QString& path, const rt::ErrorInfo& error, int style);
