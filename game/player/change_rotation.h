#pragma once

#include "engine/assets/refs.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/player/aim_rig.h"

namespace carom {

class Entity;
class LevelPlayer;

// The player's aiming rig: reads the pointer, turns the arm pivot of the player's facing towards
// it, places the sight's end marker, and on release fires the weapon the level has chosen (a gun
// bullet, a bazooka rocket or a grenade), charging each shot to the level.
// The rest (gate, pointer, grenade sight and throw) is the AimRig's, shared with ChangeRotationNew.
class ChangeRotation : public AimRig {
public:
    // Set in the template (with AimRig's).
    EntityHandle targetPos, headBazooka, targetBazookaPos;
    EntityHandle laserGun, laserBazooka;
    EntityHandle human, pivotR, pivotL, vPos;
    // Projectiles: a BulletHuman and a BazookaHuman (the grenade is AimRig's).
    TemplateRef bullet, rocket;
    // The muzzle sensors (each with a ColliderHeadBullet) of the gun and the bazooka.
    EntityHandle collBullet, collBazooka;

    // State.
    Vec2 diff;
    Vec2 diffBullet;

private:
    void press(const LevelPlayer& level) override;
    void release(LevelPlayer& level) override;
    void hold(const LevelPlayer& level) override;
    void hideSights() override;
    void playShot(const ClipRef& clip) override;
    void showSight(EntityHandle sight);
    void releaseGun(LevelPlayer& level);
    void releaseBazooka(LevelPlayer& level);
    void releaseGrenade(LevelPlayer& level);
    void fire(const TemplateRef& projectile, EntityHandle muzzle, EntityHandle ahead,
              const LevelPlayer& level);
    void turnArm();
};

}  // namespace carom
