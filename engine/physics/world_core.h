#pragma once

// Private to engine/physics: the Box2D world and the bookkeeping around it.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/physics/box2d_glue.h"
#include "engine/physics/collision_matrix.h"
#include "engine/physics/contact_filter.h"
#include "engine/physics/contact_recorder.h"
#include "engine/physics/overlap_tracker.h"
#include "engine/physics/physics_event.h"
#include "engine/physics/raycast_hit.h"

namespace carom {

class Body;
class Collider;
class HingeJoint;

// The Box2D world behind PhysicsWorld, the components registered with it and the event queue.
// A step: prepare (bodies, then colliders, then joints take in the game's changes), Box2D's step,
// finish (poses written back, held contact ends and trigger overlaps settled, events delivered).
class WorldCore {
public:
    WorldCore();
    ~WorldCore();
    WorldCore(const WorldCore&) = delete;
    WorldCore& operator=(const WorldCore&) = delete;

    b2World& world() { return world_; }
    const b2World& world() const { return world_; }
    ContactRecorder& recorder() { return recorder_; }
    OverlapTracker& overlaps() { return overlaps_; }
    const CollisionMatrix& matrix() const { return matrix_; }
    void setMatrix(const CollisionMatrix& matrix);
    // A static body at the origin, for joints pinned to the world.
    b2Body& ground();

    void add(Body& body) { bodies_.push_back(&body); }
    void add(Collider& collider) { colliders_.push_back(&collider); }
    void add(HingeJoint& joint) { joints_.push_back(&joint); }
    // Removal destroys the Box2D side at once and delivers the ends it causes.
    void remove(Body& body);
    void remove(Collider& collider);
    void remove(HingeJoint& joint);

    void step(float dt);
    // See PhysicsWorld::raycast.
    std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask,
                                      bool includeTriggers) const;

    Callback<const PhysicsEvent&> observers;

private:
    void prepare();
    void rememberPoses();
    void finish();
    // Delivers the queued events, unless a delivery is already running (it will reach them).
    void deliver();

    CollisionMatrix matrix_;
    bool matrixChanged_ = false;
    std::vector<PhysicsEvent> queue_;
    ContactFilter filter_{matrix_};
    ContactRecorder recorder_{queue_};
    OverlapTracker overlaps_{queue_};
    std::vector<Body*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<HingeJoint*> joints_;
    PreviousPoses previous_;
    bool delivering_ = false;
    b2Body* ground_ = nullptr;
    b2World world_{b2Vec2(0.0f, -9.81f)};
};

}  // namespace carom
