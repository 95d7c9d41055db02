/*
 * Shows the pressed look and clicks on a bullet's contact, then takes one of two actions.
 */
#include "game/objects/control_tnt.h"

#include "engine/core/entity.h"
#include "game/objects/set_off_crate.h"

namespace carom {

void ControlTNT::onContactBegin(const Contact& contact) {
    const Entity* other = contact.other.get();
    if (!other || !other->compareTag("bullet")) return;
    showPressed();
    clickOnSoundManager();
    // The crate branch leaves obBefore and obAfter as they are.
    if (isTNT)
        setOffCrate(TNT.get(), effectTNT, wire);
    else
        swapObjects();
}

}  // namespace carom
