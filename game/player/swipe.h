#pragma once

#include "game/player/drag_tracker.h"

namespace carom {

// Raises `swipe` while the drag is not exactly diagonal, and lowers it on release. Any such drag
// counts, however short; a drag of zero does not.
class Swipe : public DragTracker {
public:
    bool swipe = false;

    // First frame: no tap, no direction.
    void onStart() override;
    // Every frame: the drag, the release, then SwipeItem().
    void onUpdate() override;
    void SwipeItem();
};

}  // namespace carom
