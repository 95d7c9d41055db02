#pragma once

#include "engine/core/component.h"

namespace carom {

class Entity;

// The trigger at a weapon's muzzle: tells the aiming rig whether the muzzle is inside a wall or a
// stone, where no shot may start. It keeps no count: leaving one wall clears the flag even while
// the muzzle is still inside another.
class ColliderHeadBullet : public Component {
public:
    bool isHitWall = false;

    // What no shot may start in or beyond: an entity tagged "wall" or "stone".
    static bool blocksShot(const Entity& other);

    // Entering a "wall" or "stone" sets the flag.
    void onOverlapBegin(const Overlap& overlap) override;
    // Leaving one clears it.
    void onOverlapEnd(const Overlap& overlap) override;
};

}  // namespace carom
