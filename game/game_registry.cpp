/*
 * Binds the game's component classes to the names that data uses for them. One entry point calls a
 * registration function per area and adds the few classes registered in this file itself. Each
 * entry pairs a string with a member pointer, which is how a value or action given by name finds
 * its C++ member.
 */
#include "game/game_registry.h"

#include "engine/assets/registry.h"
#include "game/ads/bridge.h"
#include "game/audio/audio_manager_registry.h"
#include "game/enemies/enemies_registry.h"
#include "game/flow/flow_registry.h"
#include "game/menus/level_select_registry.h"
#include "game/objects/objects_registry.h"
#include "game/player/aim_rig_fields.h"
#include "game/player/change_rotation.h"
#include "game/player/human_move.h"
#include "game/player/keyboard_move.h"
#include "game/player/player_registry.h"
#include "game/player/sight_line.h"

namespace carom {
namespace {

// The player character, its aiming rig and sights.
void registerCharacterAndRig(ComponentRegistry& registry) {
    // The string and the member pointer are independent: a member can be renamed in C++ while its
    // string stays, but changing the string breaks data that still uses the old name. The three
    // methods at the end are registered the same way, which lets an action find them by name.
    registry.add<HumanMove>("HumanMove")
        .field("anim", &HumanMove::anim)
        .field("pivotR", &HumanMove::pivotR)
        .field("pivotL", &HumanMove::pivotL)
        .field("weapon", &HumanMove::weapon)
        .field("weaponR", &HumanMove::weaponR)
        .field("weaponL", &HumanMove::weaponL)
        .field("Gun", &HumanMove::Gun)
        .field("Bazooka", &HumanMove::Bazooka)
        .field("GunR", &HumanMove::GunR)
        .field("GunL", &HumanMove::GunL)
        .field("BazookaR", &HumanMove::BazookaR)
        .field("BazookaL", &HumanMove::BazookaL)
        .field("vPos", &HumanMove::vPos)
        .field("vPosL", &HumanMove::vPosL)
        .field("LaserGun", &HumanMove::LaserGun)
        .field("LaserBazooka", &HumanMove::LaserBazooka)
        .field("eyeL", &HumanMove::eyeL)
        .field("eyeR", &HumanMove::eyeR)
        .field("listObj", &HumanMove::listObj)
        .field("speed", &HumanMove::speed)
        .field("isMove", &HumanMove::isMove)
        .field("isMoveL", &HumanMove::isMoveL)
        .field("isMoveR", &HumanMove::isMoveR)
        .field("tgHit", &HumanMove::tgHit)
        .field("distHit", &HumanMove::distHit)
        .field("distMove", &HumanMove::distMove)
        .field("isUp", &HumanMove::isUp)
        .field("time", &HumanMove::time)
        .field("angleZ", &HumanMove::angleZ)
        .field("angleZEnd", &HumanMove::angleZEnd)
        .field("isCheck", &HumanMove::isCheck)
        .field("timeMove", &HumanMove::timeMove)
        .field("isBullet", &HumanMove::isBullet)
        .field("timeBullet", &HumanMove::timeBullet)
        .method("OnMoveLeft", &HumanMove::OnMoveLeft)
        .method("OnMoveRight", &HumanMove::OnMoveRight)
        .method("OnMoveUp", &HumanMove::OnMoveUp);
    // aimRigFields takes the fresh registration, adds fields of its own and hands the registration
    // back, so the chain below carries on with the fields particular to ChangeRotation. A field
    // that aimRigFields already covers doesn't belong in this list.
    aimRigFields(registry.add<ChangeRotation>("ChangeRotation"))
        .field("targetPos", &ChangeRotation::targetPos)
        .field("headBazooka", &ChangeRotation::headBazooka)
        .field("targetBazookaPos", &ChangeRotation::targetBazookaPos)
        .field("laserGun", &ChangeRotation::laserGun)
        .field("laserBazooka", &ChangeRotation::laserBazooka)
        .field("human", &ChangeRotation::human)
        .field("pivotR", &ChangeRotation::pivotR)
        .field("pivotL", &ChangeRotation::pivotL)
        .field("vPos", &ChangeRotation::vPos)
        .field("bullet", &ChangeRotation::bullet)
        .field("rocket", &ChangeRotation::rocket)
        .field("collBullet", &ChangeRotation::collBullet)
        .field("collBazooka", &ChangeRotation::collBazooka)
        .field("diff", &ChangeRotation::diff)
        .field("diffBullet", &ChangeRotation::diffBullet);
    // A member added to SightLine stays out of reach of data until it gets a line here.
    registry.add<SightLine>("SightLine")
        .field("end", &SightLine::end)
        .field("length", &SightLine::length)
        .field("layers", &SightLine::layers)
        .field("bounce", &SightLine::bounce)
        .field("bounceLength", &SightLine::bounceLength);
    // Registered without fields or methods: data can attach it by name but has nothing to set on
    // it.
    registry.add<KeyboardMove>("KeyboardMove");
}

}  // namespace

// A new component has to be reached from this function, directly or through one of the area
// functions, or its name stays unknown to the registry.
void registerGameComponents(ComponentRegistry& registry) {
    registerFlowComponents(registry);
    registerLevelSelectComponents(registry);
    registerAudioManagerComponents(registry);
    registerPlayerComponents(registry);
    registerCharacterAndRig(registry);
    registerObjectComponents(registry);
    registerEnemyComponents(registry);
    // Bridge is added directly, with isLock as its one field.
    registry.add<Bridge>("Bridge").field("isLock", &Bridge::isLock);
}

}  // namespace carom
