#include "game/flow/out_of_shots_pulse.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_system.h"
#include "game/flow/level_player.h"
#include "game/flow/main_home_controller.h"
#include "game/menus/base_button.h"

namespace carom {

namespace {

// Slow enough to read as a call to press, not as a shiver.
constexpr float kHalfPulseSeconds = 0.3f;

// The level is still open, enemies remain, and the player has nothing left to fire or in flight.
bool outOfShots() {
    // A decided level (won, lost, the player dead behind the menu) or one stopped by a trigger has
    // isPlay set.
    const LevelPlayer* level = MainHomeController::currentLevel();
    if (!level || level->isPlay || level->countEnemy <= 0) return false;
    if (level->countBullet > 0 || level->countBulletBazooka > 0) return false;
    const Entity* holder = level->parentBullet.get();
    return !holder || holder->children().empty();
}

// An animated button mid-press owns its own scale until the press ends.
bool pressed(const Entity& widget) {
    const BaseButton* button = widget.getComponent<BaseButton>();
    return button && button->isAnimRun;
}

}  // namespace

void OutOfShotsPulse::onStart() {
    for (const EntityHandle& w : widgets) pulses_.push_back({w, {}, {}, false});
}

void OutOfShotsPulse::onUpdate() {
    const bool wanted = outOfShots();
    for (Pulse& p : pulses_) keep(p, wanted);
}

void OutOfShotsPulse::onDisable() {
    for (Pulse& p : pulses_) keep(p, false);
}

void OutOfShotsPulse::keep(Pulse& pulse, bool wanted) {
    Entity* widget = pulse.widget.get();
    if (!widget) return;
    wanted = wanted && widget->activeInHierarchy();
    const bool busy = pressed(*widget);
    if (pulse.held && (busy || !wanted || !pulse.tween.active())) {
        pulse.tween.kill();
        // A press that began mid-pulse ends at the size it started from; put the rest back after it.
        if (!busy) {
            widget->transform().setLocalScale(pulse.rest);
            pulse.held = false;
        }
    }
    if (wanted && !busy && !pulse.held) start(pulse, *widget);
}

void OutOfShotsPulse::start(Pulse& pulse, Entity& widget) {
    pulse.rest = widget.transform().localScale();
    pulse.held = true;
    pulse.tween = scene()
                      .system<TweenSystem>()
                      .scale(widget, pressedScale(pulse.rest, percentScale), kHalfPulseSeconds)
                      .from(pulse.rest)
                      .setEase(Ease::InOutSine)
                      .setLoops(-1, LoopType::Yoyo);
}

}  // namespace carom
