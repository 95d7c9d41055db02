/*
 * Builds the pieces colliders describe themselves with, filling in only the fields of the chosen
 * kind; a box is stored as a polygon.
 */
#include "engine/physics/collider_shape.h"

namespace carom {

ColliderShape ColliderShape::circle(Vec2 center, float radius) {
    ColliderShape s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = radius;
    return s;
}

ColliderShape ColliderShape::polygon(std::vector<Vec2> points) {
    ColliderShape s;
    s.kind = Kind::Polygon;
    s.points = std::move(points);
    return s;
}

ColliderShape ColliderShape::box(Vec2 center, Vec2 size) {
    const Vec2 h = size * 0.5f;
    // Size {2, 4} around the origin gives {-1, -2}, {1, -2}, {1, 2}, {-1, 2}: counter-clockwise.
    return polygon({center + Vec2{-h.x, -h.y}, center + Vec2{h.x, -h.y}, center + Vec2{h.x, h.y},
                    center + Vec2{-h.x, h.y}});
}

}  // namespace carom
