#include "engine/ui/button.h"

#include "engine/core/entity.h"
#include "engine/ui/ui_walk.h"

namespace carom {

bool Button::usable() const { return interactable && isActiveAndEnabled() && groupsAllowInteraction(entity()); }

void Button::pointerDown() {
    held_ = over_ = true;
    if (usable()) onPress();
}

void Button::pointerUp() {
    bool was = held_;
    held_ = over_ = false;
    if (was && usable()) onRelease();
}

void Button::pointerClick() {
    if (usable()) onClick();
}

}  // namespace carom
