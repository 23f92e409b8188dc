#pragma once

#include "SwfBits.h"
#include "SwfTypes.h"

namespace trevik::swf {

// The body of a DefineShape3 after its id: bounds, styles and the edge records of every path.
void writeShapeBody(SwfBits& out, const Shape& shape);

} // namespace trevik::swf
