#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// A pressure button: it drives the animation controller of `parentObj` (a door, a platform) while
// the player stands on it, and squashes down under the player's feet. Once a box has come to rest
// on it, the player can no longer start the object. The button's trigger should reach well above
// its plate, so the player's feet stay in it while the plate is pressed down.
class ButtonControl : public Component {
public:
    EntityHandle parentObj;
    // A box has reached the button.
    bool isBox = false;

    // First frame: the driven object stands still.
    void onStart() override;
    // "player": pressed down, and the object moves at half speed unless a box is on the button;
    // "box": the object stops and the player cannot start it again.
    void onOverlapBegin(const Overlap& overlap) override;
    // The player's last part leaves: released, and the object stops where it is.
    void onOverlapEnd(const Overlap& overlap) override;

private:
    void setSpeed(float speed) const;
    void setHeight(float y);

    // The player's colliders in the trigger: the player is on the button while there is one.
    int playerParts_ = 0;
};

}  // namespace carom
