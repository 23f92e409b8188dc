/*
 * Paints a dialog glyph in layers on one opaque image: face colour, darker rim, disc, then the
 * white mark. The mark helpers use fixed coordinates centred on 24, so changing kSize alone would
 * not scale them.
 */
#include "GlyphPainter.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kSize = 48;

void drawCross(QPainter& p)
{
    // The round caps add 3 pixels beyond each end, so the cross spans 13 to 35.
    QPen pen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(QPointF(16, 16), QPointF(32, 32));
    p.drawLine(QPointF(32, 16), QPointF(16, 32));
}

void drawQuestion(QPainter& p)
{
    // A hook of one arc and a short stem, then the dot.
    QPen pen(Qt::white, 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath hook;
    // Qt counts angles anticlockwise from three o'clock: the arc starts at the left, runs 240
    // degrees clockwise over the top and ends at the lower right, where the stem takes over.
    hook.arcMoveTo(QRectF(17, 11, 14, 13), 180);
    hook.arcTo(QRectF(17, 11, 14, 13), 180, -240);
    hook.lineTo(24, 27.5);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24, 35.5), 3.4, 3.4);
}

void drawInformation(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24, 14.5), 3.6, 3.6);
    p.drawRoundedRect(QRectF(20.8, 21, 6.4, 17), 2.4, 2.4);
}

} // namespace

QImage paintGlyph(GlyphMark mark, const QColor& disc, const QColor& face)
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(face);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // A slightly darker rim keeps the disc crisp on a light face.
    p.setBrush(disc.darker(125));
    p.drawEllipse(QRectF(2, 2, 44, 44));
    p.setBrush(disc);
    p.drawEllipse(QRectF(3, 3, 42, 42));
    switch (mark) {
    case GlyphMark::Cross:
        drawCross(p);
        break;
    case GlyphMark::Question:
        drawQuestion(p);
        break;
    case GlyphMark::Information:
        drawInformation(p);
        break;
    }
    return image;
}
