#pragma once

#include "engine/core/handle.h"
#include "game/player/drag_tracker.h"

namespace carom {

// A small animated hint: while the drag is mostly vertical the hand picture stretches (upwards)
// or shrinks (downwards) a little every frame, within bounds so it never flips over.
class Swipes : public DragTracker {
public:
    // The change of the hand's vertical scale per frame.
    static constexpr float kStep = 0.0035f;

    // Set in the scene: the hand picture and the bounds of its vertical scale.
    EntityHandle hand;
    float minScale = 0.3f;
    float maxScale = 2.5f;

    // Every frame: the drag, then test().
    void onUpdate() override;
    void test();
};

}  // namespace carom
