#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace carom {

class Tween;
class TweenSystem;

// A tween by id, with fluent settings: tweens.moveY(box, 3, 2).setLoops(-1, LoopType::Yoyo).
// Safe after the tween has ended or been dropped: every call on it then does nothing.
// It must not outlive the scene whose TweenSystem made it.
class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(TweenSystem* system, std::uint64_t id) : system_(system), id_(id) {}

    TweenHandle& setEase(Ease ease);
    // count < 0 loops for ever (no completion); 0 and 1 play once.
    TweenHandle& setLoops(int count, LoopType type = LoopType::Restart);
    // Game time to wait before the start value is read; set it before the tween first advances.
    TweenHandle& setDelay(float seconds);
    // A given start instead of the value found at the first advance (so set it before then); the type
    // must be the tween's own, else std::logic_error.
    TweenHandle& from(float value);
    TweenHandle& from(Vec3 value);
    TweenHandle& from(Color value);
    // Runs after every advance, once the new value is written.
    TweenHandle& onUpdate(std::function<void()> callback);
    // Runs once, after the final value is written. Endless tweens never complete.
    TweenHandle& onComplete(std::function<void()> callback);

    // Still running (or waiting for its first advance).
    bool active() const;
    // Stops it; with complete, first jumps to the end and runs the completion.
    void kill(bool complete = false) const;
    std::uint64_t id() const { return id_; }
    bool operator==(const TweenHandle&) const = default;

  private:
    Tween* tween() const;
    template <class T>
    TweenHandle& fromValue(const T& value);

    TweenSystem* system_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace carom
