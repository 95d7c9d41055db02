#include "game/enemies/parent_enemy.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_system.h"
#include "game/audio/sound_manager.h"
#include "game/util/any_tag.h"
#include "game/enemies/bullet_enemy.h"
#include "game/enemies/laser_mask.h"
#include "game/flow/level_player.h"
#include "game/flow/main_home_controller.h"
#include "game/flow/main_home_scene.h"
#include "game/objects/max_collision.h"
#include "game/objects/spawn_effect.h"
#include "game/player/human_move.h"
#include "game/util/task_util.h"

namespace carom {
namespace {

// Kinetic energies above which a blow kills.
constexpr float kStoneBlow = 20;
constexpr float kEnemyBlow = 8;
// Added to the aim's angle so each rig's arm lines its gun up with the aim.
constexpr float kRightArmAngle = 73;
constexpr float kLeftArmAngle = 107;
// The pacing counter grows by 1 a frame, so every frame with the sight on the player fires.
constexpr float kShotPace = 0.1f;
// An idle enemy's shots before it holds fire until the player walks.
constexpr int kIdleShots = 2;
// Seconds of cool-down after a shot before walking resumes, and before the sight re-arms.
constexpr float kCoolDown = 1;
constexpr float kRearmFacingRight = 1.05f;
constexpr float kRearmFacingLeft = 1.18f;
// Two turning points closer than this box a walking enemy in: it slows to a standstill.
constexpr float kBoxedIn = 1.6f;
constexpr float kSlowSeconds = 1;
constexpr float kDieSoundDelay = 0.13f;
constexpr float kDroppedGunSeconds = 3;
constexpr int kDroppedGunOrder = 4;
constexpr float kSightHideDelay = 0.5f;
constexpr float kSightBlink = 0.1f;
constexpr float kSightAlpha = 0.5f;
constexpr const char* kIdleState = "enemyIdle";
constexpr const char* kIdleNormalState = "enemyIdleNormal";

void setActive(EntityHandle handle, bool active) {
    if (Entity* e = handle.get()) e->setActive(active);
}

void playClip(const ClipRef& clip) {
    if (SoundManager* s = SoundManager::instance) s->PlayAudioClip(clip);
}

void playDie() {
    if (SoundManager* s = SoundManager::instance) s->PlayAudioClip(s->die);
}

}  // namespace

LaserMask* ParentEnemy::sight() const { return laserMask.component<LaserMask>(); }

CircleCollider* ParentEnemy::sightCircle() const { return laserMask.component<CircleCollider>(); }

SpriteRenderer* ParentEnemy::sightSprite() const { return laserMask.component<SpriteRenderer>(); }

void ParentEnemy::onStart() {
    anim = entity().getComponent<Animator>();
    transform().setLocalScale({isMove ? 1.0f : -1.0f, 1, 0});
    showRig(isMove);
    speed = isMove ? -speedTG : speedTG;
    if (idle()) speed = 0;
    if (!anim) return;
    if (isIdle)
        anim->play(kIdleState);
    else if (isIdleNormal)
        anim->play(kIdleNormalState);
}

void ParentEnemy::showRig(bool right) {
    setActive(pivotL, !right);
    setActive(WeaponL, !right);
    setActive(pivotR, right);
    setActive(WeaponR, right);
}

void ParentEnemy::onUpdate() {
    MainHomeScene* screen = MainHomeScene::instance;
    if ((screen && screen->isLose) || isEnemyDie) return;
    if (screen && screen->isDie) {
        playerDead();
        return;
    }
    // Behind the menu and the level-select screen, from the press that opens them, the level
    // waits: a walker stands where it is, its stride held, until play resumes.
    const bool held = screen && screen->levelHeld();
    holdStride(held);
    if (!held) walk();
    if (isLaser) {
        // Under the fade the player cannot see the sight yet: the enemy holds its fire, and its
        // pace, until the level is uncovered.
        if (!(screen && screen->fading())) shootWhileSeen();
    } else if (LaserMask* s = sight(); s && s->isHit) {
        coolDown();
    }
    if (isEndHit) endHitCoolDown();
}

// Runs on every frame while the player is dead; each pending call hides the beam unless it touches
// the body.
void ParentEnemy::playerDead() {
    if (anim) anim->setBool("isIdle", true);
    TaskUtil::Delay(
        *this,
        [this] {
            if (SpriteRenderer* r = sightSprite(); r && !isAnim) r->setEnabled(false);
        },
        kSightHideDelay);
}

void ParentEnemy::walk() {
    if (isRun) return;
    Transform& t = transform();
    t.setPosition(t.position() + Vec3(t.right() * (speed * scene().time().deltaTime()), 0));
}

void ParentEnemy::holdStride(bool held) {
    if (held == strideHeld_) return;
    strideHeld_ = held;
    if (!anim) return;
    if (held) {
        strideSpeed_ = anim->speed;
        anim->speed = 0;
    } else {
        anim->speed = strideSpeed_;
    }
}

void ParentEnemy::aim() {
    Entity* hand = (isMove ? HandR : HandL).get();
    Entity* target = posLaser.get();
    if (!hand || !target) return;
    const Vec2 d = (target->transform().position().xy() - hand->transform().position().xy()).normalized();
    (isMove ? diffHumanR : diffHumanL) = Vec3(d, 0);
    const float arm = isMove ? kRightArmAngle : kLeftArmAngle;
    hand->transform().setRotation(arm + std::atan2(d.y, d.x) * kRadToDeg);
}

void ParentEnemy::shootWhileSeen() {
    timeShortBullet += 1;
    aim();
    if (timeShortBullet < kShotPace) return;
    if (!idle())
        ShotEnemy();
    else if (++countBullet <= kIdleShots)
        ShotEnemy();
    else if (playerWalking())
        countBullet = 0;
    timeShortBullet = 0;
}

void ParentEnemy::coolDown() {
    if (idle()) {
        isEndHit = true;
        return;
    }
    time += scene().time().deltaTime();
    if (time < kCoolDown) return;
    isRun = false;
    if (anim) anim->setEnabled(true);
    const float rearm = transform().localScale().x > 0 ? kRearmFacingRight : kRearmFacingLeft;
    if (time < rearm) return;
    time = 0;
    if (LaserMask* s = sight()) s->isHit = false;
    rearmSight();
}

void ParentEnemy::endHitCoolDown() {
    timeHit += scene().time().deltaTime();
    if (timeHit <= kCoolDown) return;
    rearmSight();
    if (anim) anim->setEnabled(true);
    timeHit = 0;
    isEndHit = false;
}

// Enabling the circle over a player still in the beam begins a new overlap: the sight sees again.
void ParentEnemy::rearmSight() {
    if (CircleCollider* c = sightCircle()) c->setEnabled(true);
}

bool ParentEnemy::playerWalking() {
    const HumanMove* man = HumanMove::instance;
    return man && man->isMove;
}

void ParentEnemy::ShotEnemy() {
    if (anim) anim->setEnabled(false);
    isRun = true;
    playClip(gunShot);
    if (!isMove) Log::line("isMove False");
    Entity* muzzle = (isMove ? headGunR : headGunL).get();
    Entity* target = (isMove ? targetPosR : targetPosL).get();
    if (muzzle && target) launch(*muzzle, *target);
    if (CircleCollider* c = sightCircle()) c->setEnabled(false);
    isLaser = false;
}

void ParentEnemy::launch(const Entity& muzzle, const Entity& target) {
    const Vec3 from = muzzle.transform().position();
    if (std::optional<Vec2> cover = coverBeforeMuzzle(from.xy())) {
        BulletEnemy::strike(scene(), Vec3(*cover, from.z));
        return;
    }
    const Vec2 d = target.transform().position().xy() - from.xy();
    Entity* shot = spawnEffect(scene(), bullet.path, from);
    if (!shot) return;
    shot->transform().setRotation(0);
    LevelPlayer* level = MainHomeController::currentLevel();
    if (Entity* holder = level ? level->parentBullet.get() : nullptr) shot->setParent(holder, true);
    shot->transform().setRotation(90 + std::atan2(d.y, d.x) * kRadToDeg);
    if (BulletEnemy* b = shot->getComponent<BulletEnemy>()) b->Shoot(d.normalized());
}

// A bullet born past a thin wall would fly on from the far side; the shot strikes the wall instead.
// The wall is seen from the shoulder of the active rig, as the sight sees it.
std::optional<Vec2> ParentEnemy::coverBeforeMuzzle(Vec2 muzzle) const {
    const LaserMask* s = sight();
    const Entity* shoulder = (isMove ? HandR : HandL).get();
    if (!s || !shoulder) return std::nullopt;
    std::optional<RaycastHit> cover = s->coverBetween(shoulder->transform().position().xy(), muzzle);
    if (!cover) return std::nullopt;
    return cover->point;
}

void ParentEnemy::onContactBegin(const Contact& contact) {
    Entity* other = contact.other.get();
    if (!other) return;
    if (hasAnyTag(*other, {"item", "box"})) {
        Log::line("va cham R");
        turnAround();
    }
    if (other->compareTag("stone")) EnemyHitDie(contact, kStoneBlow);
    if (hasAnyTag(*other, {"enemy", "parentEnemy"})) EnemyHitDie(contact, kEnemyBlow);
}

void ParentEnemy::onOverlapBegin(const Overlap& overlap) {
    Entity* other = overlap.other.get();
    if (!other) return;
    if (hasAnyTag(*other, {"bullet", "eTNT"}) && !isEnemyDie) fullDeath();
    if (other->compareTag("boxDie") && !isEnemyDie) quietDeath();
    if (other->compareTag("item")) {
        Log::line("va cham R");
        turnAt(other->transform().position().x);
    }
}

void ParentEnemy::turnAround() {
    flipFacing();
    swapRig();
}

// Turning at an item also remembers where: two turning points close together box the enemy in.
void ParentEnemy::turnAt(float itemX) {
    flipFacing();
    if (!isMove) vColR = {itemX, 0};
    swapRig();
    vColL = {itemX, 0};
}

// The beam blinks out for a moment while the enemy turns.
void ParentEnemy::flipFacing() {
    speed = -speed;
    const Vec3 s = transform().localScale();
    transform().setLocalScale({-s.x, s.y, 0});
    fadeSight(0);
    TaskUtil::Delay(
        *this, [this] { fadeSight(kSightAlpha); }, kSightBlink);
}

void ParentEnemy::swapRig() {
    isMove = !isMove;
    showRig(isMove);
}

void ParentEnemy::fadeSight(float alpha) {
    SpriteRenderer* r = sightSprite();
    if (!r) return;
    scene().system<TweenSystem>().floatTo(
        r->entity(), r, [r] { return r->color.a; }, [r](float a) { r->color.a = a; }, alpha, 0);
}

void ParentEnemy::EnemyHitDie(const Contact& contact, float threshold) {
    if (isEnemyDie) return;
    if (MaxCollision::KineticEnergy(contact) > threshold) {
        fullDeath();
        return;
    }
    if (idle()) return;
    if (isStop) {
        slowToStandstill();
        return;
    }
    const Entity* other = contact.other.get();
    const float otherX = other ? other->transform().position().x : transform().position().x;
    const float x = transform().position().x;
    if ((isMove && otherX < x) || (!isMove && otherX > x)) {
        turnAround();
        if (!contact.points.empty()) vColR = {contact.points.front().x, 0};
    }
    if (vColL.x != 0 && distance(vColR, vColL) < kBoxedIn) slowToStandstill();
}

// The tween is never cancelled: a slowed enemy stays at speed 0 for good.
void ParentEnemy::slowToStandstill() {
    TweenHandle slow = scene().system<TweenSystem>().floatTo(
        entity(), &speed, [this] { return speed; }, [this](float v) { speed = v; }, 0, kSlowSeconds);
    slow.onComplete([this] {
        if (anim) anim->play(kIdleState);
    });
}

void ParentEnemy::fullDeath() {
    TaskUtil::Delay(*this, playDie, kDieSoundDelay);
    placeCorpse();
    OnGunDrop();
    setActive(objChild, false);
    isEnemyDie = true;
    stopBody();
    reportDeath();
}

// A deadly box crushes the enemy: no corpse, and the guns go with the hidden body. The body goes
// too, or the box would rest on an invisible enemy and bullets would bounce off thin air.
void ParentEnemy::quietDeath() {
    TaskUtil::Delay(*this, playDie, kDieSoundDelay);
    reportDeath();
    setActive(objChild, false);
    isEnemyDie = true;
    stopBody();
}

// The die sound plays at once: a delayed one would go with the removed figure.
void ParentEnemy::DieInPit() {
    if (!isEnemyDie) {
        playDie();
        isEnemyDie = true;
        reportDeath();
    }
    scene().destroy(entity());
}

void ParentEnemy::stopBody() {
    if (auto* capsule = entity().getComponent<CapsuleCollider>()) capsule->setEnabled(false);
    if (Body* body = entity().getComponent<Body>()) body->setSimulated(false);
}

void ParentEnemy::reportDeath() {
    if (LevelPlayer* level = MainHomeController::currentLevel()) level->OnCountEnemyDie();
}

void ParentEnemy::placeCorpse() {
    Entity* body = spawnEffect(scene(), corpse.path, transform().position());
    if (!body) return;
    body->setParent(entity().parent(), true);
    body->transform().setLocalScale(transform().localScale());
}

void ParentEnemy::OnGunDrop() {
    if (SpriteRenderer* r = GunR.component<SpriteRenderer>()) r->sortingOrder = kDroppedGunOrder;
    for (EntityHandle weapon : {WeaponL, WeaponR}) {
        Entity* w = weapon.get();
        if (!w) continue;
        w->setParent(entity().parent(), true);
        if (Body* b = w->getComponent<Body>()) b->setSimulated(true);
    }
    const EntityHandle left = WeaponL, right = WeaponR;
    TaskUtil::Delay(
        *this,
        [this, left, right] {
            for (EntityHandle weapon : {left, right})
                if (Entity* w = weapon.get()) scene().destroy(*w);
        },
        kDroppedGunSeconds);
}

}  // namespace carom
