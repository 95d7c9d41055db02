#pragma once

#include <vector>

#include "engine/assets/refs.h"
#include "engine/render/renderer.h"
#include "engine/render/shape.h"

namespace carom {

// Draws a sprite file and/or shapes of its own with the entity's world placement (a mirrored
// scale mirrors the drawing), every colour multiplied by `color`.
class SpriteRenderer : public Renderer {
public:
    // A sprite file under "Sprites/", drawn first; empty for none.
    SpriteRef sprite;
    // Shapes of this renderer alone, drawn after the file's.
    std::vector<Shape> shapes;
    // The tint: multiplies fill and outline colours, alpha included.
    Color color{1, 1, 1, 1};

    void draw(DrawContext& context) const override;
};

}  // namespace carom
