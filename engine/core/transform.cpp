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

bool Transform::mirrored() const { return drawnTurn().flips; }

// The world matrix's turn with its mirror taken out: parent turn plus the local one, reversed
// when the parent flips the drawing. Without a mirror it is exactly rotation(). One walk up the
// chain gives both the turn and whether the chain down to here flips.
Transform::DrawnTurn Transform::drawnTurn() const {
    Entity* p = owner_.parent();
    DrawnTurn up = p ? p->transform().drawnTurn() : DrawnTurn{};
    up.degrees = up.flips ? up.degrees - localEuler_.z : up.degrees + localEuler_.z;
    up.flips = up.flips != ((localScale_.x < 0) != (localScale_.y < 0));
    return up;
}

float Transform::drawnRotation() const { return drawnTurn().degrees; }

void Transform::setDrawnRotation(float worldDegrees) {
    Entity* p = owner_.parent();
    const DrawnTurn up = p ? p->transform().drawnTurn() : DrawnTurn{};
    const float turn = worldDegrees - up.degrees;
    localEuler_.z = up.flips ? -turn : turn;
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
