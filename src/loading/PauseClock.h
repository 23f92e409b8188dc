#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace trevik {

// What times the download's fixed pauses and its screen's timers: the event loop, or a test's own clock.
class PauseClock
{
public:
    virtual ~PauseClock() = default;
    // Runs next on the event loop once ms have passed.
    virtual void after(int ms, std::function<void()> next) = 0;
};

// The event loop's timers; what is still pending when the clock goes is dropped.
class EventLoopClock : public PauseClock
{
public:
    void after(int ms, std::function<void()> next) override
    {
        QTimer::singleShot(ms, &m_owner, std::move(next));
    }

private:
    QObject m_owner;
};

} // namespace trevik
