#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

namespace trevik::bench {

// Times a top-level widget's repaints: each update request or expose it handles, to the end of its flush.
class RepaintClock : public QObject
{
public:
    explicit RepaintClock(QWidget* window);

    // Starts the clock; repaints before this are forgotten.
    void start();
    // Runs the event loop until the window has not repainted for a while (at most a few seconds); the
    // milliseconds from start() to the end of its last repaint, 0 when it did not repaint.
    double waitForQuiet();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QElapsedTimer m_clock;
    qint64 m_lastRepaintEndNs = -1;
    bool m_inRepaint = false;
};

// The longest time the event loop went without running a timer, since the last reset.
class EventLoopStalls : public QObject
{
public:
    EventLoopStalls();
    void reset();
    double longestMs() const { return double(m_longestNs) / 1e6; }

private:
    QTimer m_tick;
    QElapsedTimer m_sinceTick;
    qint64 m_longestNs = 0;
};

} // namespace trevik::bench
