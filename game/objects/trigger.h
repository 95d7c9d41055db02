#pragma once

#include "engine/core/component.h"

namespace carom {

// The level's goal zone for items: an item arriving in it ends the level's play (the level is
// then neither won nor lost; the player replays or skips it).
class Trigger : public Component {
public:
    // "item": "tesssssss", and the current level is stopped.
    void onOverlapBegin(const Overlap& overlap) override;
};

}  // namespace carom
