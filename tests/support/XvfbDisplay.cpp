/*
 * Starts Xvfb and reads the display number it prints to standard output, from which the name for
 * DISPLAY is made.
 */
#include "support/XvfbDisplay.h"

#include <QElapsedTimer>

namespace trevik::test {

XvfbDisplay::XvfbDisplay(const QString& screen)
{
    m_process.start("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"});
    if (!m_process.waitForStarted(10000))
        return;
    QElapsedTimer timer;
    timer.start();
    // Waits in short steps for a whole line, so a number is not read half written.
    while (!m_process.canReadLine() && timer.elapsed() < 20000)
        m_process.waitForReadyRead(200);
    const QString number = QString::fromLatin1(m_process.readLine()).trimmed();
    if (!number.isEmpty())
        m_name = ":" + number;
}

XvfbDisplay::~XvfbDisplay()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

} // namespace trevik::test
