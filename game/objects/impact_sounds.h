#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"

namespace carom {

// The impact sounds a solid prop makes when something strikes it, all through the sound manager:
// a bullet, a box or stone, a wall (from the wall contact numbered firstWallSound() on), and an
// enemy or the player (once per prop). The two kinds of prop differ in the hooks below.
class ImpactSounds : public Component {
public:
    ClipRef hitBullet, hitEnemy, hitWall;
    // Wall contacts so far.
    int k = 0;
    // The enemy or player sound has been played.
    bool isHit = false;

    void onContactBegin(const Contact& contact) override;

protected:
    // The number of the first wall contact that makes a sound (1: every one).
    virtual int firstWallSound() const = 0;
    // Whether the prop makes no sound at all just now.
    virtual bool silent() const { return false; }
};

}  // namespace carom
