// views_bench: the components, connectors, characteristics and wiring views.
//   - From the button press to the view shown (movie loads excluded: no viewer module in this process) on a
//      large synthetic catalogue; the views' catalogue work beside the same statements straight on SQLite.
//   - In a second process with the viewer started, on the demo folder: the connectors view with every tab filled against a view
//      with one movie area, its first visible drawing, and paging through 50 wiring pages.
// Run it on a display:  xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/views_bench [DB]
// (DB is synthesized with 20000 models when it does not exist; --no-viewer skips the viewer figures;
// --media-home DIR takes the views' media from DIR/swf/ instead of an empty program folder).
#include "support/FakeMainWindow.h"
#include "ProcessCost.h"
#include "RawViewStatements.h"

#include "app/EventPump.h"
#include "app/ProgramPaths.h"
#include "catalogue/SqliteStatement.h"
#include "catalogue/TvBdDezo.h"
#include "lib/SyntheticCatalogue.h"
#include "ui/TranslationTable.h"
#include "views/CharacteristicsPage.h"
#include "views/ComponentQuery.h"
#include "views/ConnectorPlan.h"
#include "views/WiringPages.h"
#include "views/widgets/InformationViewOptions.h"
#include "views/widgets/LazyMovieArea.h"
#include "views/widgets/MovieBackendLoader.h"
#include "views/widgets/MovieView.h"
#include "views/widgets/PageTabs.h"
#include "views/widgets/TfrmConectores.h"
#include "views/widgets/TfrmEsquemaEletrico.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <tuple>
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

// Runs of well under a millisecond: each sample is the mean of a batch, so the clock's own cost and a
// single preemption do not decide the figure.
constexpr int kBatch = 20;

std::vector<double> batchSamples(const std::function<void()>& action)
{
    action(); // warms the page cache and the statements
    std::vector<double> samples;
    for (int i = 0; i < kRepeats; ++i)
        samples.push_back(timeMs([&] {
                              for (int k = 0; k < kBatch; ++k)
                                  action();
                          }) /
                          kBatch);
    return samples;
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

void registerViews(test::FakeMainWindow& main, TvBdDezo& db)
{
    registerInformationViewOptions(main.context(programPaths(), db), main.sink());
}

// Press to shown: the handler, then the event loop until the view is on screen.
double press(test::FakeMainWindow& main, const QString& button, const QString& view)
{
    return timeMs([&] {
        main.handlers.value(button)();
        waitUntil([&] {
            QWidget* shown = main.host->view(view);
            return shown && shown->isVisible();
        });
    });
}

void pressFigures(const QString& file, const QString& mediaHome)
{
    QTemporaryDir folder; // no viewer module, so no movie page
    // An empty program folder (no media) unless one with media is given.
    const QString home = mediaHome.isEmpty() ? folder.path() + '/' : QDir(mediaHome).absolutePath() + '/';
    setProgramPaths(ProgramPaths(home));
    MovieBackendLoader::instance().setViewerFolder(folder.path() + "/viewer");
    MovieView::setMediaFolder(home + "swf/");
    test::FakeMainWindow main;
    chooseRichSystem(file, main.selected);
    const TSistema& s = main.selected.Sistema;
    const TranslationTable texts(QStringLiteral("TfrmCarac")); // the view holds its table for its life
    struct Row
    {
        const char* name;
        const char* button;
        const char* view;
        std::function<qint64(RawViewStatements&)> rawRun;
        std::function<void(TvBdDezo&)> sessionRun; // the view's catalogue part alone
        std::vector<double> shown, session, direct;
    } rows[] = {
        {"components", "btnComponentes", "TfrmComponentes",
         [&](RawViewStatements& raw) { return raw.components(s.id_grupo_componentes); },
         [&](TvBdDezo& db) { readComponents(db, s.id_grupo_componentes); }, {}, {}, {}},
        {"connectors", "btnConectores", "TfrmConectores",
         [&](RawViewStatements& raw) {
             return raw.connectors(main.selected.Modelo.Codigo, s.Codigo, s.id_caracteristica);
         },
         [&](TvBdDezo& db) {
             ConnectorPlan plan;
             MontaForm(db, main.selected, programPaths().programFolder(), plan);
         }, {}, {}, {}},
        {"characteristics", "btnCaracteristicas", "TfrmCarac",
         [&](RawViewStatements& raw) {
             return raw.characteristics(s.codigo_grupo_ajustes, s.codigo_grupo_atuadores, s.codigo_grupo_visualgraph,
                                        s.codigo_grupo_parametros);
         },
         [&](TvBdDezo& db) {
             TextRuns runs;
             EscreveTextoParam(db, s, QLocale(), texts, runs);
         }, {}, {}, {}},
        {"wiring pages", "btnEsquema", "TfrmEsquemaEletrico",
         [&](RawViewStatements& raw) { return raw.wiring(s.id_grupo_ee); },
         [&](TvBdDezo& db) {
             readWiringPages(db, s.id_grupo_ee, programPaths().programFolder(), MovieView::mediaFolder());
         }, {}, {}, {}},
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
        // Timed back to back, as the raw statements are: a sample taken right after a press would find
        // the caches full of the painting and be compared with raw runs that found them warm.
        for (Row& row : rows)
            row.session = batchSamples([&] { row.sessionRun(db); });
    }
    {
        RawViewStatements raw(file);
        for (Row& row : rows)
            row.direct = batchSamples([&] { row.rawRun(raw); });
    }
    std::printf("catalogue %s, model %d, system %d; median of %d presses (catalogue and raw: of %d batches of %d "
                "runs), movie loads excluded\n",
                qPrintable(file), main.selected.Modelo.Codigo, s.Codigo, kRepeats, kRepeats, kBatch);
    std::printf("media folder %s%s\n", qPrintable(MovieView::mediaFolder()),
                QFileInfo::exists(MovieView::mediaFolder()) ? "" : " (none)");
    std::printf("press ms: button to view shown; catalogue ms: the view's statements and records through the\n"
                "session; raw ms: the same statements straight on SQLite. Targets: press <= 50 ms, catalogue <= 1.5 x raw\n");
    std::printf("%-16s %10s %12s %10s %7s   %s\n", "view", "press ms", "catalogue ms", "raw ms", "ratio", "targets");
    for (const Row& row : rows) {
        const double a = median(row.shown), c = median(row.session), b = median(row.direct);
        std::printf("%-16s %10.3f %12.3f %10.3f %7.2f   %s\n", row.name, a, c, b, b > 0 ? c / b : 0.0,
                    a <= 50 && c <= 1.5 * b ? "met" : "NOT met");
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

// Every visible tab of the connectors view shown once, each waiting for its picture; the number shown.
int fillEveryTab(TfrmConectores& view)
{
    int shown = 0;
    const auto visit = [&](PageTabs* tabs, int index, LazyMovieArea* area) {
        if (!tabs->isTabVisible(index))
            return;
        tabs->setCurrentIndex(index);
        if (MovieView* movie = area->movie())
            shown += loaded(movie, [] {}) ? 1 : 0;
    };
    PageTabs* outer = view.tapConectores();
    for (auto [page, tabs, areas] : {std::tuple{0, view.tapMA(), &view.multiAdapterAreas()},
                                     std::tuple{1, view.tapAdap(), &view.adapterAreas()}}) {
        if (!outer->isTabVisible(page))
            continue;
        outer->setCurrentIndex(page);
        for (int k = 1; k < tabs->count(); ++k) // the first is on screen already
            visit(tabs, k, (*areas)[k]);
    }
    visit(outer, 2, view.locationArea());
    visit(outer, 3, view.conectores());
    return shown;
}

int viewerFigures()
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
    idle(5000); // the engine's spare page warms up, as it does while the program waits for a choice
    TvBdDezo db;
    db.connect(home + "Database/catalogo.db");
    test::FakeMainWindow main;
    registerViews(main, db);
    main.window.show();
    main.selected.Modelo.Codigo = 101;
    main.selected.Sistema.Codigo = 1001;
    main.selected.Sistema.id_caracteristica = 11;
    main.selected.Sistema.id_grupo_ee = 31;

    {   // As at a system's choice: the connectors view is the first to show, on the engine's warm page.
        QElapsedTimer clock;
        clock.start();
        main.handlers.value("btnConectores")();
        auto* view = static_cast<TfrmConectores*>(main.host->view("TfrmConectores"));
        MovieView* first = view->multiAdapterAreas().value(0)->movie();
        const bool drawn = first && loaded(first, [] {});
        const double firstMs = double(clock.nsecsElapsed()) / 1e6;
        idle(2000);
        const double single = treePssMiB();
        const int tabs = fillEveryTab(*view) + (drawn ? 1 : 0);
        const int movies = int(view->findChildren<MovieView*>().size());
        idle(2000);
        const double filled = treePssMiB();
        std::printf("\nviewer warm, demo folder; memory is the PSS of the program and its web engine processes\n");
        std::printf("connectors, first drawing %8.1f ms from the press (target <= 150 ms, the viewer's load)\n",
                    firstMs);
        std::printf("connectors, one tab shown %8.1f MiB\n", single);
        std::printf("connectors, %d tabs shown  %7.1f MiB   ratio %.2f (target <= 1.3); %d movie control(s)\n", tabs,
                    filled, filled / single, movies);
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
    const qsizetype mediaAt = args.indexOf("--media-home");
    const QString mediaHome = mediaAt > 0 ? args.value(mediaAt + 1) : QString();
    QStringList files = args.mid(1).filter(QRegularExpression("^[^-]"));
    files.removeAll(mediaHome);
    const QString file = files.isEmpty() ? SyntheticCatalogue::benchFile() : files.first();
    try {
        SyntheticCatalogue::writeUnlessPresent(file, kModels);
        if (args.contains("--viewer-part")) {
            const int result = viewerFigures();
            // Its views are gone; the viewer's web profile goes while the application exists, as in the program.
            MovieBackendLoader::instance().release();
            return result;
        }
        pressFigures(file, mediaHome);
        std::fflush(stdout);
        // A process of its own, where the viewer starts fresh as in the program; it is given the catalogue
        // (with none it would write the default one).
        if (!args.contains("--no-viewer"))
            return QProcess::execute(QCoreApplication::applicationFilePath(), {"--viewer-part", file});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
