/*
 * Leaves a blood effect at its own position each time something tagged "bullet" enters its
 * trigger.
 */
#include "game/objects/collider_blood.h"

#include "engine/core/entity.h"
#include "game/objects/spawn_effect.h"

namespace carom {
namespace {
constexpr const char* kBlood = "Effect/Blood";
}  // namespace

void ColliderBlood::onOverlapBegin(const Overlap& overlap) {
    Entity* other = overlap.other.get();
    if (!other || !other->compareTag("bullet")) return;
    Entity* mark = spawnEffect(scene(), kBlood, transform().position());
    // A spot with no parent leaves its mark where it was spawned in the hierarchy.
    if (mark && entity().parent()) mark->setParent(entity().parent(), true);
}

}  // namespace carom
