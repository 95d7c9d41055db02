/*
 * Keeps a Box2D revolute joint in line with the component's settings and the two bodies. The
 * setters only store values and mark them as changed; prepare() then compares what is wanted with
 * the joint that exists, and keeps, destroys or rebuilds it. Settings are never patched into a
 * live joint.
 */
#include "engine/physics/hinge_joint.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/box2d_glue.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_core.h"

namespace carom {

void HingeJoint::setConnectedBody(EntityHandle body) {
    connected_ = body;
    changed();
}

void HingeJoint::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    changed();
}

void HingeJoint::setUseLimits(bool use) {
    useLimits_ = use;
    changed();
}

void HingeJoint::setLimits(float lowerDegrees, float upperDegrees) {
    lowerAngle_ = lowerDegrees;
    upperAngle_ = upperDegrees;
    changed();
}

void HingeJoint::setEnableCollision(bool enable) {
    enableCollision_ = enable;
    changed();
}

void HingeJoint::onCreated() {
    core_ = &scene().system<PhysicsWorld>().core();
    core_->add(*this);
}

void HingeJoint::onRemoved() {
    if (core_) core_->remove(*this);
    core_ = nullptr;
}

// The Box2D body on the connected side: the world's ground when none is named, nullptr while the
// named entity has no built Body (or is gone).
b2Body* HingeJoint::connectedHost(WorldCore& core) const {
    if (connected_ == EntityHandle{}) return &core.ground();
    const Entity* e = connected_.get();
    const Body* b = e && !e->removing() ? e->getComponent<Body>() : nullptr;
    return b ? b->body_ : nullptr;
}

void HingeJoint::prepare(WorldCore& core) {
    const Body* own = entity().getComponent<Body>();
    // prepare() can run many times, so the flag limits the error to one per component.
    if (!own && !warned_) {
        Log::error("HingeJoint on '" + entity().name() + "' has no Body on its entity");
        warned_ = true;
    }
    b2Body* a = own ? own->body_ : nullptr;
    b2Body* b = connectedHost(core);
    // Box2D does not allow a joint between a body and itself, which a connected entity equal to
    // this one would ask for.
    const bool want = a && b && a != b && isActiveAndEnabled() && !entity().removing();
    // A joint stays tied to the two b2Body objects it was made with, so a different one on either
    // side calls for a new joint.
    if (joint_ && (!want || dirty_ || joint_->GetBodyA() != a || joint_->GetBodyB() != b)) release();
    dirty_ = false;
    if (!want || joint_) return;
    b2RevoluteJointDef def;
    // Initialize derives both local anchors and the reference angle from the current poses, so the
    // limits count from here.
    def.Initialize(a, b, toB2(transform().transformPoint(anchor_)));
    def.enableLimit = useLimits_;
    // The limits are turns of the drawing; under a mirror the bodies turn the other way round.
    const float lower = std::min(lowerAngle_, upperAngle_), upper = std::max(lowerAngle_, upperAngle_);
    const bool flip = transform().mirrored();
    // Negating a range swaps its ends: -10 to 30 degrees becomes -30 to 10 under a mirror.
    def.lowerAngle = (flip ? -upper : lower) * kDegToRad;
    def.upperAngle = (flip ? -lower : upper) * kDegToRad;
    def.collideConnected = enableCollision_;
    def.userData.pointer = userPointer(this);
    joint_ = core.world().CreateJoint(&def);
}

void HingeJoint::release() {
    if (!joint_) return;
    joint_->GetBodyA()->GetWorld()->DestroyJoint(joint_);
    joint_ = nullptr;
}

}  // namespace carom
