#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/render/text_style.h"

namespace carom {

// One line of text in the world at the entity's placement (it turns, scales and mirrors with
// it), vertically centred on the entity's position.
class TextRenderer : public Renderer {
public:
    std::string text;
    TextFont font = TextFont::Sans;
    TextAlign align = TextAlign::Center;
    // The font size in world units (about the height of a line).
    float fontSize = 1;
    Color color{1, 1, 1, 1};
    // The outline around each letter, in world units; 0 for none.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};

    void draw(DrawContext& context) const override;
};

}  // namespace carom
