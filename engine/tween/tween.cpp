#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/entity.h"

namespace carom {
namespace {

// A loop whose elapsed time falls short of its duration by less than this is over: rounding in the
// scaled tick length must never cost a tween an extra tick.
constexpr double kEndSlack = 1e-6;

}  // namespace

Tween::Tween(std::uint64_t id, EntityHandle owner, const void* target, float duration,
             std::uint64_t firstTick)
    : id_(id), owner_(owner), target_(target), duration_(std::max(duration, 0.0f)), firstTick_(firstTick) {}

bool Tween::ownedBy(const Entity& entity) const { return owner_ == entity.handle(); }

bool Tween::alive() const {
    Entity* e = owner_.get();
    return e && !e->removing();
}

void Tween::setLoops(int count, LoopType type) {
    loops_ = count == 0 ? 1 : count;
    loopType_ = type;
}

void Tween::advance(float dt) {
    if (finished_ || !alive() || !pastDelay(dt)) return;
    beginOnce();
    elapsed_ += dt;
    while (elapsed_ + kEndSlack >= duration_) {
        elapsed_ = std::max(elapsed_ - duration_, 0.0);
        if (!endLoop()) return;
        // A zero-length endless tween ends one loop per tick rather than spinning here for ever.
        if (duration_ <= 0) {
            fire(onUpdate_);
            return;
        }
    }
    write(easeAt(ease_, progress()));
    fire(onUpdate_);
}

void Tween::complete() {
    if (finished_) return;
    if (loops_ < 0 || !alive()) {
        finished_ = true;
        return;
    }
    beginOnce();
    while (endLoop()) {
    }
}

bool Tween::pastDelay(float& dt) {
    if (delay_ <= 0) return true;
    delay_ -= dt;
    if (delay_ > kEndSlack) return false;
    dt = static_cast<float>(std::max(-delay_, 0.0));  // what is left of the tick after the delay
    delay_ = 0;
    return true;
}

void Tween::beginOnce() {
    if (begun_) return;
    begun_ = true;
    delay_ = 0;
    begin();
}

bool Tween::backwards() const { return loopType_ == LoopType::Yoyo && loopsDone_ % 2 == 1; }

float Tween::progress() const {
    float t = static_cast<float>(elapsed_ / duration_);
    return backwards() ? 1 - t : t;
}

bool Tween::endLoop() {
    if (!alive()) {
        finished_ = true;
        return false;
    }
    write(backwards() ? 0.0f : 1.0f);
    ++loopsDone_;
    if (loops_ > 0 && loopsDone_ >= loops_) {
        finished_ = true;  // before the callbacks: they may kill or complete this tween again
        fire(onUpdate_);
        fire(onComplete_);
        return false;
    }
    if (loopType_ == LoopType::Incremental) shift();
    return !finished_;
}

void Tween::fire(const std::function<void()>& callback) const {
    if (callback && alive()) callback();
}

}  // namespace carom
