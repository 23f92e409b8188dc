/*
 * Serialises a Shape as bounds, fill styles, line styles and then one run of edge records per
 * path. Paths refer to styles by 1-based index, and the index width is taken from the number of
 * styles. Points are rounded to twips first and edges are written as differences between rounded
 * points. The caller writes the character id beforehand.
 */
#include "SwfShapeWriter.h"

#include "SwfEncoding.h"
#include "SwfTimeline.h"

#include <algorithm>

namespace trevik::swf {

namespace {

void writeColor(SwfBits& out, Rgba c)
{
    out.u8(c.r);
    out.u8(c.g);
    out.u8(c.b);
    out.u8(c.a);
}

void writeFill(SwfBits& out, const FillStyle& fill)
{
    if (fill.kind == FillStyle::Kind::Solid) {
        out.u8(0x00);
        writeColor(out, fill.color);
        return;
    }
    // Gradient fills carry a matrix and stops in place of the colour.
    out.u8(fill.kind == FillStyle::Kind::Linear ? 0x10 : 0x12);
    writeGradientMatrix(out, fill.box);
    // Count and loop share the limit of 15, as the count has only four bits beside the spread and
    // interpolation modes; further stops are dropped.
    out.u8(static_cast<std::uint8_t>(std::min<qsizetype>(fill.stops.size(), 15))); // pad spread, RGB interpolation
    for (qsizetype i = 0; i < std::min<qsizetype>(fill.stops.size(), 15); ++i) {
        out.u8(fill.stops[i].ratio);
        writeColor(out, fill.stops[i].color);
    }
}

// Bits that can hold any index from 0 to count: 0 gives 0, 1 gives 1, 3 gives 2 and 4 gives 3.
int unsignedBits(int count)
{
    int bits = 0;
    while ((1 << bits) <= count)
        ++bits;
    return bits;
}

QRectF bounds(const Shape& shape)
{
    QRectF box;
    for (const ShapePath& path : shape.paths) {
        // Half the pen lies outside the outline, so a stroked point reaches that much further.
        // path.line must name an existing line style.
        const double pad = path.line > 0 ? shape.lines[path.line - 1].width / 2 : 0;
        // The extra 0.05 pixel is one twip. It keeps a point without a pen from being a null
        // rectangle, which united would ignore.
        for (const QPointF& p : path.points)
            box = box.united(QRectF(p.x() - pad, p.y() - pad, 2 * pad + 0.05, 2 * pad + 0.05));
    }
    return box;
}

void writeEdge(SwfBits& out, std::int32_t dx, std::int32_t dy)
{
    // The width is stored less 2 in four bits, so it cannot go below 2 and may reach 17. One edge
    // can thus span up to 65535 twips, about 3276 pixels, in each direction.
    const int bits = std::max(2, SwfBits::signedBits({dx, dy}));
    out.ubits(0b11, 2); // edge record, straight
    out.ubits(static_cast<std::uint32_t>(bits - 2), 4);
    out.ubits(1, 1); // general line
    out.sbits(dx, bits);
    out.sbits(dy, bits);
}

} // namespace

void writeShapeBody(SwfBits& out, const Shape& shape)
{
    writeRect(out, bounds(shape));

    out.u8(static_cast<std::uint8_t>(shape.fills.size()));
    for (const FillStyle& fill : shape.fills)
        writeFill(out, fill);
    out.u8(static_cast<std::uint8_t>(shape.lines.size()));
    for (const LineStyle& line : shape.lines) {
        out.u16(static_cast<std::uint16_t>(twips(line.width)));
        writeColor(out, line.color);
    }

    // Both widths stay fixed for the whole shape, since no path introduces new styles.
    const int fillBits = unsignedBits(static_cast<int>(shape.fills.size()));
    const int lineBits = unsignedBits(static_cast<int>(shape.lines.size()));
    out.ubits(static_cast<std::uint32_t>(fillBits), 4);
    out.ubits(static_cast<std::uint32_t>(lineBits), 4);

    for (const ShapePath& path : shape.paths) {
        if (path.points.isEmpty())
            continue;
        const std::int32_t x0 = twips(path.points.first().x()), y0 = twips(path.points.first().y());
        // Style change: line, fill 0 and move-to.
        out.ubits(0, 1);
        out.ubits(0, 1);
        // Five flags in the order new styles, line, fill 1, fill 0, move. A style flag is set only
        // if that list has entries, matching the index fields written below.
        out.ubits(lineBits > 0, 1);
        out.ubits(0, 1);
        out.ubits(fillBits > 0, 1);
        out.ubits(1, 1);
        const int moveBits = SwfBits::signedBits({x0, y0});
        out.ubits(static_cast<std::uint32_t>(moveBits), 5);
        // The move is measured from the shape's origin, not from the end of the previous path.
        out.sbits(x0, moveBits);
        out.sbits(y0, moveBits);
        if (fillBits > 0)
            out.ubits(static_cast<std::uint32_t>(path.fill), fillBits);
        if (lineBits > 0)
            out.ubits(static_cast<std::uint32_t>(path.line), lineBits);

        std::int32_t x = x0, y = y0;
        QVector<QPointF> points = path.points;
        // The first point is repeated so that the loop also writes the closing edge.
        if (path.closed)
            points.append(points.first());
        for (qsizetype i = 1; i < points.size(); ++i) {
            const std::int32_t nx = twips(points[i].x()), ny = twips(points[i].y());
            // Points that round to the same twip give no edge. Tracking the rounded position keeps
            // rounding errors from adding up along the path.
            if (nx != x || ny != y)
                writeEdge(out, nx - x, ny - y);
            x = nx;
            y = ny;
        }
    }
    out.ubits(0, 6); // end of shape
    out.align();
}

} // namespace trevik::swf
