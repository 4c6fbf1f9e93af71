#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QString>

// The one report of an unexpected error: a critical box titled "Application Error"
// saying where it happened and what it was, then one line appended to Error.log in
// the program folder: date ~~~~~ time ~~~~~ number ~~~~~ description ~~~~~ source
// ~~~~~ procedure. Line breaks in the texts are written as blanks so that each report
// stays one line. A log that cannot be written is noted on stderr and otherwise
// ignored: this is called from error handlers, which must not fail in turn.
//
// A write the disk had no room for is no fault of the program: the user is told, in place of
// the report, "The disk is full, so ... was not saved; free some space and try again", naming
// what the window `source` was writing (`writing`); the log line keeps the detail.
enum class Writing { Record, Deletion, Number };
void ShowAndLogError(const rt::ErrorInfo& error, const QString& source, const QString& procedure,
                     Writing writing = Writing::Record);

// The log line alone, for failures that must not interrupt the user.
void LogError(const rt::ErrorInfo& error, const QString& source, const QString& procedure);

// Makes the platform widgets report the errors they catch through ShowAndLogError, and a
// question the prompts refused while a write transaction was open through LogError.
void InstallPlatformErrorReport();
