#include "game/player/bullet_human.h"

#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/circle_collider.h"
#include "game/audio/sound_manager.h"
#include "game/util/task_util.h"

namespace carom {
namespace {

constexpr float kLifeSeconds = 9;
constexpr float kBrickSeconds = 0.05f;
constexpr float kWallTriggerSeconds = 0.1f;
constexpr float kBloodScale = 0.5f;

void playHitWall() {
    if (auto* s = SoundManager::instance) s->PlayAudioClip(s->hitWall);
}

}  // namespace

BulletHuman::BulletHuman() : Projectile(kLifeSeconds) {}

void BulletHuman::onContactBegin(const Contact& contact) {
    if (--life < 0) {
        remove();
        return;
    }
    if (Entity* other = contact.other.get()) {
        if (other->compareTag("tnt")) remove();
        if (other->compareTag("enemy")) {
            Log::line("Enemy Die");
            markBlood(*other, kBloodScale);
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

// The new course comes from the last commanded direction, not from what the physics left of the
// velocity, so every ricochet is an exact mirror at full speed.
void BulletHuman::reflect(Vec2 normal) {
    Vec2 r = carom::reflect(direction.normalized(), normal);
    transform().setRotation(std::atan2(r.y, r.x) * kRadToDeg + 90);
    Shoot(r.normalized());
}

// The collider is off for a moment so the bullet passes into the wall trigger.
void BulletHuman::passWallTrigger() {
    if (auto* circle = entity().getComponent<CircleCollider>()) passThrough(*circle, kWallTriggerSeconds);
}

}  // namespace carom
