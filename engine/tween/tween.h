#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/handle.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace carom {

// The timing of one tween: delay, duration, easing, loops and callbacks. The value itself
// (read, written, shifted between loops) is the subclass's business. Tweens live in the
// TweenSystem; game code reaches them through a TweenHandle.
class Tween {
  public:
    Tween(std::uint64_t id, EntityHandle owner, const void* target, float duration, std::uint64_t firstTick);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    std::uint64_t id() const { return id_; }
    const void* target() const { return target_; }
    bool ownedBy(const Entity& entity) const;
    // The first tick on which the tween advances (the one after the tick that made it).
    std::uint64_t firstTick() const { return firstTick_; }
    bool finished() const { return finished_; }
    // The owner still exists and is not being removed; otherwise the tween must not run.
    bool alive() const;

    // Settings; the start-related ones (delay) only count before the first advance.
    void setEase(Ease ease) { ease_ = ease; }
    // count < 0: endless; 0 counts as 1.
    void setLoops(int count, LoopType type);
    void setDelay(float seconds) { delay_ = seconds; }
    void setOnUpdate(std::function<void()> f) { onUpdate_ = std::move(f); }
    void setOnComplete(std::function<void()> f) { onComplete_ = std::move(f); }

    // Advances by dt seconds of game time, running the callbacks. Only the TweenSystem calls it.
    void advance(float dt);
    // Jumps to the end of the last loop and runs the completion (endless tweens just stop).
    void complete();
    // Stops without touching the value; no callback runs.
    void kill() { finished_ = true; }

  protected:
    // Reads the start value (or takes the given one) at the first advance.
    virtual void begin() = 0;
    // Writes the value at eased progress k; k == 0 and k == 1 must write the start and end exactly.
    virtual void write(float k) = 0;
    // Incremental loops: the next loop starts at this loop's end and adds the same change.
    virtual void shift() = 0;

  private:
    bool pastDelay(float& dt);
    void beginOnce();
    bool backwards() const;
    float progress() const;
    // Lands exactly on the end of the current loop; false once the tween is over.
    bool endLoop();
    void fire(const std::function<void()>& callback) const;

    std::uint64_t id_;
    EntityHandle owner_;
    const void* target_;
    double duration_;
    std::uint64_t firstTick_;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    double delay_ = 0;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    double elapsed_ = 0;  // in the current loop; double, so long runs of ticks do not drift
    int loopsDone_ = 0;
    bool begun_ = false;
    bool finished_ = false;
};

}  // namespace carom
