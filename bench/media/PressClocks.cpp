#include "PressClocks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace trevik::bench {
namespace {
// This long without a repaint and the press is drawn; a movie that keeps drawing ends the wait later.
constexpr qint64 kQuietNs = 300'000'000;
constexpr qint64 kLongestWaitNs = 4'000'000'000;
} // namespace

RepaintClock::RepaintClock(QWidget* window) : m_window(window)
{
    m_clock.start();
    // The widgets' repaint manager asks the top-level widget; an expose comes to its native window.
    window->installEventFilter(this);
    window->windowHandle()->installEventFilter(this);
}

void RepaintClock::start()
{
    m_clock.restart();
    m_lastRepaintEndNs = -1;
}

double RepaintClock::waitForQuiet()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.nsecsElapsed() < kLongestWaitNs) {
        const qint64 last = std::max<qint64>(m_lastRepaintEndNs, 0);
        if (m_clock.nsecsElapsed() - last > kQuietNs && waited.nsecsElapsed() > kQuietNs)
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return m_lastRepaintEndNs < 0 ? 0.0 : double(m_lastRepaintEndNs) / 1e6;
}

bool RepaintClock::eventFilter(QObject* watched, QEvent* event)
{
    if (m_inRepaint || (event->type() != QEvent::UpdateRequest && event->type() != QEvent::Expose))
        return false;
    // Handled here, so that the time taken is known: the paint and the flush happen inside.
    m_inRepaint = true;
    watched->event(event);
    m_inRepaint = false;
    m_lastRepaintEndNs = m_clock.nsecsElapsed();
    return true;
}

EventLoopStalls::EventLoopStalls()
{
    m_tick.setInterval(2);
    connect(&m_tick, &QTimer::timeout, this, [this] {
        m_longestNs = std::max(m_longestNs, m_sinceTick.nsecsElapsed());
        m_sinceTick.restart();
    });
    reset();
    m_tick.start();
}

void EventLoopStalls::reset()
{
    m_longestNs = 0;
    m_sinceTick.restart();
}

} // namespace trevik::bench
