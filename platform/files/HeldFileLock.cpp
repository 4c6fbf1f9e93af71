#include "platform/files/HeldFileLock.h"

#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

HeldFileLock::HeldFileLock(const QString& path, Mode mode) : m_path(path) {
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A lock on the open file itself, not the process: a second one taken here is refused
    // as another copy's would be.
    if (m_fd >= 0 && ::flock(m_fd, (mode == Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

HeldFileLock::~HeldFileLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void HeldFileLock::RemoveFile() {
    if (m_fd < 0)
        return;
    QFile::remove(m_path);
    ::close(m_fd);
    m_fd = -1;
}
