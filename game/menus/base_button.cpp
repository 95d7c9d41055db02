/*
 * Plays a press as two chained scale tweens, out to the pressed size and back, then runs the
 * button's actions. isAnimRun spans both tweens and turns further presses away meanwhile.
 */
#include "game/menus/base_button.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_system.h"
#include "game/audio/sound_manager.h"

namespace carom {

namespace {
constexpr float kHalfPressSeconds = 0.05f;
}

void BaseButton::ButtonClick() {
    if (isAnimRun) return;
    if (isSound)
        if (SoundManager* s = SoundManager::instance) s->PlayAudioClip(s->mainButton);
    isAnimRun = true;
    // Captured by value, so the second tween returns to this exact size.
    const Vec3 rest = transform().localScale();
    auto& tweens = scene().system<TweenSystem>();
    tweens.scale(entity(), pressedScale(rest, percentScale), kHalfPressSeconds).onComplete([this, rest] {
        scene().system<TweenSystem>().scale(entity(), rest, kHalfPressSeconds).onComplete([this] {
            // Cleared before the actions run, so an action may press the button again.
            isAnimRun = false;
            invokeAll(completedAnimCallback);
        });
    });
}

Vec3 pressedScale(Vec3 rest, float percentScale) {
    // An input of 250 is held to 200 and doubles the size; 0 becomes a tenth.
    const float k = std::clamp(percentScale, 10.0f, 200.0f) / 100.0f;
    return {rest.x * k, rest.y * k, 0};
}

}  // namespace carom
