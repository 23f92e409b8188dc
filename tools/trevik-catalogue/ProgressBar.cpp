/*
 * Draws a bar over itself on standard error, and only when the whole percentage changes, so
 * frequent calls cost little. A last percentage of -1 means nothing is drawn yet, and the
 * destructor then adds no line end.
 */
#include "ProgressBar.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace trevik {

ProgressBar::ProgressBar() : m_terminal(isatty(STDERR_FILENO) == 1) {}

ProgressBar::~ProgressBar()
{
    if (m_terminal && m_lastPercent >= 0)
        std::fputc('\n', stderr);
}

void ProgressBar::show(qint64 done, qint64 total, const QString& label)
{
    if (!m_terminal || total <= 0)
        return;
    const int percent = int(std::clamp<qint64>(done * 100 / total, 0, 100));
    if (percent == m_lastPercent)
        return;
    m_lastPercent = percent;
    constexpr int width = 40;
    const int filled = percent * width / 100;
    // The label is cut and padded to 32 places so that a shorter one covers the longer one before
    // it.
    std::fprintf(stderr, "\r[%s%s] %3d%% %-32s", QByteArray(filled, '#').constData(),
                 QByteArray(width - filled, '.').constData(), percent,
                 label.left(32).toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace trevik
