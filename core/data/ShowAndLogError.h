#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QString>

// The one report of an unexpected error: a critical box titled "Application Error"
// saying where it happened and what it was, then one line appended to Error.log in
// the program folder: date ~~~~~ time ~~~~~ number ~~~~~ description ~~~~~ source
// ~~~~~ procedure. Line breaks in the texts are written as blanks so that each report
// stays one line. A log that cannot be written is noted on stderr and otherwise
// ignored: this is called from error handlers, which must not fail in turn.
void ShowAndLogError(const rt::ErrorInfo& error, const QString& source, const QString& procedure);

// The log line alone, for failures that must not interrupt the user.
void LogError(const rt::ErrorInfo& error, const QString& source, const QString& procedure);

// Makes the platform widgets report the errors they catch through ShowAndLogError.
void InstallPlatformErrorReport();
