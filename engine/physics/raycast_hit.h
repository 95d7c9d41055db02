#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace carom {

// The nearest collider a ray met.
struct RaycastHit {
    // The collider's own entity.
    EntityHandle entity;
    // The entity of the Body the collider belongs to; empty for a static collider without one.
    EntityHandle body;
    Vec2 point;
    // The surface normal at the hit, pointing back toward the ray's origin side.
    Vec2 normal;
    // From the ray's origin to the point, in world units.
    float distance = 0;

    // The entity a contact with the collider would name as the other: its body's, else its own.
    Entity* struck() const { return body ? body.get() : entity.get(); }
};

}  // namespace carom
