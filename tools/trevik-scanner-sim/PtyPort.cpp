#include "PtyPort.h"

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace trevik::sim {

PtyPort::~PtyPort()
{
    close();
}

bool PtyPort::open(const QString& linkPath, QString& error)
{
    const auto fail = [&](const char* what) {
        error =
            QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
        close();
        return false;
    };
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        return fail("cannot create a pseudo-terminal");
    const char* name = ::ptsname(m_master);
    if (!name)
        return fail("cannot name the pseudo-terminal");
    m_slavePath = QString::fromLocal8Bit(name);
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0)
        return fail("cannot open the pseudo-terminal");
    // Raw from the start: an echoing slave would send our own answers back to us.
    termios settings{};
    if (::tcgetattr(m_slave, &settings) == 0) {
        ::cfmakeraw(&settings);
        ::tcsetattr(m_slave, TCSANOW, &settings);
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    if (!linkPath.isEmpty() && !takeLink(linkPath, error))
        return false;
    return true;
}

bool PtyPort::takeLink(const QString& linkPath, QString& error)
{
    // A simulator serving the link holds the lock beside it: a second one must not take the link over,
    // or the program on the first one's port would lose its scanner.
    const QByteArray lock = QFile::encodeName(linkPath + QStringLiteral(".lock"));
    m_lock = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock < 0) {
        error = QStringLiteral("cannot open %1: %2")
                    .arg(QFile::decodeName(lock), QString::fromLocal8Bit(std::strerror(errno)));
        close();
        return false;
    }
    if (::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        error = QStringLiteral("another simulator serves %1").arg(linkPath);
        close();
        return false;
    }
    const QByteArray link = QFile::encodeName(linkPath);
    struct stat existing
    {
    };
    if (::lstat(link.constData(), &existing) == 0 && S_ISLNK(existing.st_mode))
        ::unlink(link.constData()); // a link left by an earlier run; anything else is left alone
    if (::symlink(QFile::encodeName(m_slavePath).constData(), link.constData()) != 0) {
        error = QStringLiteral("cannot make the link: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        close();
        return false;
    }
    m_linkPath = linkPath;
    return true;
}

void PtyPort::removeOwnLink()
{
    // Only while it still points to this port: a link someone else has made since stays.
    const QByteArray link = QFile::encodeName(m_linkPath);
    char target[4096];
    const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
    if (length > 0 && QByteArray(target, int(length)) == QFile::encodeName(m_slavePath))
        ::unlink(link.constData());
}

void PtyPort::close()
{
    if (!m_linkPath.isEmpty())
        removeOwnLink();
    m_linkPath.clear();
    if (m_lock >= 0)
        ::close(m_lock); // the lock file stays for the next run; only its lock goes
    m_lock = -1;
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
}

} // namespace trevik::sim
