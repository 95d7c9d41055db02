/*
 * Measures kinetic energy with one formula behind both public overloads, and stores the latest
 * reading in a static shared by all instances.
 */
#include "game/objects/max_collision.h"

#include "engine/core/entity.h"
#include "engine/physics/body.h"

namespace carom {

// Only speed counts, not direction: mass 2 at velocity (3, 4) gives 0.5 x 2 x 25 = 25.
float MaxCollision::energyOf(float mass, Vec2 velocity) { return 0.5f * mass * velocity.sqrLength(); }

float MaxCollision::KineticEnergy(const Body& body) { return energyOf(body.mass(), body.velocity()); }

float MaxCollision::KineticEnergy(const Contact& contact) {
    return energyOf(contact.otherMass, contact.otherVelocity);
}

void MaxCollision::onStart() { rb = entity().getComponent<Body>(); }

void MaxCollision::Kinetic() { maxColl = rb ? KineticEnergy(*rb) : 0.0f; }

}  // namespace carom
