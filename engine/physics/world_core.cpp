/*
 * Runs the physics step and passes on the events it causes. Game changes are taken in, poses are
 * remembered, Box2D steps, then poses are written back and contact and trigger events are
 * delivered from one shared queue. Removing a body or collider uses the same delivery path outside
 * a step.
 */
#include "engine/physics/world_core.h"

#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/event_delivery.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/ray_query.h"

namespace carom {
namespace {

int depthOf(const Entity& e) {
    int depth = 0;
    for (const Entity* p = e.parent(); p; p = p->parent()) ++depth;
    return depth;
}

template <class T>
void erase(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

WorldCore::WorldCore() {
    world_.SetContactFilter(&filter_);
    world_.SetContactListener(&recorder_);
}

// world_ is declared last and so destroyed first, while the filter and recorder it points to still
// exist.
WorldCore::~WorldCore() = default;

void WorldCore::setMatrix(const CollisionMatrix& matrix) {
    matrix_ = matrix;
    // Fixtures are refiltered only in the next prepare, so several changes between steps cost one
    // pass.
    matrixChanged_ = true;
}

b2Body& WorldCore::ground() {
    if (!ground_) {
        b2BodyDef def;
        ground_ = world_.CreateBody(&def);
    }
    return *ground_;
}

void WorldCore::remove(Body& body) {
    erase(bodies_, body);
    body.release(*this);
    deliver();
}

void WorldCore::remove(Collider& collider) {
    erase(colliders_, collider);
    if (collider.host_) collider.detach(*this);
    deliver();
}

void WorldCore::remove(HingeJoint& joint) {
    erase(joints_, joint);
    joint.release();
}

void WorldCore::step(float dt) {
    prepare();
    // Taken after prepare, so the game's changes are included, and before Step overwrites the
    // poses.
    rememberPoses();
    world_.Step(dt, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
    finish();
}

void WorldCore::prepare() {
    if (matrixChanged_) {
        for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
        matrixChanged_ = false;
    }
    for (Body* b : bodies_) b->prepare(*this);
    for (Collider* c : colliders_) c->prepare(*this);
    for (Body* b : bodies_) b->finishFixtures();
    for (HingeJoint* j : joints_) j->prepare(*this);
    for (Body* b : bodies_) b->beforeStep();
}

void WorldCore::rememberPoses() {
    // The keys are raw body pointers, so entries from an earlier step must not linger.
    previous_.clear();
    for (const b2Body* b = world_.GetBodyList(); b; b = b->GetNext())
        if (b->GetType() != b2_staticBody && b->IsAwake() && b->IsEnabled()) previous_[b] = b->GetTransform();
}

void WorldCore::finish() {
    // Parents first: writing a parent's pose moves its children, which then write their own.
    std::vector<std::pair<int, Body*>> ordered;
    ordered.reserve(bodies_.size());
    for (Body* b : bodies_) ordered.emplace_back(depthOf(b->entity()), b);
    // Stable, so bodies at equal depth keep the order they were added in.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Body*> written;
    for (auto& [depth, b] : ordered)
        if (b->afterStep()) written.push_back(b);
    // A second pass, so that poses are recorded only after every parent and child has been
    // written.
    for (Body* b : written) b->recordPose();

    recorder_.flushHeld();
    overlaps_.update(world_, colliders_, previous_, matrix_);
    deliver();
}

void WorldCore::deliver() {
    if (delivering_) return;
    delivering_ = true;
    // Handlers may queue more events and make the vector reallocate, so the loop rereads the size
    // and works on a copy of each event.
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        const PhysicsEvent event = queue_[i];
        observers(event);
        deliverEvent(event);
    }
    queue_.clear();
    delivering_ = false;
}

std::optional<RaycastHit> WorldCore::raycast(Vec2 origin, Vec2 direction, float distance,
                                             std::uint32_t layerMask, bool includeTriggers) const {
    const Vec2 d = direction.normalized();
    // The negated test also turns away a NaN distance. Direction (3, 4) with distance 10 becomes
    // (0.6, 0.8), and the ray ends at origin + (6, 8).
    if (d == Vec2{} || !(distance > 0) || !std::isfinite(distance) || !finite(origin)) return std::nullopt;
    return nearestHit(world_, origin, origin + d * distance, layerMask, includeTriggers);
}

}  // namespace carom
