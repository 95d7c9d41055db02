#pragma once

#include <vector>

#include "engine/ui/mesh_clip.h"
#include "engine/ui/ui_box.h"

namespace carom {

// How a filled image shows part of itself.
enum class ImageFill { None, Horizontal, Vertical, Radial360 };

// Where a fill starts: horizontal fills from the left (0) or right (1), vertical from the bottom
// (0) or top (1), radial from the bottom (0), right (1), top (2) or left (3) of the centre.
struct FillSettings {
    ImageFill method = ImageFill::None;
    int origin = 0;
    bool clockwise = true;
    float amount = 1;
};

// The shown part of a rectangle (in its own space, y upwards) as convex pieces: none when nothing
// shows, one piece with no edges when all of it does. A radial fill sweeps its angle in the
// rectangle stretched to a square, so it ends at the corners at the eighths of a turn.
std::vector<ConvexRegion> fillRegions(const FillSettings& fill, const UiBox& rect);

}  // namespace carom
