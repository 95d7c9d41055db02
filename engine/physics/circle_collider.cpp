/*
 * Supplies one circle piece, or none for a radius of zero or less, which leaves the collider
 * without fixtures.
 */
#include "engine/physics/circle_collider.h"

namespace carom {

void CircleCollider::setRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    shapeChanged();
}

std::vector<ColliderShape> CircleCollider::localShapes() const {
    if (radius_ <= 0) return {};
    return {ColliderShape::circle(offset(), radius_)};
}

}  // namespace carom
