/*
 * Turns a map's area scale into a length scale.
 */
#include "engine/render/renderer.h"

#include <cmath>

namespace carom {

// Scales of 50 and -50 give determinant -2500, hence 50; fabs keeps a flipped axis from yielding
// NaN.
float DrawContext::pixelsPerUnit() const { return std::sqrt(std::fabs(worldToPixels.determinant())); }

}  // namespace carom
