#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace trevik {
class MovieView;
}

namespace trevik::bench {

// Runs the event loop until done() holds; false after timeoutMs.
bool waitUntil(const std::function<bool()>& done, int timeoutMs);
void idle(int ms);
// Share of one core used by the process tree while the event loop runs for seconds.
double cpuPercent(double seconds);

// Loads file and waits for its report; the milliseconds until it, or a negative number when the area
// stayed blank or nothing came within a minute.
double loadAndTime(MovieView& view, const QString& file);

// The viewer page's own times of the last shown Flash movie (ms after the load reached the page):
// the player started, the metadata came, the first frame was drawn. Needs watchPageTimes() first.
struct PageTimes
{
    double pageMiB = 0; // the page's script and emulator heaps
    double started = 0, metadata = 0, drawn = 0;
};
void watchPageTimes();
PageTimes lastPageTimes();

// One line: the figure, its unit and its target, and whether it meets it.
void printFigure(QTextStream& out, const QString& what, double value, const QString& unit, double target,
                 bool higherIsBetter = false);

// The number after the command-line option name, or fallback when it is absent.
int argument(const QStringList& args, const QString& name, int fallback);

// Writes bytes to file; false on failure.
bool writeFile(const QString& file, const QByteArray& bytes);

} // namespace trevik::bench
