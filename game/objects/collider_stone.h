#pragma once

#include "game/objects/impact_sounds.h"

namespace carom {

// The impact sounds of a stone: its first wall contact (where the level sets it down) is silent,
// and it makes no sound at all while the player holds a move button or once the level is won or
// lost.
class ColliderStone : public ImpactSounds {
protected:
    int firstWallSound() const override { return 2; }
    bool silent() const override;
};

}  // namespace carom
