#pragma once

#include "engine/physics/collider.h"

namespace carom {

enum class CapsuleDirection { Vertical, Horizontal };

// A capsule filling `size` around the offset: a vertical one is size.x thick with round ends at
// the top and bottom, a horizontal one size.y thick with round ends left and right. A capsule no
// longer than it is thick is a circle. Built from two circles and a box, reported as one collider.
class CapsuleCollider : public Collider {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    CapsuleDirection direction() const { return direction_; }
    void setDirection(CapsuleDirection direction);

protected:
    std::vector<ColliderShape> localShapes() const override;

private:
    Vec2 size_{0.5f, 1};
    CapsuleDirection direction_ = CapsuleDirection::Vertical;
};

}  // namespace carom
