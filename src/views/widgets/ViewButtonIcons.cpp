#include "views/widgets/ViewButtonIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace trevik {

QIcon viewButtonIcon(ViewButtonIcon kind)
{
    constexpr int side = 64;
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x12, 0x2e, 0x55), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (kind) {
    case ViewButtonIcon::VisaoTotal:
        // Four corners pointing outwards: the view grows over the menu bars.
        for (const QPoint corner : {QPoint(8, 8), QPoint(56, 8), QPoint(56, 56), QPoint(8, 56)}) {
            const int dx = corner.x() < 32 ? 14 : -14, dy = corner.y() < 32 ? 14 : -14;
            p.drawPolyline(QList<QPoint>{corner + QPoint(0, dy), corner, corner + QPoint(dx, 0)});
        }
        break;
    case ViewButtonIcon::ZoomMais:
    case ViewButtonIcon::ZoomMenos:
        p.drawEllipse(QPoint(26, 26), 17, 17);
        p.drawLine(39, 39, 56, 56);
        p.drawLine(17, 26, 35, 26);
        if (kind == ViewButtonIcon::ZoomMais)
            p.drawLine(26, 17, 26, 35);
        break;
    case ViewButtonIcon::Centraliza:
        p.drawEllipse(QPoint(32, 32), 18, 18);
        p.drawLine(32, 4, 32, 22);
        p.drawLine(32, 42, 32, 60);
        p.drawLine(4, 32, 22, 32);
        p.drawLine(42, 32, 60, 32);
        break;
    }
    return QIcon(picture);
}

QPushButton* viewButton(QWidget* parent, const char* name, const QSize& size)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(size);
    button->setIconSize(size - QSize(16, 16));
    return button;
}

} // namespace trevik
