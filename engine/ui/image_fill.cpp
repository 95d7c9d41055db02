#include "engine/ui/image_fill.h"

#include <algorithm>
#include <cmath>

namespace carom {
namespace {

constexpr float kQuarter = kPi / 2;

Vec2 direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

// The straight fills: one edge across the rectangle.
ConvexRegion linear(const FillSettings& f, const UiBox& r) {
    Vec2 size = r.size();
    if (f.method == ImageFill::Horizontal)
        return f.origin == 1 ? ConvexRegion{{{r.max.x - f.amount * size.x, 0}, {1, 0}}}
                             : ConvexRegion{{{r.min.x + f.amount * size.x, 0}, {-1, 0}}};
    return f.origin == 1 ? ConvexRegion{{{0, r.max.y - f.amount * size.y}, {0, 1}}}
                         : ConvexRegion{{{0, r.min.y + f.amount * size.y}, {0, -1}}};
}

// A sweep anticlockwise from angle `from` through `sweep` radians, in pieces of at most a quarter
// turn (each is convex), in the unit square's space.
std::vector<ConvexRegion> wedges(float from, float sweep) {
    std::vector<ConvexRegion> out;
    int pieces = static_cast<int>(std::ceil(sweep / kQuarter - 1e-4f));
    for (int i = 0; i < pieces; ++i) {
        float a0 = from + sweep * static_cast<float>(i) / static_cast<float>(pieces);
        float a1 = from + sweep * static_cast<float>(i + 1) / static_cast<float>(pieces);
        Vec2 d0 = direction(a0), d1 = direction(a1);
        out.push_back({{{0, 0}, {-d0.y, d0.x}}, {{0, 0}, {d1.y, -d1.x}}});
    }
    return out;
}

std::vector<ConvexRegion> radial(const FillSettings& f, const UiBox& r) {
    static constexpr float kStart[4] = {-kQuarter, 0, kQuarter, 2 * kQuarter};
    float start = kStart[std::clamp(f.origin, 0, 3)];
    float sweep = f.amount * 4 * kQuarter;
    std::vector<ConvexRegion> pieces = wedges(f.clockwise ? start - sweep : start, sweep);
    Vec2 half = r.size() * 0.5f, c = r.center();
    Affine2 square{half.x, 0, 0, half.y, c.x, c.y};
    for (ConvexRegion& piece : pieces) piece = mapRegion(piece, square);
    return pieces;
}

}  // namespace

std::vector<ConvexRegion> fillRegions(const FillSettings& fill, const UiBox& rect) {
    if (fill.method == ImageFill::None) return {ConvexRegion{}};
    if (!(fill.amount > 0)) return {};  // also a fill amount that is not a number
    if (fill.amount >= 1) return {ConvexRegion{}};
    if (fill.method == ImageFill::Radial360) return radial(fill, rect);
    return {linear(fill, rect)};
}

}  // namespace carom
