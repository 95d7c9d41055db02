#pragma once

#include <cstdint>
#include <map>

#include "engine/core/math.h"

union SDL_Event;

namespace carom {

class Input;

// Turns SDL's mouse, touch and key events into queued input. SDL makes mouse events out of
// touches and can make touches out of the mouse; those copies are dropped, so each press is seen
// once, by the path it really came from.
class SdlInputTranslator {
public:
    // Window points to drawable pixels (more than 1 on a high-DPI display), and the drawable size
    // that touch positions (0 to 1) are spread over.
    void setPixels(Vec2 pixelsPerPoint, Vec2 drawableSize) {
        pixelsPerPoint_ = pixelsPerPoint;
        drawableSize_ = drawableSize;
    }
    // Queues what the event means for input; false for events that are not input (or dropped).
    bool translate(const SDL_Event& event, Input& input);

private:
    int fingerPointer(std::int64_t finger);

    Vec2 pixelsPerPoint_{1, 1};
    Vec2 drawableSize_{1, 1};
    // SDL's finger ids to our pointer numbers (1 and up; 0 is the mouse).
    std::map<std::int64_t, int> fingers_;
};

}  // namespace carom
