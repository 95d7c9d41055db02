/*
 * Stops and restarts game time for two independent reasons, a paused application and a showing ad,
 * kept as separate flags that apply() combines, so ending one does not restart time while the
 * other holds.
 */
#include "game/flow/game_pause.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/ads/bridge.h"
#include "game/util/widgets.h"

namespace carom::Games {

void GamePause::onCreated() { instance = this; }

void GamePause::onRemoved() {
    if (instance == this) instance = nullptr;
}

void GamePause::onStart() { setShown(overlay, false); }

void GamePause::onApplicationPause(bool pause) {
    applicationPaused_ = pause;
    apply();
}

void GamePause::onUpdate() {
    const bool showing = Bridge::instance && Bridge::instance->adOnScreen();
    if (showing == adShowing_) return;
    adShowing_ = showing;
    apply();
}

void GamePause::Resume() {
    applicationPaused_ = false;
    apply();
}

void GamePause::apply() {
    scene().time().setTimeScale(paused() ? 0.0f : 1.0f);
    // The overlay follows the application's pause alone, so an ad stops time without it.
    setShown(overlay, applicationPaused_);
}

}  // namespace carom::Games
