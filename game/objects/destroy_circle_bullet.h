#pragma once

#include "engine/core/component.h"

namespace carom {

// A shot's blast ring: grows its own circle collider to maxRadius over 0.35 s and is removed
// 0.15 s after it is full size.
class DestroyCircleBullet : public Component {
public:
    float maxRadius = 0;

    // First frame: starts the growth.
    void onStart() override;
};

}  // namespace carom
