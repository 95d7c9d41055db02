#pragma once

#include "game/objects/impact_sounds.h"

namespace carom {

// The impact sounds of a rectangular (metal) prop: every wall contact sounds.
class ColliderRectangle : public ImpactSounds {
protected:
    int firstWallSound() const override { return 1; }
};

}  // namespace carom
