#include "engine/physics/physics_registry.h"

#include <functional>
#include <sstream>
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

std::string number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

template <class T>
std::function<void(T&, const float&)> nonNegative(void (T::*set)(float), std::string what) {
    return [set, what](T& c, const float& v) {
        if (v < 0) throw FieldError(what + " must not be negative, got " + number(v));
        (c.*set)(v);
    };
}

template <class T>
std::function<void(T&, const Vec2&)> nonNegativeSize(void (T::*set)(Vec2)) {
    return [set](T& c, const Vec2& v) {
        if (v.x < 0 || v.y < 0) throw FieldError("size must not be negative");
        (c.*set)(v);
    };
}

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
    if (signedArea(points) == 0) throw FieldError("points enclose no area");
}

void registerBody(ComponentRegistry& registry) {
    registry.add<Body>("Body")
        .property<std::string>("bodyType",
                               [](Body& b, const std::string& v) { b.setBodyType(named(v, kBodyTypes)); })
        .property("mass", nonNegative(&Body::setMass, "mass"))
        .property("gravityScale", through<Body>(&Body::setGravityScale))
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
        .property("isTrigger", through<T>(&Collider::setTrigger))
        .property("friction", nonNegative<T>(&T::setFriction, "friction"))
        .property("bounciness", nonNegative<T>(&T::setBounciness, "bounciness"))
        .property("density", nonNegative<T>(&T::setDensity, "density"))
        .property("offset", through<T>(&Collider::setOffset));
}

void registerColliders(ComponentRegistry& registry) {
    addCollider<BoxCollider>(registry, "BoxCollider")
        .property("size", nonNegativeSize(&BoxCollider::setSize));
    addCollider<CircleCollider>(registry, "CircleCollider")
        .property("radius", nonNegative(&CircleCollider::setRadius, "radius"));
    addCollider<CapsuleCollider>(registry, "CapsuleCollider")
        .property("size", nonNegativeSize(&CapsuleCollider::setSize))
        .property<std::string>("direction", [](CapsuleCollider& c, const std::string& v) {
            c.setDirection(named(v, kDirections));
        });
    addCollider<PolygonCollider>(registry, "PolygonCollider")
        .property<std::vector<Vec2>>("points", [](PolygonCollider& c, const std::vector<Vec2>& v) {
            checkOutline(v);
            c.setPoints(v);
        });
}

void registerJoints(ComponentRegistry& registry) {
    registry.add<HingeJoint>("HingeJoint")
        .property("connectedBody", through<HingeJoint>(&HingeJoint::setConnectedBody))
        .property("anchor", through<HingeJoint>(&HingeJoint::setAnchor))
        .property("useLimits", through<HingeJoint>(&HingeJoint::setUseLimits))
        .property<float>("lowerAngle", [](HingeJoint& j, const float& v) { j.setLimits(v, j.upperAngle()); })
        .property<float>("upperAngle", [](HingeJoint& j, const float& v) { j.setLimits(j.lowerAngle(), v); })
        .property("enableCollision", through<HingeJoint>(&HingeJoint::setEnableCollision));
}

}  // namespace

void registerPhysicsComponents(ComponentRegistry& registry) {
    registerBody(registry);
    registerColliders(registry);
    registerJoints(registry);
}

}  // namespace carom
