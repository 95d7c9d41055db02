/*
 * Cleans, measures and splits outlines held as point lists whose last point joins back to the
 * first. Most of it rests on the sign of a cross product, positive for a left turn and negative
 * for a right one. The functions share no state and leave the caller's points alone, so they can
 * be chained: drop repeats, drop straight runs, then test convexity or cut into triangles.
 */
#include "engine/physics/polygon_math.h"

#include <algorithm>
#include <cmath>

namespace carom {
namespace {

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

// Expects a counter-clockwise outline, so a turn of zero or less is a flat or inward corner and no
// ear.
bool isEar(const std::vector<Vec2>& poly, std::size_t prev, std::size_t at, std::size_t next) {
    const Vec2 a = poly[prev], b = poly[at], c = poly[next];
    if (cross(b - a, c - b) <= 0) return false;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        if (i == prev || i == at || i == next) continue;
        // An outline that touches itself can hold a corner's position twice; such a copy must not
        // block the ear.
        if (poly[i] == a || poly[i] == b || poly[i] == c) continue;
        if (insideTriangle(poly[i], a, b, c)) return false;
    }
    return true;
}

}  // namespace

float signedArea(const std::vector<Vec2>& points) {
    float twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        twice += cross(points[i], points[(i + 1) % points.size()]);
    return twice * 0.5f;
}

bool isConvex(const std::vector<Vec2>& points) {
    const std::size_t n = points.size();
    if (n < 3) return false;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
        const float turn = cross(b - a, c - b);
        if (turn == 0) continue;
        const int s = turn > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

std::vector<Vec2> withoutNearDuplicates(const std::vector<Vec2>& points, float tolerance) {
    std::vector<Vec2> kept;
    for (Vec2 p : points)
        if (kept.empty() || distance(kept.back(), p) > tolerance) kept.push_back(p);
    while (kept.size() > 1 && distance(kept.back(), kept.front()) <= tolerance) kept.pop_back();
    return kept;
}

std::vector<Vec2> withoutCollinear(const std::vector<Vec2>& points, float tolerance) {
    std::vector<Vec2> kept = points;
    for (std::size_t i = 0; kept.size() >= 3 && i < kept.size();) {
        const Vec2 a = kept[(i + kept.size() - 1) % kept.size()], b = kept[i],
                   c = kept[(i + 1) % kept.size()];
        // The cross product is span times the sine of the turn, so scaling the tolerance by span
        // makes the test independent of edge length.
        const float span = (b - a).length() * (c - b).length();
        if (std::fabs(cross(b - a, c - b)) <= tolerance * span) {
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
            // Removing a point changes its neighbours' turns, so the scan starts over.
            i = 0;
        } else {
            ++i;
        }
    }
    return kept;
}

// Each cut removes one point, so a simple hexagon gives three ears plus the last triangle, four in
// all.
std::vector<Triangle> triangulate(std::vector<Vec2> poly) {
    if (signedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
    std::vector<Triangle> out;
    while (poly.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const std::size_t prev = (i + poly.size() - 1) % poly.size(), next = (i + 1) % poly.size();
            if (!isEar(poly, prev, i, next)) continue;
            out.push_back({poly[prev], poly[i], poly[next]});
            poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // Without an ear the outline cannot shrink, and the loop would never end.
        if (!clipped) return out;
    }
    if (poly.size() == 3) out.push_back({poly[0], poly[1], poly[2]});
    return out;
}

// Takes each edge's distance to the point farthest from its line and keeps the smallest: a 4 by 1
// rectangle measures 1 and 4, so the result is 0.5. With no edge of any length the result is 0.
float halfWidth(const std::vector<Vec2>& convex) {
    float narrowest = INFINITY;
    const std::size_t n = convex.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 edge = convex[(i + 1) % n] - convex[i];
        const float len = edge.length();
        if (len <= 0) continue;
        const Vec2 normal{edge.y / len, -edge.x / len};
        float widest = 0;
        for (Vec2 p : convex) widest = std::max(widest, std::fabs(dot(p - convex[i], normal)));
        narrowest = std::min(narrowest, widest);
    }
    return std::isfinite(narrowest) ? narrowest * 0.5f : 0.0f;
}

}  // namespace carom
