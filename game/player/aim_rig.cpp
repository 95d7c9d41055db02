#include "game/player/aim_rig.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/flow/game_pause.h"
#include "game/flow/level_player.h"
#include "game/flow/main_home_controller.h"
#include "game/flow/main_home_scene.h"
#include "game/player/human_move.h"
#include "game/player/pointer_depth.h"
#include "game/player/press_on_ui.h"
#include "game/util/task_util.h"
#include "game/util/widgets.h"

namespace carom {
namespace {

constexpr float kStartDelay = 0.35f;
constexpr float kReturnToGunDelay = 1;
// The local height of Pos that marks a long grenade drag: the marker then follows the pointer.
constexpr float kLongDragGrenade = -4;
// The grenade sight lengthens as the pointer goes lower, but never shrinks below its drawn length
// (which reaches about where the throw turns) nor turns over to point away from the pointer.
constexpr float kShortestGrenadeSight = 1;

}  // namespace

void AimRig::onCreated() {
    if (enabled()) instance = this;
}

void AimRig::onRemoved() {
    if (instance == this) instance = nullptr;
}

void AimRig::onStart() {
    v = {1, 1, 1};
    TaskUtil::Delay(
        *this, [this] { isDelay = true; }, kStartDelay);
}

// Both rigs wait for the level and keep still while the player is dead, walking or held by a move
// button, while the game is paused and while something stands between the player and the level.
bool AimRig::gateOpen(const LevelPlayer& level) const {
    const HumanMove* man = HumanMove::instance;
    const MainHomeScene* screen = MainHomeScene::instance;
    return isDelay && level.isAudio && !level.isPlay && !(man && man->isMove) &&
           !Games::GamePause::gamePaused() &&
           !(screen && (screen->isDie || screen->isMove || screen->playBlocked()));
}

void AimRig::onUpdate() {
    LevelPlayer* level = MainHomeController::currentLevel();
    const Input* input = scene().findSystem<Input>();
    if (!level || !input) return;
    if (!gateOpen(*level)) {
        // An aim caught by a pause, a popup or the menu is dropped: its release fires nothing.
        if (isTest) {
            isTest = false;
            hideSights();
            setShown(Target, false);
        }
        return;
    }
    // A press that began on a control of the interface is the control's: no aim, no shot.
    if (pressOnUi(scene())) return;
    if (input->pointerWentDown()) press(*level);
    if (input->pointerWentUp()) release(*level);
    if (input->pointerHeld()) {
        follow(*input);
        hold(*level);
    }
}

// One release fires one weapon: the gun, else the bazooka, else the grenade. In the second after a
// throw or a turret's bazooka shot the gun is chosen as well, so the gun fires.
void AimRig::release(LevelPlayer& level) {
    isTest = false;
    if (level.isGun)
        releaseGun(level);
    else if (level.isBazooka)
        releaseBazooka(level);
    else if (level.isGrenade)
        releaseGrenade(level);
}

void AimRig::follow(const Input& input) {
    const Camera* camera = Camera::main(scene());
    if (!camera) return;
    const Vec2 pointer = input.pointerPosition();
    vMove = camera->screenToWorldPoint({pointer.x, pointer.y, kPointerDepth});
    if (Transform* pos = transformOf(Pos)) pos->setPosition(vMove);
}

void AimRig::holdGrenade() {
    if (!isTest) return;
    Transform* pos = transformOf(Pos);
    Transform* marker = transformOf(Target);
    Transform* rest = transformOf(PosGrenade);
    Transform* to = pos && pos->localPosition().y <= kLongDragGrenade ? pos : rest;
    if (marker && to) marker->setPosition(to->position());
    if (Transform* sight = transformOf(laserGrenade)) {
        const Vec3 s = sight->localScale();
        v.y = s.y;
        if (s.y < 0) {
            v = {s.x, std::min(1.2f + 0.4f * vMove.y, -kShortestGrenadeSight), 0};
            sight->setLocalScale(v);
        }
    }
}

// A grenade is charged to the gun's ammunition.
Entity* AimRig::throwGrenade(LevelPlayer& level, Entity* holder) {
    if (!level.Bullet() || !canMake(grenade)) return nullptr;
    playShot(grenadeThrow);
    level.ChangeBullet();
    Entity* thrown = spawn(grenade, headGun, holder);
    level.isGun = true;
    setShown(level.Grenade, false);
    returnToGunLater();
    return thrown;
}

void AimRig::returnToGunLater() {
    TaskUtil::Delay(
        *this,
        [] {
            // Picking any weapon clears the gun-and-another choice a shot left, and stays picked.
            LevelPlayer* l = MainHomeController::currentLevel();
            if (!l || !l->isGun || !(l->isBazooka || l->isGrenade)) return;
            l->isBazooka = false;
            l->isGrenade = false;
            l->OnGun();
        },
        kReturnToGunDelay);
}

Entity* AimRig::spawn(const TemplateRef& projectile, EntityHandle muzzle, Entity* holder) {
    Transform* from = transformOf(muzzle);
    Assets* assets = Assets::current();
    Entity* shot = from && assets ? assets->instantiate(scene(), projectile.path) : nullptr;
    if (!shot) return nullptr;
    shot->transform().setPosition(from->position());
    shot->transform().setRotation(0);
    shot->setParent(holder, true);
    return shot;
}

Vec3 AimRig::faceAway(Entity& shot, EntityHandle aim) {
    const Transform* to = transformOf(aim);
    if (!to) return {};
    const Vec3 away{(shot.transform().position() - to->position()).xy().normalized()};
    shot.transform().setRotation(degreesOf(away.xy()) - 90);
    return away;
}

Transform* AimRig::transformOf(EntityHandle handle) {
    Entity* e = handle.get();
    return e ? &e->transform() : nullptr;
}

// A shot whose projectile cannot be made (no template, or none at its path) is not taken: it
// makes no sound and costs no ammunition.
bool AimRig::canMake(const TemplateRef& projectile) {
    const Assets* assets = Assets::current();
    return !projectile.empty() && assets && assets->exists(projectile.path);
}

float AimRig::degreesOf(Vec2 d) { return std::atan2(d.y, d.x) * kRadToDeg; }

}  // namespace carom
