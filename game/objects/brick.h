#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"

namespace carom {

// A brick of cover: a player's bullet passing into it, a blast ("boom", or an explosion's "eTNT":
// a crate's, a rocket's or a grenade's) or an enemy bullet breaks it into "Effect/Fx_StoneBoom";
// the enemy bullet goes with it.
class Brick : public Component {
public:
    // Played through the sound manager when the brick breaks; none: silent.
    ClipRef breakSound;

    // A "bullet" entering the brick's trigger breaks it.
    void onOverlapBegin(const Overlap& overlap) override;
    // A "boom", an "eTNT" or a "bulletEnemy" striking it breaks it; the enemy bullet is removed as well.
    void onContactBegin(const Contact& contact) override;

private:
    void breakBrick();
};

}  // namespace carom
