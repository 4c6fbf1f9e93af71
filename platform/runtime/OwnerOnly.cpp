#include "platform/runtime/OwnerOnly.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

namespace rt {

bool MakeOwnerOnlyPath(const QString& folder) {
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).absolutePath();
    if (parent != path && !MakeOwnerOnlyPath(parent))
        return false;
    // mkdir with the mode given is not widened by the umask; another copy making the same
    // folder at the same moment is no failure.
    return QDir().mkdir(path, kOwnerOnlyFolder) || QFileInfo(path).isDir();
}

void KeepNewFilesOwnerOnly() {
    ::umask(S_IRWXG | S_IRWXO);
}

} // namespace rt
