#pragma once

// Private to engine/physics.
#include <vector>

#include "engine/physics/box2d_glue.h"
#include "engine/physics/collider_shape.h"

namespace carom {

// A collider's pieces as Box2D shapes in its host body's space.
struct BuiltShapes {
    std::vector<b2CircleShape> circles;
    std::vector<b2PolygonShape> polygons;
};

// Places a collider's local pieces by `placement` (its entity's space -> the body's space, scale
// included): circles grow with the larger scale axis, polygons are cleaned of repeated and collinear
// points and split into convex pieces of at most 8 points. Pieces too small for Box2D are left out,
// so nothing here can trip Box2D's asserts.
BuiltShapes buildShapes(const std::vector<ColliderShape>& local, const Affine2& placement);

// How thin a fixture's shape is (a circle's radius, half a polygon's narrowest width, skin included):
// the step length below which a swept overlap test cannot miss it.
float shapeThickness(const b2Shape& shape);

}  // namespace carom
