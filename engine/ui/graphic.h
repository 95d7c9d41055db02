#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_box.h"

namespace carom {

class DrawList;
class SpriteLibrary;

// What a graphic draws with: its own space mapped to the picture's pixels, its rectangle in that
// space, and the tint it inherits (canvas-group alpha, a button's pressed or disabled look).
struct UiDrawContext {
    DrawList& list;
    SpriteLibrary& sprites;
    Affine2 toPixels;
    UiBox rect;
    Color tint;
};

// Base of what a canvas draws: a colour, and whether the pointer can hit its rectangle.
// Graphics draw in hierarchy order, so later siblings cover earlier ones.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    // Runs while a frame is drawn, for a graphic on an active entity under a shown canvas; it must
    // not change the scene.
    virtual void drawGraphic(const UiDrawContext& context) const = 0;
};

}  // namespace carom
