#include "engine/render/polyline_mesh.h"

#include <cstddef>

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

}  // namespace

void appendPolyline(Mesh& mesh, const std::vector<Vec2>& points, float width, Color color) {
    // Repeated points have no direction; leave them out.
    std::vector<Vec2> pts;
    for (Vec2 p : points)
        if (pts.empty() || (p - pts.back()).sqrLength() > 1e-8f) pts.push_back(p);
    if (pts.size() < 2 || width <= 0) return;
    float half = width / 2;
    int prevLeft = -1, prevRight = -1;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        Vec2 off = edgeOffset(pts, i) * half;
        int left = mesh.add(pts[i] + off, color), right = mesh.add(pts[i] - off, color);
        if (prevLeft >= 0) {
            mesh.triangle(prevLeft, prevRight, right);
            mesh.triangle(prevLeft, right, left);
        }
        prevLeft = left;
        prevRight = right;
    }
}

}  // namespace carom
