#pragma once

#include <QString>

// The questions the data layer leaves to the windows.

// The Retry/Cancel box shown when the main database cannot be opened: true for Retry.
bool AskRetryOpen(const QString& errorText);
