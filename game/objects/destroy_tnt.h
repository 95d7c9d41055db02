#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"

namespace carom {

// A crate's explosion: bangs, grows its own circle collider to maxRadius over 0.35 s, holds it at
// full size for 0.35 s more and is removed. Its template tag ("eTNT") is what others react to.
class DestroyTNT : public Component {
public:
    float maxRadius = 0;
    ClipRef TNT;

    // First frame: the sound through SoundManager, then the growth.
    void onStart() override;
};

}  // namespace carom
