/*
 * Copies one file onto another through a QSaveFile. The source is read in chunks into a temporary
 * file beside the target. That temporary is made owner-only before any byte goes in, and it is
 * flushed and committed only when every step succeeded. On any failure the temporary is cancelled
 * and an ErrorInfo is filled with a file error number chosen from what exists on disk. Both public
 * copy functions run the one copyFile path.
 */
#include "platform/runtime/FileCopy.h"

#include "platform/runtime/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace rt {

// canonicalFilePath is empty for a path that does not exist, so a missing `a` gives false, and two
// missing paths never match as two empty strings.
bool IsSameFile(const QString& a, const QString& b) {
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

namespace {

// The numbers the file errors have always had.
constexpr long long kFileNotFound = 53;
constexpr long long kFileAccessError = 75;
constexpr long long kPathNotFound = 76;

// The same-file check comes before any file is opened, so a refused copy creates nothing.
bool copyFile(const QString& from, const QString& to, ErrorInfo* error) {
    if (IsSameFile(from, to))
        return Fail(error, QStringLiteral("A file cannot be copied onto itself."), kFileAccessError);
    // The reason is built when needed, so it carries the device's errorString at the moment of
    // failure.
    const auto cannotRead = [&](const QFileDevice& f) {
        return QStringLiteral("Cannot read '%1': %2").arg(from, f.errorString());
    };
    const auto cannotWrite = [&](const QFileDevice& f) {
        return QStringLiteral("Cannot write '%1': %2").arg(to, f.errorString());
    };
    QFile source(from);
    // An existing but unreadable source gets 75; a source that is not there gets 53.
    if (!source.open(QIODevice::ReadOnly))
        return Fail(error, cannotRead(source), QFileInfo::exists(from) ? kFileAccessError : kFileNotFound);
    QSaveFile target(to);
    // The open fails in a missing folder (76) or for any other reason (75).
    if (!target.open(QIODevice::WriteOnly))
        return Fail(error, cannotWrite(target),
                    QFileInfo(to).absoluteDir().exists() ? kFileAccessError : kPathNotFound);
    // Set on the temporary before any byte goes in; the rename keeps it.
    if (!target.setPermissions(kOwnerOnlyFile)) {
        // The reason is read before cancelWriting, so it still describes the failed step.
        const QString text = cannotWrite(target);
        target.cancelWriting();
        return Fail(error, text, kFileAccessError);
    }
    // 65536 bytes per read.
    constexpr qint64 kChunk = 1 << 16;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kChunk);
        // An empty read with no error is the end of the data, so the copy goes on to flush and
        // commit.
        if (chunk.isEmpty()) {
            if (source.error() == QFileDevice::NoError)
                break;
            target.cancelWriting();
            return Fail(error, cannotRead(source), kFileAccessError);
        }
        // A short write is a failure: 65536 bytes asked and 40000 written cancels the copy.
        if (target.write(chunk) != chunk.size()) {
            const QString text = cannotWrite(target);
            target.cancelWriting();
            return Fail(error, text, kFileAccessError);
        }
    }
    // A full disk may only show when the last bytes are flushed; commit() alone would not notice.
    if (target.flush() && target.commit())
        return true;
    // Reached when flush or commit fails; the old `to` is left untouched.
    const QString text = cannotWrite(target);
    target.cancelWriting();
    return Fail(error, text, kFileAccessError);
}

} // namespace

// Forwards unchanged to copyFile.
bool CopyFileReplacing(const QString& from, const QString& to, ErrorInfo* error) {
    return copyFile(from, to, error);
}

// Forwards unchanged to copyFile, so this copy is also owner-only.
bool CopyOwnerOnlyFile(const QString& from, const QString& to, ErrorInfo* error) {
    return copyFile(from, to, error);
}

} // namespace rt
