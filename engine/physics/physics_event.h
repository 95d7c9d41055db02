#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace carom {

enum class PhysicsEventKind { ContactBegin, ContactEnd, OverlapBegin, OverlapEnd };

// One side of a contact or an overlap, copied when the event was gathered.
struct PhysicsEventSide {
    // The collider's own entity.
    EntityHandle collider;
    // The entity of the Body the collider belongs to; empty for a static collider without one.
    EntityHandle body;
    // The body's velocity and mass when the event was gathered (a contact begin: before the
    // collision's response; an overlap end: when the overlap began); zero without a Body.
    Vec2 velocity;
    float mass = 0;
    // The collider is a trigger.
    bool trigger = false;
};

// A contact or overlap begin or end between two colliders, as gathered during a step (or while
// removals destroy colliders) and delivered after it.
struct PhysicsEvent {
    PhysicsEventKind kind = PhysicsEventKind::ContactBegin;
    PhysicsEventSide a, b;
    // World contact points; contact begins only.
    std::vector<Vec2> points;
    // Unit normal pointing from a into b; contact begins only.
    Vec2 normal;

    bool isContact() const {
        return kind == PhysicsEventKind::ContactBegin || kind == PhysicsEventKind::ContactEnd;
    }
    bool isBegin() const {
        return kind == PhysicsEventKind::ContactBegin || kind == PhysicsEventKind::OverlapBegin;
    }
};

}  // namespace carom
