#pragma once

#include "game/objects/projectile.h"

namespace carom {

class CapsuleCollider;
class Scene;

// An enemy's bullet, tagged "bulletEnemy" (the player dies of overlapping it, bricks break). It flies
// straight, passes through enemies, ends on walls, stones, bricks, boxes and player bullets, leaves a
// blood mark on the player's body part it strikes, and is gone 2.5 s after its first frame at most.
class BulletEnemy : public Projectile {
public:
    BulletEnemy();

    // First frame: switches the capsule on 0.12 s later and schedules the time limit.
    void onStart() override;
    // Ends the flight on what stops it, with an impact effect or a blood mark.
    void onContactBegin(const Contact& contact) override;
    // An enemy's trigger: the capsule goes off for 0.2 s so the bullet passes through.
    void onOverlapBegin(const Overlap& overlap) override;

    // The spark of a bullet striking a wall, a stone or a brick at `at`.
    static void strike(Scene& scene, Vec3 at);

private:
    CapsuleCollider* capsule() const;
};

}  // namespace carom
