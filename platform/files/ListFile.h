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

// Writes the changes made to a list since it was read on top of what the file holds now, so
// that entries another copy of the program saved meanwhile are kept: `read` is the list as
// it was loaded (empty for a file that did not exist), `entries` the list as edited. Each
// entry removed here is removed once from the file's entries, and each entry added here is
// added after them, in its order; an entry the other copy added or removed too counts once.
// When the file still holds what was read, `entries` are written as they are. The file is re-read and
// replaced under a lock, so two copies saving at once take turns. `written` gets the lines the file holds
// after the save. On failure leaves the file as it was, sets `error` to the reason and returns false.
bool SaveListChanges(const QString& fileName, const QStringList& read, const QStringList& entries,
                     QStringList& written, rt::ErrorInfo* error);

// The entries of `now` with the changes that turned `read` into `entries` made to them.
QStringList MergeListChanges(const QStringList& read, const QStringList& entries, const QStringList& now);
