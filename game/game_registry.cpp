#include "game/game_registry.h"

#include "engine/assets/registry.h"
#include "game/ads/bridge.h"
#include "game/audio/audio_manager_registry.h"
#include "game/enemies/enemies_registry.h"
#include "game/flow/flow_registry.h"
#include "game/objects/objects_registry.h"
#include "game/player/change_rotion.h"
#include "game/player/demo_level.h"
#include "game/player/human_move.h"
#include "game/player/keyboard_move.h"
#include "game/player/player_registry.h"
#include "game/player/sight_line.h"

namespace carom {
namespace {

// The player character, its aiming rig and sights, and the stand-in level of the demo scenes.
void registerCharacterAndRig(ComponentRegistry& registry) {
    registry.add<HumanMove>("HumanMove")
        .field("anim", &HumanMove::anim)
        .field("pivotR", &HumanMove::pivotR)
        .field("pivotL", &HumanMove::pivotL)
        .field("weapon", &HumanMove::weapon)
        .field("weaponR", &HumanMove::weaponR)
        .field("weaponL", &HumanMove::weaponL)
        .field("Gun", &HumanMove::Gun)
        .field("Bazoka", &HumanMove::Bazoka)
        .field("GunR", &HumanMove::GunR)
        .field("GunL", &HumanMove::GunL)
        .field("BazokaR", &HumanMove::BazokaR)
        .field("BazokaL", &HumanMove::BazokaL)
        .field("vPos", &HumanMove::vPos)
        .field("vPosL", &HumanMove::vPosL)
        .field("LazeGun", &HumanMove::LazeGun)
        .field("LazeBazoka", &HumanMove::LazeBazoka)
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
    registry.add<ChangeRotion>("ChangeRotion")
        .field("headGun", &ChangeRotion::headGun)
        .field("targetPos", &ChangeRotion::targetPos)
        .field("headBazoka", &ChangeRotion::headBazoka)
        .field("targetBazokaPos", &ChangeRotion::targetBazokaPos)
        .field("Target", &ChangeRotion::Target)
        .field("Pos", &ChangeRotion::Pos)
        .field("PosGun", &ChangeRotion::PosGun)
        .field("PosGranade", &ChangeRotion::PosGranade)
        .field("posTargetGrenade", &ChangeRotion::posTargetGrenade)
        .field("posTarget", &ChangeRotion::posTarget)
        .field("lazeGun", &ChangeRotion::lazeGun)
        .field("lazeBazoka", &ChangeRotion::lazeBazoka)
        .field("lazeGrenade", &ChangeRotion::lazeGrenade)
        .field("human", &ChangeRotion::human)
        .field("pivotR", &ChangeRotion::pivotR)
        .field("pivotL", &ChangeRotion::pivotL)
        .field("vPos", &ChangeRotion::vPos)
        .field("bullet", &ChangeRotion::bullet)
        .field("rocket", &ChangeRotion::rocket)
        .field("grenade", &ChangeRotion::grenade)
        .field("collBullet", &ChangeRotion::collBullet)
        .field("collBazoka", &ChangeRotion::collBazoka)
        .field("bansung", &ChangeRotion::bansung)
        .field("bazoka", &ChangeRotion::bazoka)
        .field("luudan", &ChangeRotion::luudan)
        .field("isDelay", &ChangeRotion::isDelay)
        .field("isTest", &ChangeRotion::isTest)
        .field("vMove", &ChangeRotion::vMove)
        .field("diff", &ChangeRotion::diff)
        .field("diffBullet", &ChangeRotion::diffBullet)
        .field("v", &ChangeRotion::v);
    registry.add<SightLine>("SightLine")
        .field("end", &SightLine::end)
        .field("length", &SightLine::length)
        .field("layers", &SightLine::layers)
        .field("bounce", &SightLine::bounce)
        .field("bounceLength", &SightLine::bounceLength);
    registry.add<KeyboardMove>("KeyboardMove");
    registry.add<DemoLevel>("DemoLevel");
}

}  // namespace

void registerGameComponents(ComponentRegistry& registry) {
    registerFlowComponents(registry);
    registerAudioManagerComponents(registry);
    registerPlayerComponents(registry);
    registerCharacterAndRig(registry);
    registerObjectComponents(registry);
    registerEnemyComponents(registry);
    registry.add<Bridge>("Bridge").field("isLock", &Bridge::isLock);
}

}  // namespace carom
