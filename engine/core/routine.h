#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/time.h"

namespace carom {

class Component;

// A timed routine: advanced once per tick with the tick's game time until it reports done.
class Routine {
public:
    virtual ~Routine() = default;
    // Advances by `dt` seconds of game time; returns false once the routine has finished.
    virtual bool moveNext(float dt) = 0;
    // Restarting a routine is not supported unless a routine says otherwise.
    virtual void reset();
};

// A routine made from a step function: `step(dt)` returns true while it wants more ticks.
class StepRoutine : public Routine {
public:
    explicit StepRoutine(std::function<bool(float)> step) : step_(std::move(step)) {}
    bool moveNext(float dt) override;

private:
    std::function<bool(float)> step_;
    bool done_ = false;
};

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Runs the routines of every component. A routine started during a tick is first advanced on the
// next tick. Routines die with their owner: removal or deactivation drops them unrun.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}

    RoutineHandle start(Component& owner, std::unique_ptr<Routine> routine);
    // Stops a routine; a stale or empty handle is ignored.
    void stop(RoutineHandle handle);
    void stopAll(const Component& owner);
    bool running(RoutineHandle handle) const;
    std::size_t count() const { return entries_.size(); }

    // Tick step 4: advance every routine started before this tick.
    void advance(float dt);

private:
    struct Entry {
        std::uint64_t id;
        const Component* owner;
        EntityHandle ownerEntity;
        std::uint64_t startTick;
        std::unique_ptr<Routine> routine;
        bool stopped = false;  // a routine may stop itself while it runs: free it after the pass
    };
    std::vector<Entry> entries_;
    const Time& time_;
    std::uint64_t nextId_ = 1;
};

}  // namespace carom
