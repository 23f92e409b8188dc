/*
 * Waits on the Qt event loop, times movie loads, measures processor use and prints figures against
 * their targets. The waits keep events flowing, since the results they wait for arrive as signals
 * or messages. The page's own times take another way: a message handler picks them out of the log
 * and keeps the latest set for lastPageTimes().
 */
#include "BenchSupport.h"

#include "ProcessCost.h"

#include "views/widgets/MovieView.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

namespace trevik::bench {

// The condition is tested before the clock, so one that comes true during the last slice still
// counts. Each slice sleeps in an event loop for about 2 ms instead of spinning.
bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void idle(int ms)
{
    // Only the event loop: polling here would be counted as the viewer's idle cost.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Half a second of processor time over two seconds gives 25; several busy cores can pass 100. The
// divisor is the measured time, as the timer may fire late.
double cpuPercent(double seconds)
{
    const double before = treeCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    idle(static_cast<int>(seconds * 1000));
    return 100.0 * (treeCpuSeconds() - before) / (static_cast<double>(clock.elapsed()) / 1000.0);
}

double loadAndTime(MovieView& view, const QString& file)
{
    bool finished = false, shown = false;
    // Connected before LoadMovie, so a report sent during that call is not missed.
    auto connection = QObject::connect(&view, &MovieView::loadFinished, [&](bool ok) { finished = true; shown = ok; });
    QElapsedTimer clock;
    clock.start();
    view.LoadMovie(file);
    waitUntil([&] { return finished; }, 60000);
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    QObject::disconnect(connection);
    return shown ? ms : -1;
}

namespace {
PageTimes g_times;
QtMessageHandler g_previous = nullptr;

void readPageTimes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QRegularExpression shown(R"re("kind":"shown".*"detail":"(\d+) (\d+) (\d+) (\d+)")re");
    const QRegularExpressionMatch match = shown.match(message);
    if (match.hasMatch()) {
        // A detail of "48 120 300 350" sets pageMiB to 48, started to 120, metadata to 300 and
        // drawn to 350.
        g_times = {match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3).toDouble(),
                   match.captured(4).toDouble()};
        return;
    }
    if (message.startsWith("viewer:"))
        return; // the page's other messages are not the bench's output
    g_previous(type, context, message);
}
} // namespace

// Call this once: a second call would store readPageTimes as its own predecessor, and forwarded
// messages would recurse without end.
void watchPageTimes()
{
    qputenv("TREVIK_VIEWER_LOG", "times"); // the page's messages, without the engine's start-up report
    g_previous = qInstallMessageHandler(readPageTimes);
}

PageTimes lastPageTimes()
{
    return g_times;
}

void printFigure(QTextStream& out, const QString& what, double value, const QString& unit, double target,
                 bool higherIsBetter)
{
    const bool met = higherIsBetter ? value >= target : value <= target;
    out << QString::asprintf("%-52s %9.2f %-8s target %s %.2f  %s\n", qPrintable(what), value, qPrintable(unit),
                             higherIsBetter ? ">=" : "<=", target, met ? "met" : "MISSED");
    out.flush();
}

int argument(const QStringList& args, const QString& name, int fallback)
{
    const qsizetype at = args.indexOf(name);
    // An option given last, without a number, yields 0 and not the fallback.
    return at >= 0 ? args.value(at + 1).toInt() : fallback;
}

bool writeFile(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace trevik::bench
