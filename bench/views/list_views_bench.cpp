// Times the list options on a large synthetic catalogue: from the button press to the list shown (movie
// loads excluded), and the reading of its statements through the catalogue session beside the same
// statements run raw on SQLite, in the same run (ratio = read / raw); then, when the movie viewer is
// installed, a fault's detail press to its drawing's first frame with the viewer warm; and the detail of a
// fault whose text is one word of 1 MB; and the job report's PDF of 200 faults and of the whole list.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/list_views_bench [DB]
// (DB is synthesized with 20000 models when it does not exist.)

#include "DemoMedia.h"
#include "RawLists.h"
#include "app/ProgramPaths.h"
#include "catalogue/SqliteDatabase.h"
#include "catalogue/SqliteStatement.h"
#include "catalogue/TvBdDezo.h"
#include "lib/SyntheticCatalogue.h"
#include "selection/widgets/ViewNames.h"
#include "support/FakeMainWindow.h"
#include "support/RecordingPrompts.h"
#include "ui/LanguageDispatcher.h"
#include "views/JobReport.h"
#include "views/MediaPaths.h"
#include "views/RepairInfoLists.h"
#include "views/widgets/JobReportPrint.h"
#include "views/widgets/ListOptions.h"
#include "views/widgets/MovieBackendLoader.h"
#include "views/widgets/MovieView.h"
#include "views/widgets/TfrmEsquemaDesc.h"
#include "views/widgets/TfrmListas.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

using namespace trevik;
using namespace trevik::bench;

namespace {

constexpr int kModels = 20000;
constexpr int kRepeats = 15;

// A model and system whose fault group is used alone (2000 faults), with every group of its association.
TSelecao readSelection(const QString& file)
{
    SqliteDatabase db = SqliteDatabase::openExisting(file);
    SqliteStatement row(db.handle(),
                        QStringLiteral("SELECT CODIGO_MODELO, CODIGO_SISTEMA, ID_GRUPO_INFO_FALHAS, "
                                       "ID_GRUPO_SINTOMAS, ID_GRUPO_VERIFICACOES,"
                                       " ID_GRUPO_TERMINAIS_SINAIS FROM ASSOCIACAO_MODELO_GRUPOS WHERE "
                                       "CODIGO_MODELO = ? AND USA_FALHAS_GENERICAS = 0"
                                       " LIMIT 1"));
    row.bind({kModels / 2 + 34});
    if (!row.step())
        throw std::runtime_error("the catalogue has no association to time");
    TSelecao s;
    s.Montadora = {1, QStringLiteral("MONTADORA")};
    s.Modelo = {int(row.columnInt64(0)), QStringLiteral("MODELO")};
    s.Sistema.Codigo = int(row.columnInt64(1));
    s.Sistema.Nome = QStringLiteral("SISTEMA");
    s.Sistema.id_grupo_info_falhas = int(row.columnInt64(2));
    s.Sistema.id_grupo_sintomas = int(row.columnInt64(3));
    s.Sistema.id_grupo_verificacoes = int(row.columnInt64(4));
    s.Sistema.id_grupo_terminais_sinais = int(row.columnInt64(5));
    return s;
}

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0.0 : samples[samples.size() / 2];
}

double timeMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Press to shown: the option's handler, then the events it left (the old view's release, the paint).
std::vector<double> timePresses(const std::function<void()>& press)
{
    std::vector<double> samples;
    press();
    QApplication::processEvents();
    for (int r = 0; r < kRepeats; ++r) {
        samples.push_back(timeMs([&] {
            press();
            QApplication::processEvents();
        }));
    }
    return samples;
}

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// The detail press of the first fault with a drawing to its first frame, the viewer warmed by one load.
void timeDetail(test::FakeMainWindow& principal, const QString& programFolder, const QString& demoSwf)
{
    if (!MovieBackendLoader::instance().load()) {
        std::printf("detail to first frame: not measured (movie viewer not installed)\n");
        return;
    }
    auto* lista = static_cast<TfrmListas*>(principal.host->view(view_names::kList));
    const TListaFalhas& falhas = lista->ListaDeFalhas();
    const auto it =
        std::find_if(falhas.begin(), falhas.end(), [](const TFalha& f) { return !f.Imagem.isEmpty(); });
    if (it == falhas.end()) {
        std::printf("detail to first frame: no fault with a drawing\n");
        return;
    }
    const QString target = MediaPath(programFolder, MediaFolder::Falhas,
                                     principal.selected.Sistema.id_grupo_info_falhas, it->Imagem);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::copy(demoSwf, target);
    lista->SelecionaLinha(int(it - falhas.begin()) + 1);
    std::vector<double> samples;
    for (int r = 0; r <= 10; ++r) {
        bool shown = false;
        QElapsedTimer timer;
        timer.start();
        lista->smbDetalharClick();
        auto* view = static_cast<TfrmEsquemaDesc*>(principal.host->view(view_names::kDiagramDescription));
        QObject::connect(view->imagem(), &MovieView::loadFinished, view, [&](bool ok) { shown = ok; });
        if (!waitFor([&] { return shown; }, 30000)) {
            std::printf("detail to first frame: the drawing did not show\n");
            return;
        }
        if (r > 0) // the first one warms the viewer
            samples.push_back(double(timer.nsecsElapsed()) / 1e6);
        view->smbVoltarClick();
        QApplication::processEvents();
    }
    std::printf("%-28s %9.1f ms (median of %zu, viewer warm; its target belongs to the viewer)\n",
                "detail to first frame", median(samples), samples.size());
}

// The job report's PDF of the first 200 of the list's faults, and of all of them: from the report to the file
// written, its pages laid out and drawn.
void timeJobReport(const TListaFalhas& faults, const QString& folder)
{
    for (const qsizetype count : {qsizetype(200), faults.size()}) {
        JobReport report;
        report.madeAt = QDateTime::currentDateTime();
        report.faults = faults.mid(0, count);
        std::vector<double> samples;
        for (int r = 0; r < 5; ++r)
            samples.push_back(
                timeMs([&] { JobReportPrint::savePdf(report, folder + QStringLiteral("/report.pdf")); }));
        const QString name = QStringLiteral("job report, %1 faults").arg(report.faults.size());
        std::printf("%-28s %9.1f ms to the PDF written (median of %zu), %lld KB\n", qPrintable(name),
                    median(samples), samples.size(),
                    static_cast<long long>(QFileInfo(folder + QStringLiteral("/report.pdf")).size() / 1024));
    }
}

// A fault whose text is one word of 1 MB (a damaged or hostile catalogue): from the detail press to the text
// shown, and on to its end in view. Laid out whole, it held the window for minutes.
void timeLongWordDetail(test::FakeMainWindow& principal)
{
    auto* list = static_cast<TfrmListas*>(principal.host->view(view_names::kList));
    TFalha fault;
    fault.Cod = 1;
    fault.CodPC = QStringLiteral("P0001");
    fault.Titulo = QStringLiteral("one word of 1 MB");
    fault.Texto = QString(1 << 20, QLatin1Char('w'));
    list->PreparaFalhas({fault});
    list->SelecionaLinha(1);
    std::vector<double> shown;
    std::vector<double> toTheEnd;
    for (int r = 0; r < 5; ++r) {
        TfrmEsquemaDesc* view = nullptr;
        shown.push_back(timeMs([&] {
            list->smbDetalharClick();
            QApplication::processEvents();
            view = static_cast<TfrmEsquemaDesc*>(principal.host->view(view_names::kDiagramDescription));
        }));
        auto* text = view->findChild<QTextEdit*>(QStringLiteral("redDetalhes"));
        toTheEnd.push_back(timeMs([&] {
            text->moveCursor(QTextCursor::End);
            text->ensureCursorVisible();
            QApplication::processEvents();
        }));
        view->smbVoltarClick();
        QApplication::processEvents();
    }
    std::printf("%-28s %9.1f ms shown, %9.1f ms to its end (medians of %zu; target <= 1000)\n",
                "detail of a 1 MB word", median(shown), median(toTheEnd), shown.size());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : SyntheticCatalogue::benchFile();
    try {
        SyntheticCatalogue::writeUnlessPresent(file, kModels);
        QTemporaryDir home;
        MovieView::setMediaFolder(home.filePath(QStringLiteral("swf")));
        MovieBackendLoader::instance().setViewerFolder(QCoreApplication::applicationDirPath() +
                                                       QStringLiteral("/viewer"));
        QString error;
        writeDemoMedia(home.filePath(QStringLiteral("demo")), &error);

        test::FakeMainWindow principal;
        principal.selected = readSelection(file);
        const TSelecao& s = principal.selected;
        TvBdDezo db;
        TvBdDezo* session = &db;
        struct Row
        {
            const char* name;
            const char* button;
            std::function<qsizetype(RawLists&)> raw;
            std::function<void()> read; // the same statements through the catalogue session
            qsizetype count = 0;
        };
        Row rows[] = {
            {"faults (2000)", "btnFalhas", [&](RawLists& r) { return r.falhas(s, 1).size(); },
             [&] { readFaults(*session, s, 1); }},
            {"verifications with signals", "btnVerificacoes",
             [&](RawLists& r) { return r.verificacoes(s).size(); },
             [&] { readVerifications(*session, s.Sistema); }},
            {"terminals", "btnSinais", [&](RawLists& r) { return r.terminais(s).size(); },
             [&] { readTerminals(*session, s.Sistema); }},
            {"symptoms", "btnSintomas", [&](RawLists& r) { return r.sintomas(s).size(); },
             [&] { readSymptoms(*session, s.Sistema); }},
        };
        principal.window.show();
        test::RecordingPrompts prompts; // the wait message costs nothing here: the figures are the lists'
        db.connect(file);
        // The raw side on the session's own locked connection, timed alternately with the session's reads.
        RawLists raw(db.handle());
        std::map<QString, std::function<void()>> handlers;
        const ProgramPaths paths(home.path() + QLatin1Char('/'));
        registerListOptions(
            principal.context(paths, db, prompts),
            [&](const QString& button, std::function<void()> h) { handlers[button] = std::move(h); });
        std::printf("catalogue %s, model %d, system %d; median of %d presses\n", qPrintable(file),
                    s.Modelo.Codigo, s.Sistema.Codigo, kRepeats);
        std::printf("%-28s %9s %9s %9s %7s %6s\n", "list", "press ms", "read ms", "raw ms", "ratio", "rows");
        std::printf("%-28s %9s %9s %9s %7s\n", "  target", "<= 50", "", "", "<= 1.5");
        for (Row& row : rows) {
            const double shown = median(timePresses(handlers.at(QLatin1String(row.button))));
            std::vector<double> reads, raws;
            row.count = row.raw(raw);
            for (int r = 0; r < kRepeats; ++r) {
                reads.push_back(timeMs(row.read));
                raws.push_back(timeMs([&] { row.raw(raw); }));
            }
            const double read = median(reads);
            const double rawMs = median(raws);
            auto* lista = static_cast<TfrmListas*>(principal.host->view(view_names::kList));
            const qsizetype listed =
                lista ? lista->findChild<QTableWidget*>(QStringLiteral("stgListas"))->rowCount() : -1;
            std::printf("%-28s %9.2f %9.2f %9.2f %7.2f %6lld%s\n", row.name, shown, read, rawMs,
                        rawMs > 0 ? read / rawMs : 0.0, static_cast<long long>(row.count),
                        listed == row.count ? "" : "  (the list shows a different count!)");
        }
        timeJobReport(readFaults(db, s, 1), home.path());
        handlers.at(QStringLiteral("btnFalhas"))();
        timeLongWordDetail(principal);
        handlers.at(QStringLiteral("btnFalhas"))();
        timeDetail(principal, home.path() + QLatin1Char('/'),
                   home.filePath(QStringLiteral("demo/00004/01001/falha_p0100.swf")));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    MovieBackendLoader::instance().release();
    return 0;
}
