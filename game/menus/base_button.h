#pragma once

#include <vector>

#include "engine/assets/action_ref.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace carom {

// Gives a button a short press animation with a click sound; the button's real action runs when
// the animation has ended. Presses during the animation are dropped.
class BaseButton : public Component {
public:
    std::vector<ActionRef> completedAnimCallback;
    // The pressed size in percent of the size at rest (10 to 200).
    float percentScale = 110;
    bool isSound = true;
    bool isAnimRun = false;

    void ButtonClick();
};

// The press look: a button's size while pressed, its rest scale times percentScale (held within
// 10 to 200) / 100, flat in depth.
Vec3 pressedScale(Vec3 rest, float percentScale);

}  // namespace carom
