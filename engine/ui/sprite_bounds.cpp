/*
 * Finds the box around a sprite by taking the corners of each shape, turning and moving them into
 * place, and growing one box over them all. Polygons go in as their own points, other shapes as
 * the four corners of their box.
 */
#include "engine/ui/sprite_bounds.h"

#include <algorithm>
#include <vector>

namespace carom {
namespace {

// The corners a shape's outline stays within, before its turn and move.
std::vector<Vec2> extent(const Shape& s) {
    if (s.kind == ShapeKind::Polygon) return s.points;
    Vec2 half = s.kind == ShapeKind::Circle ? Vec2{s.radius, s.radius} : s.size * 0.5f;
    return {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
}

}  // namespace

std::optional<UiBox> spriteBounds(const Sprite& sprite) {
    std::optional<UiBox> out;
    for (const Shape& s : sprite.shapes) {
        Affine2 place = Affine2::trs(s.center, s.rotation, {1, 1});
        for (Vec2 p : extent(s)) {
            Vec2 q = place.apply(p);
            // Starting from the first corner keeps the origin out of the box unless a shape
            // reaches it.
            if (!out) out = UiBox{q, q};
            out->min = {std::min(out->min.x, q.x), std::min(out->min.y, q.y)};
            out->max = {std::max(out->max.x, q.x), std::max(out->max.y, q.y)};
        }
    }
    if (out && (out->size().x <= 0 || out->size().y <= 0)) return std::nullopt;
    return out;
}

}  // namespace carom
