/*
 * Computes a polygon's signed area and splits it into triangles by ear clipping. triangulate keeps
 * a ring of the corner indices still left and cuts one per round, so n corners give n - 2
 * triangles and fewer than three give none. The input must run anticlockwise, because isEar
 * accepts only left turns.
 */
#include "engine/render/triangulate.h"

#include <cstddef>

namespace carom {
namespace {

// Needs a, b, c anticlockwise; a point on an edge counts as inside.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

// Whether corner `i` of the remaining ring can be cut off: it turns left and no other remaining
// corner lies inside the triangle it makes with its neighbours.
bool isEar(const std::vector<Vec2>& pts, const std::vector<int>& ring, std::size_t i) {
    std::size_t n = ring.size();
    Vec2 a = pts[static_cast<std::size_t>(ring[(i + n - 1) % n])];
    Vec2 b = pts[static_cast<std::size_t>(ring[i])];
    Vec2 c = pts[static_cast<std::size_t>(ring[(i + 1) % n])];
    if (cross(b - a, c - b) <= 0) return false;
    for (std::size_t k = 0; k < n; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        Vec2 p = pts[static_cast<std::size_t>(ring[k])];
        // A repeated corner lying on the triangle's own would otherwise count as inside and block
        // the ear.
        if (p == a || p == b || p == c) continue;
        if (inTriangle(p, a, b, c)) return false;
    }
    return true;
}

}  // namespace

float signedArea2(const std::vector<Vec2>& polygon) {
    float sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        sum += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return sum;
}

std::vector<int> triangulate(const std::vector<Vec2>& polygon) {
    std::vector<int> ring;
    for (std::size_t i = 0; i < polygon.size(); ++i) ring.push_back(static_cast<int>(i));
    std::vector<int> out;
    while (ring.size() >= 3) {
        std::size_t n = ring.size(), cut = 0;
        while (cut < n && !isEar(polygon, ring, cut)) ++cut;
        // With no ear left the first corner goes anyway, so every round shortens the ring and the
        // loop ends.
        if (cut == n) cut = 0;
        out.insert(out.end(), {ring[(cut + n - 1) % n], ring[cut], ring[(cut + 1) % n]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(cut));
    }
    return out;
}

}  // namespace carom
