#pragma once

// Private to engine/physics.
#include "engine/physics/box2d_glue.h"
#include "engine/physics/collision_matrix.h"

namespace carom {

// Decides which fixture pairs Box2D makes contacts for: solid colliders whose layers meet.
// Triggers never get Box2D contacts; their overlaps are found by OverlapTracker. Runs inside
// Box2D's step: it only reads.
class ContactFilter final : public b2ContactFilter {
public:
    explicit ContactFilter(const CollisionMatrix& matrix) : matrix_(matrix) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    const CollisionMatrix& matrix_;
};

}  // namespace carom
