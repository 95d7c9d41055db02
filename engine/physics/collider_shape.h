#pragma once

#include <vector>

#include "engine/core/math.h"

namespace carom {

// One piece of a collider in its entity's own space: a circle, or a simple polygon (a concave one
// or one of more than 8 points is split into convex pieces when it is built).
struct ColliderShape {
    enum class Kind { Circle, Polygon };

    Kind kind = Kind::Circle;
    Vec2 center;
    float radius = 0;
    std::vector<Vec2> points;

    static ColliderShape circle(Vec2 center, float radius);
    static ColliderShape polygon(std::vector<Vec2> points);
    // An axis-aligned rectangle of the given full size around `center`.
    static ColliderShape box(Vec2 center, Vec2 size);
};

}  // namespace carom
