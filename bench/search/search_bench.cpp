// The fault search on the synthetic catalogue of 20000 models (about a million faults): the index build,
// then each keystroke's look-up beside the same match run raw on SQLite over the same index.
#include "lib/SyntheticCatalogue.h"
#include "catalogue/SqliteStatement.h"
#include "views/FaultSearch.h"
#include "views/FaultSearchIndex.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

using namespace trevik;

namespace {

constexpr int kModels = 20000;
// Odd, so the median is a true middle sample: index 7 of 15.
constexpr int kRepeats = 15;
constexpr double kTargetMs = 100.0;
// Given to both the search and the expression for the raw match, so that the two columns compare
// look-ups in the same language.
constexpr int kPortuguese = 1;

// Needs at least one sample: at() throws on an empty vector. timed() passes kRepeats of them.
double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() / 2);
}

// Calls run 16 times in all, the first untimed, and gives the median in milliseconds. run must
// therefore be repeatable and leave nothing behind that makes the next call cheaper or dearer.
template <typename Run> double timed(const Run& run)
{
    std::vector<double> samples;
    run(); // warms the page cache and the engine
    for (int r = 0; r < kRepeats; ++r) {
        QElapsedTimer timer;
        timer.start();
        run();
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(samples);
}

// The match alone, as anyone would run it straight on SQLite: the rows the search reads first.
int rawMatch(sqlite3* db, const QString& expression)
{
    sqlite3_stmt* statement = nullptr;
    // The LIMIT caps the work for short texts such as "P0", which may match a great many faults.
    const QByteArray sql = "SELECT f.id, f.grp, f.pc, f.title1 FROM fault_words JOIN faults f"
                           " ON f.id = fault_words.rowid WHERE fault_words MATCH ? LIMIT 5000";
    sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
    const QByteArray bound = expression.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text. The length is passed in bytes,
    // so it must come from the UTF-8 array and not from the QString.
    sqlite3_bind_text(statement, 1, bound.constData(), int(bound.size()), SQLITE_TRANSIENT);
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // The values are thrown away; asking for them makes SQLite produce the text of pc and
        // title1, as a reader of the rows would. Columns count from 0.
        sqlite3_column_text(statement, 2);
        sqlite3_column_text(statement, 3);
        ++rows;
    }
    sqlite3_finalize(statement);
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : SyntheticCatalogue::benchFile();
    try {
        SyntheticCatalogue::writeUnlessPresent(file, kModels);
        QTemporaryDir cache;
        const QString indexFile = FaultSearchIndex::fileFor(cache.path(), file);
        QElapsedTimer build;
        build.start();
        // The temporary database lives to the end of this statement, long enough for its handle to
        // be read. The same identity is then given to build() and to open(), and reading it counts
        // towards the build time.
        const CatalogueIdentity identity = CatalogueIdentity::of(SqliteDatabase::openReadOnly(file).handle());
        FaultSearchIndex::build(file, identity, indexFile, QStringLiteral("PT"), {});
        const double buildSeconds = double(build.elapsed()) / 1000.0;
        std::printf("catalogue %s (%d models)\n", qPrintable(file), kModels);
        std::printf("index build %.1f s in the background, %.0f MiB beside the catalogue\n", buildSeconds,
                    double(QFile(indexFile).size()) / (1024.0 * 1024.0));

        SqliteDatabase index = FaultSearchIndex::open(indexFile, identity);
        // The exception goes to the handler below, which prints it and ends with exit code 1,
        // before any look-up is timed.
        if (!index.isOpen())
            throw std::runtime_error("the index just built does not open");
        // The first four grow as a code does under the user's typing. The rest cover a code
        // without its letter, plain words, a word with a number, a nonsense word, a
        // 10000-character text, and one made of full-text query syntax, which has to be treated as
        // typed text.
        const QStringList typed = {QStringLiteral("P0"),      QStringLiteral("P01"),
                                   QStringLiteral("P017"),    QStringLiteral("P0171"),
                                   QStringLiteral("0171"),    QStringLiteral("falha"),
                                   QStringLiteral("falha 17"), QStringLiteral("idioma 1"),
                                   QStringLiteral("xyzzy"),   QString(10000, QLatin1Char('x')),
                                   QStringLiteral("\"NEAR(* OR -)")};
        std::printf("%-16s %9s %10s %9s %8s %s\n", "typed", "vehicles", "search ms", "raw ms", "target", "");
        double worst = 0;
        for (const QString& text : typed) {
            int vehicles = 0;
            // Every repeat overwrites vehicles with the same look-up's count, so the table shows
            // the last one.
            const double search = timed([&] {
                vehicles = int(FaultSearch::find(index, text, kPortuguese, false).size());
            });
            const QString expression = FaultSearch::matchExpression(FaultSearch::words(text), kPortuguese);
            // Text that yields no expression leaves nothing to match, so its raw time is printed
            // as 0.00 without a query.
            const double raw = expression.isEmpty() ? 0.0 : timed([&] { rawMatch(index.handle(), expression); });
            // Only the search counts towards the verdict; the raw time is there for comparison.
            worst = std::max(worst, search);
            std::printf("%-16s %9d %10.2f %9.2f %8.0f %s\n", qPrintable(text.left(16)), vehicles, search, raw,
                        kTargetMs, search <= kTargetMs ? "ok" : "OVER");
        }
        // The verdict is only printed: a missed target still ends with exit code 0, and only an
        // exception gives 1.
        std::printf("slowest look-up %.2f ms, target <= %.0f ms after a keystroke: %s\n", worst, kTargetMs,
                    worst <= kTargetMs ? "met" : "missed");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
