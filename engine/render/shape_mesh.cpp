#include "engine/render/shape_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/render/triangulate.h"

namespace carom {
namespace {

// A closed outline in sprite space and the triangles that fill it, as indices into it.
struct Outline {
    std::vector<Vec2> points;
    std::vector<int> fill;
};

// Segments per quarter circle for a corner of `radiusPixels`: the chords stay within about half a
// pixel of the true curve.
int cornerSegments(float radiusPixels) {
    if (radiusPixels <= 0) return 0;
    return std::clamp(static_cast<int>(std::ceil(0.8f * std::sqrt(radiusPixels))), 1, 48);
}

// A rounded rectangle about the origin, anticlockwise, `segments` + 1 points per corner (so an
// inset copy with the same count lines up point for point).
std::vector<Vec2> roundedRect(Vec2 size, float radius, int segments) {
    Vec2 half{std::max(size.x / 2 - radius, 0.0f), std::max(size.y / 2 - radius, 0.0f)};
    const Vec2 corners[4] = {{half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
    std::vector<Vec2> out;
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= segments; ++i) {
            float angle = (static_cast<float>(c) +
                           (segments ? static_cast<float>(i) / static_cast<float>(segments) : 0)) *
                          kPi / 2;
            out.push_back(corners[c] + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    return out;
}

std::vector<int> fan(std::size_t count) {
    std::vector<int> out;
    for (std::size_t i = 1; i + 1 < count; ++i)
        out.insert(out.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    return out;
}

// Size and corner radius of the rounded-rectangle family (everything but polygons).
void roundedForm(const Shape& s, Vec2& size, float& radius) {
    size = s.kind == ShapeKind::Circle ? Vec2{2 * s.radius, 2 * s.radius} : s.size;
    float most = std::min(size.x, size.y) / 2;
    radius = s.kind == ShapeKind::Rect          ? 0.0f
             : s.kind == ShapeKind::RoundedRect ? std::min(s.radius, most)
                                                : most;
}

// Each corner moved `inset` inwards along its mitre, limited so sharp corners do not shoot out.
std::vector<Vec2> insetPolygon(const std::vector<Vec2>& pts, float inset) {
    std::size_t n = pts.size();
    std::vector<Vec2> out;
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 d0 = (pts[i] - pts[(i + n - 1) % n]).normalized(), d1 = (pts[(i + 1) % n] - pts[i]).normalized();
        Vec2 n0{-d0.y, d0.x}, n1{-d1.y, d1.x};
        float k = 1 + dot(n0, n1);
        Vec2 mitre = k > 1e-3f ? (n0 + n1) / k : n0;
        if (mitre.length() > 4) mitre = mitre.normalized() * 4;
        out.push_back(pts[i] + mitre * inset);
    }
    return out;
}

// The shape's outline and, for an outline width w, the same outline w further in.
void outlines(const Shape& s, float pixelScale, Outline& outer, Outline& inner) {
    float w = s.outlineWidth;
    if (s.kind == ShapeKind::Polygon) {
        outer.points = s.points;
        if (signedArea2(outer.points) < 0) std::reverse(outer.points.begin(), outer.points.end());
        outer.fill = triangulate(outer.points);
        inner.points = w > 0 ? insetPolygon(outer.points, w) : outer.points;
        inner.fill = outer.fill;
        return;
    }
    Vec2 size;
    float radius;
    roundedForm(s, size, radius);
    int segments = cornerSegments(radius * pixelScale);
    outer.points = roundedRect(size, radius, segments);
    Vec2 innerSize{std::max(size.x - 2 * w, 0.0f), std::max(size.y - 2 * w, 0.0f)};
    inner.points = roundedRect(innerSize, std::max(radius - w, 0.0f), segments);
    outer.fill = inner.fill = fan(outer.points.size());
}

std::vector<int> place(Mesh& mesh, const std::vector<Vec2>& pts, const Affine2& toPixels, Color color) {
    std::vector<int> ids;
    for (Vec2 p : pts) ids.push_back(mesh.add(toPixels.apply(p), color));
    return ids;
}

void fillOutline(Mesh& mesh, const Outline& o, const Affine2& toPixels, Color color) {
    std::vector<int> ids = place(mesh, o.points, toPixels, color);
    for (std::size_t i = 0; i + 2 < o.fill.size(); i += 3)
        mesh.triangle(ids[static_cast<std::size_t>(o.fill[i])], ids[static_cast<std::size_t>(o.fill[i + 1])],
                      ids[static_cast<std::size_t>(o.fill[i + 2])]);
}

// The band between two outlines of the same point count.
void ring(Mesh& mesh, const Outline& outer, const Outline& inner, const Affine2& toPixels, Color color) {
    std::vector<int> a = place(mesh, outer.points, toPixels, color);
    std::vector<int> b = place(mesh, inner.points, toPixels, color);
    for (std::size_t i = 0, n = a.size(); i < n; ++i) {
        std::size_t j = (i + 1) % n;
        mesh.triangle(a[i], a[j], b[j]);
        mesh.triangle(a[i], b[j], b[i]);
    }
}

}  // namespace

void appendShape(Mesh& mesh, const Shape& shape, const Affine2& toPixels, Color tint) {
    Affine2 full = toPixels * Affine2::trs(shape.center, shape.rotation, {1, 1});
    float pixelScale = std::sqrt(std::fabs(full.determinant()));
    Outline outer, inner;
    outlines(shape, pixelScale, outer, inner);
    Color outline = tinted(shape.outline, tint);
    bool outlined = shape.outlineWidth > 0 && outline.a > 0;
    if (outlined) ring(mesh, outer, inner, full, outline);
    fillOutline(mesh, outlined ? inner : outer, full, tinted(shape.fill, tint));
}

}  // namespace carom
