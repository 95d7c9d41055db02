/*
 * Boils Box2D's callbacks per fixture pair down to queued events per collider pair. A count for
 * each pair picks the callbacks that matter: the rise from zero makes a begin, the fall back to
 * zero an end. Ends raised during a hold wait in a side list, until a new begin of the same pair
 * cancels them or flushHeld() queues them.
 */
#include "engine/physics/contact_recorder.h"

#include <algorithm>

#include "engine/physics/event_delivery.h"

namespace carom {
namespace {

PairKey keyOf(b2Contact& c) {
    return PairKey::of(*colliderOf(c.GetFixtureA()), *colliderOf(c.GetFixtureB()));
}

}  // namespace

PhysicsEvent ContactRecorder::makeEvent(PhysicsEventKind kind, b2Contact& contact) const {
    PhysicsEvent e;
    e.kind = kind;
    e.a = sideOf(*colliderOf(contact.GetFixtureA()));
    e.b = sideOf(*colliderOf(contact.GetFixtureB()));
    if (kind != PhysicsEventKind::ContactBegin) return e;
    const int count = contact.GetManifold()->pointCount;
    if (count == 0) return e;
    b2WorldManifold world;
    contact.GetWorldManifold(&world);
    for (int i = 0; i < count; ++i) e.points.push_back(toVec2(world.points[i]));
    e.normal = toVec2(world.normal);
    return e;
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    const PairKey key = keyOf(*contact);
    // The count goes up even when this returns: if two pieces touch, it goes 0, 1, 2 and only the
    // first passes.
    if (touching_[key]++ > 0) return;
    auto held = std::find_if(held_.begin(), held_.end(), [&](const auto& h) { return h.first == key; });
    // The held end and this begin cancel out, so receivers see one unbroken contact.
    if (held != held_.end()) {
        held_.erase(held);
        return;
    }
    queue_.push_back(makeEvent(PhysicsEventKind::ContactBegin, *contact));
}

void ContactRecorder::EndContact(b2Contact* contact) {
    const PairKey key = keyOf(*contact);
    auto it = touching_.find(key);
    // Erasing at zero keeps only touching pairs in the map.
    if (it == touching_.end() || --it->second > 0) return;
    touching_.erase(it);
    PhysicsEvent end = makeEvent(PhysicsEventKind::ContactEnd, *contact);
    if (holding_ > 0)
        held_.emplace_back(key, std::move(end));
    else
        queue_.push_back(std::move(end));
}

void ContactRecorder::flushHeld() {
    for (auto& [key, end] : held_) queue_.push_back(std::move(end));
    held_.clear();
}

}  // namespace carom
