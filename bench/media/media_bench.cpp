// media_bench: what the movie viewer costs. Run it as the program runs, on a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/media_bench [--loads N] [--idle-seconds S]
// TREVIK_VIEWER_RENDERER=canvas|webgl picks the emulator's renderer.
#include "DemoMovies.h"
#include "ProcessCost.h"

#include "views/widgets/MovieBackendLoader.h"
#include "views/widgets/MovieView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace trevik;

namespace {

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void idle(int ms)
{
    waitUntil([] { return false; }, ms);
}

// Share of one core used by the process tree while the event loop runs for seconds.
double cpuPercent(double seconds)
{
    const double before = bench::treeCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    idle(static_cast<int>(seconds * 1000));
    return 100.0 * (bench::treeCpuSeconds() - before) / (static_cast<double>(clock.elapsed()) / 1000.0);
}

bool loadAndWait(MovieView& view, const QString& file)
{
    bool finished = false, shown = false;
    auto connection = QObject::connect(&view, &MovieView::loadFinished, [&](bool ok) { finished = true; shown = ok; });
    view.LoadMovie(file);
    waitUntil([&] { return finished; }, 60000);
    QObject::disconnect(connection);
    return shown;
}

bool centreIsBlack(MovieView& view)
{
    const QImage image = view.grab().toImage();
    return (image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFF) == 0;
}

int argument(const QStringList& args, const QString& name, int fallback)
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 ? args.value(at + 1).toInt() : fallback;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int loads = argument(app.arguments(), "--loads", 200);
    const double idleSeconds = argument(app.arguments(), "--idle-seconds", 10);
    QTextStream out(stdout);

    QTemporaryDir media;
    const QString card = media.filePath("card.swf"), drawing = media.filePath("drawing.swf");
    for (const auto& [file, movie] : {std::pair{card, swf::makeDemoMovie(swf::DemoKind::TestCard, {})},
                                      std::pair{drawing, swf::makeDemoMovie(swf::DemoKind::Drawing, "Desenho")}}) {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(movie) != movie.size())
            return 1;
    }
    MovieView::setMediaFolder(media.path());

    MovieView view;
    view.resize(800, 600);
    view.show();
    const double shownAt = bench::secondsSinceStart();
    QElapsedTimer loadClock;
    loadClock.start();
    if (!MovieBackendLoader::instance().load()) {
        out << "viewer module unavailable: " << MovieBackendLoader::instance().error() << "\n";
        return 1;
    }
    view.LoadMovie(card);
    if (!waitUntil([&] { return centreIsBlack(view); }, 60000)) {
        out << "the test card never appeared\n";
        return 1;
    }
    const double firstFrame = bench::secondsSinceStart();
    out << QString::asprintf("renderer request    %s\n", qgetenv("TREVIK_VIEWER_RENDERER").isEmpty()
                                                          ? "default (webgl, canvas fallback)"
                                                          : qgetenv("TREVIK_VIEWER_RENDERER").constData());
    out << QString::asprintf("window shown        %.3f s after process start\n", shownAt);
    out << QString::asprintf("first frame         %.3f s after process start (%.3f s after the window)\n",
                             firstFrame, firstFrame - shownAt);
    idle(1000);
    out << QString::asprintf("memory, first frame %.0f MiB PSS (program and web engine processes)\n",
                             bench::treePssMiB());
    out.flush();

    idle(3000); // let a still movie settle
    out << QString::asprintf("idle CPU, still     %.1f %% of a core over %.0f s\n", cpuPercent(idleSeconds),
                             idleSeconds);
    view.SendKey(107);
    out << QString::asprintf("CPU after a key     %.1f %% of a core over the next 1 s\n", cpuPercent(1));
    view.hide();
    idle(1000);
    out << QString::asprintf("idle CPU, hidden    %.1f %% of a core over %.0f s\n", cpuPercent(idleSeconds),
                             idleSeconds);
    view.show();
    out.flush();

    const double before = bench::treePssMiB();
    QElapsedTimer loadsClock;
    loadsClock.start();
    int failed = 0;
    for (int i = 0; i < loads; ++i)
        failed += !loadAndWait(view, i % 2 ? card : drawing);
    const double perLoadMs = static_cast<double>(loadsClock.elapsed()) / std::max(1, loads);
    idle(2000);
    const double after = bench::treePssMiB();
    out << QString::asprintf("%d loads            %.0f ms each, %d failed\n", loads, perLoadMs, failed);
    out << QString::asprintf("memory after loads  %.0f MiB PSS (%+.2f MiB per load)\n", after,
                             (after - before) / std::max(1, loads));
    idle(3000);
    out << QString::asprintf("idle CPU after loads %.1f %% of a core over %.0f s\n", cpuPercent(idleSeconds),
                             idleSeconds);
    return failed ? 1 : 0;
}
