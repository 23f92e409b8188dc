#include "scanner/PosixSerialTransport.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace trevik {
namespace {

// poll() fires late by a fraction of long time-outs; ppoll with short deadlines does not.
constexpr std::chrono::nanoseconds kLongestPoll = std::chrono::seconds(1);

speed_t speedFor(std::uint32_t baudRate)
{
    switch (baudRate) {
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    case 230400:
        return B230400;
    default:
        return B0;
    }
}

PortFailure failureForErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return PortFailure::NotFound;
    case EBUSY:
    case EWOULDBLOCK:
        return PortFailure::InUse;
    case EACCES:
    case EPERM:
        return PortFailure::NoPermission;
    case ENOTTY:
        return PortFailure::NotSerial;
    default:
        return PortFailure::Other;
    }
}

bool isLossErrno(int error)
{
    return error == EIO || error == ENXIO || error == ENODEV || error == EBADF || error == EPIPE;
}

} // namespace

PosixSerialTransport::~PosixSerialTransport()
{
    close();
}

SerialTransport::OpenResult PosixSerialTransport::open(const QString& port, std::uint32_t baudRate)
{
    close();
    OpenResult result;
    result.handle = invalidHandle();
    const QByteArray path = QFile::encodeName(port);
    // Opening a file, a FIFO or a block device as a port would block, read data or act on the device:
    // only a character device is opened at all.
    struct stat before = {};
    if (::stat(path.constData(), &before) != 0) {
        result.failure = failureForErrno(errno);
        result.detail = QString::fromLocal8Bit(std::strerror(errno));
        return result;
    }
    if (!S_ISCHR(before.st_mode)) {
        result.failure = PortFailure::NotSerial;
        result.detail = QStringLiteral("not a character device");
        return result;
    }
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.failure = failureForErrno(errno);
        result.detail = QString::fromLocal8Bit(std::strerror(errno));
        return result;
    }
    struct stat opened = {};
    // The name may have been pointed elsewhere between the check and the open.
    if (::fstat(fd, &opened) != 0 || !S_ISCHR(opened.st_mode) || opened.st_rdev != before.st_rdev ||
        !::isatty(fd)) {
        result.failure = PortFailure::NotSerial;
        result.detail = QStringLiteral("not a terminal device");
        ::close(fd);
        return result;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::ioctl(fd, TIOCEXCL) != 0) {
        const int error = errno;
        result.failure = error == EWOULDBLOCK ? PortFailure::InUse : failureForErrno(error);
        result.detail = QString::fromLocal8Bit(std::strerror(error));
        ::close(fd);
        return result;
    }
    m_fd = fd;
    result.opened = true;
    result.handle = handle();
    if (!configure(baudRate)) {
        result.failure = PortFailure::Configuration;
        result.detail = QString::fromLocal8Bit(std::strerror(errno));
        close();
    }
    return result;
}

bool PosixSerialTransport::configure(std::uint32_t baudRate)
{
    termios settings{};
    if (::tcgetattr(m_fd, &settings) != 0)
        return false;
    const speed_t speed = speedFor(baudRate);
    if (speed == B0) {
        errno = EINVAL;
        return false;
    }
    // Raw bytes (no echo, no line editing, no XON/XOFF eating 11 and 13 out of a program image);
    // hardware flow control, modem lines and hang-up on close stay as the driver set them.
    const tcflag_t keptControl = settings.c_cflag & (CRTSCTS | CLOCAL | HUPCL);
    ::cfmakeraw(&settings);
    settings.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS | CLOCAL | HUPCL);
    settings.c_cflag |= CS8 | CREAD | keptControl;
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    if (::cfsetispeed(&settings, speed) != 0 || ::cfsetospeed(&settings, speed) != 0)
        return false;
    if (::tcsetattr(m_fd, TCSANOW, &settings) != 0)
        return false;
    return purge();
}

void PosixSerialTransport::close()
{
    if (m_fd < 0)
        return;
    ::ioctl(m_fd, TIOCNXCL);
    ::close(m_fd); // also drops the flock
    m_fd = -1;
}

std::uintptr_t PosixSerialTransport::handle() const
{
    return m_fd < 0 ? 0 : static_cast<std::uintptr_t>(m_fd);
}

short PosixSerialTransport::waitFor(short events, std::chrono::nanoseconds wait) const
{
    pollfd entry{m_fd, events, 0};
    wait = std::clamp(wait, std::chrono::nanoseconds::zero(), kLongestPoll);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait);
    const timespec limit{static_cast<time_t>(seconds.count()), static_cast<long>((wait - seconds).count())};
    const int ready = ::ppoll(&entry, 1, &limit, nullptr);
    return ready > 0 ? entry.revents : 0;
}

SerialTransport::IoResult PosixSerialTransport::readSome(std::uint8_t* buffer, std::size_t size,
                                                         std::chrono::nanoseconds wait)
{
    if (m_fd < 0)
        return {0, true};
    IoResult result;
    const short revents = waitFor(POLLIN, wait);
    if (revents == 0)
        return result;
    const bool hungUp = (revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    const ssize_t got = ::read(m_fd, buffer, size);
    if (got > 0) {
        result.count = static_cast<std::size_t>(got);
        return result;
    }
    // On a tty read() == 0 is no end of file; only a hang-up or an I/O error means the port is gone.
    result.lost = hungUp || (got < 0 && isLossErrno(errno));
    return result;
}

SerialTransport::IoResult PosixSerialTransport::writeSome(const std::uint8_t* data, std::size_t size,
                                                          std::chrono::nanoseconds wait)
{
    if (m_fd < 0)
        return {0, true};
    IoResult result;
    const short revents = waitFor(POLLOUT, wait);
    if (revents & (POLLHUP | POLLERR | POLLNVAL)) {
        result.lost = true;
        return result;
    }
    if (revents == 0)
        return result;
    const ssize_t written = ::write(m_fd, data, size);
    if (written > 0)
        result.count = static_cast<std::size_t>(written);
    else if (written < 0)
        result.lost = isLossErrno(errno);
    return result;
}

bool PosixSerialTransport::purge()
{
    // Only what has arrived is discarded. Bytes we have written are ours to deliver: flushing the output
    // side of a pty drops what the far end has not read yet, such as a restart command sent just
    // before the next probe.
    return m_fd >= 0 && ::tcflush(m_fd, TCIFLUSH) == 0;
}

std::unique_ptr<SerialTransport> makePlatformSerialTransport()
{
    return std::make_unique<PosixSerialTransport>();
}

} // namespace trevik
