/*
 * Turns collider pieces into Box2D shapes in the body's space, and measures how thin a shape is.
 * Placement comes first, so the size and spacing limits apply to the final, scaled points.
 * Polygons are then cleaned, measured, and either kept whole or cut into triangles, and each
 * result passes a spacing check before Box2D sees it.
 */
#include "engine/physics/shape_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/polygon_math.h"

namespace carom {
namespace {

// Box2D welds points closer than half a linear slop and needs some area to find a centroid.
constexpr float kWeld = b2_linearSlop;
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;
// Compared with the sine of the turn in withoutCollinear, so about 0.0001 radians.
constexpr float kStraight = 1e-4f;

float scaleOf(const Affine2& m) {
    return std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
}

// Tests every pair, not just neighbours, as an outline can come back close to an earlier point.
bool wellSpaced(const std::vector<Vec2>& points) {
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            if (distance(points[i], points[j]) <= kWeld) return false;
    return true;
}

void addConvex(BuiltShapes& out, const std::vector<Vec2>& points) {
    if (!wellSpaced(points)) return;
    std::vector<b2Vec2> verts;
    for (Vec2 p : points) verts.push_back(toB2(p));
    b2PolygonShape shape;
    shape.Set(verts.data(), static_cast<int32>(verts.size()));
    out.polygons.push_back(shape);
}

void addPolygon(BuiltShapes& out, const std::vector<Vec2>& placed) {
    std::vector<Vec2> points = withoutCollinear(withoutNearDuplicates(placed, kWeld), kStraight);
    if (points.size() < 3 || std::fabs(signedArea(points)) < kMinArea) return;
    if (points.size() <= b2_maxPolygonVertices && isConvex(points)) {
        addConvex(out, points);
        return;
    }
    for (const Triangle& t : triangulate(points)) {
        std::vector<Vec2> tri(t.begin(), t.end());
        // A large outline can still yield sliver triangles, so each one is measured again.
        if (std::fabs(signedArea(tri)) >= kMinArea) addConvex(out, tri);
    }
}

}  // namespace

BuiltShapes buildShapes(const std::vector<ColliderShape>& local, const Affine2& placement) {
    BuiltShapes out;
    for (const ColliderShape& piece : local) {
        if (piece.kind == ColliderShape::Kind::Circle) {
            const float radius = piece.radius * scaleOf(placement);
            const Vec2 center = placement.apply(piece.center);
            // Negated so that a NaN radius fails as well.
            if (!(radius > kWeld) || !std::isfinite(radius) || !std::isfinite(center.x) ||
                !std::isfinite(center.y))
                continue;
            b2CircleShape circle;
            circle.m_p = toB2(center);
            circle.m_radius = radius;
            out.circles.push_back(circle);
            continue;
        }
        std::vector<Vec2> placed;
        bool finite = true;
        for (Vec2 p : piece.points) {
            placed.push_back(placement.apply(p));
            finite = finite && std::isfinite(placed.back().x) && std::isfinite(placed.back().y);
        }
        // One non-finite point drops the whole piece; the other pieces still go through.
        if (finite) addPolygon(out, placed);
    }
    return out;
}

float shapeThickness(const b2Shape& shape) {
    if (shape.GetType() != b2Shape::e_polygon) return shape.m_radius;
    const auto& poly = static_cast<const b2PolygonShape&>(shape);
    std::vector<Vec2> points;
    for (int32 i = 0; i < poly.m_count; ++i) points.push_back(toVec2(poly.m_vertices[i]));
    // Adds the skin: a 4 by 1 box gives 0.5 plus m_radius.
    return halfWidth(points) + poly.m_radius;
}

}  // namespace carom
