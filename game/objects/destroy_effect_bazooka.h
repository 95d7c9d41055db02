#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// A rocket's explosion: grows the circle of its child `cir` to maxRadius in 0.15 s, then at once
// shrinks it to nothing and switches off `cir`'s capsule, so it strikes only while it grows; the
// picture stays 0.35 s longer before the effect is removed.
class DestroyEffectBazooka : public Component {
public:
    EntityHandle cir;
    float maxRadius = 0;

    // First frame: starts the growth.
    void onStart() override;
};

}  // namespace carom
