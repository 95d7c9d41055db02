#pragma once

#include "engine/physics/collider.h"

namespace carom {

// A rectangle of `size` around the offset, in the entity's space.
class BoxCollider : public Collider {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    std::vector<ColliderShape> localShapes() const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace carom
