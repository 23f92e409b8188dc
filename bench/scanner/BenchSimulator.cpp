/*
 * Starts the simulator process, takes the first line of its output as the port name, and later
 * reads timings back from the log that process writes.
 */
#include "BenchSimulator.h"

#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

namespace trevik::bench {

BenchSimulator::BenchSimulator(const QStringList& options)
{
    m_process.start(QStringLiteral(TREVIK_BIN_DIR "/trevik-scanner-sim"),
                    QStringList{"--log", m_dir.filePath("frames.log"), "--stdin-lifeline"} + options);
    while (!m_process.canReadLine())
        if (!m_process.waitForReadyRead(30000))
            throw std::runtime_error("the simulator did not start");
    m_port = QString::fromLocal8Bit(m_process.readLine()).trimmed();
}

BenchSimulator::~BenchSimulator()
{
    // The process gets 10 s to end by itself once its input closes, and only then is it killed.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10000))
        m_process.kill();
    m_process.waitForFinished(10000);
}

double BenchSimulator::eventSeconds(const QString& prefix) const
{
    QFile log(m_dir.filePath("frames.log"));
    if (!log.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression seconds(QStringLiteral("([0-9.]+) s$"));
    for (const QString& line : QString::fromUtf8(log.readAll()).split('\n')) {
        const qsizetype event = line.indexOf(QStringLiteral(" EV ") + prefix);
        // A matching line that does not end in a number and " s" gives 0, not -1.
        if (event >= 0)
            return seconds.match(line).captured(1).toDouble();
    }
    return -1;
}

} // namespace trevik::bench
