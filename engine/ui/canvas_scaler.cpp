/*
 * Computes the canvas scale for a screen size, with 1 as the answer when any size involved is not
 * positive.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace carom {

float CanvasScaler::scaleFor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float byWidth = std::log2(screen.x / referenceResolution.x);
    float byHeight = std::log2(screen.y / referenceResolution.y);
    // With ratios 2 and 0.5 at match 0.5, the logs 1 and -1 blend to 0, giving scale 1; averaging
    // the ratios would give 1.25.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace carom
