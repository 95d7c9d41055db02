#pragma once

#include "game/objects/projectile.h"

namespace carom {

class Entity;

// The gun's bullet. It flies at `speed`, mirrors its direction off whatever it strikes, and is
// removed at the contact that spends more than its `life` of ricochets, on striking an enemy, a box
// or a TNT crate, shortly after passing into a brick, or 9 s after its first frame. It cuts the
// wires it passes through and leaves a blood mark on the enemies it strikes. The enemies themselves
// react to its "bullet" tag.
class BulletHuman : public Projectile {
public:
    int life = 5;
    bool isHit = false;

    BulletHuman();

    // Spends a ricochet, reacts to what was struck by its tag, then reflects.
    void onContactBegin(const Contact& contact) override;
    // Bricks, wall triggers and wires.
    void onOverlapBegin(const Overlap& overlap) override;

private:
    void reflect(Vec2 normal);
    void passWallTrigger();
};

}  // namespace carom
