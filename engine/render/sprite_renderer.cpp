/*
 * Appends the triangles of the sprite file's shapes, then of the renderer's own, to the frame's
 * mesh.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/draw_list.h"
#include "engine/render/shape_mesh.h"
#include "engine/render/sprite_library.h"

namespace carom {

void SpriteRenderer::draw(DrawContext& context) const {
    // Comes before the lookup, so an invisible renderer does not cause its file to be loaded.
    if (color.a <= 0) return;
    // The right-hand matrix applies first: sprite space to world, then world to pixels.
    Affine2 toPixels = context.worldToPixels * transform().worldMatrix();
    Mesh& mesh = context.list.mesh();
    if (!sprite.empty())
        if (const Sprite* s = context.sprites.find(sprite.path))
            for (const Shape& shape : s->shapes) appendShape(mesh, shape, toPixels, color);
    for (const Shape& shape : shapes) appendShape(mesh, shape, toPixels, color);
}

}  // namespace carom
