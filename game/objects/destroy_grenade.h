#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"

namespace carom {

// A grenade's explosion: bangs, grows its own circle collider to maxRadius over 0.35 s and is
// removed as soon as it is full size.
class DestroyGrenade : public Component {
public:
    float maxRadius = 0;
    ClipRef grenadeBoom;

    // First frame: the sound through MusicManager, then the growth.
    void onStart() override;
};

}  // namespace carom
