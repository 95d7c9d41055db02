#include "game/player/swipes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"

namespace carom {

void Swipes::onUpdate() {
    if (const Input* input = scene().findSystem<Input>()) track(*input);
    test();
}

void Swipes::test() {
    const float across = std::fabs(swipeDelta.x);
    const float along = std::fabs(swipeDelta.y);
    if (across > along) {
        Log::line("Left");
        return;
    }
    if (across == along) return;
    // Screen y runs downwards: a drag towards the top of the screen has a negative y.
    const bool up = swipeDelta.y < 0;
    Log::line(up ? "Up" : "Down");
    Entity* picture = hand.get();
    if (!picture) return;
    Vec3 scale = picture->transform().localScale();
    scale.y = std::clamp(scale.y + (up ? kStep : -kStep), minScale, maxScale);
    picture->transform().setLocalScale(scale);
}

}  // namespace carom
