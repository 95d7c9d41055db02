#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

class Animator;
class Entity;
class Transform;

// The player character: walks while a move button is held, stops at obstacles, faces the way it
// walks with its weapons in the matching hand, lends its arm to the aiming rig, freezes briefly
// when its own bullet passes through it, and dies from enemy bullets, blasts and deadly boxes.
class HumanMove : public Component {
public:
    static inline HumanMove* instance = nullptr;

    // Set in the template.
    EntityHandle anim;
    EntityHandle pivotR, pivotL, weapon, weaponR, weaponL;
    EntityHandle Gun, Bazooka, GunR, GunL, BazookaR, BazookaL;
    EntityHandle vPos, vPosL, LaserGun, LaserBazooka, eyeL, eyeR;
    std::vector<EntityHandle> listObj;

    // State.
    float speed = 0;
    bool isMove = false;
    bool isMoveL = false, isMoveR = false;
    EntityHandle tgHit;
    float distHit = 0, distMove = 0;
    bool isUp = false;
    float time = 0;
    float angleZ = 0, angleZEnd = 0;
    bool isCheck = false;
    float timeMove = 0;
    bool isBullet = false;
    float timeBullet = 0;

    // First frame: becomes `instance` and puts the weapons in the hand of its facing.
    void onStart() override;
    // Every frame until death: walking, the arm's hand-over to the aiming rig and its swing back,
    // the end of the move lock and of the own-bullet freeze.
    void onUpdate() override;
    // Clears `instance` if it is this one.
    void onRemoved() override;
    // Boxes, stones, enemies and bricks stop the walk.
    void onContactBegin(const Contact& contact) override;
    // Deadly things kill, the own bullet freezes, a "block" stops the walk.
    void onOverlapBegin(const Overlap& overlap) override;

    // The move buttons: walk left, walk right, released.
    void OnMoveLeft();
    void OnMoveRight();
    void OnMoveUp();

    // Dead: the screen says so, or this character has died where there is no screen to tell.
    bool dead() const;
    // The character fell into a kill zone: it dies there (the lose road starts as for any death)
    // and its whole figure is removed at the end of the tick.
    void DieInPit();

private:
    bool facingRight() const;
    Animator* animator() const;
    void playAnim(const char* state) const;
    Transform* facingPivot() const;
    // The weapon holder, gun, bazooka, aim reference and sorting orders for a facing. `walking`:
    // placed by a move button (the holder's angles reset, the bazooka always placed).
    void placeWeapons(bool right, bool walking);
    void walk(float dt);
    void swingBack(float dt);
    void blockedBy(Entity& obstacle);
    void die();
    // What every death does: the sound, the dead flags, the lose road and the lose flag.
    void markDead();
    void freezeForOwnBullet();
    void endBulletFreeze();
    void OnGunBazookaDrop();

    bool died_ = false;
};

}  // namespace carom
