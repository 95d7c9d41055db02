#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace carom {

class Body;
struct Contact;

// Records the kinetic energy of its entity's body on demand, and holds the game's one measure of
// how hard a body strikes: 0.5 x mass x speed², in the physics units.
class MaxCollision : public Component {
public:
    // The body of its own entity, taken on the first frame (none without one).
    Body* rb = nullptr;
    // The energy the last Kinetic() call recorded.
    static inline float maxColl = 0;

    // The measure for a body as it moves now.
    static float KineticEnergy(const Body& body);
    // The measure for the other side of a contact as it moved when the contact began, before the
    // blow slowed it: the energy of whatever struck.
    static float KineticEnergy(const Contact& contact);

    // First frame: takes rb.
    void onStart() override;
    // maxColl = the energy of rb now (0 without a body).
    void Kinetic();

private:
    static float energyOf(float mass, Vec2 velocity);
};

}  // namespace carom
