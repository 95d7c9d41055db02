#pragma once

#include "engine/physics/collider.h"

namespace carom {

// A simple polygon (convex or not, either winding) through `points`, moved by the offset. Fewer
// than three points, or points that enclose no area, touch nothing.
class PolygonCollider : public Collider {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    std::vector<ColliderShape> localShapes() const override;

private:
    std::vector<Vec2> points_;
};

}  // namespace carom
