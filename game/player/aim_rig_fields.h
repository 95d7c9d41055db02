/*
 * Binds the members that both rigs inherit to field names, in one chain on the rig's own component
 * type. The result of the chain is returned, so a rig can go on to add its own fields.
 */
#pragma once

#include "engine/assets/registry.h"
#include "game/player/aim_rig.h"

namespace carom {

// The fields both aiming rigs take from their templates, registered on either rig's type.
template <class Rig>
ComponentType<Rig>& aimRigFields(ComponentType<Rig>& type) {
    // State is bound too: an `isDelay` given as true skips the start delay, while `v` is
    // overwritten on the first frame.
    return type.field("headGun", &AimRig::headGun)
        .field("Target", &AimRig::Target)
        .field("Pos", &AimRig::Pos)
        .field("PosGun", &AimRig::PosGun)
        .field("PosGrenade", &AimRig::PosGrenade)
        .field("posTargetGrenade", &AimRig::posTargetGrenade)
        .field("posTarget", &AimRig::posTarget)
        .field("laserGrenade", &AimRig::laserGrenade)
        .field("grenade", &AimRig::grenade)
        .field("gunShot", &AimRig::gunShot)
        .field("bazooka", &AimRig::bazooka)
        .field("grenadeThrow", &AimRig::grenadeThrow)
        .field("isDelay", &AimRig::isDelay)
        .field("isTest", &AimRig::isTest)
        .field("vMove", &AimRig::vMove)
        .field("v", &AimRig::v);
}

}  // namespace carom
