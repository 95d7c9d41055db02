#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace carom {

class Input;

// Follows one drag of the primary pointer (the mouse or the first touch: the engine gives them as
// one) in screen pixels, from where it began. The base of the swipe trackers.
class DragTracker : public Component {
public:
    // State.
    bool tap = false;
    bool swipeLeft = false, swipeRight = false, swipeUp = false, swipeDown = false;
    bool isDragging = false;
    Vec2 startTouch;
    // Pointer minus startTouch while dragging, else zero.
    Vec2 swipeDelta;

    Vec2 SwipeDelta() const { return swipeDelta; }
    bool SwipeLeft() const { return swipeLeft; }
    bool SwipeRight() const { return swipeRight; }
    bool SwipeUp() const { return swipeUp; }
    bool SwipeDown() const { return swipeDown; }
    bool Tap() const { return tap; }

protected:
    // A press starts a drag, a release ends it; then the drag vector of this frame.
    void track(const Input& input);

private:
    void Reset();
};

}  // namespace carom
