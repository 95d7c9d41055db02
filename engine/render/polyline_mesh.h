#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace carom {

// Adds a band `width` pixels wide along `points` (pixels), its sides and ends smooth: square
// ends, mitred joins that fall back to plain ones at sharp turns, so a band never spikes. Fewer
// than 2 points add nothing.
void appendPolyline(Mesh& mesh, const std::vector<Vec2>& points, float width, Color color);

}  // namespace carom
