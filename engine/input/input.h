#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <variant>
#include <vector>

#include "engine/core/scene.h"
#include "engine/input/pointer_event.h"
#include "engine/input/replay.h"

namespace carom {

// The pointer, touch and key state of the current tick. Events wait in a queue (from the window,
// a replay or a test) and are applied at the start of each tick, so every component sees the same
// state for the whole tick. A pointer changes between up and down at most once per tick; a later
// press or release of it waits for the next tick, so a quick tap is never lost.
//
// The primary pointer is the first one pressed while none was held: the mouse, or the first touch.
class Input : public SceneSystem {
public:
    static constexpr TickPhase kPhase = TickPhase::Input;
    explicit Input(Scene& scene) : scene_(scene) {}

    // Runs at the start of each tick; applies what is queued for it.
    void step(float dt) override;

    // Queued events are applied at the start of the next tick. Never call from inside a tick's
    // input step.
    void queue(const PointerEvent& event) { queue_.emplace_back(event); }
    void queue(const KeyEvent& event) { queue_.emplace_back(event); }
    // Wheel turns add up until the next tick starts.
    void queue(const WheelEvent& event) { pendingWheel_ += event.notches; }
    // Plays a replay from now on: each event is queued at the start of its tick, world points
    // turned into screen points by `worldToScreen` at that moment.
    void play(Replay replay, std::function<Vec2(Vec2)> worldToScreen);
    bool replayFinished() const { return !replay_ || next_ >= replay_->events.size(); }

    // The primary pointer went down in this tick / went up in this tick / is down.
    bool pointerWentDown() const { return wentDown_; }
    bool pointerWentUp() const { return wentUp_; }
    bool pointerHeld() const;
    // Where the primary pointer is (or was last, or where the mouse hovers), in screen pixels.
    Vec2 pointerPosition() const { return position_; }

    // Every pointer in contact this tick, in the order they went down; one that ended in this
    // tick is still listed, with the phase Ended.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Off: only the primary pointer is seen; other touches are ignored until they end.
    bool multiTouchEnabled() const { return multiTouch_; }
    void setMultiTouchEnabled(bool enabled);

    // The wheel's turn during the last tick, in notches; zero when it did not turn.
    Vec2 wheelDelta() const { return wheel_; }

    bool keyHeld(Key key) const { return keys_[static_cast<std::size_t>(key)]; }
    // The key went down in this tick (a press, seen by every component for the whole tick; a second
    // down while held is no new press).
    bool keyWentDown(Key key) const { return keysDown_[static_cast<std::size_t>(key)]; }

private:
    using Event = std::variant<PointerEvent, KeyEvent>;
    void pullReplay();
    // False when the event must wait for the next tick.
    bool apply(const PointerEvent& e);
    bool apply(const KeyEvent& e);
    Touch* contact(int pointer);
    void press(const PointerEvent& e);
    void release(Touch& t, Vec2 at);

    Scene& scene_;
    std::deque<Event> queue_;
    std::optional<Replay> replay_;
    std::size_t next_ = 0;
    std::function<Vec2(Vec2)> worldToScreen_;

    std::vector<Touch> touches_;
    std::set<int> ignored_;
    std::set<int> changedPointers_;
    std::set<Key> changedKeys_;
    std::optional<int> primary_;
    bool wentDown_ = false;
    bool wentUp_ = false;
    Vec2 position_;
    bool multiTouch_ = true;
    std::array<bool, kKeyCount> keys_{};
    std::array<bool, kKeyCount> keysDown_{};
    Vec2 pendingWheel_;
    Vec2 wheel_;
};

}  // namespace carom
