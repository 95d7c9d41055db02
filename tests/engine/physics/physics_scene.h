#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"

namespace carom::test {

// What one component saw of one contact or overlap.
struct Seen {
    std::string what;  // "contact begin", "contact end", "overlap begin", "overlap end"
    std::string other;
    std::string otherCollider;
    std::uint64_t tick = 0;
    Contact contact;
    bool ownTrigger = false;  // overlaps: Overlap::ownTrigger
};

// Writes down every contact and overlap its entity receives.
class Listener : public Component {
public:
    void onContactBegin(const Contact& c) override { note("contact begin", c.other, c.otherCollider, &c); }
    void onContactEnd(const Contact& c) override { note("contact end", c.other, c.otherCollider, &c); }
    void onOverlapBegin(const Overlap& o) override {
        note("overlap begin", o.other, o.otherBody, nullptr, o.ownTrigger);
    }
    void onOverlapEnd(const Overlap& o) override {
        note("overlap end", o.other, o.otherBody, nullptr, o.ownTrigger);
    }

    int count(const std::string& what) const {
        int n = 0;
        for (const Seen& s : seen)
            if (s.what == what) ++n;
        return n;
    }
    int count(const std::string& what, const std::string& other) const {
        int n = 0;
        for (const Seen& s : seen)
            if (s.what == what && s.other == other) ++n;
        return n;
    }
    // The first event of the kind; a failure (and an empty record) when there is none.
    const Seen& first(const std::string& what) const {
        for (const Seen& s : seen)
            if (s.what == what) return s;
        ADD_FAILURE() << "no " << what;
        static const Seen none;
        return none;
    }

    std::vector<Seen> seen;

private:
    void note(const char* what, const EntityHandle& other, const EntityHandle& second, const Contact* c,
              bool ownTrigger = false) {
        Seen s;
        s.ownTrigger = ownTrigger;
        s.what = what;
        s.other = other ? other->name() : "<gone>";
        s.otherCollider = second ? second->name() : "";
        s.tick = scene().time().tickCount();
        if (c) s.contact = *c;
        seen.push_back(s);
    }
};

// The entity's component of type T; a test failure (thrown) when it has none.
template <class T>
T& part(const Entity& e) {
    T* c = e.getComponent<T>();
    if (!c) throw std::runtime_error("'" + e.name() + "' has no such component");
    return *c;
}

// A scene with builders for the usual physics props.
class PhysicsScene {
public:
    Scene scene;

    PhysicsWorld& world() { return scene.system<PhysicsWorld>(); }

    // A static box without a Body.
    Entity& wall(const std::string& name, Vec2 at, Vec2 size) {
        Entity& e = scene.createEntity(name);
        e.transform().setPosition(at);
        e.addComponent<BoxCollider>().setSize(size);
        return e;
    }
    Entity& body(const std::string& name, Vec2 at, BodyType type = BodyType::Dynamic) {
        Entity& e = scene.createEntity(name);
        e.transform().setPosition(at);
        e.addComponent<Body>().setBodyType(type);
        return e;
    }
    Entity& ball(const std::string& name, Vec2 at, float radius, BodyType type = BodyType::Dynamic) {
        Entity& e = body(name, at, type);
        e.addComponent<CircleCollider>().setRadius(radius);
        return e;
    }
    static Listener& listen(Entity& e) { return e.addComponent<Listener>(); }

    void run(int ticks) {
        for (int i = 0; i < ticks; ++i) scene.tick();
    }
};

}  // namespace carom::test
