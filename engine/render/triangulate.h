#pragma once

#include <vector>

#include "engine/core/math.h"

namespace carom {

// Twice the signed area: positive for an anticlockwise polygon.
float signedArea2(const std::vector<Vec2>& polygon);

// Triangles covering a simple polygon given anticlockwise (concave is fine), as indices into it,
// three per triangle. A degenerate polygon still ends: leftover corners are cut as they come.
std::vector<int> triangulate(const std::vector<Vec2>& polygon);

}  // namespace carom
