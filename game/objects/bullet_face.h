#pragma once

#include "engine/core/component.h"

namespace carom {

// A short blast: grows its own circle collider to maxRad over 0.2 s and is removed as soon as it
// is full size.
class BulletFace : public Component {
public:
    float maxRad = 0;

    // First frame: starts the growth.
    void onStart() override;
};

}  // namespace carom
