/*
 * Runs the shared press steps, look, click and swap, when something tagged "bullet" touches the
 * switch.
 */
#include "game/objects/control_tnt1.h"

#include "engine/core/entity.h"

namespace carom {

void ControlTNT1::onContactBegin(const Contact& contact) {
    const Entity* other = contact.other.get();
    if (!other || !other->compareTag("bullet")) return;
    showPressed();
    clickOnSoundManager();
    swapObjects();
}

}  // namespace carom
