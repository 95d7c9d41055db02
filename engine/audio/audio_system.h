#pragma once

#include "engine/core/scene.h"

namespace carom {

// Keeps the loopback device (no sound card) mixing in step with the game: one tick of sound per
// tick, whatever the time scale, as a real device would play on while the game is paused.
// Made by the first audio source that starts in a scene. With a real device it does nothing.
class AudioSystem final : public SceneSystem {
  public:
    static constexpr TickPhase kPhase = TickPhase::Routines;

    explicit AudioSystem(Scene&) {}
    // Runs once per tick after routines and tweens (so fades stepped this tick are heard).
    void step(float dt) override;
};

}  // namespace carom
