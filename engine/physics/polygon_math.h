#pragma once

// Private to engine/physics: plain geometry for building polygon colliders.
#include <array>
#include <vector>

#include "engine/core/math.h"

namespace carom {

using Triangle = std::array<Vec2, 3>;

// Positive for counter-clockwise points.
float signedArea(const std::vector<Vec2>& points);
// Convex (collinear runs allowed) in either winding.
bool isConvex(const std::vector<Vec2>& points);
// Drops points within `tolerance` of the previous kept one (and a last one equal to the first).
std::vector<Vec2> withoutNearDuplicates(const std::vector<Vec2>& points, float tolerance);
// Drops points where the outline runs straight on (the turn is within `tolerance` of zero).
std::vector<Vec2> withoutCollinear(const std::vector<Vec2>& points, float tolerance);
// Splits a simple polygon (either winding) into triangles by ear clipping; a polygon that crosses
// itself gives what ears can be found.
std::vector<Triangle> triangulate(std::vector<Vec2> points);
// Half the narrowest width of a convex polygon: how thin it is.
float halfWidth(const std::vector<Vec2>& convex);

}  // namespace carom
