#pragma once

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/render/shape.h"

namespace carom {

// Adds the triangles of `shape` as seen through `toPixels` (sprite space to the pixels of the
// picture), with its fill and outline colours multiplied by `tint`. Curves get enough corners
// for their size in pixels, and every edge ramps over a pixel, so one sample per pixel draws it
// smooth.
void appendShape(Mesh& mesh, const Shape& shape, const Affine2& toPixels, Color tint);

}  // namespace carom
