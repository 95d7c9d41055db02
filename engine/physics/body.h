#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace carom {

class Collider;
class WorldCore;

enum class BodyType { Dynamic, Kinematic, Static };

// A rigid body. The colliders of its entity, and of children that have no Body of their own, move
// with it. The body follows its entity when the game moves the entity, and after every step a
// dynamic or kinematic body writes its world position and rotation back to the entity.
//
// Settings (type, mass, gravity scale, constraints, simulated, continuous) take effect at the next
// step; velocities, forces and impulses act at once. Call none of this from outside the main thread.
class Body : public Component {
public:
    BodyType bodyType() const { return type_; }
    void setBodyType(BodyType type);

    // World units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    // A positive mass overrides the mass the colliders' densities give; 0 goes back to that.
    // Reads the set mass, else the mass the physics gives (0 before the first step, and for a
    // static or kinematic body).
    float mass() const;
    void setMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);

    // Constraints: a frozen axis keeps its world coordinate and has no velocity along it.
    bool freezeX() const { return freezeX_; }
    void setFreezeX(bool freeze);
    bool freezeY() const { return freezeY_; }
    void setFreezeY(bool freeze);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);

    // A body that is not simulated neither moves nor touches anything (no contacts, no overlaps).
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated);
    // Continuous collision against other moving bodies, for fast ones such as bullets. (Against static
    // colliders every dynamic body already has it.)
    bool continuous() const { return continuous_; }
    void setContinuous(bool continuous);

    // 0.5 × mass × |velocity|².
    float kineticEnergy() const;
    // A force (newtons) through the centre of mass during the next step only.
    void addForce(Vec2 force);
    // A change of momentum through the centre of mass, at once (or when the body is built).
    void addImpulse(Vec2 impulse);

    // Registers with the scene's physics world; the body is built at the next step.
    void onCreated() override;
    // Destroys the body now. The contacts and overlaps this ends are delivered to the other sides
    // at once. Must not be called by anything but the scene.
    void onRemoved() override;

private:
    friend class WorldCore;
    friend class Collider;
    friend class HingeJoint;

    void prepare(WorldCore& core);
    void build();
    void applySettings(WorldCore& core);
    void applyMass();
    void syncPose();
    void finishFixtures();
    void beforeStep();
    bool afterStep();
    void recordPose();
    void release(WorldCore& core);
    void changed() { settingsDirty_ = true; }

    WorldCore* core_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider*> colliders_;
    bool fixturesChanged_ = false;
    bool settingsDirty_ = true;

    BodyType type_ = BodyType::Dynamic;
    float mass_ = 0;
    float gravityScale_ = 1;
    bool freezeX_ = false;
    bool freezeY_ = false;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    bool continuous_ = false;

    // Motion asked for before the body exists.
    Vec2 velocity_;
    float angularVelocity_ = 0;
    Vec2 pendingForce_;
    Vec2 pendingImpulse_;

    // The entity's world pose when the body last matched it.
    Vec2 syncedPosition_;
    float syncedRotation_ = 0;
    Vec2 frozenPosition_;
};

}  // namespace carom
