#pragma once

#include "engine/core/component.h"

namespace carom {

// An impact blast: grows its own circle collider to maxRad over 0.3 s and is removed 0.6 s after
// it is full size.
class EffectBullet : public Component {
public:
    float maxRad = 0;

    // First frame: starts the growth.
    void onStart() override;
};

}  // namespace carom
