/*
 * Measures what a custom collation costs beside SQLite's NOCASE. A fixed set of names is copied to
 * a temporary table, two statements that differ only in collation sort it in turn, and the medians
 * are printed with their ratio. The table and both statements must share one connection, because a
 * temporary table is visible only there.
 */
#include "NameOrderBench.h"

#include "catalogue/SqliteDatabase.h"
#include "catalogue/SqliteStatement.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace trevik::bench {
namespace {

constexpr int kNames = 200;
// An odd count gives a true middle sample, at index 150.
constexpr int kSorts = 301;
constexpr double kTarget = 1.5;

// One full sort of the names, read to the end.
double timeSort(SqliteStatement& sort)
{
    // The clock starts before the reset and stops after the last row, so neither side can gain by
    // delivering its rows late.
    QElapsedTimer timer;
    timer.start();
    sort.reset();
    qint64 rows = 0;
    while (sort.step())
        ++rows;
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    // A catalogue with fewer than 200 model codes divisible by 37 ends here, at the first sort.
    if (rows != kNames)
        throw std::runtime_error("the name sort did not read every name");
    return ms;
}

// Sorts the caller's samples in place and needs at least one.
double median(std::vector<double>& samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

} // namespace

void printNameOrderFigure(const QString& catalogueFile)
{
    SqliteDatabase db = SqliteDatabase::openExisting(catalogueFile);
    // Spread over the catalogue, as the models of several makes would be.
    db.exec(QStringLiteral("CREATE TEMP TABLE bench_names AS SELECT NOME_MODELO FROM MODELOS "
                           "WHERE CODIGO_MODELO % 37 = 0 LIMIT %1")
                .arg(kNames));
    // Prepared once and reset for each sort, so parsing and planning stay out of the times.
    SqliteStatement byNameOrder(
        db.handle(),
        QStringLiteral("SELECT NOME_MODELO FROM bench_names ORDER BY NOME_MODELO COLLATE NAME_ORDER"));
    SqliteStatement byNoCase(
        db.handle(),
        QStringLiteral("SELECT NOME_MODELO FROM bench_names ORDER BY NOME_MODELO COLLATE NOCASE"));
    std::vector<double> nameOrder, noCase;
    for (int i = 0; i < kSorts; ++i) {
        nameOrder.push_back(timeSort(byNameOrder));
        noCase.push_back(timeSort(byNoCase));
    }
    const double ours = median(nameOrder);
    const double builtIn = median(noCase);
    std::printf("\n%d model names sorted, median of %d alternate sorts: name order %.3f ms, NOCASE %.3f ms,"
                " ratio %.2f x (target <= %.1f x)\n",
                kNames, kSorts, ours, builtIn, builtIn > 0 ? ours / builtIn : 0.0, kTarget);
}

} // namespace trevik::bench
