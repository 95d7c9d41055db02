#pragma once

// Private to engine/physics: conversions between our types and Box2D's.
#include <box2d/box2d.h>

#include <cstdint>

#include "engine/core/math.h"

namespace carom {

class Collider;
class HingeJoint;

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 toVec2(const b2Vec2& v) { return {v.x, v.y}; }

// Every fixture carries its collider, every joint its component.
inline Collider* colliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}
inline HingeJoint* hingeOf(b2Joint* joint) {
    return reinterpret_cast<HingeJoint*>(joint->GetUserData().pointer);
}
// Box2D wakes nothing when a body is moved by hand; wake what rests on it so it follows.
inline void wakeTouching(b2Body& body) {
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next)
        if (e->contact->IsTouching()) e->other->SetAwake(true);
}

template <class T>
std::uintptr_t userPointer(T* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

}  // namespace carom
