/*
 * Turns a size and a direction into the circles and box that make up a capsule, computed afresh on
 * every call.
 */
#include "engine/physics/capsule_collider.h"

namespace carom {

void CapsuleCollider::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

void CapsuleCollider::setDirection(CapsuleDirection direction) {
    direction_ = direction;
    shapeChanged();
}

std::vector<ColliderShape> CapsuleCollider::localShapes() const {
    const bool vertical = direction_ == CapsuleDirection::Vertical;
    const float radius = (vertical ? size_.x : size_.y) * 0.5f;
    // Half the distance between the circle centres: an upright {0.5, 1} gives radius 0.25 and half
    // 0.25, so the box between them is {0.5, 0.5}.
    const float half = (vertical ? size_.y : size_.x) * 0.5f - radius;
    if (radius <= 0) return {};
    if (half <= 0) return {ColliderShape::circle(offset(), radius)};
    const Vec2 axis = vertical ? Vec2{0, half} : Vec2{half, 0};
    const Vec2 core = vertical ? Vec2{2 * radius, 2 * half} : Vec2{2 * half, 2 * radius};
    return {ColliderShape::circle(offset() + axis, radius), ColliderShape::circle(offset() - axis, radius),
            ColliderShape::box(offset(), core)};
}

}  // namespace carom
