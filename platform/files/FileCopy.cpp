/*
 * Copies a file through QSaveFile, which writes a temporary file beside the target and renames it
 * over the target only on commit. The copy goes in 64 KiB chunks. Any failure returns false with a
 * message naming the file and Qt's error string, and the uncommitted temporary is discarded when
 * out is destroyed. The two public functions differ only in whether the copy is limited to owner
 * read and write.
 */
#include "platform/files/FileCopy.h"

#include <QFile>
#include <QSaveFile>

namespace {

bool copyFile(const QString& source, const QString& target, bool ownerOnly, QString* error) {
    // error may be null, and the reason is then dropped.
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Cannot read '%1': %2").arg(source, in.errorString()));
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("Cannot write '%1': %2").arg(target, out.errorString()));
    // Set on the temporary before any byte goes in; the rename keeps it.
    if (ownerOnly && !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return fail(QStringLiteral("Cannot write '%1': %2").arg(target, out.errorString()));
    char buffer[64 * 1024];
    for (;;) {
        // read gives -1 on failure and 0 at the end of the source, so an empty source makes an
        // empty target.
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0)
            return fail(QStringLiteral("Cannot read '%1': %2").arg(source, in.errorString()));
        if (n == 0)
            break;
        if (out.write(buffer, n) != n)
            return fail(QStringLiteral("Cannot write '%1': %2").arg(target, out.errorString()));
    }
    // A full disk may only show when the last bytes go out.
    if (!out.flush() || !out.commit())
        return fail(QStringLiteral("Cannot write '%1': %2").arg(target, out.errorString()));
    return true;
}

} // namespace

bool CopyFileReplacing(const QString& source, const QString& target, QString* error) {
    return copyFile(source, target, false, error);
}

bool CopyOwnerOnlyFile(const QString& source, const QString& target, QString* error) {
    return copyFile(source, target, true, error);
}
