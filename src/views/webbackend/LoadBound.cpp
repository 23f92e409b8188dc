#include "LoadBound.h"

#include <QFile>

#include <unistd.h>

namespace trevik::web {

namespace {
constexpr int kTickMs = 250;

// User and system time of a process in milliseconds, -1 when it cannot be read.
qint64 processorMs(qint64 pid)
{
    if (pid <= 0)
        return -1;
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = file.readAll();
    // The command name may hold spaces: utime and stime are the 12th and 13th fields after its bracket.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    static const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    return (fields[11].toLongLong() + fields[12].toLongLong()) * 1000 / ticksPerSecond;
}
} // namespace

LoadBound::LoadBound(std::function<qint64()> processId, int runningMs, int idleMs, QObject* parent)
    : QObject(parent)
    , m_processId(std::move(processId))
    , m_runningMs(runningMs)
    , m_idleMs(idleMs)
{
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, &LoadBound::tick);
}

void LoadBound::start()
{
    m_runMs = m_stillMs = 0;
    m_cpuMs = processorMs(m_processId());
    m_sinceTick.start();
    m_tick.start();
}

void LoadBound::stop()
{
    m_tick.stop();
}

void LoadBound::tick()
{
    const qint64 wallMs = m_sinceTick.restart();
    const qint64 cpuMs = processorMs(m_processId());
    const qint64 ranMs = m_cpuMs >= 0 && cpuMs >= m_cpuMs ? std::min(cpuMs - m_cpuMs, wallMs) : 0;
    m_cpuMs = cpuMs;
    m_runMs += ranMs;
    m_stillMs += wallMs - ranMs;
    if (m_runMs >= m_runningMs || m_stillMs >= m_idleMs) {
        stop();
        Q_EMIT expired();
    }
}

} // namespace trevik::web
