/*
 * Sets off its own crate on contact with a "bullet" or "bg" tag; without `isWire` the wire stays
 * as it is.
 */
#include "game/objects/tnt2.h"

#include "engine/core/entity.h"
#include "game/util/any_tag.h"
#include "game/objects/set_off_crate.h"

namespace carom {

void TNT2::onContactBegin(const Contact& contact) {
    const Entity* other = contact.other.get();
    if (other && hasAnyTag(*other, {"bullet", "bg"}))
        setOffCrate(&entity(), effectTNT, isWire ? wire : EntityHandle{});
}

}  // namespace carom
