// media_screen_bench: a screen with eight movie areas against one with one, and the program idle on its
// main window against the same program without the viewer module. Run it on a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/media_screen_bench
#include "BenchSupport.h"
#include "DemoMovies.h"
#include "IdleProgramCost.h"
#include "ProcessCost.h"

#include "views/widgets/MovieBackendLoader.h"
#include "views/widgets/MovieView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QTemporaryDir>

#include <memory>

using namespace trevik;
using namespace trevik::bench;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);

    // Measured before this process loads the viewer module itself. A failure is only printed, and
    // the screen figures still follow.
    const IdleProgramCost idle = measureIdleProgram(QCoreApplication::applicationDirPath());
    if (idle.ok) {
        out << QString::asprintf("program idle on its main window: %.0f MiB PSS (%.0f RSS), %d web engine processes\n",
                                 idle.withViewerMiB, idle.withViewerRssMiB, idle.engineProcesses);
        out << QString::asprintf("the same program without the viewer module: %.0f MiB PSS (%.0f RSS)\n",
                                 idle.withoutViewerMiB, idle.withoutViewerRssMiB);
        // Dividing is possible because ok requires both sizes to be above zero.
        printFigure(out, "idle program memory, times the one without viewer", idle.withViewerMiB / idle.withoutViewerMiB,
                    "x", 1.3);
    } else {
        out << "the idle program could not be measured: " << idle.error << "\n";
    }

    QTemporaryDir media;
    const swf::DemoKind kinds[] = {swf::DemoKind::Drawing, swf::DemoKind::Wiring,   swf::DemoKind::Trace,
                                   swf::DemoKind::Photo,   swf::DemoKind::Location, swf::DemoKind::Adapter,
                                   swf::DemoKind::TestCard, swf::DemoKind::Drawing};
    QStringList files;
    // Each area has its own file and title, even the eighth, which repeats the first one's kind.
    for (int i = 0; i < 8; ++i) {
        files << media.filePath(QString("area%1.swf").arg(i));
        if (!writeFile(files.last(), swf::makeDemoMovie(kinds[i], QString("Conector %1").arg(i + 1))))
            return 1;
    }
    MovieView::setMediaFolder(media.path());

    QWidget screen;
    screen.resize(1280, 960);
    auto* grid = new QGridLayout(&screen);
    screen.show();
    // Loaded before any area exists and before the clock starts, so the times below leave out the
    // loading of the module.
    if (!MovieBackendLoader::instance().load()) {
        out << "viewer module unavailable: " << MovieBackendLoader::instance().error() << "\n";
        return 1;
    }
    std::vector<MovieView*> areas;
    int shown = 0;
    QElapsedTimer clock;
    double firstShown = 0;
    auto addArea = [&](const QString& file) {
        auto* area = new MovieView(&screen);
        // The vector's size is the new area's index, as it is added only at the end: the sixth
        // area, index 5, lands in row 1, column 1.
        grid->addWidget(area, static_cast<int>(areas.size()) / 4, static_cast<int>(areas.size()) % 4);
        // Successful loads alone are counted. The clock is not valid until the eight-area part
        // starts it, so the single area leaves firstShown at 0.
        QObject::connect(area, &MovieView::loadFinished, [&](bool ok) {
            shown += ok;
            if (shown == 1 && clock.isValid())
                firstShown = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        });
        area->show();
        area->LoadMovie(file);
        areas.push_back(area);
    };
    addArea(files[0]);
    if (!waitUntil([&] { return shown == 1; }, 60000))
        return 1;
    // Qualified because the local idle, the measured cost, hides the function of that name.
    bench::idle(3000);
    const double one = treePssMiB();
    out << QString::asprintf("screen with one movie area: %.0f MiB PSS, %d web engine processes\n", one,
                             processesNamed(getpid(), "QtWebEngineProcess"));

    // The screen is left and a screen with eight areas opens.
    delete areas[0];
    // Emptying the list restarts the grid at row 0, column 0, and with the count back at 0, shown
    // == 1 means the first of the eight.
    areas.clear();
    shown = 0;
    // Started before the areas are built, so that their creation is part of both times.
    clock.start();
    for (const QString& file : files)
        addArea(file);
    if (!waitUntil([&] { return shown == 8; }, 60000))
        return 1;
    // Read before the pause, which would otherwise add its three seconds.
    const double allShown = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    bench::idle(3000);
    const double eight = treePssMiB();
    out << QString::asprintf("screen with eight movie areas: %.0f MiB PSS, %d web engine processes\n", eight,
                             processesNamed(getpid(), "QtWebEngineProcess"));
    // With 400 MiB for one area, 500 MiB for eight gives 1.25, just under the 1.3 target.
    printFigure(out, "eight areas, times the memory of one", eight / one, "x", 1.3);
    printFigure(out, "eight areas: first visible drawing after the screen opened", firstShown, "ms", 150);
    out << QString::asprintf("eight areas: all eight first frames after the screen opened: %.0f ms\n", allShown);
    // The areas are deleted by hand because screen, their parent, would do it only at the end of
    // main, after the backend's release.
    for (MovieView* area : areas)
        delete area;
    MovieBackendLoader::instance().release();
    return 0;
}
