#include "game/player/bullet_human.h"

#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "game/audio/sound_manager.h"
#include "game/objects/spawn_effect.h"
#include "game/util/task_util.h"

namespace carom {
namespace {

constexpr float kLifeSeconds = 9;
constexpr float kBrickSeconds = 0.05f;
constexpr float kWallTriggerSeconds = 0.1f;
constexpr float kBloodScale = 0.5f;
constexpr const char* kBloodEffect = "Effect/effectBlood";

void playHitWall() {
    if (auto* s = SoundManager::instance) s->PlayAudioClip(s->hitWall);
}

}  // namespace

Body* BulletHuman::body() const {
    Entity* e = rb.get();
    return e ? e->getComponent<Body>() : nullptr;
}

void BulletHuman::Shoot(Vec2 dir) {
    direction = dir;
    if (Body* b = body()) b->setVelocity(dir * speed);
}

void BulletHuman::onStart() {
    TaskUtil::Delay(
        *this, [this] { remove(); }, kLifeSeconds);
}

void BulletHuman::onContactBegin(const Contact& contact) {
    if (--life < 0) {
        remove();
        return;
    }
    if (Entity* other = contact.other.get()) {
        if (other->compareTag("tnt")) remove();
        if (other->compareTag("enemy")) {
            Log::line("Enemy Die");
            markBlood(*other);
            remove();
        }
        if (other->compareTag("wall")) playHitWall();
        if (other->compareTag("box")) {
            remove();
            Log::line("texBox");
        }
    }
    reflect(contact.normal);
}

void BulletHuman::onOverlapBegin(const Overlap& overlap) {
    Entity* other = overlap.other.get();
    if (!other) return;
    if (other->compareTag("brick")) {
        if (!isHit) {
            playHitWall();
            isHit = true;
        }
        TaskUtil::Delay(
            *this, [this] { remove(); }, kBrickSeconds);
    }
    if (other->compareTag("wall")) passWallTrigger();
    if (other->compareTag("wire")) scene().destroy(*other);
}

void BulletHuman::remove() { scene().destroy(entity()); }

// The mark goes where the bullet struck and then moves with the enemy.
void BulletHuman::markBlood(Entity& enemy) {
    spawnMark(scene(), kBloodEffect, transform().position(), enemy, kBloodScale);
}

// The new course comes from the last commanded direction, not from what the physics left of the
// velocity, so every ricochet is an exact mirror at full speed.
void BulletHuman::reflect(Vec2 normal) {
    Vec2 r = carom::reflect(direction.normalized(), normal);
    transform().setRotation(std::atan2(r.y, r.x) * kRadToDeg + 90);
    Shoot(r.normalized());
}

// The collider is off for a moment so the bullet passes into the wall trigger.
void BulletHuman::passWallTrigger() {
    auto* circle = entity().getComponent<CircleCollider>();
    if (!circle) return;
    circle->setEnabled(false);
    TaskUtil::Delay(
        *this, [circle] { circle->setEnabled(true); }, kWallTriggerSeconds);
}

}  // namespace carom
