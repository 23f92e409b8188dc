// press_bench: what a user waits for after an option press. Two real main windows on the demo folder, in
// one process: one as the program runs (the engine started by the first systems list, the connectors view
// and its movie shown before each round of presses), one that never had a movie area (its connectors view
// is not built). Each press is timed from the button's release to the end of the window's last repaint,
// the two windows alternately, and the medians are printed with their ratio. Also: the first systems list
// after its press against the makes list after its press, and the longest event-loop stall while the
// engine starts. Run it on a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/press_bench [--rounds 10]
#include "BenchSupport.h"
#include "PressClocks.h"
#include "app/EventPump.h"
#include "app/ProgramPaths.h"
#include "catalogue/TvBdDezo.h"
#include "program/widgets/OptionWiring.h"
#include "scanner/TProtocolo.h"
#include "selection/widgets/SelectionList.h"
#include "selection/widgets/TfrmPrincipal.h"
#include "support/RecordingPrompts.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TDezoFlx.h"
#include "views/widgets/MovieBackendLoader.h"
#include "views/widgets/MovieView.h"

#include <QApplication>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace trevik;
using namespace trevik::bench;

namespace {

// The demo's make, model and system that hold every kind of information.
const QString kMake = QStringLiteral("VOLTARA");
const QString kModel = QStringLiteral("ARVO 1.6");
const QString kSystem = QString::fromUtf8("INJEÇÃO");
const QStringList kOptions = {"btnFalhas", "btnVerificacoes", "btnSintomas", "btnSinais", "btnComponentes"};

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0.0 : samples[samples.size() / 2];
}

// A main window with its own settings, catalogue connection and prompts, as the program makes it. folder
// holds a demo program folder of its own: each window locks its catalogue as the program does.
struct MainWindow
{
    MainWindow(const QString& folder, bool withMovies)
        : paths(folder + "/"), settings(folder + "/settings.ini")
    {
        settings.SalvaIdioma("PT");
        settings.SalvaTipoEquip(TTipoEquip::MIRBEL);
        const ProgramServices services{paths, settings, db, port, prompts};
        window = std::make_unique<TfrmPrincipal>(services);
        wireMainWindow(*window, services);
        if (withMovies) {
            QObject::connect(window.get(), &TfrmPrincipal::listOpened, window.get(), [](TTipoLista kind) {
                if (kind == TTipoLista::Sistema)
                    MovieBackendLoader::instance().loadSoon();
            });
        } else {
            window->setOptionHandler("btnConectores", [] {});
        }
        bool started = false;
        QObject::connect(window.get(), &TfrmPrincipal::startupFinished, [&started] { started = true; });
        window->setGeometry(0, 0, 1280, 1024);
        window->show();
        waitUntil([&] { return started; }, 30000);
        if (!started || !window->selectionIfAny())
            throw std::runtime_error("the main window did not start on " + folder.toStdString());
        clock = std::make_unique<RepaintClock>(window.get());
    }

    QToolButton* button(const QString& name) const { return window->findChild<QToolButton*>(name); }

    // The window on top and active, as the one the user works in.
    void bringToFront()
    {
        window->raise();
        window->activateWindow();
        waitUntil([this] { return window->isActiveWindow(); }, 2000);
    }

    // Clicks the button; the milliseconds from the click to the end of the last repaint it caused.
    double press(const QString& name)
    {
        bringToFront();
        clock->waitForQuiet();
        clock->start();
        button(name)->click();
        return clock->waitForQuiet();
    }

    // Opens the list of that navigator button and chooses the entry whose name starts so.
    void choose(const char* navigatorButton, const QString& entry)
    {
        bringToFront();
        button(QString::fromLatin1(navigatorButton))->click();
        chooseOnList(entry);
    }

    void chooseOnList(const QString& entry)
    {
        QListWidget* entries = window->selectionList()->lista();
        const QList<QListWidgetItem*> named = entries->findItems(entry, Qt::MatchStartsWith);
        if (window->selectionList()->isVisible() && !named.isEmpty())
            Q_EMIT entries->itemClicked(named.first());
        clock->waitForQuiet();
    }

    bool hadMovie() const { return !window->findChildren<MovieView*>().isEmpty(); }

    ProgramPaths paths;
    TDezoFlx settings;
    TvBdDezo db;
    TProtocolo port{std::make_unique<TSerial>(), std::make_unique<TComponentUSB>()};
    test::RecordingPrompts prompts;
    std::unique_ptr<TfrmPrincipal> window;
    std::unique_ptr<RepaintClock> clock;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setEventPump([] { QCoreApplication::processEvents(); });
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    const int roundsAt = int(args.indexOf("--rounds"));
    const int rounds = roundsAt > 0 ? args.value(roundsAt + 1).toInt() : 10;

    QTemporaryDir folder;
    for (const char* name : {"/plain", "/movies"}) {
        if (QProcess::execute(QCoreApplication::applicationDirPath() + "/trevik-catalogue",
                              {"demo", folder.path() + name}) != 0) {
            out << "the demo folder could not be written\n";
            return 1;
        }
    }
    setProgramPaths(ProgramPaths(folder.path() + "/movies/"));
    MovieView::setMediaFolder(folder.path() + "/movies/swf/");
    silDispatcher().setLanguage("PT");

    MainWindow plain(folder.path() + "/plain", false);
    MainWindow movies(folder.path() + "/movies", true);
    plain.choose("smbMontadora", kMake);
    plain.choose("smbModelo", kModel);
    plain.choose("smbSistema", kSystem);
    // The engine starts as the first systems list opens, as in the program; the makes list is the one a
    // press opens without it.
    const double makesMs = movies.press("smbMontadora");
    movies.chooseOnList(kMake);
    movies.choose("smbModelo", kModel);
    EventLoopStalls stalls;
    const double systemsMs = movies.press("smbSistema");
    waitUntil([] { return MovieBackendLoader::instance().attempted(); }, 30000);
    idle(1000); // a user's pick
    const double engineStall = stalls.longestMs();
    const bool listStayed = movies.window->selectionList()->isVisible();
    if (listStayed)
        movies.chooseOnList(kSystem);
    else
        movies.choose("smbSistema", kSystem);
    idle(3000); // the connectors view's movie drawn, the engine's spare page warm

    std::vector<std::vector<double>> withMovies(kOptions.size()), withoutMovies(kOptions.size());
    std::vector<bool> plainHadMovie(kOptions.size(), false);
    for (int round = 0; round < rounds; ++round) {
        movies.press("btnConectores");
        idle(1000); // its movie drawn
        for (int o = 0; o < kOptions.size(); ++o) {
            if (!movies.button(kOptions[o])->isEnabled())
                continue;
            withMovies[o].push_back(movies.press(kOptions[o]));
            withoutMovies[o].push_back(plain.press(kOptions[o]));
            plainHadMovie[o] = plainHadMovie[o] || plain.hadMovie();
        }
    }

    out << QString::asprintf("option press to the window's last repaint, median of %d alternate presses "
                             "(ms: engine running, movie areas lived / window that never had one)\n",
                             rounds);
    for (int o = 0; o < kOptions.size(); ++o) {
        if (withMovies[o].empty()) {
            out << kOptions[o] << ": not enabled on the demo's first system\n";
            continue;
        }
        const double a = median(withMovies[o]);
        const double b = median(withoutMovies[o]);
        printFigure(out,
                    QString::asprintf("%s %.1f / %.1f ms%s", qPrintable(kOptions[o]), a, b,
                                      plainHadMovie[o] ? " (the other window then had one)" : ""),
                    a / b, "x", 1.2);
    }
    printFigure(out, QString::asprintf("first systems list %.1f ms / makes list %.1f ms", systemsMs, makesMs),
                systemsMs / makesMs, "x", 1.5);
    printFigure(out, "longest event-loop stall while the engine starts", engineStall, "ms", 50);
    if (!listStayed)
        out << "the systems list closed while the engine started (opened again to choose)\n";
    MovieBackendLoader::instance().release();
    return 0;
}
