// views_bench: the components, connectors, characteristics and wiring views.
//   1. From the button press to the view shown (movie loads excluded: the viewer is not loaded yet) on a
//      large synthetic catalogue, beside the same statements run straight on SQLite.
//   2. With the viewer warm, on the demo folder: the connectors view with every tab filled against a view
//      with one movie area, its first visible drawing, and paging through 50 wiring pages.
// Run it on a display:  xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/views_bench [DB]
// (DB is synthesized with 20000 models when it does not exist; --no-viewer skips part 2).
#include "BenchMainWindow.h"
#include "ProcessCost.h"
#include "RawViewStatements.h"

#include "app/EventPump.h"
#include "app/ProgramPaths.h"
#include "catalogue/SqliteStatement.h"
#include "catalogue/TvBdDezo.h"
#include "lib/SyntheticCatalogue.h"
#include "views/widgets/InformationViewOptions.h"
#include "views/widgets/LazyMovieArea.h"
#include "views/widgets/MovieBackendLoader.h"
#include "views/widgets/MovieView.h"
#include "views/widgets/PageTabs.h"
#include "views/widgets/TfrmConectores.h"
#include "views/widgets/TfrmEsquemaEletrico.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

using namespace trevik;
using namespace trevik::bench;

namespace {

constexpr int kModels = 20000;
constexpr int kRepeats = 15;

bool waitUntil(const std::function<bool()>& done, int timeoutMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0.0 : samples[samples.size() / 2];
}

double timeMs(const std::function<void()>& action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return double(timer.nsecsElapsed()) / 1e6;
}

// An association whose system has every kind of information these views show, read raw.
void chooseRichSystem(const QString& file, TSelecao& selecao)
{
    SqliteDatabase db = SqliteDatabase::openExisting(file);
    SqliteStatement row(db.handle(),
                        "SELECT CODIGO_MODELO, CODIGO_SISTEMA, ID_CARACTERISTICA, ID_GRUPO_COMPONENTES, ID_GRUPO_EE, "
                        "CODIGO_GRUPO_AJUSTES, CODIGO_GRUPO_ATUADORES, CODIGO_GRUPO_VISUALGRAPH, "
                        "CODIGO_GRUPO_PARAMETROS, LOCAL_CONECT FROM ASSOCIACAO_MODELO_GRUPOS "
                        "WHERE CODIGO_MODELO >= ? AND ID_GRUPO_COMPONENTES > 0 AND ID_GRUPO_EE > 0 "
                        "AND CODIGO_GRUPO_AJUSTES > 0 AND CODIGO_GRUPO_ATUADORES > 0 "
                        "AND CODIGO_GRUPO_VISUALGRAPH > 0 AND CODIGO_GRUPO_PARAMETROS > 0 LIMIT 1");
    row.bind({kModels / 2});
    if (!row.step())
        throw std::runtime_error("the catalogue has no system with every kind of information");
    selecao.Modelo.Codigo = int(row.columnInt64(0));
    TSistemaRec rec;
    rec.id_sistema = int(row.columnInt64(1));
    rec.id_caracteristica = int(row.columnInt64(2));
    rec.id_grupo_componentes = int(row.columnInt64(3));
    rec.id_grupo_ee = int(row.columnInt64(4));
    rec.codigo_grupo_ajustes = int(row.columnInt64(5));
    rec.codigo_grupo_atuadores = int(row.columnInt64(6));
    rec.codigo_grupo_visualgraph = int(row.columnInt64(7));
    rec.codigo_grupo_parametros = int(row.columnInt64(8));
    rec.local_conect = QString::fromUtf8(row.columnBytes(9));
    selecao.Sistema.CopiaDe(rec);
}

void registerViews(BenchMainWindow& main, TvBdDezo& db)
{
    registerInformationViewOptions(main, db, [&main](const QString& button, std::function<void()> handler) {
        main.handlers.insert(button, std::move(handler));
    });
}

// Press to shown: the handler, then the event loop until the view is on screen.
double press(BenchMainWindow& main, const QString& button, const QString& view)
{
    return timeMs([&] {
        main.handlers.value(button)();
        waitUntil([&] {
            QWidget* shown = main.host->view(view);
            return shown && shown->isVisible();
        });
    });
}

void partOne(const QString& file)
{
    QTemporaryDir folder; // an empty program folder: no media, so no movie is loaded
    setProgramPaths(ProgramPaths(folder.path() + '/'));
    MovieView::setMediaFolder(folder.path() + "/swf/");
    BenchMainWindow main;
    chooseRichSystem(file, main.selecao);
    const TSistema& s = main.selecao.Sistema;
    struct Row
    {
        const char* name;
        const char* button;
        const char* view;
        std::function<qint64(RawViewStatements&)> rawRun;
        std::vector<double> shown, direct;
    } rows[] = {
        {"components", "btnComponentes", "TfrmComponentes",
         [&](RawViewStatements& raw) { return raw.components(s.id_grupo_componentes); }, {}, {}},
        {"connectors", "btnConectores", "TfrmConectores",
         [&](RawViewStatements& raw) {
             return raw.connectors(main.selecao.Modelo.Codigo, s.Codigo, s.id_caracteristica);
         }, {}, {}},
        {"characteristics", "btnCaracteristicas", "TfrmCarac",
         [&](RawViewStatements& raw) {
             return raw.characteristics(s.codigo_grupo_ajustes, s.codigo_grupo_atuadores, s.codigo_grupo_visualgraph,
                                        s.codigo_grupo_parametros);
         }, {}, {}},
        {"wiring pages", "btnEsquema", "TfrmEsquemaEletrico",
         [&](RawViewStatements& raw) { return raw.wiring(s.id_grupo_ee); }, {}, {}},
    };
    // The session holds the file alone: the views first, then the raw statements.
    {
        TvBdDezo db;
        db.connect(file);
        registerViews(main, db);
        main.window.show();
        for (Row& row : rows) {
            press(main, row.button, row.view); // warms the page cache and the statements
            for (int i = 0; i < kRepeats; ++i)
                row.shown.push_back(press(main, row.button, row.view));
        }
        main.host->FechaTelas();
    }
    {
        RawViewStatements raw(file);
        for (Row& row : rows) {
            row.rawRun(raw);
            for (int i = 0; i < kRepeats; ++i)
                row.direct.push_back(timeMs([&] { row.rawRun(raw); }));
        }
    }
    std::printf("catalogue %s, model %d, system %d; median of %d presses, movie loads excluded\n",
                qPrintable(file), main.selecao.Modelo.Codigo, s.Codigo, kRepeats);
    std::printf("%-16s %10s %10s %7s   %s\n", "view", "press ms", "raw ms", "ratio", "targets: <= 50 ms, <= 1.5 x raw");
    for (const Row& row : rows) {
        const double a = median(row.shown), b = median(row.direct);
        std::printf("%-16s %10.3f %10.3f %7.2f   %s\n", row.name, a, b, b > 0 ? a / b : 0.0,
                    a <= 50 && a <= 1.5 * b ? "met" : (a <= 50 ? "50 ms met, ratio not" : "NOT met"));
    }
}

bool loaded(MovieView* movie, const std::function<void()>& start)
{
    bool done = false, shown = false;
    const auto c = QObject::connect(movie, &MovieView::loadFinished, [&](bool ok) { done = true, shown = ok; });
    start();
    waitUntil([&] { return done; });
    QObject::disconnect(c);
    return shown;
}

// Every tab of the connectors view opened once, so every area has its movie.
int fillEveryTab(TfrmConectores& view)
{
    int areas = 0;
    const auto open = [&](LazyMovieArea* area, const std::function<void()>& show) {
        if (area->movie()) {
            show();
            return;
        }
        show();
        if (area->movie())
            loaded(area->movie(), [] {}), ++areas;
    };
    for (int outer = 0; outer < view.tapConectores()->count(); ++outer) {
        if (!view.tapConectores()->isTabVisible(outer))
            continue;
        view.tapConectores()->setCurrentIndex(outer);
        for (auto [tabs, list] : {std::pair{view.tapMA(), &view.multiAdapterAreas()},
                                  std::pair{view.tapAdap(), &view.adapterAreas()}}) {
            for (int k = 0; k < tabs->count(); ++k) {
                if (tabs->isTabVisible(k) && tabs->isVisible())
                    open((*list)[k], [&] { tabs->setCurrentIndex(k); });
            }
        }
        for (LazyMovieArea* area : {view.localizacao(), view.conectores()})
            if (area->isVisible() && !area->movie())
                open(area, [] {});
    }
    return areas;
}

int partTwo()
{
    QTemporaryDir folder;
    const QString home = folder.path() + '/';
    if (QProcess::execute(QCoreApplication::applicationDirPath() + "/trevik-catalogue", {"demo", home}) != 0) {
        std::printf("viewer part skipped: the demo folder could not be written\n");
        return 1;
    }
    setProgramPaths(ProgramPaths(home));
    MovieView::setMediaFolder(home + "swf/");
    if (!MovieBackendLoader::instance().load()) {
        std::printf("viewer part skipped: %s\n", qPrintable(MovieBackendLoader::instance().error()));
        return 1;
    }
    TvBdDezo db;
    db.connect(home + "Database/catalogo.db");
    BenchMainWindow main;
    registerViews(main, db);
    main.window.show();
    main.selecao.Modelo.Codigo = 101;
    main.selecao.Sistema.Codigo = 1001;
    main.selecao.Sistema.id_caracteristica = 11;
    main.selecao.Sistema.id_grupo_ee = 31;

    {   // warm the viewer, then a view of one movie area
        auto* one = new MovieView(main.pnlMain);
        one->setGeometry(main.pnlMain->rect().adjusted(0, 100, 0, 0));
        one->show();
        loaded(one, [&] { one->LoadMovie(home + "swf/00008/MA_CAN3.SWF"); });
        idle(2000);
        const double single = treePssMiB();
        delete one;
        idle(1500);

        QElapsedTimer clock;
        clock.start();
        main.handlers.value("btnConectores")();
        auto* view = static_cast<TfrmConectores*>(main.host->view("TfrmConectores"));
        MovieView* first = view->multiAdapterAreas().value(0)->movie();
        bool drawn = first && loaded(first, [] {});
        const double firstMs = double(clock.nsecsElapsed()) / 1e6;
        const int areas = fillEveryTab(*view) + (drawn ? 1 : 0);
        idle(2000);
        const double filled = treePssMiB();
        std::printf("\nviewer warm, demo folder; memory is the PSS of the program and its web engine processes\n");
        std::printf("one movie area            %8.1f MiB\n", single);
        std::printf("connectors, %d areas filled %6.1f MiB   ratio %.2f (target <= 1.3)\n", areas, filled,
                    filled / single);
        std::printf("connectors, first drawing %8.1f ms from the press (target <= 150 ms, the viewer's load)\n",
                    firstMs);
        main.host->FechaTelas();
        idle(1500);
    }

    main.handlers.value("btnEsquema")();
    auto* esquema = static_cast<TfrmEsquemaEletrico*>(main.host->view("TfrmEsquemaEletrico"));
    TArrayStr pages;
    const QStringList files = {"P01.swf", "P02.swf", "P10.swf"};
    for (int i = 0; i < 50; ++i)
        pages << "swf/00003/00031/" + files[i % files.size()];
    esquema->CarregaEsquemas(pages);
    loaded(esquema->swfEsqEletrico(), [&] { esquema->LerSwf(0); });
    idle(2000);
    const double before = treePssMiB();
    int failed = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 1; i < pages.size(); ++i)
        failed += !loaded(esquema->swfEsqEletrico(), [&] { esquema->LerSwf(i); });
    const double perPage = double(clock.elapsed()) / (pages.size() - 1);
    idle(2000);
    const double after = treePssMiB();
    std::printf("50 wiring pages           %8.1f ms a page, %d not shown; %+.2f MiB a page (target <= 0.5)\n",
                perPage, failed, (after - before) / (pages.size() - 1));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setEventPump([] { QCoreApplication::processEvents(); });
    const QStringList args = app.arguments();
    const QStringList files = args.mid(1).filter(QRegularExpression("^[^-]"));
    const QString file = files.isEmpty() ? QCoreApplication::applicationDirPath() + "/catalogue-bench-20000.db"
                                         : files.first();
    try {
        if (!QFileInfo::exists(file)) {
            std::fprintf(stderr, "writing a synthetic catalogue with %d models to %s ...\n", kModels,
                         qPrintable(file));
            SyntheticCatalogue::write(file, kModels);
        }
        partOne(file);
        std::fflush(stdout);
        if (!args.contains("--no-viewer"))
            return partTwo();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
