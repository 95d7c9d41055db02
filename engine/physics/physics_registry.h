#pragma once

namespace carom {

class ComponentRegistry;

// Registers Body, BoxCollider, CircleCollider, CapsuleCollider, PolygonCollider and HingeJoint with
// their fields, so templates can make bodies, colliders and joints.
void registerPhysicsComponents(ComponentRegistry& registry);

}  // namespace carom
