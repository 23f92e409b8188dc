/*
 * Grabs the primary screen as a pixmap.
 */
#include "views/widgets/CapturaTela.h"

#include <QGuiApplication>
#include <QScreen>

namespace trevik {

QPixmap CapturaTela()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // Window id 0 stands for the whole screen.
    return screen->grabWindow(0);
}

} // namespace trevik
