// Figures of the diagnosis history as it grows: each append reads the whole file before its one synced
// write, and the screen reads it whole; how long both take at a shop's years of launches.
#include "loading/DiagnosisHistory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace trevik;

DiagnosisRecord launch(int n)
{
    return {QDateTime::currentDateTime(),
            QStringLiteral("VOLTARA"),
            QStringLiteral("ARVO 1.6 8V %1").arg(n),
            QStringLiteral("INJEÇÃO MPFI (1997 ->)"),
            QStringLiteral("Tanuvel"),
            QStringLiteral("/dev/ttyUSB0"),
            QStringLiteral("123456"),
            n % 5 == 0 ? DiagnosisRecord::Failed : DiagnosisRecord::Loaded,
            n % 5 == 0
                ? QStringLiteral("Equipamento não localizado.\r\r- Verifique se o scanner está conectado")
                : QString()};
}

double medianMs(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The folder of the user's data is on the disk; a temporary folder may be in memory.
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTemporaryDir dir(base.isEmpty() ? QDir::tempPath() + QStringLiteral("/history-bench")
                                     : base + "/history-bench");
    const QString file = dir.filePath(QStringLiteral("diagnosis-history.txt"));
    DiagnosisHistory history(file);
    std::printf("folder: %s\n", qPrintable(dir.path()));
    std::printf("%10s %10s %14s %12s\n", "records", "file KiB", "append ms", "read ms");
    int count = 0;
    for (const int size : {0, 1000, 10000, 50000}) {
        // Filled without a sync per record: only the figures below are of the real append.
        if (size > count) {
            QFile out(file);
            if (!out.open(QIODevice::Append))
                return 1;
            if (count == 0)
                out.write(DiagnosisHistory::kHeader);
            for (; count < size; ++count)
                out.write(DiagnosisHistory::encode(launch(count)));
        }
        std::vector<double> appends;
        std::vector<double> reads;
        for (int i = 0; i < 9; ++i) {
            QElapsedTimer clock;
            clock.start();
            if (!history.append(launch(count++)).written)
                return 1;
            appends.push_back(clock.nsecsElapsed() / 1e6);
            clock.restart();
            if (history.read().records.size() != count)
                return 1;
            reads.push_back(clock.nsecsElapsed() / 1e6);
        }
        std::printf("%10d %10lld %14.2f %12.2f\n", count, QFileInfo(file).size() / 1024, medianMs(appends),
                    medianMs(reads));
    }
    return 0;
}
