/*
 * Turns pixel rectangles and matrices into SWF's variable-width bit records. Values are converted
 * to twips or 16.16 fixed point, the widest one sets the field width, and that width is written
 * before the fields. Both kinds of record end on a byte boundary.
 */
#include "SwfEncoding.h"

#include "SwfTimeline.h"

namespace trevik::swf {

void writeRect(SwfBits& out, const QRectF& rect)
{
    const std::int32_t x0 = twips(rect.left()), x1 = twips(rect.right());
    const std::int32_t y0 = twips(rect.top()), y1 = twips(rect.bottom());
    // A 640 x 480 rectangle reaches 12800 twips, which takes 14 bits plus the sign, so all four
    // fields are 15 bits wide.
    const int bits = SwfBits::signedBits({x0, x1, y0, y1});
    out.ubits(static_cast<std::uint32_t>(bits), 5);
    for (std::int32_t v : {x0, x1, y0, y1})
        out.sbits(v, bits);
    out.align();
}

namespace {
void writeScaledMatrix(SwfBits& out, double scaleX, double scaleY, std::int32_t tx, std::int32_t ty)
{
    // A scale of 1 is the default of the record, so a single 0 bit replaces it.
    const bool hasScale = scaleX != 1 || scaleY != 1;
    out.ubits(hasScale, 1);
    if (hasScale) {
        const auto sx = static_cast<std::int32_t>(scaleX * 65536.0);
        const auto sy = static_cast<std::int32_t>(scaleY * 65536.0);
        const int bits = SwfBits::signedBits({sx, sy});
        out.ubits(static_cast<std::uint32_t>(bits), 5);
        out.sbits(sx, bits);
        out.sbits(sy, bits);
    }
    out.ubits(0, 1); // no rotation
    // The translation has no presence flag; a width of 0 stands for no movement.
    const int bits = (tx == 0 && ty == 0) ? 0 : SwfBits::signedBits({tx, ty});
    out.ubits(static_cast<std::uint32_t>(bits), 5);
    if (bits > 0) {
        out.sbits(tx, bits);
        out.sbits(ty, bits);
    }
    out.align();
}
} // namespace

void writeMatrix(SwfBits& out, const QPointF& translate, double scale)
{
    writeScaledMatrix(out, scale, scale, twips(translate.x()), twips(translate.y()));
}

void writeGradientMatrix(SwfBits& out, const QRectF& box)
{
    // The gradient square is 32768 twips wide.
    writeScaledMatrix(out, box.width() * 20.0 / 32768.0, box.height() * 20.0 / 32768.0,
                      twips(box.center().x()), twips(box.center().y()));
}

} // namespace trevik::swf
