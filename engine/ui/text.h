#pragma once

#include <string>

#include "engine/render/text_style.h"
#include "engine/ui/graphic.h"

namespace carom {

// Where the lines of a text stand in its rectangle, top to bottom.
enum class VerticalAlign { Top, Middle, Bottom };

// Lines of text in a widget's rectangle ("\n" starts a new line; lines are not wrapped), in
// DejaVu Sans or Sans Bold, sized in canvas units, with an optional outline. It takes no pointer
// unless raycastTarget is set, so a label never hides the button it sits on.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    TextFont font = TextFont::Sans;
    float fontSize = 48;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    // Line height as a multiple of the font's own.
    float lineSpacing = 1;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};

    void drawGraphic(const UiDrawContext& context) const override;
};

}  // namespace carom
