#pragma once

// Private to engine/physics.
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/box2d_glue.h"
#include "engine/physics/pair_key.h"
#include "engine/physics/physics_event.h"

namespace carom {

// Box2D's contact listener. Counts the touching fixture pairs of each pair of colliders and copies
// one begin when the first touches and one end when the last lets go into the event queue. It runs
// inside Box2D's step (and inside fixture and body destruction): it only reads and copies.
class ContactRecorder final : public b2ContactListener {
public:
    explicit ContactRecorder(std::vector<PhysicsEvent>& queue) : queue_(queue) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // While held, ends are kept back: fixtures destroyed and remade (a reshaped collider, a changed
    // body type) carry their contacts on if they touch again in the next step. Nests.
    void hold() { ++holding_; }
    void release() { --holding_; }
    // After the step: the held pairs that did not touch again end now.
    void flushHeld();

private:
    PhysicsEvent makeEvent(PhysicsEventKind kind, b2Contact& contact) const;

    std::vector<PhysicsEvent>& queue_;
    std::unordered_map<PairKey, int, PairKeyHash> touching_;
    std::vector<std::pair<PairKey, PhysicsEvent>> held_;
    int holding_ = 0;
};

}  // namespace carom
