#include "engine/physics/body.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/box2d_glue.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_core.h"

namespace carom {
namespace {

b2BodyType b2TypeOf(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The fixtures carry no density of their own (Collider::createFixtures says why); Box2D sums the
// mass only while `sum` runs, with each fixture given its collider's density.
template <class F>
void withDensities(b2Body& body, F sum) {
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) f->SetDensity(colliderOf(f)->density());
    sum();
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) f->SetDensity(0);
}

// The mass, centre and inertia about the body's origin of the fixtures, summed the way Box2D's
// ResetMassData sums them.
b2MassData fixturesMass(b2Body& body) {
    b2MassData sum{};
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        const float density = colliderOf(f)->density();
        if (density == 0) continue;
        b2MassData m;
        f->GetShape()->ComputeMass(&m, density);
        sum.mass += m.mass;
        sum.center += m.mass * m.center;
        sum.I += m.I;
    }
    if (sum.mass > 0) sum.center *= 1.0f / sum.mass;
    return sum;
}

// Box2D keeps the inertia about the centre of mass, found by taking mass x |centre|^2 off the
// inertia about the origin in float, and asserts that it stays positive. For colliders far from
// their body's origin compared with their size (a small shape a few hundred sizes away), that
// difference rounds to zero or below. The margin covers the rounding of the sum itself.
bool inertiaRoundsAway(const b2MassData& m) {
    return m.I > 0 && m.I - m.mass * b2Dot(m.center, m.center) <= 4 * FLT_EPSILON * m.I;
}

// Box2D asserts on non-finite motion; such a value is a bug upstream, logged and dropped here.
bool usable(Vec2 v, const Body& body, const char* what) {
    if (finite(v)) return true;
    Log::error(std::string("Body on '") + body.entity().name() + "': ignored a non-finite " + what);
    return false;
}

}  // namespace

void Body::setBodyType(BodyType type) {
    type_ = type;
    changed();
}

Vec2 Body::velocity() const { return body_ ? toVec2(body_->GetLinearVelocity()) : velocity_; }

void Body::setVelocity(Vec2 velocity) {
    if (!usable(velocity, *this, "velocity")) return;
    if (body_)
        body_->SetLinearVelocity(toB2(velocity));
    else
        velocity_ = velocity;
}

float Body::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Body::setAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    if (body_)
        body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
    else
        angularVelocity_ = degreesPerSecond;
}

float Body::mass() const {
    if (mass_ > 0) return mass_;
    return body_ ? body_->GetMass() : 0.0f;
}

void Body::setMass(float mass) {
    mass_ = std::max(mass, 0.0f);
    changed();
}

void Body::setGravityScale(float scale) {
    gravityScale_ = scale;
    changed();
}

void Body::setFreezeX(bool freeze) {
    freezeX_ = freeze;
    changed();
}

void Body::setFreezeY(bool freeze) {
    freezeY_ = freeze;
    changed();
}

void Body::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    changed();
}

void Body::setSimulated(bool simulated) { simulated_ = simulated; }

void Body::setContinuous(bool continuous) {
    continuous_ = continuous;
    changed();
}

float Body::kineticEnergy() const { return 0.5f * mass() * velocity().sqrLength(); }

void Body::addForce(Vec2 force) {
    if (!usable(force, *this, "force")) return;
    if (body_)
        body_->ApplyForceToCenter(toB2(force), true);
    else
        pendingForce_ += force;
}

void Body::addImpulse(Vec2 impulse) {
    if (!usable(impulse, *this, "impulse")) return;
    if (body_)
        body_->ApplyLinearImpulseToCenter(toB2(impulse), true);
    else
        pendingImpulse_ += impulse;
}

void Body::onCreated() {
    core_ = &scene().system<PhysicsWorld>().core();
    core_->add(*this);
}

void Body::onRemoved() {
    if (core_) core_->remove(*this);
    core_ = nullptr;
}

void Body::prepare(WorldCore& core) {
    if (!body_) build();
    if (settingsDirty_) applySettings(core);
    const bool enabled = simulated_ && isActiveAndEnabled() && !entity().removing();
    if (body_->IsEnabled() != enabled) body_->SetEnabled(enabled);
    syncPose();
}

void Body::build() {
    b2BodyDef def;
    def.type = b2TypeOf(type_);
    const Vec3 p = transform().position();
    syncedPosition_ = p.xy();
    syncedRotation_ = transform().drawnRotation();
    def.position = toB2(syncedPosition_);
    def.angle = syncedRotation_ * kDegToRad;
    def.linearVelocity = toB2(velocity_);
    def.angularVelocity = angularVelocity_ * kDegToRad;
    def.enabled = false;
    body_ = core_->world().CreateBody(&def);
    settingsDirty_ = true;
    fixturesChanged_ = true;
}

void Body::applySettings(WorldCore& core) {
    if (body_->GetType() != b2TypeOf(type_)) {
        // A new type drops the body's contacts; those that touch again carry on. Box2D would only
        // find them again a step late; taking the body out of the broad phase and back makes it
        // find them at the start of this step.
        core.recorder().hold();
        body_->SetType(b2TypeOf(type_));
        if (body_->IsEnabled()) {
            body_->SetEnabled(false);
            body_->SetEnabled(true);
        }
        core.recorder().release();
    }
    body_->SetGravityScale(gravityScale_);
    body_->SetBullet(continuous_);
    body_->SetFixedRotation(freezeRotation_);
    applyMass();
    settingsDirty_ = false;
}

void Body::applyMass() {
    if (body_->GetType() == b2_dynamicBody && !body_->IsFixedRotation()) {
        b2MassData data = fixturesMass(*body_);
        if (inertiaRoundsAway(data)) {
            // Such a body keeps its mass and its centre, and no blow turns it.
            data.mass = mass_ > 0 ? mass_ : (data.mass > 0 ? data.mass : 1.0f);
            data.I = 0;
            body_->SetMassData(&data);
            return;
        }
    }
    withDensities(*body_, [this] { body_->ResetMassData(); });
    if (body_->GetType() != b2_dynamicBody) return;
    b2MassData data;
    body_->GetMassData(&data);
    const float target = mass_ > 0 ? mass_ : (data.mass > 0 ? data.mass : 1.0f);
    if (target == data.mass) return;
    // Scale the inertia about the centre of mass with the mass; drop it when too small to survive
    // Box2D's own recentring (it asserts a positive inertia).
    const float offset = b2Dot(data.center, data.center);
    const float centred =
        data.mass > 0 ? std::max(data.I - data.mass * offset, 0.0f) * (target / data.mass) : 0.0f;
    data.I = centred > 1e-4f * (target * offset + 1.0f) ? centred + target * offset : 0.0f;
    data.mass = target;
    body_->SetMassData(&data);
}

void Body::syncPose() {
    const Vec2 p = transform().position().xy();
    const float r = transform().drawnRotation();
    if (p == syncedPosition_ && r == syncedRotation_) return;
    syncedPosition_ = p;
    syncedRotation_ = r;
    if (!finite(p) || !std::isfinite(r)) {
        Log::error("Body on '" + entity().name() + "': ignored a non-finite placement");
        return;
    }
    body_->SetTransform(toB2(p), r * kDegToRad);
    body_->SetAwake(true);
    wakeTouching(*body_);
}

void Body::finishFixtures() {
    if (!fixturesChanged_ || !body_) return;
    applyMass();
    body_->SetAwake(true);
    fixturesChanged_ = false;
}

void Body::beforeStep() {
    if (!body_) return;
    if (pendingForce_ != Vec2{}) body_->ApplyForceToCenter(toB2(pendingForce_), true);
    if (pendingImpulse_ != Vec2{}) body_->ApplyLinearImpulseToCenter(toB2(pendingImpulse_), true);
    pendingForce_ = pendingImpulse_ = Vec2{};
    if (!freezeX_ && !freezeY_) return;
    b2Vec2 v = body_->GetLinearVelocity();
    if (freezeX_) v.x = 0;
    if (freezeY_) v.y = 0;
    body_->SetLinearVelocity(v);
    frozenPosition_ = toVec2(body_->GetPosition());
}

bool Body::afterStep() {
    if (!body_ || !body_->IsEnabled() || body_->GetType() == b2_staticBody || !body_->IsAwake()) return false;
    // A kinematic body at rest is placed by the game (a held weapon under a moving figure): writing
    // its old pose back would undo what its parent's move did to it.
    if (body_->GetType() == b2_kinematicBody && body_->GetLinearVelocity().LengthSquared() == 0 &&
        body_->GetAngularVelocity() == 0)
        return false;
    if (freezeX_ || freezeY_) {
        b2Vec2 p = body_->GetPosition();
        b2Vec2 v = body_->GetLinearVelocity();
        if (freezeX_) {
            p.x = frozenPosition_.x;
            v.x = 0;
        }
        if (freezeY_) {
            p.y = frozenPosition_.y;
            v.y = 0;
        }
        body_->SetTransform(p, body_->GetAngle());
        body_->SetLinearVelocity(v);
    }
    Transform& t = transform();
    const b2Vec2 p = body_->GetPosition();
    t.setPosition({p.x, p.y, t.position().z});
    t.setDrawnRotation(body_->GetAngle() * kRadToDeg);
    return true;
}

void Body::recordPose() {
    syncedPosition_ = transform().position().xy();
    syncedRotation_ = transform().drawnRotation();
}

void Body::release(WorldCore& core) {
    if (!body_) return;
    const std::vector<Collider*> attached = colliders_;
    for (Collider* c : attached) c->detach(core);
    while (b2JointEdge* edge = body_->GetJointList()) hingeOf(edge->joint)->release();
    core.world().DestroyBody(body_);
    body_ = nullptr;
}

}  // namespace carom
