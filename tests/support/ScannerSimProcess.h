/*
 * Runs the scanner simulator as a child process and reads its traffic back from a log file. The
 * constructor blocks until the child prints its first line, which is the path of its port, so
 * port() can be used straight away. If the start fails, the test is marked failed and the port
 * stays empty.
 */
#pragma once

#include "support/FileHelpers.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik::test {

// A trevik-scanner-sim of its own for one test: a fresh pseudo-terminal and a frame log to read back.
class ScannerSimProcess
{
public:
    explicit ScannerSimProcess(const QStringList& options = {})
    {
        m_log = m_dir.filePath(QStringLiteral("frames.log"));
        m_process.setProgram(QStringLiteral(TREVIK_BINARY_DIR "/bin/trevik-scanner-sim"));
        m_process.setArguments(QStringList{QStringLiteral("--log"), m_log, QStringLiteral("--stdin-lifeline"),
                                           QStringLiteral("--boot-ms"), QStringLiteral("200")} +
                               options);
        m_process.start();
        if (!m_process.waitForStarted(30000) || !m_process.waitForReadyRead(30000)) {
            ADD_FAILURE() << "the simulator did not start";
            return;
        }
        // Output may arrive in pieces; the path is complete only at the end of the line.
        while (!m_process.canReadLine() && m_process.waitForReadyRead(30000)) {
        }
        m_port = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }

    ~ScannerSimProcess()
    {
        // Closing its input asks the simulator to end; it is killed only if it is still running
        // ten seconds later.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(10000);
    }

    const QString& port() const { return m_port; }

    // The frames of one direction ("RX": what the scanner got, "TX": what it sent) as "01 80 FF 7F".
    QStringList frames(const QString& direction) const
    {
        QStringList found;
        for (const QString& line : lines()) {
            const QStringList parts = line.split(QLatin1Char(' '));
            // A line "5 RX 01 80" splits into 5, RX, 01 and 80 and gives "01 80"; a line with
            // nothing after the direction is left out.
            if (parts.size() > 2 && parts[1] == direction)
                found.append(parts.mid(2).join(QLatin1Char(' ')));
        }
        return found;
    }

    // Reads the log afresh on each call, so frames logged since the last call are included.
    QStringList lines() const
    {
        return QString::fromUtf8(readFile(m_log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    bool logContains(const QString& text) const { return lines().join(QLatin1Char('\n')).contains(text); }

private:
    // Declared before m_process and so destroyed after it: the folder outlives the process that
    // logs into it.
    QTemporaryDir m_dir;
    QString m_log;
    QString m_port;
    QProcess m_process;
};

} // namespace trevik::test
