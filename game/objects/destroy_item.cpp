/*
 * Destroys its own entity, not the item, when something tagged "item" enters its trigger.
 */
#include "game/objects/destroy_item.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"

namespace carom {

void DestroyItem::onOverlapBegin(const Overlap& overlap) {
    Entity* other = overlap.other.get();
    if (other && other->compareTag("item")) scene().destroy(entity());
}

}  // namespace carom
