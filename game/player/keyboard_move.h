#pragma once

#include "engine/core/component.h"

namespace carom {

// The arrow keys walk the player as the move buttons do, so the game can be played without touch:
// a press walks that way (through the game screen when there is one, else the character
// directly, unless it is dead), letting go stops, and while both are held the later one wins.
class KeyboardMove : public Component {
public:
    // Every frame: compares the arrow keys with the last frame's.
    void onUpdate() override;

private:
    bool left_ = false;
    bool right_ = false;
};

}  // namespace carom
