#pragma once

#include "SwfBits.h"

#include <QPointF>
#include <QRectF>

namespace trevik::swf {

// The RECT and MATRIX records, given in pixels.
void writeRect(SwfBits& out, const QRectF& rect);
void writeMatrix(SwfBits& out, const QPointF& translate, double scale = 1);
// A matrix mapping the gradient square (-16384..16384 twips) onto box.
void writeGradientMatrix(SwfBits& out, const QRectF& box);

} // namespace trevik::swf
