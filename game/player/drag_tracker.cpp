/*
 * Turns the pointer's press, hold and release into a drag vector, worked out afresh on each call.
 */
#include "game/player/drag_tracker.h"

#include "engine/input/input.h"

namespace carom {

void DragTracker::track(const Input& input) {
    if (input.pointerWentDown()) {
        isDragging = true;
        tap = true;
        startTouch = input.pointerPosition();
    } else if (input.pointerWentUp()) {
        Reset();
    }
    swipeDelta = {};
    // A press at (100, 50) now held at (130, 40) gives (30, -10).
    if (isDragging && input.pointerHeld()) swipeDelta = input.pointerPosition() - startTouch;
}

void DragTracker::Reset() {
    startTouch = {};
    swipeDelta = {};
    isDragging = false;
}

}  // namespace carom
