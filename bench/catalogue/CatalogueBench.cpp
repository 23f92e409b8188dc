// Times every list and view statement of the program on a large synthetic catalogue, through the
// catalogue session and straight on SQLite on the session's own connection, alternately, and prints both
// with their ratio.
//   catalogue_bench [DB]   (DB is synthesized with 20000 models when it does not exist)

#include "BenchRunners.h"
#include "NameOrderBench.h"
#include "catalogue/SqliteDatabase.h"
#include "catalogue/SqliteStatement.h"
#include "lib/SyntheticCatalogue.h"
#include "catalogue/TvBdDezo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

using namespace trevik;
using namespace trevik::bench;

namespace {

// Three rounds of fifteen repeats give 45 samples for each view and side, so the median is the
// true middle one, index 22 after sorting.
constexpr int kModels = 20000;
constexpr int kRounds = 3;
constexpr int kRepeats = 15;

// Takes the codes of one association of one model, so that the views built from them ask for rows
// the catalogue holds. The statement is declared after the database and is therefore destroyed
// before it.
Selection readSelection(const QString& file)
{
    SqliteDatabase db = SqliteDatabase::openExisting(file);
    Selection s;
    SqliteStatement row(db.handle(),
                        QStringLiteral("SELECT a.CODIGO_MODELO, a.CODIGO_SISTEMA, a.CODIGO_GRUPO_FALHAS, "
                                       "a.USA_FALHAS_GENERICAS, a.CODIGO_FLX,"
                                       " m.CODIGO_MONTADORA FROM ASSOCIACAO_MODELO_GRUPOS a JOIN MODELOS m "
                                       "ON m.CODIGO_MODELO = a.CODIGO_MODELO"
                                       " WHERE a.CODIGO_MODELO = ? AND a.USA_FALHAS_GENERICAS = 0 LIMIT 1"));
    // The model code is fixed at 20000 / 2 + 34 = 10034, so repeated runs on one file time the
    // same model. A catalogue given on the command line must hold that model with a non-generic
    // association, or the throw below ends the program with status 1.
    row.bind({kModels / 2 + 34});
    if (!row.step())
        throw std::runtime_error("the catalogue has no association to time");
    s.model = row.columnInt64(0);
    s.system = row.columnInt64(1);
    s.group = row.columnInt64(2);
    s.genericGroup = row.columnInt64(3);
    s.flx = row.columnInt64(4);
    s.make = row.columnInt64(5);
    return s;
}

// Takes a copy, so sorting leaves the caller's samples in order. An even count gives the upper of
// the two middle values: 1, 2, 3, 4 yields 3.
double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0.0 : samples[samples.size() / 2];
}

// Each view through the session and straight on SQLite, on the session's own locked connection, the two
// sides alternately so that both meet the same machine.
void timeViews(SessionRunner& session, RawRunner& raw, const std::vector<View>& views,
               std::vector<std::vector<double>>& sessionSamples, std::vector<std::vector<double>>& rawSamples,
               std::vector<qint64>& sessionSums, std::vector<qint64>& rawSums)
{
    // Drops the checksum: the untimed warm-up runs have already recorded it.
    const auto timed = [](auto& runner, const View& view) {
        QElapsedTimer timer;
        timer.start();
        runner.run(view);
        return double(timer.nsecsElapsed()) / 1e6;
    };
    // Samples pile up over the rounds, while the checksums are overwritten, so the table compares
    // those of the last round. All the vectors must already have one entry per view.
    for (size_t v = 0; v < views.size(); ++v) {
        // Warms the page cache and the prepared statements.
        sessionSums[v] = session.run(views[v]);
        rawSums[v] = raw.run(views[v]);
        for (int r = 0; r < kRepeats; ++r) {
            sessionSamples[v].push_back(timed(session, views[v]));
            rawSamples[v].push_back(timed(raw, views[v]));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : SyntheticCatalogue::benchFile();
    try {
        SyntheticCatalogue::writeUnlessPresent(file, kModels);
        const Selection selection = readSelection(file);
        const std::vector<View> views = programViews(selection);
        std::vector<std::vector<double>> sessionSamples(views.size()), rawSamples(views.size());
        std::vector<qint64> sessionSums(views.size()), rawSums(views.size());
        // Each round opens a new connection with new runners, so no prepared statement carries
        // over. Both runners use db and must be declared after it, to be destroyed while it still
        // exists.
        for (int round = 0; round < kRounds; ++round) {
            TvBdDezo db;
            db.connect(file);
            SessionRunner session(db);
            RawRunner raw(db.handle());
            timeViews(session, raw, views, sessionSamples, rawSamples, sessionSums, rawSums);
        }
        std::printf("catalogue %s, model %lld, system %lld, group %lld; median of %d runs\n",
                    qPrintable(file), selection.model, selection.system, selection.group, kRounds * kRepeats);
        std::printf("%-34s %12s %12s %7s %s\n", "list or view", "TvBdDezo ms", "raw ms", "ratio",
                    "same data");
        for (size_t v = 0; v < views.size(); ++v) {
            // A session median of 1.5 ms against a raw one of 1.0 prints 1.50; a raw median of
            // zero prints 0.00 instead of dividing. Differing checksums show as NO but leave the
            // exit status at 0.
            const double session = median(sessionSamples[v]);
            const double raw = median(rawSamples[v]);
            std::printf("%-34s %12.3f %12.3f %7.2f %s\n", qPrintable(views[v].name), session, raw,
                        raw > 0 ? session / raw : 0.0, sessionSums[v] == rawSums[v] ? "yes" : "NO");
        }
        printNameOrderFigure(file);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
