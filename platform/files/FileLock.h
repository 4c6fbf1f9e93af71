#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QLockFile>
#include <QString>
#include <memory>

// A file the program reads, changes and replaces whole (an INI file, a pick list) is
// rewritten under `<path>.lock`, so that two copies of the program saving at once take
// turns instead of each writing its own edit of the old text over the other's.

// A write holds the lock for milliseconds. One older than this was left by a copy that
// hung or died on another machine; a copy that died here frees it at once.
inline constexpr int kRewriteLockStaleMs = 10000;

// The lock on `path`, held until the result is destroyed; nothing when it cannot be taken
// within `waitMs`, with the reason in `error` (LockFailure).
std::unique_ptr<QLockFile> LockForRewrite(const QString& path, int waitMs, rt::ErrorInfo* error);

// Why `lock`, taken to write `path`, could not be had, as the user is told: another copy
// of the program writing the file, or the system's reason that nothing can be written
// beside it ("No space left on device"); QLockFile itself says only that it failed.
QString LockFailure(const QLockFile& lock, const QString& path);
