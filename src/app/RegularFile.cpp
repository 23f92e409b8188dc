#include "app/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trevik {
namespace {

QString notRegular(const struct stat& info)
{
    return S_ISDIR(info.st_mode) ? QStringLiteral("it is a folder, not a file")
                                 : QStringLiteral("it is not a regular file");
}

} // namespace

bool openRegularFile(QFile& file, const QString& path, QString* reason)
{
    QString ignored;
    QString& why = reason ? *reason : ignored;
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::stat(name.constData(), &info) != 0) {
        why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Nothing but a regular file is opened at all.
    if (!S_ISREG(info.st_mode)) {
        why = notRegular(info);
        return false;
    }
    // O_NONBLOCK: should a FIFO take the name's place after the check, its open does not wait for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = notRegular(info);
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        why = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace trevik
