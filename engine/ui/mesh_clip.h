#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace carom {

// The points p with dot(p - point, normal) >= 0.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};

// The points inside every one of its half-planes; no half-plane at all is the whole plane.
using ConvexRegion = std::vector<HalfPlane>;

// The half-plane that `m` maps `h` onto.
HalfPlane mapHalfPlane(const HalfPlane& h, const Affine2& m);
ConvexRegion mapRegion(const ConvexRegion& region, const Affine2& m);

// Appends all of `in` to `out`.
void appendMesh(const Mesh& in, Mesh& out);
// Appends to `out` the parts of the triangles of `in` that lie inside `region`, with the colours
// of the cut corners blended along the cut edges.
void clipMesh(const Mesh& in, const ConvexRegion& region, Mesh& out);

}  // namespace carom
