#pragma once

#include "engine/physics/collider.h"

namespace carom {

// A circle around the offset. The entity's larger scale axis scales the radius. A radius of 0 or
// less touches nothing.
class CircleCollider : public Collider {
public:
    float radius() const { return radius_; }
    // Takes effect at the next step (the body's mass is recomputed and the body woken); what the
    // grown circle already touched carries on, what it newly reaches begins.
    void setRadius(float radius);

protected:
    std::vector<ColliderShape> localShapes() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace carom
