#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace trevik::web {

// How long a load may go without news from its page before the page is taken for stuck. It is counted
// in the time the page's process ran, so that a machine under load stretches it instead of failing a
// slow page: a process that runs that long without news is stuck in a script; one that does not run for
// the longer idle bound is hung. Each piece of news starts it again.
class LoadBound : public QObject
{
    Q_OBJECT
public:
    // processId: the page's process, 0 while it has none.
    LoadBound(std::function<qint64()> processId, int runningMs, int idleMs, QObject* parent);

    void start();
    void stop();

Q_SIGNALS:
    void expired();

private:
    void tick();

    std::function<qint64()> m_processId;
    const int m_runningMs;
    const int m_idleMs;
    QTimer m_tick;
    QElapsedTimer m_sinceTick;
    qint64 m_cpuMs = -1; // the process's processor time at the last tick
    qint64 m_runMs = 0;   // since the last news, the time the process ran
    qint64 m_stillMs = 0; // and the time it did not
};

} // namespace trevik::web
