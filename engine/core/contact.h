#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace carom {

class Entity;

// A solid contact as a component sees it, copied out of the physics step.
struct Contact {
    // The entity carrying the other collider's body (or the collider's own entity without one).
    EntityHandle other;
    // The other collider's own entity.
    EntityHandle otherCollider;
    std::vector<Vec2> points;
    // Points from this side into the other side.
    Vec2 normal;
    Vec2 otherVelocity;
    float otherMass = 0;
    Vec2 relativeVelocity;
};

// A trigger overlap: the other side is the other collider's own entity.
struct Overlap {
    EntityHandle other;
    EntityHandle otherBody;
    // This side's collider is a trigger. False when a solid collider of this side lies in the
    // other side's trigger: a lift tells its own stop zone from the player's trigger on its deck.
    bool ownTrigger = false;
};

}  // namespace carom
