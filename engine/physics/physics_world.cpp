/*
 * Passes the public physics interface on to the WorldCore it owns, which gives access to the Box2D
 * world, the collision matrix and the event observers. Gravity is converted between the engine's
 * and Box2D's vector types on the way.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/world_core.h"

namespace carom {

PhysicsWorld::PhysicsWorld(Scene&) : core_(std::make_unique<WorldCore>()) {}

// Defined here because unique_ptr needs the complete WorldCore to delete it, and the header only
// declares that class.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float dt) { core_->step(dt); }

Vec2 PhysicsWorld::gravity() const { return toVec2(core_->world().GetGravity()); }

void PhysicsWorld::setGravity(Vec2 gravity) { core_->world().SetGravity(toB2(gravity)); }

const CollisionMatrix& PhysicsWorld::collisionMatrix() const { return core_->matrix(); }

void PhysicsWorld::setCollisionMatrix(const CollisionMatrix& matrix) { core_->setMatrix(matrix); }

std::optional<RaycastHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance,
                                                std::uint32_t layerMask, bool includeTriggers) const {
    return core_->raycast(origin, direction, distance, layerMask, includeTriggers);
}

void PhysicsWorld::addEventObserver(const Callback<const PhysicsEvent&>& observer) {
    core_->observers += observer;
}

void PhysicsWorld::removeEventObserver(const Callback<const PhysicsEvent&>& observer) {
    core_->observers -= observer;
}

}  // namespace carom
