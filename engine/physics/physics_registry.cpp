#include "engine/physics/physics_registry.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/registry.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/polygon_math.h"

namespace carom {
namespace {

// A setter of T (or of its base C) as a registry property.
template <class T, class C, class V>
std::function<void(T&, const V&)> through(void (C::*set)(V)) {
    return [set](T& c, const V& v) { (c.*set)(v); };
}

// The most colliders one template may hold, nested templates included. The biggest level has 36.
// Box2D pairs up every two colliders that overlap: 256 bodies piled in one spot still step in a
// few milliseconds, 512 take 75 ms a step, 1024 a second and 450 MB, and forty thousand walls
// pasted over one another crash it.
constexpr int kMaxColliders = 256;

// Splitting an outline into convex pieces takes time of the cube of its points; the game's
// outlines have a handful.
constexpr std::size_t kMaxOutlinePoints = 256;

// Box2D multiplies masses, densities, frictions and bouncinesses together and with speeds: two
// frictions of 3.4e38 mix into infinity, and the next step's velocities into NaN. The game's values
// lie between 0 and a few units; these bounds keep every product finite.
constexpr double kAmountLimit = 1e5;

constexpr NumberRange amount(const char* what) { return {0, kAmountLimit, what}; }

template <class E>
E named(const std::string& text, const std::vector<std::pair<std::string, E>>& names) {
    std::vector<std::string> labels;
    for (const auto& [label, value] : names) {
        if (label == text) return value;
        labels.push_back(label);
    }
    throw unknownEnumName(text, labels);
}

const std::vector<std::pair<std::string, BodyType>> kBodyTypes = {
    {"dynamic", BodyType::Dynamic}, {"kinematic", BodyType::Kinematic}, {"static", BodyType::Static}};
const std::vector<std::pair<std::string, CapsuleDirection>> kDirections = {
    {"vertical", CapsuleDirection::Vertical}, {"horizontal", CapsuleDirection::Horizontal}};

void checkOutline(const std::vector<Vec2>& points) {
    if (points.size() < 3)
        throw FieldError("points needs at least 3 points, got " + std::to_string(points.size()));
    if (points.size() > kMaxOutlinePoints)
        throw FieldError("points has " + std::to_string(points.size()) + " points, more than the " +
                         std::to_string(kMaxOutlinePoints) + " an outline may have");
    if (signedArea(points) == 0) throw FieldError("points enclose no area");
}

void registerBody(ComponentRegistry& registry) {
    registry.add<Body>("Body")
        .property<std::string>("bodyType",
                               [](Body& b, const std::string& v) { b.setBodyType(named(v, kBodyTypes)); })
        .property("mass", through<Body>(&Body::setMass), amount("a mass"))
        .property("gravityScale", through<Body>(&Body::setGravityScale),
                  NumberRange{-kAmountLimit, kAmountLimit, "a gravity scale"})
        .property("freezeX", through<Body>(&Body::setFreezeX))
        .property("freezeY", through<Body>(&Body::setFreezeY))
        .property("freezeRotation", through<Body>(&Body::setFreezeRotation))
        .property("simulated", through<Body>(&Body::setSimulated))
        .property("continuous", through<Body>(&Body::setContinuous));
}

// The fields every collider has.
template <class T>
ComponentType<T>& addCollider(ComponentRegistry& registry, const std::string& name) {
    return registry.add<T>(name)
        .limitPerTemplate("colliders", kMaxColliders)
        .property("isTrigger", through<T>(&Collider::setTrigger))
        .property("friction", through<T>(&Collider::setFriction), amount("a friction"))
        .property("bounciness", through<T>(&Collider::setBounciness), amount("a bounciness"))
        .property("density", through<T>(&Collider::setDensity), amount("a density"))
        .property("offset", through<T>(&Collider::setOffset), kCoordinate);
}

void registerColliders(ComponentRegistry& registry) {
    addCollider<BoxCollider>(registry, "BoxCollider")
        .property("size", through<BoxCollider>(&BoxCollider::setSize), kLength);
    addCollider<CircleCollider>(registry, "CircleCollider")
        .property("radius", through<CircleCollider>(&CircleCollider::setRadius), kLength);
    addCollider<CapsuleCollider>(registry, "CapsuleCollider")
        .property("size", through<CapsuleCollider>(&CapsuleCollider::setSize), kLength)
        .property<std::string>("direction", [](CapsuleCollider& c, const std::string& v) {
            c.setDirection(named(v, kDirections));
        });
    addCollider<PolygonCollider>(registry, "PolygonCollider")
        .property<std::vector<Vec2>>(
            "points",
            [](PolygonCollider& c, const std::vector<Vec2>& v) {
                checkOutline(v);
                c.setPoints(v);
            },
            kCoordinate);
}

void registerJoints(ComponentRegistry& registry) {
    registry.add<HingeJoint>("HingeJoint")
        .property("connectedBody", through<HingeJoint>(&HingeJoint::setConnectedBody))
        .property("anchor", through<HingeJoint>(&HingeJoint::setAnchor), kCoordinate)
        .property("useLimits", through<HingeJoint>(&HingeJoint::setUseLimits))
        .property<float>(
            "lowerAngle", [](HingeJoint& j, const float& v) { j.setLimits(v, j.upperAngle()); }, kAngle)
        .property<float>(
            "upperAngle", [](HingeJoint& j, const float& v) { j.setLimits(j.lowerAngle(), v); }, kAngle)
        .property("enableCollision", through<HingeJoint>(&HingeJoint::setEnableCollision));
}

}  // namespace

void registerPhysicsComponents(ComponentRegistry& registry) {
    registerBody(registry);
    registerColliders(registry);
    registerJoints(registry);
}

}  // namespace carom
