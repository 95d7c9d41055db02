/*
 * Gives projectiles their shared flight, timed end and helpers for strikes. Shoot sets the motion,
 * while onStart separately starts the lifetime, so a projectile that is not shot still expires.
 */
#include "game/objects/projectile.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "game/objects/spawn_effect.h"
#include "game/objects/timed_removal.h"
#include "game/util/task_util.h"

namespace carom {
namespace {
constexpr const char* kBloodEffect = "Effect/effectBlood";
}  // namespace

void Projectile::Shoot(Vec2 dir) {
    direction = dir;
    // The length of dir scales the speed: at speed 30, (1, 0) gives 30 but (2, 0) gives 60.
    if (Body* b = rb.component<Body>()) b->setVelocity(dir * speed);
}

void Projectile::onStart() { removeAfter(*this, lifeSeconds_); }

void Projectile::remove() { scene().destroy(entity()); }

Entity* Projectile::markBlood(Entity& struck, float scale) {
    return spawnMark(scene(), kBloodEffect, transform().position(), struck, scale);
}

void Projectile::passThrough(Component& part, float seconds) {
    part.setEnabled(false);
    Component* off = &part;
    // The task belongs to the projectile, so the part comes back on only if the projectile lasts
    // that long.
    TaskUtil::Delay(
        *this, [off] { off->setEnabled(true); }, seconds);
}

}  // namespace carom
