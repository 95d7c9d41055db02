#include "game/player/human_move.h"

#include <cmath>
#include <initializer_list>

#include "engine/anim/animator.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/render/renderer.h"
#include "game/audio/sound_manager.h"
#include "game/flow/level_player.h"
#include "game/flow/main_home_controller.h"
#include "game/flow/main_home_scene.h"
#include "game/player/press_on_ui.h"
#include "game/util/task_util.h"
#include "game/util/widgets.h"

namespace carom {
namespace {

constexpr float kWalkSpeed = 2;
// An obstacle that blocked the walk right must have moved this much farther away to free it.
constexpr float kReleaseDistance = 0.02f;
constexpr float kSwingDelay = 2;
constexpr float kSwingStep = 8;
constexpr float kMoveLockSeconds = 0.1f;
constexpr float kBulletFreezeSeconds = 0.65f;
constexpr float kWeaponHideDelay = 0.15f;
constexpr float kWeaponRemoveDelay = 3;
constexpr float kLoseDelay = 0.5f;

struct Hand {
    float weaponAngle;
    int gunOrder, laserGunOrder, bazookaOrder, laserBazookaOrder;
};
constexpr Hand kRightHand{-90, 11, 10, 11, 10};
constexpr Hand kLeftHand{-80, 8, 7, 8, 7};

bool hasTag(const Entity& e, std::initializer_list<const char*> tags) {
    for (const char* t : tags)
        if (e.compareTag(t)) return true;
    return false;
}

Transform* transformOf(EntityHandle handle) {
    Entity* e = handle.get();
    return e ? &e->transform() : nullptr;
}

// Gives `target` the local position that the marker entity holds.
void placeAt(EntityHandle target, EntityHandle marker) {
    Transform* t = transformOf(target);
    Transform* m = transformOf(marker);
    if (t && m) t->setLocalPosition(m->localPosition());
}

void setLocalAngles(EntityHandle target, float z) {
    if (Transform* t = transformOf(target)) t->setLocalEulerAngles({0, 0, z});
}

void setOrder(EntityHandle handle, int order) {
    if (Entity* e = handle.get())
        for (Renderer* r : e->getComponents<Renderer>()) r->sortingOrder = order;
}

// A local angle about z as the editor shows it, 0 to 360.
float angle360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

void setScreenMove(bool on) {
    if (MainHomeScene* s = MainHomeScene::instance) s->isMove = on;
}

bool screenMove() { return MainHomeScene::instance && MainHomeScene::instance->isMove; }

}  // namespace

bool HumanMove::facingRight() const { return transform().localScale().x > 0; }

bool HumanMove::dead() const { return died_ || (MainHomeScene::instance && MainHomeScene::instance->isDie); }

Animator* HumanMove::animator() const { return anim.component<Animator>(); }

void HumanMove::playAnim(const char* state) const {
    if (Animator* a = animator()) a->play(state);
}

Transform* HumanMove::facingPivot() const { return transformOf(facingRight() ? pivotR : pivotL); }

void HumanMove::onStart() {
    instance = this;
    placeWeapons(facingRight(), false);
    isCheck = false;
}

void HumanMove::onRemoved() {
    if (instance == this) instance = nullptr;
}

// The holder keeps its local scale as it changes pivots. The left pivot's shoulder undoes the
// mirroring of a figure facing left, so that its arm turns the same way as the pointer; keeping
// the holder's world scale there would mirror the weapons, and their aim, once more.
void HumanMove::placeWeapons(bool right, bool walking) {
    const Hand& hand = right ? kRightHand : kLeftHand;
    if (Entity* holder = weapon.get()) holder->setParent((right ? pivotR : pivotL).get(), false);
    placeAt(weapon, right ? weaponR : weaponL);
    if (walking) setLocalAngles(weapon, 0);
    placeAt(Gun, right ? GunR : GunL);
    setLocalAngles(Gun, hand.weaponAngle);
    if (!right) placeAt(vPos, vPosL);
    if (!right || walking) {
        placeAt(Bazooka, right ? BazookaR : BazookaL);
        setLocalAngles(Bazooka, hand.weaponAngle);
    }
    setOrder(Gun, hand.gunOrder);
    setOrder(LaserGun, hand.laserGunOrder);
    setOrder(Bazooka, hand.bazookaOrder);
    setOrder(LaserBazooka, hand.laserBazookaOrder);
}

void HumanMove::OnMoveLeft() {
    isMoveR = false;
    setScreenMove(true);
    if (!isMoveL) isMove = true;
    speed = -kWalkSpeed;
    isCheck = false;
    transform().setLocalScale({-1, 1, 1});
    if (Animator* a = animator()) a->setEnabled(true);
    playAnim("walkMan");
    placeWeapons(false, true);
}

void HumanMove::OnMoveRight() {
    isMoveL = false;
    setScreenMove(true);
    isCheck = false;
    if (!isMoveR) {
        isMove = true;
    } else if (Entity* hit = tgHit.get()) {
        distMove = std::fabs(transform().position().x - hit->transform().position().x);
        if (distMove - distHit > kReleaseDistance) {
            isMoveR = false;
            isMove = true;
        }
    }
    speed = kWalkSpeed;
    transform().setLocalScale({1, 1, 1});
    if (Animator* a = animator()) a->setEnabled(true);
    playAnim("walkMan");
    Log::line("test walk");
    placeWeapons(true, true);
}

void HumanMove::OnMoveUp() {
    timeMove = 0;
    isCheck = true;
    isMove = false;
}

void HumanMove::onUpdate() {
    if (dead()) return;
    const float dt = scene().time().deltaTime();
    // The walk animation gives way to the idle one as soon as the character stops.
    if (Animator* a = animator()) a->setBool("isMove", isMove);
    if (isMove) walk(dt);
    const Input* input = scene().findSystem<Input>();
    // A press on a control of the interface is the control's: the arm is not handed over.
    const bool ours = input && !pressOnUi(scene());
    if (ours && input->pointerWentDown() && !screenMove()) {
        time = 0;
        isUp = false;
        playAnim("idleMan");
        if (Transform* p = facingPivot()) angleZ = angle360(p->localRotation());
        if (Animator* a = animator()) a->setEnabled(false);
    }
    if (ours && input->pointerWentUp()) {
        if (!screenMove()) {
            isUp = true;
            if (Transform* p = facingPivot()) angleZEnd = angle360(p->localRotation());
        }
        playAnim("idleMan");
    }
    if (isUp) swingBack(dt);
    if (isCheck) {
        timeMove += dt;
        if (timeMove >= kMoveLockSeconds) {
            timeMove = 0;
            isCheck = false;
            setScreenMove(false);
        }
    }
    if (isBullet) {
        timeBullet += dt;
        if (timeBullet > kBulletFreezeSeconds) endBulletFreeze();
    }
}

void HumanMove::walk(float dt) {
    Transform& t = transform();
    t.setPosition(t.position() + Vec3(t.right() * (speed * dt)));
}

// Always by decreasing angles, one step a frame, until the animations can take the arm back.
void HumanMove::swingBack(float dt) {
    time += dt;
    if (time < kSwingDelay) return;
    Transform* p = facingPivot();
    const float a = p ? angle360(p->localRotation()) : 0;
    if (p && a >= kSwingStep)
        p->setLocalRotation(a - kSwingStep);
    else if (Animator* an = animator())
        an->setEnabled(true);
}

void HumanMove::onContactBegin(const Contact& contact) {
    Entity* other = contact.other.get();
    if (other && hasTag(*other, {"box", "stone", "enemy", "brick"})) blockedBy(*other);
}

void HumanMove::onOverlapBegin(const Overlap& overlap) {
    Entity* other = overlap.other.get();
    if (!other) return;
    if (hasTag(*other, {"bulletEnemy", "eTNT", "boxDie"}) && !dead()) die();
    if (other->compareTag("bullet") && !dead()) freezeForOwnBullet();
    if (other->compareTag("block")) blockedBy(*other);
}

void HumanMove::blockedBy(Entity& obstacle) {
    isMove = false;
    if (facingRight())
        isMoveR = true;
    else
        isMoveL = true;
    tgHit = obstacle.handle();
    distHit = std::fabs(transform().position().x - obstacle.transform().position().x);
}

void HumanMove::die() {
    markDead();
    if (Body* b = entity().getComponent<Body>()) {
        b->setFreezeX(false);
        b->setFreezeY(false);
        b->setFreezeRotation(false);
        b->setSimulated(false);
    }
    if (Animator* a = animator()) a->setEnabled(false);
    if (Collider* c = entity().getComponent<Collider>()) c->setEnabled(false);
    for (EntityHandle limb : listObj) {
        Entity* e = limb.get();
        if (!e) continue;
        if (HingeJoint* j = e->getComponent<HingeJoint>()) j->setEnabled(true);
        if (Body* b = e->getComponent<Body>()) b->setSimulated(true);
        if (Collider* c = e->getComponent<Collider>()) c->setEnabled(true);
    }
    OnGunBazookaDrop();
    setShown(eyeL, true);
    setShown(eyeR, true);
}

void HumanMove::DieInPit() {
    if (!dead()) markDead();
    scene().destroy(entity());
}

// The lose flag falls due half a second later on the level, which outlives a figure that a kill
// zone removes (the figure's own delayed calls die with it).
void HumanMove::markDead() {
    Log::line("da va cham");
    if (SoundManager* s = SoundManager::instance) s->PlayAudioClip(s->die);
    died_ = true;
    if (MainHomeScene* s = MainHomeScene::instance) s->isDie = true;
    LevelPlayer* level = MainHomeController::currentLevel();
    if (level) level->CheckLose();
    Component& owner = level ? static_cast<Component&>(*level) : *this;
    TaskUtil::Delay(
        owner,
        [] {
            if (MainHomeScene* s = MainHomeScene::instance) s->isLose = true;
        },
        kLoseDelay);
}

// The weapons leave the hand for the level, fall, and vanish a little later. They ride in the
// hand with their bodies switched off, so dropping them also switches the bodies on.
void HumanMove::OnGunBazookaDrop() {
    TaskUtil::Delay(
        *this,
        [this] {
            setShown(LaserGun, false);
            setShown(LaserBazooka, false);
            for (EntityHandle w : {Gun, Bazooka}) {
                Entity* e = w.get();
                if (!e) continue;
                e->setParent(entity().parent(), true);
                if (Body* b = e->getComponent<Body>()) {
                    b->setBodyType(BodyType::Dynamic);
                    b->setSimulated(true);
                }
            }
            TaskUtil::Delay(
                *this,
                [this] {
                    for (EntityHandle w : {Gun, Bazooka}) scene().destroy(w);
                },
                kWeaponRemoveDelay);
        },
        kWeaponHideDelay);
}

void HumanMove::freezeForOwnBullet() {
    Log::line("va cham");
    timeBullet = 0;
    isBullet = true;
    if (Body* b = entity().getComponent<Body>()) {
        b->setFreezeX(true);
        b->setFreezeY(true);
        b->setFreezeRotation(true);
    }
    if (CapsuleCollider* c = entity().getComponent<CapsuleCollider>()) c->setTrigger(true);
}

void HumanMove::endBulletFreeze() {
    if (Body* b = entity().getComponent<Body>()) {
        b->setFreezeX(false);
        b->setFreezeY(false);
        b->setFreezeRotation(true);
    }
    if (CapsuleCollider* c = entity().getComponent<CapsuleCollider>()) c->setTrigger(false);
    timeBullet = 0;
    isBullet = false;
}

}  // namespace carom
