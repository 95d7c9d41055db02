/*
 * Reparents its own entity when a bullet strikes it; if `ob` resolves to nothing, the item stays
 * where it is.
 */
#include "game/objects/parent_item.h"

#include "engine/core/entity.h"

namespace carom {

void ParentItem::onContactBegin(const Contact& contact) {
    Entity* other = contact.other.get();
    if (!other || !other->compareTag("bullet")) return;
    if (Entity* parent = ob.get()) entity().setParent(parent, true);
}

}  // namespace carom
