/*
 * Supplies one box piece, computed afresh from the offset and size whenever it is asked for.
 */
#include "engine/physics/box_collider.h"

namespace carom {

void BoxCollider::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

std::vector<ColliderShape> BoxCollider::localShapes() const { return {ColliderShape::box(offset(), size_)}; }

}  // namespace carom
