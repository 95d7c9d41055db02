#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace carom {

class Entity;
class Input;
class LevelPlayer;
class Transform;

// What the player's two aiming rigs share: the gate that lets them act, the pointer they follow,
// the sight's end marker, the grenade sight and throw, and the return to the gun after a throw.
// Each rig says what a press, a hold and a release do with its own sights and weapons.
class AimRig : public Component {
public:
    // The rig the level plays with: the enabled rig created last. A rig switched off in a level
    // (one that carries the other rig instead) never takes it, so the grenade and the shells that
    // read an aim point always find the rig that fired them.
    static inline AimRig* instance = nullptr;

    // Set in the template.
    EntityHandle headGun;
    EntityHandle Target, Pos, PosGun, PosGrenade, posTargetGrenade, posTarget;
    EntityHandle laserGrenade;
    TemplateRef grenade;
    // Gun shot, bazooka shot, grenade throw.
    ClipRef gunShot, bazooka, grenadeThrow;

    // State.
    bool isDelay = false;
    bool isTest = false;
    Vec3 vMove;
    Vec3 v;

    // Becomes `instance` when enabled.
    void onCreated() override;
    // First frame: opens the rig's own gate 0.35 s later.
    void onStart() override;
    // Every frame the gate is open: press, release and hold of the primary pointer.
    void onUpdate() override;
    // Clears `instance` if it is this one.
    void onRemoved() override;

protected:
    virtual void press(const LevelPlayer& level) = 0;
    // The release of the chosen weapon; release() calls one of them.
    virtual void releaseGun(LevelPlayer& level) = 0;
    virtual void releaseBazooka(LevelPlayer& level) = 0;
    virtual void releaseGrenade(LevelPlayer& level) = 0;
    // The pointer is down; `vMove` and `Pos` already follow it.
    virtual void hold(const LevelPlayer& level) = 0;
    // Hides every sight of the rig.
    virtual void hideSights() = 0;
    virtual void playShot(const ClipRef& clip) = 0;

    // While a grenade is aimed: the marker at the pointer on a long drag, else at rest, and the
    // grenade sight stretched with the pointer's height.
    void holdGrenade();
    // Charges a grenade to the gun, throws it from the gun's muzzle into `holder` and goes back to
    // the gun a second later; the grenade, or nullptr when none was thrown.
    Entity* throwGrenade(LevelPlayer& level, Entity* holder);
    // A new projectile at the muzzle with no rotation, kept in `holder` at its world placement.
    Entity* spawn(const TemplateRef& projectile, EntityHandle muzzle, Entity* holder);
    // Turns `shot` so that its local down axis points at `aim`; the normalised vector from `aim`
    // to the shot (zero when either is missing).
    static Vec3 faceAway(Entity& shot, EntityHandle aim);
    // One second from now, unless the player has picked a weapon meanwhile: the bazooka and
    // grenade are put away and the gun chosen.
    void returnToGunLater();

    static Transform* transformOf(EntityHandle handle);
    static bool canMake(const TemplateRef& projectile);
    static float degreesOf(Vec2 d);

private:
    bool gateOpen(const LevelPlayer& level) const;
    void release(LevelPlayer& level);
    void follow(const Input& input);
};

}  // namespace carom
