#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/physics/collision_matrix.h"
#include "engine/physics/physics_event.h"
#include "engine/physics/raycast_hit.h"

namespace carom {

class WorldCore;

// The scene's 2D physics (Box2D inside), reached by scene.system<PhysicsWorld>(); Body, collider
// and joint components register with it by themselves. World units are metres, gravity (0, -9.81).
//
// Each step: the game's changes since the last step are applied (new bodies and colliders, moved
// entities, switched colliders, changed shapes and layers), Box2D steps with fixed iterations, the
// moving bodies write their poses back to their entities, trigger overlaps are found (fast movers
// swept along their path), and then the gathered events are delivered:
//  - to the components of the collider's entity and, if different, of its Body's entity, on both
//    sides, skipping components that are disabled or on inactive entities and entities that are
//    gone or marked for removal (one removed in a handler gets nothing more);
//  - Contact::other is the entity of the other collider's Body (its own entity without one),
//    Contact::normal points from the receiving side into the other; Overlap::other is the other
//    collider's own entity;
//  - one begin and one end per pair of colliders, however many pieces each has;
//  - contacts in the order Box2D raised them, then overlap ends, then overlap begins.
// Removing an entity destroys its bodies and colliders at the end of the tick; the ends this
// causes are delivered to the other sides right then, while the removed entity can still be read.
// Nothing touches the Box2D world inside its callbacks: they only copy what happened.
class PhysicsWorld final : public SceneSystem {
public:
    static constexpr TickPhase kPhase = TickPhase::Physics;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    // Tick step 5, with the tick's scaled duration (the scene skips it at a time scale of 0).
    void step(float dt) override;

    Vec2 gravity() const;
    void setGravity(Vec2 gravity);
    const CollisionMatrix& collisionMatrix() const;
    // Which layers meet, from the project settings; takes effect at the next step.
    void setCollisionMatrix(const CollisionMatrix& matrix);

    // The nearest collider on the segment from `origin` along `direction` (normalised here) up to
    // `distance`, among colliders whose entity's layer is in `layerMask`; triggers only when asked.
    // Sees the colliders as they were at the last step; a collider containing the origin is not hit.
    std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float distance,
                                      std::uint32_t layerMask = kAllLayers,
                                      bool includeTriggers = false) const;

    // Observers see every event just before its delivery (tools print them); they must not throw.
    void addEventObserver(const Callback<const PhysicsEvent&>& observer);
    void removeEventObserver(const Callback<const PhysicsEvent&>& observer);

private:
    friend class Body;
    friend class Collider;
    friend class HingeJoint;
    WorldCore& core() { return *core_; }

    std::unique_ptr<WorldCore> core_;
};

}  // namespace carom
