#pragma once

#include "engine/assets/refs.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/player/aim_rig.h"

namespace carom {

class Entity;
class LevelPlayer;

// The second aiming rig, for a gun that stands on its own (a turret): it turns its own transform
// towards the pointer, shows one sight for the gun and the bazooka, and fires shells that fly by
// themselves to `posTarget`. Its sounds go through the music manager's effects, and after a
// bazooka shot, as after a grenade, the weapon goes back to the gun a second later. The gate, the
// pointer, the grenade sight and throw are the AimRig's, shared with ChangeRotation.
class ChangeRotationNew : public AimRig {
public:
    // Set in the template (with AimRig's).
    EntityHandle laser;
    // Shells for the gun and the bazooka, each moving by itself once made.
    TemplateRef gunShell, bazookaShell;

    // State.
    Vec3 diff;
    Vec3 diffBullet;

private:
    void press(const LevelPlayer& level) override;
    void hold(const LevelPlayer& level) override;
    void hideSights() override;
    void playShot(const ClipRef& clip) override;
    void releaseGun(LevelPlayer& level) override;
    void releaseBazooka(LevelPlayer& level) override;
    void releaseGrenade(LevelPlayer& level) override;
    // A shell at the gun's muzzle, in the level's projectile holder, facing `posTarget`.
    void fireShell(const TemplateRef& shell, LevelPlayer& level);
};

}  // namespace carom
