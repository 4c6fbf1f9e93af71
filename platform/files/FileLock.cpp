#include "platform/files/FileLock.h"

#include "platform/runtime/WriteFailure.h"

#include <QDir>
#include <QTemporaryFile>

namespace {

// Why no file can be written beside `path`, as the system says it ("No space left on
// device"); QLockFile reports only that it failed. Empty when a file can be written.
QString writeFailure(const QString& path) {
    QTemporaryFile probe(path + QStringLiteral(".lock-XXXXXX"));
    if (!probe.open())
        return probe.errorString();
    // As much as a lock file holds: its process id, program and host names.
    const QByteArray bytes(256, ' ');
    if (probe.write(bytes) != bytes.size() || !probe.flush())
        return rt::WriteFailure(probe);
    return QString();
}

} // namespace

std::unique_ptr<QLockFile> LockForRewrite(const QString& path, int waitMs, rt::ErrorInfo* error) {
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    lock->setStaleLockTime(kRewriteLockStaleMs);
    if (lock->tryLock(waitMs))
        return lock;
    rt::Fail(error, LockFailure(*lock, path));
    return nullptr;
}

QString LockFailure(const QLockFile& lock, const QString& path) {
    const QString file = QDir::toNativeSeparators(path);
    if (lock.error() == QLockFile::LockFailedError)
        return QStringLiteral("%1 is being written by another copy of the program.").arg(file);
    const QString reason = writeFailure(path);
    return reason.isEmpty() ? QStringLiteral("%1 cannot be locked for writing.").arg(file)
                            : QStringLiteral("%1 cannot be written: %2").arg(file, reason);
}
