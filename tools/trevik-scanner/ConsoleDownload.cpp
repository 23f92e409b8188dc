/*
 * Shows a download on a text console: messages as whole lines, progress as a bar rewritten on one
 * line. m_barShown links the two, so that a message first ends an open bar with a newline.
 */
#include "ConsoleDownload.h"

#include "loading/DecodificaFlx.h"

namespace trevik::tool {

void ConsoleDownloadScreen::showMessage(const QString& text)
{
    endBar();
    m_out << QString(text).replace(QLatin1Char('\r'), QLatin1Char(' ')) << Qt::endl;
}

void ConsoleDownloadScreen::showProgress(int value)
{
    if (!m_terminal)
        return;
    constexpr int width = 40;
    // The product is taken in 64 bits to avoid int overflow; half an image fills 20 of the 40
    // cells.
    const int filled = int(qint64(value) * width / kFlxImageSize);
    m_out << "\r[" << QString(filled, '#') << QString(width - filled, '.') << "] " << value << '/'
          << kFlxImageSize;
    m_out.flush();
    m_barShown = true;
}

void ConsoleDownloadScreen::endBar()
{
    if (m_barShown)
        m_out << Qt::endl;
    m_barShown = false;
}

int ConsolePrompts::MostraMensagem(const QString& text, const QString& caption, bool, const QString&, int)
{
    m_out << caption << ": " << QString(text).replace(QLatin1Char('\r'), QLatin1Char(' ')) << Qt::endl;
    return 1;
}

} // namespace trevik::tool
