#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom::Games {

// Freezes game time while the application is in the background and while a full-screen ad
// covers the game: delayed calls, tweens and physics stand still. A pause of the application
// shows `overlay` over the game, which takes every press while it shows; the first press on it,
// or the application coming back, resumes play. An ad closing gives back exactly the time the
// game had before it opened.
class GamePause : public Component {
public:
    static inline GamePause* instance = nullptr;
    // The pause overlay: a full-screen control whose click resumes play.
    EntityHandle overlay;

    void onCreated() override;
    void onRemoved() override;
    void onStart() override;
    void onApplicationPause(bool pause) override;
    // Follows the full-screen ads of the ad bridge.
    void onUpdate() override;
    // Ends the application's pause (the overlay's press).
    void Resume();

    bool paused() const { return applicationPaused_ || adShowing_; }
    // Whether the live game screen's time is stopped.
    static bool gamePaused() { return instance && instance->paused(); }

private:
    void apply();

    bool applicationPaused_ = false;
    bool adShowing_ = false;
};

}  // namespace carom::Games
