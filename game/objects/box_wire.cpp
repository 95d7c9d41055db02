/*
 * Deactivates the wire's entity when something tagged "bullet" touches this one; other contacts
 * change nothing.
 */
#include "game/objects/box_wire.h"

#include "engine/core/entity.h"
#include "game/util/widgets.h"

namespace carom {

void BoxWire::onContactBegin(const Contact& contact) {
    Entity* other = contact.other.get();
    if (!other || !other->compareTag("bullet")) return;
    setShown(wire, false);
}

}  // namespace carom
