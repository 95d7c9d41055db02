/*
 * Sets off its own crate on contact with a "bullet", passing an empty wire handle unless `isWire`
 * is set.
 */
#include "game/objects/tnt1.h"

#include "engine/core/entity.h"
#include "game/objects/set_off_crate.h"

namespace carom {

void TNT1::onContactBegin(const Contact& contact) {
    const Entity* other = contact.other.get();
    if (other && other->compareTag("bullet"))
        setOffCrate(&entity(), effectTNT, isWire ? wire : EntityHandle{});
}

}  // namespace carom
