/*
 * Copies what an event needs to know of each collider, and later hands the event to the components
 * on both sides. Delivery runs once from each side with the roles swapped, so every handler sees
 * itself as the receiver. Entities are kept as handles and looked up again at delivery, because
 * earlier handlers may have removed them.
 */
#include "engine/physics/event_delivery.h"

#include <vector>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace carom {
namespace {

bool receives(const EntityHandle& handle) {
    const Entity* e = handle.get();
    return e && !e->removing();
}

// Calls `hook` on every component of the entity that is still there, enabled and active; a handler
// may remove the entity, and then its remaining components get nothing.
template <class Hook>
void callComponents(const EntityHandle& target, Hook hook) {
    const Entity* e = target.get();
    if (!e || e->removing()) return;
    // The list is copied before any hook runs, so components added by a hook get nothing of this
    // event.
    std::vector<Component*> snapshot;
    for (const auto& c : e->components()) snapshot.push_back(c.get());
    for (Component* c : snapshot) {
        if (!receives(target)) return;
        if (c->isActiveAndEnabled()) hook(*c);
    }
}

template <class Hook>
void callSide(const PhysicsEventSide& self, Hook hook) {
    callComponents(self.collider, hook);
    // With the Body on the collider's own entity both handles are equal, and a second call would
    // notify the same components twice.
    if (self.body.get() && !(self.body == self.collider)) callComponents(self.body, hook);
}

Contact contactFor(const PhysicsEvent& e, const PhysicsEventSide& self, const PhysicsEventSide& other,
                   bool flip) {
    Contact c;
    c.other = other.body.get() ? other.body : other.collider;
    c.otherCollider = other.collider;
    c.points = e.points;
    // The stored normal points from a into b, so side b gets it negated: (1, 0) becomes (-1, 0).
    c.normal = flip ? -e.normal : e.normal;
    c.otherVelocity = other.velocity;
    c.otherMass = other.mass;
    // Motion of the other side as seen from this one: own (5, 0) and other (2, 0) give (-3, 0).
    c.relativeVelocity = other.velocity - self.velocity;
    return c;
}

void deliverTo(const PhysicsEvent& e, const PhysicsEventSide& self, const PhysicsEventSide& other,
               bool flip) {
    if (e.isContact()) {
        const Contact c = contactFor(e, self, other, flip);
        const bool begin = e.isBegin();
        callSide(self, [&](Component& comp) { begin ? comp.onContactBegin(c) : comp.onContactEnd(c); });
        return;
    }
    Overlap o;
    o.other = other.collider;
    o.otherBody = other.body;
    o.ownTrigger = self.trigger;
    const bool begin = e.isBegin();
    callSide(self, [&](Component& comp) { begin ? comp.onOverlapBegin(o) : comp.onOverlapEnd(o); });
}

}  // namespace

PhysicsEventSide sideOf(const Collider& collider) {
    PhysicsEventSide side;
    side.collider = collider.entity().handle();
    side.trigger = collider.isTrigger();
    if (const Body* body = collider.attachedBody()) {
        side.body = body->entity().handle();
        side.velocity = body->velocity();
        side.mass = body->mass();
    }
    return side;
}

void deliverEvent(const PhysicsEvent& event) {
    // Side a's handlers all finish before side b's start; if they remove b's entity, the second
    // call reaches none of its components.
    deliverTo(event, event.a, event.b, false);
    deliverTo(event, event.b, event.a, true);
}

}  // namespace carom
