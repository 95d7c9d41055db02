/*
 * Draws a widget's picture as triangles that are kept between frames. drawGraphic() compares the
 * current inputs with those of the last build, and on a difference buildMesh() makes the whole
 * sprite or plain panel and clips it to the fill's regions. The triangles are stored in pixels, so
 * moving a widget rebuilds them just as a new colour does.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/shape_mesh.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/mesh_clip.h"
#include "engine/ui/sprite_bounds.h"

namespace carom {
namespace {

Shape panel(const UiBox& box, float radius, Color fill) {
    Vec2 size = box.size();
    Shape s;
    s.kind = radius > 0 ? ShapeKind::RoundedRect : ShapeKind::Rect;
    s.center = box.center();
    s.size = size;
    // The radius is at most half the shorter side: a 100 by 40 box asked for 30 gets 20.
    s.radius = std::min(radius, std::min(size.x, size.y) / 2);
    s.fill = fill;
    return s;
}

// Maps the box `from` into `to`: stretched, or scaled evenly to fit and centred.
Affine2 fitInto(const UiBox& from, const UiBox& to, bool keepAspect) {
    // A 10 by 20 box going into 100 by 100 gets scales 10 and 5; keeping the aspect uses 5 for
    // both, which fills 50 by 100.
    Vec2 scale{to.size().x / from.size().x, to.size().y / from.size().y};
    if (keepAspect) scale.x = scale.y = std::min(scale.x, scale.y);
    // The offset brings the scaled centre of `from` onto the centre of `to`.
    Vec2 t = to.center() - mulEach(from.center(), scale);
    return {scale.x, 0, 0, scale.y, t.x, t.y};
}

}  // namespace

void Image::drawSprite(const UiDrawContext& context, Mesh& mesh) const {
    const Sprite* s = context.sprites.find(sprite.path);
    if (!s) return;
    std::optional<UiBox> bounds = spriteBounds(*s);
    if (!bounds) return;
    // The right-hand matrix applies first: sprite space to the widget's rectangle, then to pixels.
    Affine2 toPixels = context.toPixels * fitInto(*bounds, context.rect, preserveAspect);
    Color tint = tinted(color, context.tint);
    for (const Shape& shape : s->shapes) appendShape(mesh, shape, toPixels, tint);
}

void Image::drawPlain(const UiDrawContext& context, Mesh& mesh) const {
    UiBox face = context.rect;
    float edge = std::clamp(bottomEdge, 0.0f, face.size().y);
    if (edge > 0) {
        // The edge reaches only far enough under the face to fill beside its lower corners: along
        // the face's straight sides two smooth edges on top of each other would darken its rim.
        UiBox under = face;
        // For a face from y 0 to 100 with edge 8 and radius 12, the under panel spans 0 to 32 and
        // the face then starts at 8.
        under.max.y = std::min(face.min.y + edge + std::max(2 * cornerRadius, edge), face.max.y);
        appendShape(mesh, panel(under, cornerRadius, edgeColor), context.toPixels, context.tint);
        face.min.y += edge;
    }
    Shape s = panel(face, cornerRadius, color);
    s.outline = outlineColor;
    s.outlineWidth = std::max(outlineWidth, 0.0f);
    appendShape(mesh, s, context.toPixels, context.tint);
}

// The values follow the member order of MeshInputs. A new field that affects the triangles must be
// added in both places, or changing it would leave the old mesh on screen.
Image::MeshInputs Image::inputsOf(const UiDrawContext& context) const {
    const Affine2& m = context.toPixels;
    return {{m.a, m.b, m.c, m.d, m.tx, m.ty},
            context.rect,
            context.tint,
            &context.sprites,
            sprite,
            color,
            preserveAspect,
            cornerRadius,
            outlineColor,
            outlineWidth,
            bottomEdge,
            edgeColor,
            fillMethod,
            fillOrigin,
            fillClockwise,
            fillAmount};
}

void Image::buildMesh(const UiDrawContext& context, Mesh& out) const {
    Vec2 size = context.rect.size();
    if (size.x <= 0 || size.y <= 0 || context.tint.a <= 0) return;
    // A widget scaled to nothing has no area to draw.
    if (std::fabs(context.toPixels.determinant()) < 1e-9f) return;
    std::vector<ConvexRegion> shown =
        fillRegions({fillMethod, fillOrigin, fillClockwise, fillAmount}, context.rect);
    // A fill amount of 0 gives no regions, while an unfilled or full image gives one region
    // without edges, which cuts nothing.
    if (shown.empty()) return;
    Mesh whole;
    if (sprite.empty())
        drawPlain(context, whole);
    else
        drawSprite(context, whole);
    // The mesh is in pixels but the regions are in the rectangle's space, so each is mapped before
    // clipping. A radial fill of 0.6 is 2.4 quarter turns and arrives as three convex pieces, all
    // gathered in `out`.
    for (const ConvexRegion& piece : shown) clipMesh(whole, mapRegion(piece, context.toPixels), out);
}

void Image::drawGraphic(const UiDrawContext& context) const {
    // Most of the interface stands still: rounded corners and fills are worked out once, and
    // each frame copies the triangles.
    MeshInputs inputs = inputsOf(context);
    if (builtFor_ != inputs) {
        // Emptied first because buildMesh() can return early without touching it, which would
        // leave the old triangles in place.
        built_ = {};
        buildMesh(context, built_);
        builtFor_ = std::move(inputs);
        ++meshBuilds_;
    }
    if (!built_.empty()) appendMesh(built_, context.list.mesh());
}

}  // namespace carom
