#pragma once

#include <QString>
#include <functional>

namespace trevik {

// A large made-up catalogue for benchmarks. With 20000 models: 100 makes, 1000 systems, 100000
// model-system associations, 500 groups of each kind, a million faults with titles in three languages
// and a description each, and proportionate symptoms, verifications with signals, terminals,
// components, wiring pages, adapters, programmings and capability groups.
class SyntheticCatalogue
{
public:
    static constexpr int kFaultsPerGroup = 2000;
    static constexpr int kSystemsPerModel = 5;
    using Progress = std::function<void(qint64 done, qint64 total, const QString& table)>;

    static int groupCount(int models) { return models / 40 > 0 ? models / 40 : 1; }
    static int systemCount(int models) { return models / 20 > 10 ? models / 20 : 10; }
    // System k (0-based) of model m (1-based).
    static int systemOf(int model, int k, int models)
    {
        return (model * 7 + k * 131) % systemCount(models) + 1;
    }

    static void write(const QString& fileName, int models, const Progress& progress = {});
    // The benchmarks' catalogue: written, saying so on standard error, only when fileName does not exist yet.
    static void writeUnlessPresent(const QString& fileName, int models);
    // Where the benchmarks keep that catalogue between runs: beside their executables.
    static QString benchFile();
};

} // namespace trevik
