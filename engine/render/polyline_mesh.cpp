#include "engine/render/polyline_mesh.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/render/smooth_edge.h"

namespace carom {
namespace {

Vec2 normalOf(Vec2 from, Vec2 to) {
    Vec2 d = (to - from).normalized();
    return {-d.y, d.x};
}

// The offset of the band's edge at point i: the mitre of the two segments' normals, or the
// incoming normal where the turn is too sharp for a mitre.
Vec2 edgeOffset(const std::vector<Vec2>& pts, std::size_t i) {
    std::size_t last = pts.size() - 1;
    if (i == 0) return normalOf(pts[0], pts[1]);
    if (i == last) return normalOf(pts[last - 1], pts[last]);
    Vec2 n0 = normalOf(pts[i - 1], pts[i]), n1 = normalOf(pts[i], pts[i + 1]);
    float k = 1 + dot(n0, n1);
    if (k < 0.5f) return n0;
    return (n0 + n1) / k;
}

// The four corners of the band's row across point `at`: clear, solid, solid, clear.
std::array<int, 4> row(Mesh& mesh, Vec2 at, Vec2 offset, float core, float rim, Color solid, Color none) {
    return {mesh.add(at + offset * rim, none), mesh.add(at + offset * core, solid),
            mesh.add(at - offset * core, solid), mesh.add(at - offset * rim, none)};
}

void joinRows(Mesh& mesh, const std::array<int, 4>& a, const std::array<int, 4>& b) {
    for (std::size_t k = 0; k + 1 < a.size(); ++k) {
        mesh.triangle(a[k], a[k + 1], b[k + 1]);
        mesh.triangle(a[k], b[k + 1], b[k]);
    }
}

}  // namespace

void appendPolyline(Mesh& mesh, const std::vector<Vec2>& points, float width, Color color) {
    // Repeated points have no direction; leave them out.
    std::vector<Vec2> pts;
    for (Vec2 p : points)
        if (pts.empty() || (p - pts.back()).sqrLength() > 1e-8f) pts.push_back(p);
    if (pts.size() < 2 || width <= 0) return;
    // Solid across the middle, ramping out over a pixel at each side and beyond each end.
    const EdgeRamp ramp = edgeRamp(width);
    const Color solid{color.r, color.g, color.b, color.a * ramp.alpha}, none = clear(color);
    const float core = width / 2 - ramp.inset, rim = width / 2 + ramp.outset;
    const std::size_t last = pts.size() - 1;
    // Each end ramps from half a pixel inside it (or half its segment, if shorter) to half a
    // pixel beyond it.
    auto along = [&](std::size_t from, std::size_t to) { return (pts[to] - pts[from]).normalized(); };
    auto lead = [&](std::size_t from, std::size_t to) {
        return std::min(kHalfRamp, distance(pts[from], pts[to]) / 2);
    };
    std::vector<Vec2> centres = pts;
    centres.front() = pts[0] + along(0, 1) * lead(0, 1);
    centres.back() = pts[last] + along(last, last - 1) * lead(last, last - 1);
    std::array<int, 4> prev =
        row(mesh, pts[0] - along(0, 1) * kHalfRamp, edgeOffset(pts, 0), core, rim, none, none);
    for (std::size_t i = 0; i <= last; ++i) {
        std::array<int, 4> next = row(mesh, centres[i], edgeOffset(pts, i), core, rim, solid, none);
        joinRows(mesh, prev, next);
        prev = next;
    }
    joinRows(mesh, prev,
             row(mesh, pts[last] - along(last, last - 1) * kHalfRamp, edgeOffset(pts, last), core, rim, none,
                 none));
}

}  // namespace carom
