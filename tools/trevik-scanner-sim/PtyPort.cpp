#include "PtyPort.h"

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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
    if (!linkPath.isEmpty()) {
        const QByteArray link = QFile::encodeName(linkPath);
        struct stat existing
        {
        };
        if (::lstat(link.constData(), &existing) == 0 && S_ISLNK(existing.st_mode))
            ::unlink(link.constData()); // a link left by an earlier run; anything else is left alone
        if (::symlink(name, link.constData()) != 0)
            return fail("cannot make the link");
        m_linkPath = linkPath;
    }
    return true;
}

void PtyPort::close()
{
    if (!m_linkPath.isEmpty())
        ::unlink(QFile::encodeName(m_linkPath).constData());
    m_linkPath.clear();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
}

} // namespace trevik::sim
