#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace carom {

// Scales the canvas on its entity with the screen, as mobile interfaces are made: designed at
// the reference resolution, then scaled by the screen's width ratio (match 0), its height ratio
// (match 1) or a blend of the two taken in log space (between).
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;

    // Screen pixels per canvas unit on a screen of `screen` pixels; 1 for a reference with no size.
    float scaleFor(Vec2 screen) const;
};

}  // namespace carom
