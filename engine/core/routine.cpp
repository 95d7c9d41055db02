/*
 * Advances the components' routines from a single list. Stopping marks an entry and leaves it in
 * place, so a routine can stop itself or others while the pass runs; advance() erases the marked
 * entries at its end.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/component.h"
#include "engine/core/entity.h"

namespace carom {

void Routine::reset() { throw std::logic_error("not supported: a routine cannot be reset"); }

bool StepRoutine::moveNext(float dt) {
    if (done_) return false;
    // An empty step function counts as finished on the first call.
    done_ = !step_ || !step_(dt);
    return !done_;
}

RoutineHandle RoutineScheduler::start(Component& owner, std::unique_ptr<Routine> routine) {
    RoutineHandle h{nextId_++};
    // A routine started in tick 7 gets start tick 8, so advance() passes over it until then.
    entries_.push_back({h.id, &owner, owner.entity().handle(), time_.tickCount() + 1, std::move(routine)});
    return h;
}

void RoutineScheduler::stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e.id == handle.id) e.stopped = true;
}

void RoutineScheduler::stopAll(const Component& owner) {
    for (auto& e : entries_)
        if (e.owner == &owner) e.stopped = true;
}

bool RoutineScheduler::running(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
}

void RoutineScheduler::advance(float dt) {
    const std::uint64_t tick = time_.tickCount();
    // Index loop: actions may start new routines; they land at the end and wait for the next tick.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].stopped || entries_[i].startTick > tick) continue;
        Entity* owner = entries_[i].ownerEntity.get();
        if (!owner || owner->removing() || !owner->activeInHierarchy()) {
            entries_[i].stopped = true;
            continue;
        }
        // Starting a routine inside moveNext() can reallocate entries_, but not the routine object
        // itself; the entry is therefore looked up by index again afterwards.
        Routine* r = entries_[i].routine.get();
        if (!r->moveNext(dt)) entries_[i].stopped = true;
    }
    std::erase_if(entries_, [](const Entry& e) { return e.stopped; });
}

}  // namespace carom
