/*
 * Paints the header logo at a fixed size: a gradient background with an orange strip at the foot,
 * the emblem on the left and two lines of text on the right. The positions are literal pixels that
 * fit together, so moving one part means checking its neighbours.
 */
#include "LogoPainter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kNavyTop(0x14, 0x2c, 0x4c);
const QColor kNavyBottom(0x0b, 0x1a, 0x30);
const QColor kOrange(0xff, 0x80, 0x00);
const QColor kSubtitle(0xa9, 0xbc, 0xd6);

// A rounded square with a signal trace through it: the scanner's view of a control unit.
void drawEmblem(QPainter& p, const QRectF& box)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kOrange);
    p.drawRoundedRect(box, 8, 8);
    QPainterPath trace;
    const qreal midY = box.center().y();
    const qreal x0 = box.left() + 6;
    // The trace is eight steps wide between margins of 6. For the box at 12, 10 with side 40, x0
    // is 18 and a step 3.5, so the line runs from 18 to 46, peaks at y 19 and dips to y 41.
    const qreal step = (box.width() - 12) / 8;
    trace.moveTo(x0, midY);
    trace.lineTo(x0 + 2 * step, midY);
    trace.lineTo(x0 + 3 * step, box.top() + 9);
    trace.lineTo(x0 + 4.5 * step, box.bottom() - 9);
    trace.lineTo(x0 + 5.5 * step, midY);
    trace.lineTo(x0 + 8 * step, midY);
    // Without this the open path would be filled as well as stroked.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trace);
}

} // namespace

QImage paintLogo()
{
    QImage image(200, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient background(0, 0, 0, 64);
    background.setColorAt(0, kNavyTop);
    background.setColorAt(1, kNavyBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    p.drawRect(0, 0, 200, 64);
    p.setBrush(kOrange);
    // Covers the lowest three rows; the emblem ends at y 50 and the lower text box at 56, both
    // clear of it.
    p.drawRect(0, 61, 200, 3);

    drawEmblem(p, QRectF(12, 10, 40, 40));

    QFont name(QStringLiteral("Liberation Sans"));
    name.setPixelSize(30);
    name.setBold(true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    p.setFont(name);
    p.setPen(Qt::white);
    p.drawText(QRectF(62, 6, 134, 34), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Trevik"));

    QFont maker(QStringLiteral("Liberation Sans"));
    maker.setPixelSize(10);
    maker.setBold(true);
    maker.setLetterSpacing(QFont::AbsoluteSpacing, 3.2);
    p.setFont(maker);
    p.setPen(kSubtitle);
    p.drawText(QRectF(63, 42, 134, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QUELVAR"));
    return image;
}
