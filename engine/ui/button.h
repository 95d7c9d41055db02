#pragma once

#include <vector>

#include "engine/assets/action_ref.h"
#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_handlers.h"

namespace carom {

// A pressable widget: a press that starts on it and is released over it runs onClick, as on a
// phone (a drag of a scroll view around it cancels the click). While pressed it looks it: its
// branch of the interface is tinted darker and drawn a little smaller. Not interactable (or under
// a canvas group that is not), it takes presses but does nothing, and is tinted as disabled.
class Button : public Component, public PressHandler {
public:
    bool interactable = true;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.94f;

    // Run inside the input step of the tick the pointer goes down on it / goes up after pressing
    // it / is released over it; only while it is usable.
    Callback<> onPress;
    Callback<> onRelease;
    Callback<> onClick;
    // The same three, bound in data to component methods; they run before the callbacks.
    std::vector<ActionRef> pressActions;
    std::vector<ActionRef> releaseActions;
    std::vector<ActionRef> clickActions;

    // Interactable, enabled, on an active entity, and allowed by the canvas groups above it.
    bool usable() const;
    // Held down with the pointer over it.
    bool pressedLook() const { return held_ && over_; }

    void pointerDown() override;
    void pointerOver(bool over) override { over_ = over; }
    void pointerUp() override;
    void pointerClick() override;
    void onDisable() override { held_ = over_ = false; }

private:
    bool held_ = false;
    bool over_ = false;
};

}  // namespace carom
