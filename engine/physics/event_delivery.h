#pragma once

// Private to engine/physics.
#include "engine/physics/physics_event.h"

namespace carom {

class Collider;

// What an event records of one collider: its entity, its Body's entity, velocity and mass now.
PhysicsEventSide sideOf(const Collider& collider);

// Hands one event to the components of both sides (see PhysicsWorld for the rules).
void deliverEvent(const PhysicsEvent& event);

}  // namespace carom
