/*
 * Cuts triangle meshes down to a convex region and carries such regions from one space to another.
 * clipMesh passes each triangle through the half-planes in turn, the result of one cut feeding the
 * next, and appends what survives to the output. Mesh and region must share a space, which
 * mapRegion can arrange.
 */
#include "engine/ui/mesh_clip.h"

#include <cstddef>

namespace carom {
namespace {

using Polygon = std::vector<Mesh::Vertex>;

float side(const HalfPlane& h, Vec2 p) { return dot(p - h.point, h.normal); }

Color blend(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The part of a convex polygon on the inner side of `h` (one pass of Sutherland and Hodgman).
Polygon cut(const Polygon& in, const HalfPlane& h) {
    Polygon out;
    for (std::size_t i = 0, n = in.size(); i < n; ++i) {
        const Mesh::Vertex& a = in[i];
        const Mesh::Vertex& b = in[(i + 1) % n];
        float da = side(h, a.position), db = side(h, b.position);
        if (da >= 0) out.push_back(a);
        // The signs differ just when the edge crosses the line, so da - db cannot be zero here;
        // with da = 3 and db = -1 the new corner lies 0.75 of the way from a to b.
        if ((da >= 0) != (db >= 0)) {
            float t = da / (da - db);
            out.push_back({a.position + (b.position - a.position) * t, blend(a.color, b.color, t)});
        }
    }
    return out;
}

}  // namespace

HalfPlane mapHalfPlane(const HalfPlane& h, const Affine2& m) {
    // Normals map by the inverse transpose of the linear part.
    float det = m.determinant();
    // Dividing by det, which is negative for a mirroring map, keeps the normal pointing to the
    // inner side.
    Vec2 n{(m.d * h.normal.x - m.b * h.normal.y) / det, (-m.c * h.normal.x + m.a * h.normal.y) / det};
    return {m.apply(h.point), n};
}

ConvexRegion mapRegion(const ConvexRegion& region, const Affine2& m) {
    ConvexRegion out;
    for (const HalfPlane& h : region) out.push_back(mapHalfPlane(h, m));
    return out;
}

void appendMesh(const Mesh& in, Mesh& out) {
    // Taken before the insert, since it is the offset that the copied indices need.
    const int base = static_cast<int>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), in.vertices.begin(), in.vertices.end());
    const std::size_t at = out.indices.size();
    out.indices.resize(at + in.indices.size());
    for (std::size_t k = 0; k < in.indices.size(); ++k) out.indices[at + k] = base + in.indices[k];
}

void clipMesh(const Mesh& in, const ConvexRegion& region, Mesh& out) {
    if (region.empty()) {
        appendMesh(in, out);
        return;
    }
    for (std::size_t i = 0; i + 2 < in.indices.size(); i += 3) {
        Polygon poly;
        for (std::size_t k = 0; k < 3; ++k)
            poly.push_back(in.vertices[static_cast<std::size_t>(in.indices[i + k])]);
        for (const HalfPlane& h : region) {
            poly = cut(poly, h);
            if (poly.size() < 3) break;
        }
        if (poly.size() < 3) continue;
        int first = out.add(poly[0].position, poly[0].color);
        for (std::size_t k = 1; k < poly.size(); ++k) out.add(poly[k].position, poly[k].color);
        // A convex polygon splits into a fan from its first corner: five corners give (0,1,2),
        // (0,2,3) and (0,3,4).
        for (std::size_t k = 1; k + 1 < poly.size(); ++k)
            out.triangle(first, first + static_cast<int>(k), first + static_cast<int>(k) + 1);
    }
}

}  // namespace carom
