/*
 * Runs the shared press steps for two tags, then sets off a crate or swaps objects.
 */
#include "game/objects/control_tnt2.h"

#include "engine/core/entity.h"
#include "game/util/any_tag.h"
#include "game/objects/set_off_crate.h"

namespace carom {

void ControlTNT2::onContactBegin(const Contact& contact) {
    const Entity* other = contact.other.get();
    if (!other || !hasAnyTag(*other, {"bullet", "circle"})) return;
    showPressed();
    clickOnMusicManager();
    // The empty handle stands for the rope, so none is hidden.
    if (isTNT)
        setOffCrate(TNT.get(), effectTNT, {});
    else
        swapObjects();
}

}  // namespace carom
