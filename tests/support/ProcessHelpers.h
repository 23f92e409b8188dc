#pragma once

#include <QList>
#include <QString>

namespace trevik::test {

// 0 when the process is gone.
qint64 parentPid(qint64 pid);
// How many processes started (directly or not) by pid run the executable named name, read from /proc.
int descendantsNamed(qint64 pid, const QString& name);
// Those processes themselves.
QList<qint64> descendantPids(qint64 pid, const QString& name);

// Stops the processes (SIGSTOP) for its lifetime: a process that gets no time at all.
class StoppedProcesses
{
public:
    explicit StoppedProcesses(QList<qint64> pids);
    ~StoppedProcesses();
    StoppedProcesses(const StoppedProcesses&) = delete;
    StoppedProcesses& operator=(const StoppedProcesses&) = delete;

private:
    QList<qint64> m_pids;
};

} // namespace trevik::test
