/*
 * Stores an outline and, when asked, hands it out as one polygon piece moved by the offset, or as
 * nothing below three points.
 */
#include "engine/physics/polygon_collider.h"

namespace carom {

void PolygonCollider::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

std::vector<ColliderShape> PolygonCollider::localShapes() const {
    if (points_.size() < 3) return {};
    std::vector<Vec2> moved;
    moved.reserve(points_.size());
    for (Vec2 p : points_) moved.push_back(p + offset());
    return {ColliderShape::polygon(std::move(moved))};
}

}  // namespace carom
