#pragma once

#include <QString>

class QLockFile;

// Why `lock`, taken to write `path`, could not be had, as the user is told: another copy
// of the program writing the file, or the system's reason that nothing can be written
// beside it ("No space left on device"); QLockFile itself says only that it failed.
QString LockFailure(const QLockFile& lock, const QString& path);
