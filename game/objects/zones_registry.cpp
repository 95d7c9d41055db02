/*
 * Adds the zone component types to the given registry, each under its class name as a string. The
 * strings are separate from the C++ names, so renaming a class leaves them unchanged.
 */
#include "game/objects/zones_registry.h"

#include "engine/assets/registry.h"
#include "game/objects/collider_blood.h"
#include "game/objects/collider_box.h"
#include "game/objects/destroy_enemy.h"
#include "game/objects/destroy_item.h"
#include "game/objects/trigger.h"

namespace carom {

void registerZones(ComponentRegistry& registry) {
    registry.add<Trigger>("Trigger");
    registry.add<ColliderBlood>("ColliderBlood");
    registry.add<ColliderBox>("ColliderBox");
    registry.add<DestroyItem>("DestroyItem");
    registry.add<DestroyEnemy>("DestroyEnemy");
}

}  // namespace carom
