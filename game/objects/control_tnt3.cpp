/*
 * Runs the shared press steps when something tagged "enemy" touches the switch; bullets do
 * nothing.
 */
#include "game/objects/control_tnt3.h"

#include "engine/core/entity.h"

namespace carom {

void ControlTNT3::onContactBegin(const Contact& contact) {
    const Entity* other = contact.other.get();
    if (!other || !other->compareTag("enemy")) return;
    showPressed();
    clickOnMusicManager();
    swapObjects();
}

}  // namespace carom
