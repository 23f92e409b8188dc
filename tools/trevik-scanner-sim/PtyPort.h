#pragma once

#include <QString>

namespace trevik::sim {

// A pseudo-terminal pair. The simulator keeps a descriptor of the slave open itself, so the master never
// sees a hang-up between two programs that open the port one after the other.
class PtyPort
{
public:
    PtyPort() = default;
    ~PtyPort();
    PtyPort(const PtyPort&) = delete;
    PtyPort& operator=(const PtyPort&) = delete;

    // Creates the pair and, when linkPath is given, a symbolic link to the slave; refused while another
    // simulator serves that link (it holds linkPath + ".lock"). Sets error on failure.
    bool open(const QString& linkPath, QString& error);
    // Closes both sides and removes the link if it is still this port's: to the program on the port this is
    // an unplugged cable.
    void close();

    int master() const { return m_master; }
    const QString& slavePath() const { return m_slavePath; }

private:
    bool takeLink(const QString& linkPath, QString& error);
    void removeOwnLink();

    int m_lock = -1;
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QString m_linkPath;
};

} // namespace trevik::sim
