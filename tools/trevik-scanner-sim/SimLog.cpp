/*
 * Writes the simulator's timestamped trace to a file, to standard error or nowhere. rx, tx and
 * event differ just in the tag and text they hand to line, which formats and flushes.
 */
#include "SimLog.h"

#include "scanner/TFrame.h"

#include <QFile>

namespace trevik::sim {

SimLog::SimLog(const QString& path)
{
    m_clock.start();
    if (path == QLatin1String("-")) {
        m_file = stderr;
    } else if (!path.isEmpty()) {
        m_file = std::fopen(QFile::encodeName(path).constData(), "w");
        // A file opened here is closed by the destructor, stderr is not. A failed fopen leaves
        // m_file null, which turns logging off.
        m_owned = m_file != nullptr;
    }
}

SimLog::~SimLog()
{
    if (m_owned)
        std::fclose(m_file);
}

void SimLog::line(const char* kind, const QString& text)
{
    if (!m_file)
        return;
    std::fprintf(m_file, "%.3f %s %s\n", double(m_clock.nsecsElapsed()) / 1e9, kind,
                 text.toUtf8().constData());
    std::fflush(m_file);
}

void SimLog::rx(const QByteArray& bytes, const QString& note)
{
    line("RX", note.isEmpty() ? spacedHex(bytes) : spacedHex(bytes) + QStringLiteral(" (") + note + ')');
}

void SimLog::tx(const QByteArray& bytes)
{
    line("TX", spacedHex(bytes));
}

void SimLog::event(const QString& text)
{
    line("EV", text);
}

} // namespace trevik::sim
