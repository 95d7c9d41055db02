/*
 * Raises each side to at least 1, so 0 × 600 becomes 1 × 600.
 */
#include "engine/render/screen.h"

#include <algorithm>

namespace carom {

void Screen::setSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

}  // namespace carom
