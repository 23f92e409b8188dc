#pragma once

#include <QByteArray>
#include <QString>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

namespace trevik::test {

// A pseudo-terminal whose far end the test drives byte by byte (for exact timings of arrival).
class PtyPeer
{
public:
    PtyPeer()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
            ADD_FAILURE() << "no pseudo-terminal";
            return;
        }
        m_path = QString::fromLocal8Bit(::ptsname(m_master));
        // Held open so that the master sees no hang-up when the port under test is closed.
        m_slave = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios settings{};
        ::tcgetattr(m_slave, &settings);
        ::cfmakeraw(&settings);
        ::tcsetattr(m_slave, TCSANOW, &settings);
    }
    ~PtyPeer() { hangUp(); }

    const QString& path() const { return m_path; }
    void send(const QByteArray& hex)
    {
        const QByteArray bytes = QByteArray::fromHex(hex);
        ASSERT_EQ(::write(m_master, bytes.constData(), size_t(bytes.size())), bytes.size());
    }
    // Everything the port under test has written so far.
    QByteArray received()
    {
        ::fcntl(m_master, F_SETFL, O_NONBLOCK);
        QByteArray all;
        char buffer[256];
        for (ssize_t got; (got = ::read(m_master, buffer, sizeof buffer)) > 0;)
            all.append(buffer, got);
        return all;
    }
    // The cable is pulled: the port under test sees a hang-up.
    void hangUp()
    {
        if (m_slave >= 0)
            ::close(m_slave);
        if (m_master >= 0)
            ::close(m_master);
        m_slave = m_master = -1;
    }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
};

} // namespace trevik::test
