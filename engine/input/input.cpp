/*
 * Keeps pointer, touch, key and wheel state fixed for a tick. step first clears what lasted one
 * tick, then has pullReplay add the replay events now due behind those already queued, and finally
 * runs the queue through apply. An event that apply refuses stays queued for the next tick. Live
 * and replayed input thus take the same path.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace carom {

void Input::play(Replay replay, std::function<Vec2(Vec2)> worldToScreen) {
    replay_ = std::move(replay);
    next_ = 0;
    worldToScreen_ = std::move(worldToScreen);
}

bool Input::pointerHeld() const {
    if (!primary_) return false;
    for (const Touch& t : touches_)
        if (t.fingerId == *primary_) return t.phase != TouchPhase::Ended;
    return false;
}

void Input::setMultiTouchEnabled(bool enabled) {
    multiTouch_ = enabled;
    if (enabled) return;
    // The primary touch stays. The others vanish without an Ended phase, and those still down go
    // into ignored_, so that their later moves and release are swallowed; one already Ended has no
    // release to come that would clear its entry.
    std::erase_if(touches_, [&](const Touch& t) {
        if (primary_ && t.fingerId == *primary_) return false;
        if (t.phase != TouchPhase::Ended) ignored_.insert(t.fingerId);
        return true;
    });
}

void Input::pullReplay() {
    if (!replay_) return;
    const std::uint64_t now = scene_.time().tickCount();
    // Relies on events sorted by tick, as it stops at the first later one. A replay started at
    // tick 50 queues its events for ticks up to 50 together.
    for (; next_ < replay_->events.size() && replay_->events[next_].tick <= now; ++next_) {
        const ReplayEvent& e = replay_->events[next_];
        if (const PointerEvent* p = std::get_if<PointerEvent>(&e.event)) {
            PointerEvent screen = *p;
            if (e.world && worldToScreen_) screen.position = worldToScreen_(p->position);
            queue_.emplace_back(screen);
        } else {
            queue_.emplace_back(e.event);
        }
    }
}

Touch* Input::contact(int pointer) {
    for (Touch& t : touches_)
        if (t.fingerId == pointer) return &t;
    return nullptr;
}

void Input::press(const PointerEvent& e) {
    bool first = !primary_;
    if (!first && !multiTouch_) {
        ignored_.insert(e.pointer);
        return;
    }
    touches_.push_back({e.pointer, e.position, {}, TouchPhase::Began});
    if (first) {
        primary_ = e.pointer;
        wentDown_ = true;
        position_ = e.position;
    }
}

void Input::release(Touch& t, Vec2 at) {
    t.deltaPosition += at - t.position;
    t.position = at;
    t.phase = TouchPhase::Ended;
    if (primary_ && *primary_ == t.fingerId) {
        wentUp_ = true;
        position_ = at;
    }
}

bool Input::apply(const PointerEvent& e) {
    // Moves wait too, which keeps a pointer's events in order. With down, move and up queued
    // together, the down is applied in this tick, the move and up in the next.
    if (changedPointers_.count(e.pointer)) return false;
    Touch* t = contact(e.pointer);
    if (ignored_.count(e.pointer)) {
        if (e.action == PointerAction::Up) ignored_.erase(e.pointer);
        return true;
    }
    switch (e.action) {
        case PointerAction::Down:
            if (t) break;  // already down: a repeated press is only a move
            changedPointers_.insert(e.pointer);
            press(e);
            return true;
        case PointerAction::Up:
            if (!t) return true;
            changedPointers_.insert(e.pointer);
            release(*t, e.position);
            return true;
        case PointerAction::Move:
            break;
    }
    if (!t) {
        // Hovering, with no pointer held.
        if (!primary_) position_ = e.position;
        return true;
    }
    t->deltaPosition += e.position - t->position;
    t->position = e.position;
    if (t->phase != TouchPhase::Began && t->deltaPosition != Vec2{}) t->phase = TouchPhase::Moved;
    if (primary_ && *primary_ == e.pointer) position_ = e.position;
    return true;
}

bool Input::apply(const KeyEvent& e) {
    if (!changedKeys_.insert(e.key).second) return false;
    const auto k = static_cast<std::size_t>(e.key);
    // A down for a key already held is no new press, yet it still uses up that key's one change
    // for the tick.
    keysDown_[k] = e.down && !keys_[k];
    keys_[k] = e.down;
    return true;
}

void Input::step(float) {
    // Touches that ended last tick are gone; the rest start the tick standing still.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    // Must follow the erase: the primary's touch stays listed for the tick of its release, and
    // only once it is gone can another press become primary.
    if (primary_ && !contact(*primary_)) primary_.reset();
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    wentDown_ = wentUp_ = false;
    changedPointers_.clear();
    changedKeys_.clear();
    keysDown_.fill(false);
    wheel_ = pendingWheel_;
    pendingWheel_ = {};
    pullReplay();
    std::deque<Event> later;
    for (const Event& e : queue_) {
        bool applied = std::visit([this](const auto& ev) { return apply(ev); }, e);
        if (!applied) later.push_back(e);
    }
    queue_ = std::move(later);
}

}  // namespace carom
