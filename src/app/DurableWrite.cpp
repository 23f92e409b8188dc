/*
 * Pushes bytes through a descriptor that stays open for the caller.
 */
#include "app/DurableWrite.h"

#include <cerrno>
#include <unistd.h>

namespace trevik {

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        // No byte was taken, so data and left still fit the retry.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

bool syncFile(int fd)
{
    // errno is looked at only after fsync failed, so an older EINVAL does not count.
    return ::fsync(fd) == 0 || errno == EINVAL;
}

} // namespace trevik
