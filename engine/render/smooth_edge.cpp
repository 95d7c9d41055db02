#include "engine/render/smooth_edge.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/triangulate.h"

namespace carom {
namespace {

// A mitre this long (in edge offsets) is a corner of about 29 degrees.
constexpr float kLongestMitre = 4;

// The nearest corner before / after corner i that is not on top of it, if any.
std::size_t distinctStep(const std::vector<Vec2>& pts, std::size_t i, std::size_t step) {
    const std::size_t n = pts.size();
    for (std::size_t k = 1; k < n; ++k) {
        std::size_t j = (i + k * step) % n;
        if ((pts[j] - pts[i]).sqrLength() > 1e-8f) return j;
    }
    return i;
}

}  // namespace

EdgeRamp edgeRamp(float thickness) {
    if (thickness >= 2 * kHalfRamp) return {};
    float t = std::max(thickness, 0.0f);
    // A triangle a pixel either side of the middle, t high: it covers t pixels, and its samples a
    // pixel apart add up to t wherever they fall.
    return {t / 2, 2 * kHalfRamp - t / 2, t};
}

std::vector<Vec2> outwardMitres(const std::vector<Vec2>& outline) {
    const std::size_t n = outline.size();
    std::vector<Vec2> out(n);
    if (n < 3) return out;
    // The right-hand normal of each edge points out of an outline of positive area.
    const float outwards = signedArea2(outline) >= 0 ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t before = distinctStep(outline, i, n - 1), after = distinctStep(outline, i, 1);
        if (before == i || after == i) continue;
        const Vec2 d0 = (outline[i] - outline[before]).normalized(),
                   d1 = (outline[after] - outline[i]).normalized();
        const Vec2 n0 = Vec2{d0.y, -d0.x} * outwards, n1 = Vec2{d1.y, -d1.x} * outwards;
        const float k = 1 + dot(n0, n1);
        Vec2 mitre = k > 1e-3f ? (n0 + n1) / k : n0;
        if (mitre.length() > kLongestMitre) mitre = mitre.normalized() * kLongestMitre;
        out[i] = mitre;
    }
    return out;
}

}  // namespace carom
