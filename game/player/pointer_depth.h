#pragma once

namespace carom {

// The pointer's screen point becomes a world point this far in front of the camera: the level's
// plane, where every aim is read.
inline constexpr float kPointerDepth = 10;

}  // namespace carom
