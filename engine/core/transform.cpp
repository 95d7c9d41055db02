#include "engine/core/transform.h"

#include "engine/core/entity.h"

namespace carom {

Affine2 Transform::localMatrix() const {
    return Affine2::trs(localPosition_.xy(), localEuler_.z, {localScale_.x, localScale_.y});
}

Affine2 Transform::parentMatrix() const {
    Entity* p = owner_.parent();
    return p ? p->transform().worldMatrix() : Affine2{};
}

float Transform::parentRotation() const {
    Entity* p = owner_.parent();
    return p ? p->transform().rotation() : 0.0f;
}

float Transform::parentZ() const {
    Entity* p = owner_.parent();
    return p ? p->transform().position().z : 0.0f;
}

Affine2 Transform::worldMatrix() const { return parentMatrix() * localMatrix(); }

Vec3 Transform::position() const {
    Affine2 m = worldMatrix();
    return {m.tx, m.ty, parentZ() + localPosition_.z};
}

void Transform::setPosition(Vec3 world) {
    Vec2 local = parentMatrix().inverse().apply(world.xy());
    localPosition_ = {local.x, local.y, world.z - parentZ()};
}

float Transform::rotation() const { return parentRotation() + localEuler_.z; }

void Transform::setRotation(float worldDegrees) { localEuler_.z = worldDegrees - parentRotation(); }

Vec3 Transform::lossyScale() const {
    Entity* p = owner_.parent();
    Vec3 s = p ? p->transform().lossyScale() : Vec3{1, 1, 1};
    return {s.x * localScale_.x, s.y * localScale_.y, s.z * localScale_.z};
}

bool Transform::mirrored() const {
    const Vec3 s = lossyScale();
    return (s.x < 0) != (s.y < 0);
}

// The world matrix's turn with its mirror taken out: parent turn plus the local one, reversed
// when the parent flips the drawing. Without a mirror it is exactly rotation().
float Transform::drawnRotation() const {
    Entity* p = owner_.parent();
    if (!p) return localEuler_.z;
    const Transform& up = p->transform();
    return up.mirrored() ? up.drawnRotation() - localEuler_.z : up.drawnRotation() + localEuler_.z;
}

void Transform::setDrawnRotation(float worldDegrees) {
    Entity* p = owner_.parent();
    if (!p) {
        localEuler_.z = worldDegrees;
        return;
    }
    const Transform& up = p->transform();
    const float turn = worldDegrees - up.drawnRotation();
    localEuler_.z = up.mirrored() ? -turn : turn;
}

Vec2 Transform::right() const {
    float r = rotation() * kDegToRad;
    return {std::cos(r), std::sin(r)};
}

Vec2 Transform::up() const {
    float r = rotation() * kDegToRad;
    return {-std::sin(r), std::cos(r)};
}

}  // namespace carom
