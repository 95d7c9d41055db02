#pragma once

#include <vector>

#include "engine/core/scene.h"

namespace carom {

class AudioSource;

// Keeps the loopback device (no sound card) mixing in step with the game: one tick of sound per
// tick, whatever the time scale, as a real device would play on while the game is paused.
// Starts the sounds whose clips were being made once they are. Made by the first audio source
// that starts in a scene. With a real device it only starts sounds.
class AudioSystem final : public SceneSystem {
  public:
    static constexpr TickPhase kPhase = TickPhase::Routines;

    explicit AudioSystem(Scene&) {}
    // Runs once per tick after routines and tweens (so fades stepped this tick are heard).
    void step(float dt) override;

    // A source whose main sound waits for its clip; it says when it stops waiting (forget).
    void wait(AudioSource& source) { waiting_.push_back(&source); }
    void forget(AudioSource& source);

  private:
    std::vector<AudioSource*> waiting_;
};

}  // namespace carom
