#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/text_style.h"

namespace carom {

// One line of text to draw, placed in the pixels of the picture.
struct TextItem {
    std::string text;
    TextFont font = TextFont::Sans;
    // The font's size in pixels, and its outline's width (0: none).
    float pixelSize = 0;
    float outlinePixels = 0;
    // The colour's alpha is the whole text's, outline included.
    Color color;
    Color outlineColor{0, 0, 0, 1};
    TextAlign align = TextAlign::Center;
    // The point the text is aligned on (vertically centred there), and the turn about it in
    // degrees clockwise on the screen; mirrored text reads right to left.
    Vec2 anchor;
    float clockwiseDegrees = 0;
    bool mirrored = false;
};

}  // namespace carom
