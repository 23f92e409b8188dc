/*
 * Gathers styles and outlines into a single Shape. The style methods append a style and return its
 * number, which the figure methods then store in a path, so a style has to be made before the
 * figure that uses it. Closed figures go through polygon; polyline stores an open path.
 */
#include "ShapeCanvas.h"

#include <cmath>
#include <numbers>

namespace trevik::swf {

int ShapeCanvas::solid(Rgba color)
{
    FillStyle fill;
    fill.color = color;
    m_shape.fills.append(fill);
    // The size after appending is the 1-based index of the new style: the first fill gets 1, which
    // leaves 0 free to mean none.
    return static_cast<int>(m_shape.fills.size());
}

int ShapeCanvas::linear(QVector<GradientStop> stops, const QRectF& box)
{
    m_shape.fills.append({FillStyle::Kind::Linear, {}, std::move(stops), box});
    return static_cast<int>(m_shape.fills.size());
}

int ShapeCanvas::radial(QVector<GradientStop> stops, const QRectF& box)
{
    m_shape.fills.append({FillStyle::Kind::Radial, {}, std::move(stops), box});
    return static_cast<int>(m_shape.fills.size());
}

int ShapeCanvas::pen(double width, Rgba color)
{
    m_shape.lines.append({width, color});
    return static_cast<int>(m_shape.lines.size());
}

void ShapeCanvas::rect(const QRectF& box, int fill, int line)
{
    polygon({box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()}, fill, line);
}

void ShapeCanvas::polygon(const QVector<QPointF>& points, int fill, int line)
{
    m_shape.paths.append({fill, line, points, true});
}

void ShapeCanvas::ellipse(const QRectF& box, int fill, int line)
{
    constexpr int steps = 48;
    QVector<QPointF> points;
    for (int i = 0; i < steps; ++i) {
        // 48 corners, 7.5 degrees apart, starting at the middle of the right edge.
        const double a = 2 * std::numbers::pi * i / steps;
        points.append({box.center().x() + box.width() / 2 * std::cos(a),
                       box.center().y() + box.height() / 2 * std::sin(a)});
    }
    polygon(points, fill, line);
}

void ShapeCanvas::polyline(const QVector<QPointF>& points, int line)
{
    // Fill 0 and closed false: no edge is added back to the first point.
    m_shape.paths.append({0, line, points, false});
}

} // namespace trevik::swf
