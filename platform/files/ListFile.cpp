#include "platform/files/ListFile.h"

#include "platform/files/FileLock.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/TextFile.h"

#include <QFileInfo>

bool LoadListFile(const QString& fileName, QStringList& entries, rt::ErrorInfo* error) {
    entries.clear();
    if (!rt::ReadTextLines(rt::ResolvePath(fileName), entries, error)) {
        return false;
    }
    return true;
}

bool SaveListFile(const QString& fileName, const QStringList& entries, rt::ErrorInfo* error) {
    if (!rt::WriteTextLines(rt::ResolvePath(fileName), entries, error)) {
        return false;
    }
    return true;
}

namespace {

// A save waits this long for another copy's save of the same list to finish.
constexpr int kListLockWaitMs = 5000;

// The entries of `from` left after taking out one of each of `take`, in order.
QStringList without(QStringList from, const QStringList& take) {
    for (const QString& entry : take)
        from.removeOne(entry);
    return from;
}

} // namespace

QStringList MergeListChanges(const QStringList& read, const QStringList& entries, const QStringList& now) {
    if (now == read)
        return entries;
    // Repeated entries count: removing one of two equal lines removes one. A change the other
    // copy made too (the same entry added, or removed) is made once.
    const QStringList removed = without(without(read, entries), without(read, now));
    const QStringList added = without(without(entries, read), without(now, read));
    return without(now, removed) + added;
}

bool SaveListChanges(const QString& fileName, const QStringList& read, const QStringList& entries,
                     QStringList& written, rt::ErrorInfo* error) {
    const QString path = rt::ResolvePath(fileName);
    const std::unique_ptr<QLockFile> lock = LockForRewrite(path, kListLockWaitMs, error);
    if (!lock)
        return false;
    // A list no copy has saved yet holds nothing.
    QStringList now;
    if (QFileInfo::exists(path) && !rt::ReadTextLines(path, now, error))
        return false;
    const QStringList merged = MergeListChanges(read, entries, now);
    if (!rt::WriteTextLines(path, merged, error))
        return false;
    written = merged;
    return true;
}
