/*
 * Carries an enemy bullet from its first frame to its removal. The start callback arms the capsule
 * after a delay, contacts end the flight with a spark or a blood mark, and overlapping an enemy
 * hands the capsule to passThrough for a moment. The capsule is looked up at each use and may be
 * missing, so its users test for null.
 */
#include "game/enemies/bullet_enemy.h"

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/capsule_collider.h"
#include "game/util/any_tag.h"
#include "game/objects/spawn_effect.h"
#include "game/util/task_util.h"

namespace carom {
namespace {

constexpr float kArmSeconds = 0.12f;
constexpr float kLifeSeconds = 2.5f;
constexpr float kPassEnemySeconds = 0.2f;
constexpr float kBloodScale = 1.2f;
constexpr const char* kImpactEffect = "Effect/effectBulletEnemy";

}  // namespace

BulletEnemy::BulletEnemy() : Projectile(kLifeSeconds) {}

CapsuleCollider* BulletEnemy::capsule() const { return entity().getComponent<CapsuleCollider>(); }

void BulletEnemy::onStart() {
    TaskUtil::Delay(
        *this,
        [this] {
            if (CapsuleCollider* c = capsule()) c->setEnabled(true);
        },
        kArmSeconds);
    Projectile::onStart();
}

// The bullet is only marked for removal, so every later test still runs.
void BulletEnemy::onContactBegin(const Contact& contact) {
    Entity* other = contact.other.get();
    if (!other) return;
    if (hasAnyTag(*other, {"wall", "stone", "bullet"})) {
        remove();
        strike(scene(), transform().position());
        Log::line("wall");
    }
    if (other->compareTag("brick")) {
        remove();
        strike(scene(), transform().position());
        Log::line("brick");
    }
    // A box ends the flight without a spark, unlike a wall or a brick.
    if (other->compareTag("box")) remove();
    if (other->compareTag("playerMan")) {
        if (Entity* blood = markBlood(*other, kBloodScale)) blood->transform().setRotation(0);
        remove();
        Log::line("MenDie");
    }
}

void BulletEnemy::onOverlapBegin(const Overlap& overlap) {
    Entity* other = overlap.other.get();
    if (!other || !other->compareTag("enemy")) return;
    if (CapsuleCollider* c = capsule()) passThrough(*c, kPassEnemySeconds);
}

// Static, with the scene passed in, because ParentEnemy::launch also calls it when cover stops a
// shot before any bullet exists.
void BulletEnemy::strike(Scene& scene, Vec3 at) {
    if (Entity* spark = spawnEffect(scene, kImpactEffect, at)) spark->transform().setRotation(0);
}

}  // namespace carom
