#pragma once

#include <vector>

#include "engine/core/math.h"

namespace carom {

enum class ShapeKind { Rect, RoundedRect, Circle, Capsule, Polygon };

// One flat shape of a sprite, in the sprite's own units (1 unit = 1 world unit at scale 1).
// The outline lies inside the shape's edge, so outlined and plain shapes of one size line up.
struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    Vec2 center;
    // Width and height of rectangles and capsules (a capsule's round ends are on its long axis).
    Vec2 size{1, 1};
    // A circle's radius, a rounded rectangle's corner radius.
    float radius = 0;
    // Degrees, anticlockwise, about the shape's centre.
    float rotation = 0;
    // A polygon's corners, in order (either winding; it may be concave).
    std::vector<Vec2> points;
    Color fill{1, 1, 1, 1};
    Color outline{0, 0, 0, 1};
    float outlineWidth = 0;
};

// A picture made of shapes, drawn first to last.
struct Sprite {
    std::vector<Shape> shapes;
};

}  // namespace carom
