#include "game/objects/box_wire.h"

#include "engine/core/entity.h"

namespace carom {

void BoxWire::onContactBegin(const Contact& contact) {
    Entity* other = contact.other.get();
    if (!other || !other->compareTag("bullet")) return;
    if (Entity* w = wire.get()) w->setActive(false);
}

}  // namespace carom
