/*
 * Answers Box2D's question whether two fixtures may touch, looking up their entities' current
 * layers in the matrix it refers to.
 */
#include "engine/physics/contact_filter.h"

#include "engine/core/entity.h"
#include "engine/physics/collider.h"

namespace carom {

bool ContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->IsSensor() || b->IsSensor()) return false;
    return matrix_.collides(colliderOf(a)->entity().layer(), colliderOf(b)->entity().layer());
}

}  // namespace carom
