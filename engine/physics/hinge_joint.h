#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

class b2Body;
class b2Joint;

namespace carom {

class WorldCore;

// Pins the Body of its own entity to the Body of `connectedBody` (or to a fixed world point when
// that is empty) at `anchor`, a point in the entity's own space; the two turn freely about it,
// within the limits when they are used. The connected side's anchor is taken where the anchor
// lies when the joint switches on, so a ragdoll holds the pose it had.
//
// The joint is on while the component is enabled and active and both bodies exist; switching it
// (or changing a setting) takes effect at the next step. A connected entity that is gone leaves
// the joint off.
class HingeJoint : public Component {
public:
    EntityHandle connectedBody() const { return connected_; }
    void setConnectedBody(EntityHandle body);
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool use);
    // Degrees of turn of the connected body relative to this one, from the pose at switch-on.
    float lowerAngle() const { return lowerAngle_; }
    float upperAngle() const { return upperAngle_; }
    void setLimits(float lowerDegrees, float upperDegrees);
    // Whether the two joined bodies still collide with each other (off by default).
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool enable);
    // The joint exists in the physics world (it switched on at the last step).
    bool active() const { return joint_ != nullptr; }

    // Registers with the scene's physics world.
    void onCreated() override;
    // Destroys the joint now. Must not be called by anything but the scene.
    void onRemoved() override;

private:
    friend class WorldCore;
    friend class Body;

    void prepare(WorldCore& core);
    void release();
    b2Body* connectedHost(WorldCore& core) const;
    void changed() { dirty_ = true; }

    WorldCore* core_ = nullptr;
    b2Joint* joint_ = nullptr;
    bool dirty_ = false;
    bool warned_ = false;

    EntityHandle connected_;
    Vec2 anchor_;
    bool useLimits_ = false;
    float lowerAngle_ = 0;
    float upperAngle_ = 0;
    bool enableCollision_ = false;
};

}  // namespace carom
