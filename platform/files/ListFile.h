#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QString>
#include <QStringList>

// Pick-list files: one entry a line, each ended by CR LF, Windows-1252, no header and
// no escaping; empty and repeated lines are entries too. A relative `fileName` is
// resolved below the program folder, matching existing names without regard to case.
// These ask nothing: platform/ui/ListFilePrompts.h has the forms that report to the user.
// `error` has no default, so that a call without it means those forms.

// Replaces `entries` with the lines of the file. On failure leaves `entries` empty, sets
// `error` to the reason and returns false.
bool LoadListFile(const QString& fileName, QStringList& entries, rt::ErrorInfo* error);

// Writes the entries, replacing the file whole. On failure leaves the old file as it was,
// sets `error` to the reason and returns false.
bool SaveListFile(const QString& fileName, const QStringList& entries, rt::ErrorInfo* error);
