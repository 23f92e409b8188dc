/*
 * Paints each icon with one rounded pen on a transparent 64 x 64 pixmap.
 */
#include "views/widgets/ViewButtonIcons.h"

#include <QPainter>
#include <QPixmap>

namespace trevik {

QIcon viewButtonIcon(ViewButtonIcon kind)
{
    constexpr int side = 64;
    QPixmap picture(side, side);
    // A new pixmap's content is undefined, so it is cleared before drawing.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x12, 0x2e, 0x55), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (kind) {
    case ViewButtonIcon::ZoomMais:
    case ViewButtonIcon::ZoomMenos:
        p.drawEllipse(QPoint(26, 26), 17, 17);
        p.drawLine(39, 39, 56, 56);
        p.drawLine(17, 26, 35, 26);
        // Both zoom icons share the lens, handle and horizontal bar; this upright through the lens
        // centre (26, 26) turns the minus into a plus.
        if (kind == ViewButtonIcon::ZoomMais)
            p.drawLine(26, 17, 26, 35);
        break;
    case ViewButtonIcon::Centraliza:
        p.drawEllipse(QPoint(32, 32), 18, 18);
        // The ring's top is at 32 - 18 = 14, so this stroke from 4 to 22 crosses it, as the other
        // three do on their sides.
        p.drawLine(32, 4, 32, 22);
        p.drawLine(32, 42, 32, 60);
        p.drawLine(4, 32, 22, 32);
        p.drawLine(42, 32, 60, 32);
        break;
    }
    return QIcon(picture);
}

} // namespace trevik
