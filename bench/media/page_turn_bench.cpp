// page_turn_bench: the first drawing after a page turn of a wiring movie, in the program's movie area,
// against the engine alone on a bare page playing the same movie, alternated in one run, both warm. Run it as
// the program runs:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/page_turn_bench [--turns N]
#include "BarePage.h"
#include "BenchSupport.h"
#include "DemoMovies.h"
#include "views/widgets/MovieBackendLoader.h"
#include "views/widgets/MovieView.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <algorithm>

using namespace trevik;
using namespace trevik::bench;

namespace {

struct Spread
{
    double median = -1, low = -1, high = -1; // the median and the 10th and 90th percentiles
};

Spread spreadOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    if (values.isEmpty())
        return {};
    const auto at = [&](double share) { return values[static_cast<qsizetype>(share * (values.size() - 1))]; };
    return {values[values.size() / 2], at(0.1), at(0.9)};
}

QString spreadText(const Spread& s)
{
    return QString::asprintf("median %.1f ms (10-90 %%: %.1f-%.1f)", s.median, s.low, s.high);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int turns = std::max(2, argument(app.arguments(), "--turns", 40));
    QTextStream out(stdout);
    watchPageTimes();

    QTemporaryDir media;
    const int pages = 8;
    for (int page = 0; page < pages; ++page)
        if (!writeFile(media.filePath(QString("page%1.swf").arg(page)),
                       swf::makeDemoMovie(swf::DemoKind::Wiring, QString("Página %1").arg(page + 1))))
            return 1;
    if (!writeFile(media.filePath("drawing.swf"), swf::makeDemoMovie(swf::DemoKind::Drawing, "Desenho")))
        return 1;
    MovieView::setMediaFolder(media.path());

    // Side by side, the same size, both on screen all the time.
    QWidget window;
    window.resize(1280, 480);
    window.show();
    MovieBackendLoader::instance().loadSoon();
    waitUntil([] { return MovieBackendLoader::instance().backend() != nullptr; }, 30000);
    if (!MovieBackendLoader::instance().backend()) {
        out << "viewer module unavailable: " << MovieBackendLoader::instance().error() << "\n";
        return 1;
    }
    auto* movie = new MovieView(&window);
    movie->setGeometry(0, 0, 640, 480);
    movie->show();
    BarePage bare(QDir(MovieBackendLoader::instance().viewerFolder()).filePath("ruffle"), media.path(),
                  &window);
    bare.view()->setGeometry(640, 0, 640, 480);
    bare.view()->show();
    if (!bare.open(30000)) {
        out << "the bare page did not load\n";
        return 1;
    }

    // Warm both: the emulator compiled, a wiring page drawn, on each side.
    int failed = 0;
    failed += loadAndTime(*movie, media.filePath("drawing.swf")) < 0;
    for (int page = 0; page < 3; ++page) {
        failed += loadAndTime(*movie, media.filePath(QString("page%1.swf").arg(page))) < 0;
        failed += bare.play(QString("page%1.swf").arg(page), nullptr) < 0;
    }
    idle(500);

    // Each round turns both to the next page; which side goes first alternates.
    QList<double> turned, turnedInPage, alone, aloneInPage;
    for (int turn = 0; turn < turns; ++turn) {
        const QString name = QString("page%1.swf").arg((turn + 3) % pages);
        const auto turnPage = [&] {
            const double ms = loadAndTime(*movie, media.filePath(name));
            failed += ms < 0;
            if (ms >= 0) {
                turned << ms;
                turnedInPage << lastPageTimes().drawn;
            }
        };
        const auto playAlone = [&] {
            double inPage = -1;
            const double ms = bare.play(name, &inPage);
            failed += ms < 0;
            if (ms >= 0) {
                alone << ms;
                aloneInPage << inPage;
            }
        };
        if (turn % 2) {
            playAlone();
            turnPage();
        } else {
            turnPage();
            playAlone();
        }
        idle(100); // a user does not turn pages back to back
    }

    const Spread t = spreadOf(turned), a = spreadOf(alone);
    out << "page turn, wiring movie, first frame on screen: " << spreadText(t) << "\n"
        << "    of which in the page (load reached it to frame drawn): " << spreadText(spreadOf(turnedInPage))
        << "\n"
        << "engine alone on a bare page, same movie:        " << spreadText(a) << "\n"
        << "    of which in the page (play called to frame drawn):     " << spreadText(spreadOf(aloneInPage))
        << "\n";
    printFigure(out, "page turn first drawing / engine alone, same movie", t.median / a.median, "x", 1.15);
    out << QString::asprintf("%d turns, %d failed\n", turns, failed);
    delete movie;
    MovieBackendLoader::instance().release();
    return failed ? 1 : 0;
}
