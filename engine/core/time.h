#pragma once

#include <cstdint>

namespace carom {

// Game time. Ticks are fixed; deltaTime is the tick scaled by the time scale.
class Time {
public:
    static constexpr float kTick = 1.0f / 60.0f;

    float deltaTime() const { return kTick * timeScale_; }
    float unscaledDeltaTime() const { return kTick; }
    float timeScale() const { return timeScale_; }
    // Negative scales are treated as 0: time never runs backwards.
    void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
    // Seconds of game time elapsed, and the number of ticks run.
    double time() const { return time_; }
    std::uint64_t tickCount() const { return ticks_; }

private:
    friend class Scene;
    float timeScale_ = 1.0f;
    double time_ = 0;
    std::uint64_t ticks_ = 0;
};

}  // namespace carom
