#include "game/player/change_rotation.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/audio/sound_manager.h"
#include "game/flow/game_pause.h"
#include "game/flow/level_player.h"
#include "game/flow/main_home_controller.h"
#include "game/flow/main_home_scene.h"
#include "game/player/bazooka_human.h"
#include "game/player/bullet_human.h"
#include "game/player/collider_head_bullet.h"
#include "game/player/human_move.h"
#include "game/player/press_on_ui.h"
#include "game/util/task_util.h"
#include "game/util/widgets.h"

namespace carom {
namespace {

constexpr float kStartDelay = 0.35f;
constexpr float kReturnToGunDelay = 1;
// The pointer's screen point becomes a world point this far in front of the camera.
constexpr float kPointerDepth = 10;
// Local heights of Pos that mark a long drag: the sight's end then follows the pointer.
constexpr float kLongDragGun = -8;
constexpr float kLongDragGrenade = -4;
constexpr float kMarkerLead = 0.5f;
// The grenade sight lengthens as the pointer goes lower, but never shrinks below its drawn length
// (which reaches about where the throw turns) nor turns over to point away from the pointer.
constexpr float kShortestGrenadeSight = 1;
constexpr float kRightOffset = 90;
constexpr float kLeftOffset = 80;

Transform* transformOf(EntityHandle handle) {
    Entity* e = handle.get();
    return e ? &e->transform() : nullptr;
}

void play(const ClipRef& clip) {
    if (SoundManager* s = SoundManager::instance) s->PlayAudioClip(clip);
}

bool muzzleInWall(EntityHandle sensor) {
    const ColliderHeadBullet* c = sensor.component<ColliderHeadBullet>();
    return c && c->isHitWall;
}

// A shot whose projectile cannot be made (no template, or none at its path) is not taken: it
// makes no sound and costs no ammunition.
bool canMake(const TemplateRef& projectile) {
    const Assets* assets = Assets::current();
    return !projectile.empty() && assets && assets->exists(projectile.path);
}

float degreesOf(Vec2 d) { return std::atan2(d.y, d.x) * kRadToDeg; }

}  // namespace

void ChangeRotation::onCreated() { instance = this; }

void ChangeRotation::onRemoved() {
    if (instance == this) instance = nullptr;
}

void ChangeRotation::pointArmAt(Vec3 point) {
    vMove = point;
    turnArm();
}

void ChangeRotation::onStart() {
    v = {1, 1, 1};
    TaskUtil::Delay(
        *this, [this] { isDelay = true; }, kStartDelay);
}

bool ChangeRotation::gateOpen(const LevelPlayer& level) const {
    const HumanMove* man = HumanMove::instance;
    const MainHomeScene* screen = MainHomeScene::instance;
    return isDelay && level.isAudio && !level.isPlay && !(man && man->isMove) && !Games::GamePause::gamePaused() &&
           !(screen && (screen->isDie || screen->isMove || screen->playBlocked()));
}

void ChangeRotation::onUpdate() {
    LevelPlayer* level = MainHomeController::currentLevel();
    const Input* input = scene().findSystem<Input>();
    if (!level || !input) return;
    if (!gateOpen(*level)) {
        // An aim caught by a pause, a popup or the menu is dropped: its release fires nothing.
        if (isTest) cancelAim();
        return;
    }
    // A press that began on a control of the interface is the control's: no aim, no shot.
    if (pressOnUi(scene())) return;
    if (input->pointerWentDown()) press(*level);
    if (input->pointerWentUp()) release(*level);
    if (input->pointerHeld()) hold(*level, *input);
}

void ChangeRotation::cancelAim() {
    isTest = false;
    for (EntityHandle sight : {laserGun, laserBazooka, laserGrenade, Target}) setShown(sight, false);
}

void ChangeRotation::showSight(EntityHandle sight) {
    setShown(laserGun, sight == laserGun);
    setShown(laserBazooka, sight == laserBazooka);
    setShown(laserGrenade, sight == laserGrenade);
    Entity* marker = Target.get();
    if (!marker) return;
    if (sight != laserGrenade) {
        marker->setParent(sight.get(), true);
        marker->transform().setLocalPosition({});
    }
    marker->setActive(true);
}

void ChangeRotation::press(const LevelPlayer& level) {
    if (level.isGun)
        showSight(laserGun);
    else if (level.isBazooka)
        showSight(laserBazooka);
    else if (level.isGrenade)
        showSight(laserGrenade);
    isTest = true;
}

// One release fires one weapon: the one the press chose, in the same order. In the second after a
// throw the gun and the grenade are both chosen; the press showed the gun's sight, so the gun fires.
void ChangeRotation::release(LevelPlayer& level) {
    isTest = false;
    if (level.isGun)
        releaseGun(level);
    else if (level.isBazooka)
        releaseBazooka(level);
    else if (level.isGrenade)
        releaseGrenade(level);
}

void ChangeRotation::releaseGun(LevelPlayer& level) {
    setShown(laserGun, false);
    setShown(Target, false);
    if (!level.Bullet() || muzzleInWall(collBullet) || !canMake(bullet)) return;
    Log::line("ban");
    play(gunShot);
    level.ChangeBullet();
    fire(bullet, headGun, targetPos, level);
}

void ChangeRotation::releaseBazooka(LevelPlayer& level) {
    setShown(laserBazooka, false);
    setShown(Target, false);
    if (!level.BulletBazooka() || muzzleInWall(collBazooka) || !canMake(rocket)) return;
    play(bazooka);
    level.ChangeBulletBazooka();
    fire(rocket, headBazooka, targetBazookaPos, level);
}

// A grenade is charged to the gun's ammunition, and the weapon goes back to the gun a second later.
void ChangeRotation::releaseGrenade(LevelPlayer& level) {
    setShown(laserGrenade, false);
    setShown(Target, false);
    if (!level.Bullet() || !canMake(grenade)) return;
    play(grenadeThrow);
    level.ChangeBullet();
    Entity* thrown = spawn(grenade, headGun, level);
    if (Transform* aim = transformOf(posTargetGrenade); thrown && aim)
        diffBullet = (thrown->transform().position().xy() - aim->position().xy()).normalized();
    level.isGun = true;
    setShown(level.Grenade, false);
    // A weapon the player picks in that second stays picked.
    TaskUtil::Delay(
        *this,
        [] {
            LevelPlayer* l = MainHomeController::currentLevel();
            if (!l || !l->isGun || !l->isGrenade) return;
            l->isBazooka = false;
            l->isGrenade = false;
            l->OnGun();
        },
        kReturnToGunDelay);
    if (thrown) thrown->transform().setRotation(degreesOf(diffBullet) - 90);
}

Entity* ChangeRotation::spawn(const TemplateRef& projectile, EntityHandle muzzle, const LevelPlayer& level) {
    Transform* from = transformOf(muzzle);
    Assets* assets = Assets::current();
    Entity* shot = from && assets ? assets->instantiate(scene(), projectile.path) : nullptr;
    if (!shot) return nullptr;
    shot->transform().setPosition(from->position());
    shot->transform().setRotation(0);
    shot->setParent(level.parentBullet.get(), true);
    return shot;
}

void ChangeRotation::fire(const TemplateRef& projectile, EntityHandle muzzle, EntityHandle ahead,
                        const LevelPlayer& level) {
    Transform* from = transformOf(muzzle);
    Transform* to = transformOf(ahead);
    if (!from || !to) return;
    const Vec2 d = to->position().xy() - from->position().xy();
    Entity* shot = spawn(projectile, muzzle, level);
    if (!shot) return;
    shot->transform().setRotation(degreesOf(d) + 90);
    if (BulletHuman* b = shot->getComponent<BulletHuman>()) b->Shoot(d.normalized());
    if (BazookaHuman* r = shot->getComponent<BazookaHuman>()) r->Shoot(d.normalized());
}

void ChangeRotation::hold(const LevelPlayer& level, const Input& input) {
    const Camera* camera = Camera::main(scene());
    if (!camera) return;
    const Vec2 pointer = input.pointerPosition();
    vMove = camera->screenToWorldPoint({pointer.x, pointer.y, kPointerDepth});
    Transform* pos = transformOf(Pos);
    Transform* marker = transformOf(Target);
    if (pos) pos->setPosition(vMove);
    if (!level.isGrenade) {
        if (pos && marker && pos->localPosition().y <= kLongDragGun) {
            marker->setPosition(pos->position());
            marker->setLocalPosition({0, marker->localPosition().y + kMarkerLead, 0});
        } else if (Transform* rest = transformOf(PosGun); marker && rest) {
            marker->setPosition(rest->position());
        }
    } else if (isTest) {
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
    turnArm();
}

// The pivot's down axis is turned towards the pointer, as seen from the facing's reference point.
// Facing left the pivot turns 10 degrees further and the weapons sit at -80 instead of -90 in it;
// the player template's left shoulder is set to take those back, so either way the weapon points
// at the pointer.
void ChangeRotation::turnArm() {
    const Transform* man = transformOf(human);
    if (!man) return;
    const bool right = man->localScale().x > 0;
    const Transform* reference = transformOf(right ? pivotR : vPos);
    Transform* pivot = transformOf(right ? pivotR : pivotL);
    if (!reference || !pivot) return;
    diff = (reference->position().xy() - vMove.xy()).normalized();
    pivot->setRotation(degreesOf(diff) - (right ? kRightOffset : kLeftOffset));
}

}  // namespace carom
