#pragma once

#include <optional>

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace carom {

class Animator;
class CircleCollider;
class Entity;
class LaserMask;
class SpriteRenderer;

// An enemy: stands idle or walks to and fro along its right axis, watches the player through its
// laser sight and fires when the beam touches the player, turns at items, boxes and soft blows, and
// dies from the player's bullets, blasts, deadly boxes and hard blows. A dead enemy leaves a corpse,
// drops its gun and reports to the level once. Its art faces -x at scale (1, 1, 0), with the
// right-hand rig; the left-hand rig serves the mirrored enemy.
class ParentEnemy : public Component {
public:
    // Set in the template; every reference is tested before use.
    EntityHandle pivotR, pivotL;
    EntityHandle WeaponR, WeaponL;
    EntityHandle GunR;
    EntityHandle HandR, HandL;
    EntityHandle headGunR, headGunL;
    EntityHandle targetPosR, targetPosL;
    EntityHandle posLaser;
    EntityHandle objChild;
    EntityHandle laserMask;
    TemplateRef bullet;
    TemplateRef corpse;
    ClipRef gunShot;
    float speedTG = 0;

    // Settings of each enemy.
    bool isMove = true;
    bool isIdle = false;
    bool isIdleNormal = false;
    bool isStop = false;

    // State.
    float speed = 0;
    bool isLaser = false;
    bool isAnim = false;
    float time = 0;
    float timeShortBullet = 0;
    float timeHit = 0;
    Animator* anim = nullptr;
    bool isRun = false;
    bool isEndHit = false;
    bool isEnemyDie = false;
    int countBullet = 0;
    Vec3 diffHumanR, diffHumanL;
    Vec2 vColR, vColL;

    // First frame: takes the animator, shows the rig of `isMove` and sets the walking speed.
    void onStart() override;
    // Every frame: walks (standing still while the level waits behind the menu or the level-select
    // screen), aims and fires while the sight sees the player, re-arms the sight after the
    // cool-down; nothing once dead or lost, only idling once the player is dead.
    void onUpdate() override;
    // Items and boxes turn the enemy; stones and other enemies strike it.
    void onContactBegin(const Contact& contact) override;
    // Player bullets and blasts kill it, deadly boxes kill it quietly, items turn it.
    void onOverlapBegin(const Overlap& overlap) override;

    // Fires one bullet from the active rig's muzzle toward its target point and disarms the sight; a
    // muzzle past cover, seen from the shoulder, spends the shot on the cover.
    void ShotEnemy();
    // Lets go of both guns: they fall and are removed 3 s later.
    void OnGunDrop();
    // The enemy fell into a kill zone: it dies there, counted off by the level like any death
    // (once), and its whole figure, guns included, is removed at the end of the tick.
    void DieInPit();

private:
    bool idle() const { return isIdle || isIdleNormal; }
    LaserMask* sight() const;
    CircleCollider* sightCircle() const;
    SpriteRenderer* sightSprite() const;
    void showRig(bool right);
    void playerDead();
    void walk();
    // Holds the animation's pose while the level waits, and plays it on at its own speed after.
    void holdStride(bool held);
    void aim();
    void shootWhileSeen();
    void coolDown();
    void endHitCoolDown();
    void rearmSight();
    static bool playerWalking();
    void launch(const Entity& muzzle, const Entity& target);
    std::optional<Vec2> coverBeforeMuzzle(Vec2 muzzle) const;
    void turnAround();
    void turnAt(float itemX);
    void flipFacing();
    void swapRig();
    void fadeSight(float alpha);
    void EnemyHitDie(const Contact& contact, float threshold);
    void slowToStandstill();
    void fullDeath();
    void quietDeath();
    void stopBody();
    void reportDeath();
    void placeCorpse();

    bool strideHeld_ = false;
    float strideSpeed_ = 1;
};

}  // namespace carom
