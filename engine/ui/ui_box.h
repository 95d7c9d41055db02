#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace carom {

// Component by component product, for sizes scaled by anchors and pivots.
constexpr Vec2 mulEach(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// An axis-aligned rectangle by its corners: a widget's rectangle in its own space, or a region
// of the screen. Both edges count as inside, so a point on the screen's border hits a widget
// that covers the screen.
struct UiBox {
    Vec2 min;
    Vec2 max;

    static constexpr UiBox fromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 center() const { return (min + max) * 0.5f; }
    constexpr bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr bool operator==(const UiBox&) const = default;

    // The overlap of two boxes; empty (max below min) when they do not meet.
    UiBox intersect(const UiBox& o) const {
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    // The smallest box around this one mapped through `m` (its four corners).
    UiBox boundsThrough(const Affine2& m) const {
        Vec2 corners[4] = {m.apply(min), m.apply({max.x, min.y}), m.apply(max), m.apply({min.x, max.y})};
        UiBox out{corners[0], corners[0]};
        for (Vec2 c : corners) {
            out.min = {std::min(out.min.x, c.x), std::min(out.min.y, c.y)};
            out.max = {std::max(out.max.x, c.x), std::max(out.max.y, c.y)};
        }
        return out;
    }
};

}  // namespace carom
