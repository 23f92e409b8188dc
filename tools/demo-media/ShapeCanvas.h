#pragma once

#include "SwfTypes.h"

namespace trevik::swf {

// Collects simple figures into one shape; each figure names a style made here first.
class ShapeCanvas
{
public:
    int solid(Rgba color);
    int linear(QVector<GradientStop> stops, const QRectF& box);
    int radial(QVector<GradientStop> stops, const QRectF& box);
    int pen(double width, Rgba color);

    void rect(const QRectF& box, int fill, int line = 0);
    void polygon(const QVector<QPointF>& points, int fill, int line = 0);
    void ellipse(const QRectF& box, int fill, int line = 0);
    void polyline(const QVector<QPointF>& points, int line);

    const Shape& shape() const { return m_shape; }
    bool isEmpty() const { return m_shape.paths.isEmpty(); }

private:
    Shape m_shape;
};

} // namespace trevik::swf
