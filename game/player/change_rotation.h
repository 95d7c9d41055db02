#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace carom {

class Entity;
class Input;
class LevelPlayer;

// The player's aiming rig: reads the pointer, turns the arm pivot of the player's facing towards
// it, places the sight's end marker, and on release fires the weapon the level has chosen (a gun
// bullet, a bazooka rocket or a grenade), charging each shot to the level.
class ChangeRotation : public Component {
public:
    static inline ChangeRotation* instance = nullptr;

    // Set in the template.
    EntityHandle headGun, targetPos, headBazooka, targetBazookaPos;
    EntityHandle Target, Pos, PosGun, PosGrenade, posTargetGrenade, posTarget;
    EntityHandle laserGun, laserBazooka, laserGrenade;
    EntityHandle human, pivotR, pivotL, vPos;
    // Projectiles: a BulletHuman, a BazookaHuman and a grenade template.
    TemplateRef bullet, rocket, grenade;
    // The muzzle sensors (each with a ColliderHeadBullet) of the gun and the bazooka.
    EntityHandle collBullet, collBazooka;
    // Gun shot, bazooka shot, grenade throw.
    ClipRef gunShot, bazooka, grenadeThrow;

    // State.
    bool isDelay = false;
    bool isTest = false;
    Vec3 vMove;
    Vec2 diff;
    Vec2 diffBullet;
    Vec3 v;

    // Becomes `instance`.
    void onCreated() override;
    // First frame: opens the rig's own gate 0.35 s later.
    void onStart() override;
    // Every frame the gate is open: press, release and hold of the primary pointer.
    void onUpdate() override;
    // Clears `instance` if it is this one.
    void onRemoved() override;
    // Turns the arm of the player's facing towards a world point as a pointer held there would,
    // showing and firing nothing: the aiming hint's demonstration.
    void pointArmAt(Vec3 point);

private:
    bool gateOpen(const LevelPlayer& level) const;
    void press(const LevelPlayer& level);
    void release(LevelPlayer& level);
    void hold(const LevelPlayer& level, const Input& input);
    void showSight(EntityHandle sight);
    void cancelAim();
    void releaseGun(LevelPlayer& level);
    void releaseBazooka(LevelPlayer& level);
    void releaseGrenade(LevelPlayer& level);
    // A new projectile at the muzzle, under the level's projectile holder; nullptr if none was made.
    Entity* spawn(const TemplateRef& projectile, EntityHandle muzzle, const LevelPlayer& level);
    void fire(const TemplateRef& projectile, EntityHandle muzzle, EntityHandle ahead,
              const LevelPlayer& level);
    void turnArm();
};

}  // namespace carom
