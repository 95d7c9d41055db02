#pragma once

#include <vector>

#include "engine/ui/ui_walk.h"

namespace carom {

struct DrawContext;

// Draws a canvas's graphics, back to front, cutting each to its clip region.
// context.worldToPixels maps screen points (pixels, y downwards) to the picture's pixels.
void paintElements(const std::vector<UiElement>& elements, DrawContext& context);

}  // namespace carom
