#include "platform/runtime/WriteFailure.h"

#include <QFileDevice>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace rt {

QString WriteFailure(QFileDevice& file) {
    const QString qtReason = file.errorString();
    const int fd = file.handle();
    // A write cut short may leave no error set at all.
    const QFileDevice::FileError kind = file.error();
    if (fd < 0 || (kind != QFileDevice::NoError && kind != QFileDevice::WriteError &&
                   kind != QFileDevice::ResizeError && kind != QFileDevice::UnspecifiedError))
        return qtReason;
    // Only where the write stopped: the byte is never part of a file that is kept, as
    // every writer here cancels the file it failed to write.
    errno = 0;
    if (::lseek(fd, 0, SEEK_END) >= 0 && ::write(fd, "", 1) < 0 && errno != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return qtReason;
}

} // namespace rt
