#include "engine/render/shape_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/render/smooth_edge.h"
#include "engine/render/triangulate.h"

namespace carom {
namespace {

// A closed outline in sprite space and the triangles that fill it, as indices into it.
struct Outline {
    std::vector<Vec2> points;
    std::vector<int> fill;
};

// Segments per quarter circle for a corner of `radiusPixels`: the chords stay within about an
// eighth of a pixel of the true curve, so a smooth edge shows no facets.
int cornerSegments(float radiusPixels) {
    if (radiusPixels <= 0) return 0;
    return std::clamp(static_cast<int>(std::ceil(1.6f * std::sqrt(radiusPixels))), 1, 48);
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

// An outline mapped to the picture, with the way each corner moves to grow it.
struct PixelOutline {
    std::vector<Vec2> points;
    std::vector<Vec2> mitres;
};

PixelOutline onPicture(const std::vector<Vec2>& pts, const Affine2& toPixels) {
    PixelOutline out;
    for (Vec2 p : pts) out.points.push_back(toPixels.apply(p));
    out.mitres = outwardMitres(out.points);
    return out;
}

// The outline's corners moved `offset` pixels outwards, in one colour.
std::vector<int> place(Mesh& mesh, const PixelOutline& o, float offset, Color color) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < o.points.size(); ++i)
        ids.push_back(mesh.add(o.points[i] + o.mitres[i] * offset, color));
    return ids;
}

void fillCorners(Mesh& mesh, const std::vector<int>& ids, const std::vector<int>& triangles) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        mesh.triangle(ids[static_cast<std::size_t>(triangles[i])],
                      ids[static_cast<std::size_t>(triangles[i + 1])],
                      ids[static_cast<std::size_t>(triangles[i + 2])]);
}

// The band between two placings of one outline.
void band(Mesh& mesh, const std::vector<int>& a, const std::vector<int>& b) {
    for (std::size_t i = 0, n = a.size(); i < n; ++i) {
        std::size_t j = (i + 1) % n;
        mesh.triangle(a[i], a[j], b[j]);
        mesh.triangle(a[i], b[j], b[i]);
    }
}

// The shape's narrowest width in pixels: exact for the rounded-rectangle family, and for
// polygons four times the area over the perimeter (a square's side, a circle's diameter).
float thickness(const Shape& s, Vec2 size, const Affine2& toPixels, const PixelOutline& o) {
    if (s.kind != ShapeKind::Polygon) {
        Vec2 across{size.x * toPixels.applyVector({1, 0}).length(),
                    size.y * toPixels.applyVector({0, 1}).length()};
        return std::min(across.x, across.y);
    }
    float perimeter = 0;
    for (std::size_t i = 0, n = o.points.size(); i < n; ++i)
        perimeter += distance(o.points[i], o.points[(i + 1) % n]);
    return perimeter > 0 ? 2 * std::fabs(signedArea2(o.points)) / perimeter : 0;
}

Color faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// A filled outline whose edge ramps over a pixel.
void smoothFill(Mesh& mesh, const PixelOutline& o, const std::vector<int>& triangles, EdgeRamp ramp,
                Color color) {
    Color c = faded(color, ramp.alpha);
    std::vector<int> core = place(mesh, o, -ramp.inset, c);
    band(mesh, place(mesh, o, ramp.outset, clear(c)), core);
    fillCorners(mesh, core, triangles);
}

// The outline band of a shape: smooth outside; inside, an opaque fill's own ramp blends over it,
// else it ramps out by itself.
void outlineBand(Mesh& mesh, const PixelOutline& edge, const PixelOutline& hole, EdgeRamp ramp, Color color,
                 bool filled) {
    Color c = faded(color, ramp.alpha);
    std::vector<int> core = place(mesh, edge, -ramp.inset, c);
    band(mesh, place(mesh, edge, ramp.outset, clear(c)), core);
    std::vector<int> under = place(mesh, hole, filled ? -kHalfRamp : kHalfRamp, c);
    band(mesh, core, under);
    if (!filled) band(mesh, under, place(mesh, hole, -kHalfRamp, clear(c)));
}

}  // namespace

void appendShape(Mesh& mesh, const Shape& shape, const Affine2& toPixels, Color tint) {
    Affine2 full = toPixels * Affine2::trs(shape.center, shape.rotation, {1, 1});
    float pixelScale = std::sqrt(std::fabs(full.determinant()));
    Color fill = tinted(shape.fill, tint), outline = tinted(shape.outline, tint);
    bool outlined = shape.outlineWidth > 0 && outline.a > 0, filled = fill.a > 0;
    if (!outlined && !filled) return;
    Outline outer, inner;
    outlines(shape, pixelScale, outer, inner);
    Vec2 size;
    float radius;
    roundedForm(shape, size, radius);
    PixelOutline edge = onPicture(outer.points, full);
    if (!outlined) {
        smoothFill(mesh, edge, outer.fill, edgeRamp(thickness(shape, size, full, edge)), fill);
        return;
    }
    PixelOutline hole = onPicture(inner.points, full);
    outlineBand(mesh, edge, hole, edgeRamp(thickness(shape, size, full, edge)), outline, filled);
    Vec2 holeSize = size - Vec2{2, 2} * shape.outlineWidth;
    if (filled) smoothFill(mesh, hole, inner.fill, edgeRamp(thickness(shape, holeSize, full, hole)), fill);
}

}  // namespace carom
