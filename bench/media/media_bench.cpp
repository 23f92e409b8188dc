// media_bench: what the movie viewer costs, each figure beside its target. Run it as the program runs:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/media_bench [--loads N] [--pages N] [--idle-seconds S]
// TREVIK_VIEWER_RENDERER=canvas|webgl picks the emulator's renderer.
#include "BenchSupport.h"
#include "DemoMovies.h"
#include "ProcessCost.h"

#include "views/widgets/MovieBackendLoader.h"
#include "views/widgets/MovieView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace trevik;
using namespace trevik::bench;

namespace {

// Sorts its own by-value copy, so the caller's list keeps its order. An even count gives the upper
// of the two middle values: ten samples give index 5, the sixth smallest. An empty list gives -1,
// which no real time can be.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values[values.size() / 2];
}

// Grabs the view afresh on each call, so a caller can poll it. The mask drops the alpha byte:
// opaque black, 0xFF000000, counts as black, while 0x010101 does not.
bool isBlack(MovieView& view, QPoint at)
{
    return (view.grab().toImage().pixel(at) & 0xFFFFFF) == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int loads = argument(args, "--loads", 200);
    const int pages = argument(args, "--pages", 50);
    const double idleSeconds = argument(args, "--idle-seconds", 10);
    QTextStream out(stdout);
    watchPageTimes();

    QTemporaryDir media;
    // Each name is both the file's base name and the label in the printed figures. "testcard" and
    // "drawing" are also spelled out in the paths below, so renaming either here means changing it
    // there too.
    const struct
    {
        const char* name;
        swf::DemoKind kind;
    } kinds[] = {{"drawing", swf::DemoKind::Drawing},   {"wiring", swf::DemoKind::Wiring},
                 {"trace", swf::DemoKind::Trace},       {"photo", swf::DemoKind::Photo},
                 {"location", swf::DemoKind::Location}, {"adapter", swf::DemoKind::Adapter},
                 {"testcard", swf::DemoKind::TestCard}};
    for (const auto& k : kinds)
        if (!writeFile(media.filePath(QString(k.name) + ".swf"), swf::makeDemoMovie(k.kind, "Desenho")))
            return 1;
    // Each page has a title of its own, page0.swf holding "Página 1", so the last memory run never
    // loads the same content twice.
    for (int page = 0; page < pages; ++page)
        if (!writeFile(media.filePath(QString("page%1.swf").arg(page)),
                       swf::makeDemoMovie(swf::DemoKind::Wiring, QString("Página %1").arg(page + 1))))
            return 1;
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(media.filePath("picture.png"));
    const QString card = media.filePath("testcard.swf"), drawing = media.filePath("drawing.swf");
    MovieView::setMediaFolder(media.path());

    out << "renderer request: " << (qEnvironmentVariableIsEmpty("TREVIK_VIEWER_RENDERER")
                                        ? QString("default (webgl, canvas fallback)")
                                        : qEnvironmentVariable("TREVIK_VIEWER_RENDERER"))
        << "\n";
    // A systems list opens (the engine starts), the user picks a system a second later, the connectors
    // view shows its first drawing.
    QWidget window;
    window.resize(800, 600);
    window.show();
    // Read as soon as show() returns and kept for printing later, so the engine's start is not
    // part of it.
    const double shownAt = secondsSinceStart();
    MovieBackendLoader::instance().loadSoon();
    // This second is also all the time the loader gets: without a backend at its end, the run
    // stops with exit code 1.
    idle(1000);
    if (!MovieBackendLoader::instance().backend()) {
        out << "viewer module unavailable: " << MovieBackendLoader::instance().error() << "\n";
        return 1;
    }
    auto* view = new MovieView(&window);
    view->resize(800, 600);
    view->show();
    // A single sample, not a median: only the first load in a process meets the engine in this
    // state.
    const double afterPick = loadAndTime(*view, drawing);
    out << QString::asprintf("window shown %.3f s after process start\n", shownAt);
    printFigure(out, "first drawing, system picked 1 s after the list opened", afterPick, "ms", 150);
    idle(1000);
    out << QString::asprintf("memory after the first drawing: %.0f MiB PSS (program and engine processes)\n",
                             treePssMiB());

    // Engine warm: each kind loaded after another movie, the median of ten.
    for (const auto& k : kinds) {
        QList<double> times;
        PageTimes page;
        for (int i = 0; i < 10; ++i) {
            // Untimed. It puts a different movie in the view first, the test card before the
            // drawing and the drawing before the others, so no sample is a reload of the movie
            // already showing.
            loadAndTime(*view, k.kind == swf::DemoKind::Drawing ? card : drawing);
            times << loadAndTime(*view, media.filePath(QString(k.name) + ".swf"));
            // Overwritten each time round, so the in-page line below describes the tenth load
            // alone and need not add up to the median above it.
            page = lastPageTimes();
        }
        printFigure(out, QString("first frame after LoadMovie, %1").arg(k.name), median(times), "ms", 150);
        out << QString::asprintf("    in the page: player started %.0f, metadata %.0f, frame drawn %.0f ms\n",
                                 page.started, page.metadata, page.drawn);
    }
    {
        QList<double> times;
        for (int i = 0; i < 10; ++i) {
            loadAndTime(*view, drawing);
            times << loadAndTime(*view, media.filePath("picture.png"));
        }
        printFigure(out, "first frame after LoadMovie, picture (PNG)", median(times), "ms", 150);
    }

    // The test card's black centre as the screen shows it, whatever the page reports.
    {
        QList<double> times;
        for (int i = 0; i < 10; ++i) {
            loadAndTime(*view, drawing);
            QElapsedTimer clock;
            clock.start();
            view->LoadMovie(card);
            // Times the change on screen, so it relies on the drawing loaded before not being
            // black at this point; otherwise the wait would end at once.
            const bool seen = waitUntil([&] { return isBlack(*view, {400, 300}); }, 10000);
            // A timeout is kept as a huge value that sorts last. Four timeouts in ten still leave
            // a real time at index 5; five turn the median into 1e9.
            times << (seen ? static_cast<double>(clock.elapsed()) : 1e9);
        }
        printFigure(out, "first frame after LoadMovie, testcard, seen in a grab", median(times), "ms", 150);
    }

    // A key sent at once after the load: the test card's centre square grows on keypad "+".
    {
        QList<double> keyTimes, readyTimes;
        for (int i = 0; i < 10; ++i) {
            loadAndTime(*view, drawing);
            QElapsedTimer clock;
            double ready = -1;
            // The lambda refers to this round's clock and ready, so the connection must be cut
            // before they go out of scope at the end of the round. ready stays -1 if the signal
            // has not come by the time the square is seen.
            auto connection = QObject::connect(view, &MovieView::readyForKeys, [&] { ready = clock.elapsed(); });
            clock.start();
            view->LoadMovie(card);
            view->SendKey(107);
            // 115 pixels right of the centre: the point has to lie outside the square at its first
            // size, so that black here means the key took effect. The clock started before
            // LoadMovie, so the figure includes the load.
            const bool reached = waitUntil([&] { return isBlack(*view, {515, 300}); }, 10000);
            keyTimes << (reached ? static_cast<double>(clock.elapsed()) : 1e9);
            readyTimes << ready;
            QObject::disconnect(connection);
        }
        printFigure(out, "key sent with the load reaches the movie's script", median(keyTimes), "ms", 300);
        out << QString::asprintf("    \"ready for keys\" reported %.0f ms after LoadMovie\n", median(readyTimes));
    }

    loadAndTime(*view, card);
    idle(3000); // a still movie settles
    printFigure(out, QString("idle CPU, still drawing, over %1 s").arg(idleSeconds), cpuPercent(idleSeconds),
                "% core", 2);
    // Measured straight after the key, with no settling, so that the redraw falls inside the
    // second.
    view->SendKey(107);
    out << QString::asprintf("CPU in the second after a key: %.1f %% of a core\n", cpuPercent(1));

    int failed = 0;
    double at20 = 0;
    QElapsedTimer loadsClock;
    loadsClock.start();
    for (int i = 0; i < loads; ++i) {
        // Even rounds load the drawing and odd ones the card. The card is showing before round 0,
        // so every round changes the movie. A failed load comes back negative and adds one.
        failed += loadAndTime(*view, i % 2 ? card : drawing) < 0;
        // i is 19 at the twentieth load. Taking the baseline here keeps the growth of the first
        // loads out of the per-load figure.
        if (i == 19) {
            idle(1000);
            at20 = treePssMiB();
        }
    }
    const double perLoadMs = static_cast<double>(loadsClock.elapsed()) / std::max(1, loads);
    idle(2000);
    const double after = treePssMiB();
    out << QString::asprintf("%d loads: %.0f ms each, %d failed, memory %.0f MiB after 20, %.0f MiB after all "
                             "(the area's page: %.0f MiB)\n",
                             loads, perLoadMs, failed, at20, after, lastPageTimes().pageMiB);
    // With 200 loads the rise is spread over 180, so 45 MiB more gives 0.25, just on the target.
    // The max keeps the divisor at 1 or more for short runs.
    printFigure(out, "memory growth per load after the first 20", (after - at20) / std::max(1, loads - 20), "MiB",
                0.25);

    idle(1000);
    // A new baseline, so growth from the repeated loads is not charged to the pages. Those loads
    // alternate two movies; these are all different, which shows what each new movie leaves
    // behind.
    const double beforePages = treePssMiB();
    for (int page = 0; page < pages; ++page)
        failed += loadAndTime(*view, media.filePath(QString("page%1.swf").arg(page))) < 0;
    idle(2000);
    printFigure(out, QString("memory growth per page over %1 wiring pages").arg(pages),
                (treePssMiB() - beforePages) / std::max(1, pages), "MiB", 0.25);
    // The view goes before the backend is released. Deleting it also takes it off the window's
    // list of children, so the window does not delete it again.
    delete view;
    MovieBackendLoader::instance().release();
    // Counts failed loads from the two memory runs only. A figure over its target does not change
    // the exit code.
    return failed ? 1 : 0;
}
