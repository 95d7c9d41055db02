/*
 * Turns pointer events into the button's actions and callbacks, asking usable() again at each
 * event, so a button disabled in mid-press runs neither release nor click.
 */
#include "engine/ui/button.h"

#include "engine/core/entity.h"
#include "engine/ui/ui_walk.h"

namespace carom {
namespace {

void run(const std::vector<ActionRef>& bound, const Callback<>& callback) {
    invokeAll(bound);
    callback();
}

}  // namespace

bool Button::usable() const {
    return interactable && isActiveAndEnabled() && groupsAllowInteraction(entity());
}

void Button::pointerDown() {
    held_ = over_ = true;
    if (usable()) run(pressActions, onPress);
}

void Button::pointerUp() {
    // Remembered before clearing, so release handlers already see the button as no longer pressed.
    bool was = held_;
    held_ = over_ = false;
    if (was && usable()) run(releaseActions, onRelease);
}

void Button::pointerClick() {
    if (usable()) run(clickActions, onClick);
}

}  // namespace carom
