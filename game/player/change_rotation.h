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

    // Turns the arm of the player's facing towards a world point as a pointer held there would,
    // showing and firing nothing: the aiming hint's demonstration.
    void pointArmAt(Vec3 point);

private:
    void press(const LevelPlayer& level) override;
    void hold(const LevelPlayer& level) override;
    void hideSights() override;
    void playShot(const ClipRef& clip) override;
    void releaseGun(LevelPlayer& level) override;
    void releaseBazooka(LevelPlayer& level) override;
    void releaseGrenade(LevelPlayer& level) override;
    void showSight(EntityHandle sight);
    void fire(const TemplateRef& projectile, EntityHandle muzzle, EntityHandle ahead,
              const LevelPlayer& level);
    void turnArm();
    // A wall or a stone between the shoulder and `muzzle`, which lies beyond it.
    bool wallBeforeMuzzle(EntityHandle muzzle) const;
};

}  // namespace carom
