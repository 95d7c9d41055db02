#pragma once

// Private to engine/physics.
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/physics/box2d_glue.h"
#include "engine/physics/collision_matrix.h"
#include "engine/physics/pair_key.h"
#include "engine/physics/physics_event.h"

namespace carom {

// Where each moving Box2D body stood before the step.
using PreviousPoses = std::unordered_map<const b2Body*, b2Transform>;

// Finds trigger overlaps itself after each step instead of relying on Box2D sensors, which need a
// dynamic body on one side and are skipped by continuous collision. For every trigger fixture it
// queries the broad phase over the box swept since the last step, tests each candidate's shapes
// for overlap now, and, when either side moved further than the two shapes are thick, at poses in
// between, so a fast trigger cannot jump over a thin one. Pairs seen for the first time begin,
// pairs no longer seen end.
class OverlapTracker {
public:
    explicit OverlapTracker(std::vector<PhysicsEvent>& queue) : queue_(queue) {}

    void update(const b2World& world, const std::vector<Collider*>& colliders, const PreviousPoses& previous,
                const CollisionMatrix& matrix);
    // Ends at once every overlap of a collider whose shapes are going away for good.
    void drop(const Collider& collider);

private:
    struct Found {
        PairKey key;
        PhysicsEvent begin;
    };
    void scan(const b2World& world, Collider& trigger, const PreviousPoses& previous,
              const CollisionMatrix& matrix, std::vector<Found>& found,
              std::unordered_set<PairKey, PairKeyHash>& seen) const;

    std::vector<PhysicsEvent>& queue_;
    std::vector<Found> current_;
};

}  // namespace carom
