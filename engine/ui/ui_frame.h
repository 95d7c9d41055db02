#pragma once

#include "engine/core/math.h"
#include "engine/ui/ui_box.h"

namespace carom {

class Entity;

// The space an entity gives its children: how it maps to the screen (pixels, y upwards, origin
// bottom-left) and the rectangle their anchors refer to.
struct UiFrame {
    Affine2 toScreen;
    UiBox rect;
};

// The whole screen, for entities under no canvas.
UiFrame screenFrame();
// The frame of `e` inside its parent's frame: a root canvas covers the screen at its scale, a
// widget lays out its rectangle, any other entity applies its transform and passes the parent's
// rectangle on.
UiFrame enterFrame(const Entity& e, const UiFrame& parent);
// The frame of `e` (and of its parent), worked out from the top of its hierarchy.
UiFrame frameOf(const Entity& e);
UiFrame parentFrameOf(const Entity& e);

}  // namespace carom
